// kevra-genbook: writes a seeded benchmark book into a program folder (see BookGenerator.h).
//
//     kevra-genbook --program-folder DIR [--settings-template FILE] [--years N] [--postings N]
//                   [--accounts N] [--seed N]
//
// The folder's settings file gives the key; it is written from the template when absent. An
// existing database is never touched.
#include "common/db/InstallSettings.h"
#include "tools/bench/BookGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <exception>

// Returns 0 when the book is made, 2 for bad arguments and 1 when the settings file can't be
// provided or an exception is caught.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString folder, settingsTemplate;
    kevra::bench::BookSize size;
    bool ok = true;
    // Flags are read in pairs after the program name. A last flag without its value is not read
    // here; the even argument count rejects it below: "--years" alone makes two arguments,
    // "--years 5" three.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &flag = args[i], &value = args[i + 1];
        // Stays true for the text flags; a failed conversion or an unknown flag makes it false.
        bool number = true;
        if (flag == QLatin1String("--program-folder"))
            folder = value;
        else if (flag == QLatin1String("--settings-template"))
            settingsTemplate = value;
        else if (flag == QLatin1String("--years"))
            size.years = value.toInt(&number);
        else if (flag == QLatin1String("--postings"))
            size.postingsPerYear = value.toInt(&number);
        else if (flag == QLatin1String("--accounts"))
            size.accounts = value.toInt(&number);
        else if (flag == QLatin1String("--seed"))
            size.seed = value.toUInt(&number);
        else
            number = false;
        // Once false, ok stays false, so a later good pair can't hide an earlier bad one.
        ok = ok && number;
    }
    QTextStream err(stderr), out(stdout);
    if (!ok || folder.isEmpty() || args.size() % 2 == 0 || size.years < 1 || size.postingsPerYear < 1) {
        err << "usage: kevra-genbook --program-folder DIR [--settings-template FILE] [--years N] [--postings N]"
               " [--accounts N] [--seed N]\n";
        return 2;
    }
    try {
        kevra::InstallSettings settings(folder);
        if (!settings.exists()) {
            // QFile::copy does not create directories, so the folder must exist before the
            // template is copied into it.
            QDir().mkpath(folder);
            if (settingsTemplate.isEmpty() || !QFile::copy(settingsTemplate, settings.settingsPath())) {
                err << "kevra-genbook: " << settings.settingsPath() << " is missing; give --settings-template\n";
                return 1;
            }
        }
        QElapsedTimer t;
        t.start();
        // Today's date picks the newest year, so equal flags and seed give the same book only
        // within one July-to-June year: runs on 30 June and 1 July differ.
        const kevra::bench::BookSummary s =
            kevra::bench::generateBook(settings.databasePath(), settings.databasePassword(), size, QDate::currentDate());
        // The clock is read after generateBook has returned; dividing by 1000.0 keeps the
        // fraction, so 2500 ms prints as 2.5.
        out << "made " << settings.databasePath() << ": " << s.years << " years, " << s.documents << " documents ("
            << s.cancelled << " cancelled), " << s.postings << " postings, " << s.agingRows << " AgingDr rows, "
            << s.stockRows << " stockflow rows in " << t.elapsed() / 1000.0 << " s\n";
    } catch (const std::exception &e) {
        err << "kevra-genbook: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
