// Kevravault: the back-up program. It backs the installation's database up to a file of the
// user's choice, restores it from such a file, and compacts and repairs it, in one window.
#include "backup/BackUp.h"
#include "backup/VaultPlatform.h"
#include "common/db/InstallSettings.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    kevra::vault::QtVaultPlatform platform;
    kevra::vault::BackUp window(kevra::InstallSettings::forApplication(), platform);
    platform.setDialogParent(&window);
    window.show();
    return app.exec();
}
