// kevra-bench: times the reports, the login and the voucher save on a book made by
// kevra-genbook, against their bare SQL (see Benchmark.h).
//
//     kevra-bench --program-folder DIR [--runs N] [--saves N] [--only NAME]
#include "common/db/DbError.h"
#include "tools/bench/Benchmark.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    // The screens are built but nobody needs to see them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString folder;
    kevra::bench::BenchOptions options;
    bool ok = args.size() % 2 == 1;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &flag = args[i], &value = args[i + 1];
        bool number = true;
        if (flag == QLatin1String("--program-folder"))
            folder = value;
        else if (flag == QLatin1String("--runs"))
            options.runs = value.toInt(&number);
        else if (flag == QLatin1String("--saves"))
            options.voucherSaves = value.toInt(&number);
        else if (flag == QLatin1String("--only"))
            options.only = value;
        else
            number = false;
        ok = ok && number;
    }
    QTextStream out(stdout), err(stderr);
    if (!ok || folder.isEmpty() || options.runs < 1) {
        err << "usage: kevra-bench --program-folder DIR [--runs N] [--saves N] [--only NAME]\n";
        return 2;
    }
    try {
        kevra::bench::runBenchmark(folder, options, out);
    } catch (const kevra::db::DbError &e) {
        err << "kevra-bench: " << e.message() << "\n";
        return 1;
    }
    return 0;
}
