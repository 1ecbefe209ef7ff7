// Kevradesk: the accounting program. It reads the installation settings of its program folder,
// shows the login dialog and then the main window for the user and year chosen there. An
// installation fault or a database that cannot be opened is reported and the program ends in an
// orderly way.
#include "common/db/DatabaseLock.h"
#include "common/db/InstallSettings.h"
#include "common/db/LeftoverFiles.h"
#include "common/ui/MsgBox.h"
#include "shell/KevraApplication.h"
#include "shell/LoginForm.h"
#include "shell/Parent.h"
#include "shell/StartUpCheck.h"

int main(int argc, char **argv)
{
    kevra::KevraApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kevradesk"));
    const kevra::InstallSettings settings = kevra::InstallSettings::forApplication();
    // Held until the program ends, so Kevravault never replaces the data under it.
    kevra::DatabaseLock inUse(settings.databasePath(), kevra::DatabaseLock::Mode::Shared);
    const QString refusal = kevra::checkBeforeLogin(settings, inUse);
    if (!refusal.isEmpty()) {
        kevra::ui::MsgBox({refusal, QStringLiteral("Kevrabooks"), kevra::ui::MsgButtons::Ok,
                           kevra::ui::MsgIcon::Critical});
        return 1;
    }
    // Kevravault cannot be restoring or compacting now; what an interrupted run left goes.
    kevra::removeLeftoverFiles(settings.uninstallFolder());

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
