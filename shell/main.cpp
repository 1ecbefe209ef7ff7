// Kevradesk: the accounting program. It reads the installation settings of its program folder,
// shows the login dialog and then the main window for the user and year chosen there. A
// database that cannot be opened is reported and the program ends in an orderly way.
#include "common/db/DatabaseLock.h"
#include "common/db/InstallSettings.h"
#include "common/ui/MsgBox.h"
#include "shell/KevraApplication.h"
#include "shell/LoginForm.h"
#include "shell/Parent.h"

int main(int argc, char **argv)
{
    kevra::KevraApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kevradesk"));
    const kevra::InstallSettings settings = kevra::InstallSettings::forApplication();
    if (!settings.exists()) {
        kevra::ui::MsgBox({QStringLiteral("Kevrabooks cannot find its settings file %1. Please reinstall the program.")
                               .arg(settings.settingsPath()),
                           QStringLiteral("Kevrabooks"), kevra::ui::MsgButtons::Ok, kevra::ui::MsgIcon::Critical});
        return 1;
    }

    // Held until the program ends, so Kevravault never replaces the data under it.
    kevra::DatabaseLock inUse(settings.databasePath(), kevra::DatabaseLock::Mode::Shared);
    if (!inUse.tryLock()) {
        kevra::ui::MsgInfo(QStringLiteral("Kevravault is restoring or compacting your data. Start Kevrabooks "
                                          "again when it has finished."),
                           QStringLiteral("Kevrabooks"));
        return 1;
    }

    int userId = 0;
    int fyid = 0;
    kevra::db::Connection connection;
    {
        kevra::LoginForm login({settings.databasePath(), settings.databasePassword(), settings.makerDetails(),
                                settings.makerWebAddress()});
        if (!login.Form_Load())
            return 1;
        if (login.exec() != QDialog::Accepted)
            return 0;
        userId = login.chosenUserId();
        fyid = login.chosenFYID();
        connection = login.takeConnection();
    }

    kevra::Parent parent;
    parent.setInstallation(settings);
    if (!parent.logIn(std::move(connection), userId, fyid))
        return 1;
    parent.showMaximized();
    return app.exec();
}
