// Kevravault: the back-up program. It backs the installation's database up to a file of the
// user's choice, restores it from such a file, and compacts and repairs it, in one window. It
// first removes what an interrupted run of its own left behind.
#include "backup/BackUp.h"
#include "backup/VaultPlatform.h"
#include "common/db/InstallSettings.h"
#include "common/db/LeftoverFiles.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const kevra::InstallSettings settings = kevra::InstallSettings::forApplication();
    kevra::removeLeftoverFiles(settings.uninstallFolder());
    kevra::vault::QtVaultPlatform platform;
    kevra::vault::BackUp window(settings, platform);
    platform.setDialogParent(&window);
    window.show();
    return app.exec();
}
