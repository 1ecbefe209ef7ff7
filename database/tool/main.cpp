// kevra-makedb: the set-up step run by the build. It writes the settings file from its template
// and makes the delivered database in a program folder, each only where none exists; an
// existing database is never touched.
#include "database/DeliveredDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString folder, settingsTemplate;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--program-folder"))
            folder = args[++i];
        else if (args[i] == QLatin1String("--settings-template"))
            settingsTemplate = args[++i];
    }
    QTextStream err(stderr), out(stdout);
    if (folder.isEmpty() || settingsTemplate.isEmpty()) {
        err << "usage: kevra-makedb --settings-template FILE --program-folder DIR\n";
        return 2;
    }
    try {
        out << kevra::prepareProgramFolder(folder, settingsTemplate, QDate::currentDate()) << "\n";
    } catch (const std::exception &e) {
        err << "kevra-makedb: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
