// Kevradesk: the accounting program. It opens the delivered database of its program folder with
// the installation's password and shows the main window; a database that cannot be opened is
// reported and the program ends in an orderly way.
#include "common/db/InstallSettings.h"
#include "common/ui/MsgBox.h"
#include "shell/Parent.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kevradesk"));
    const kevra::InstallSettings settings = kevra::InstallSettings::forApplication();

    kevra::Parent parent;
    try {
        parent.session.Kevraconn.open(settings.databasePath(), settings.databasePassword());
        kevra::db::Recordset biz = parent.session.Kevraconn.query(QStringLiteral("SELECT name FROM businessinfo"));
        parent.session.BizName = biz.text(QStringLiteral("name"));
    } catch (const kevra::db::DbError &e) {
        kevra::ui::MsgInfo(e.message(), QStringLiteral("Kevrabooks"));
        return 1;
    }
    parent.Form_Load();
    parent.showMaximized();
    return app.exec();
}
