// Benchmark: times the reports, the login and the voucher save on a book (BookGenerator), each
// through the program's own query and screen code, and sets every operation against the same
// SQL run bare on the same connection (StatementLog). The runs of an operation and of its bare
// SQL alternate, so a machine that slows down midway weighs on both alike.
//
// It prints one line per operation - min, median and max in milliseconds, the bare median and
// the ratio (the median of the run-by-run ratios) - then the resident memory and last
// `worst ratio X.XX`, the largest ratio among the reports. Login (key derivation, the password
// check, the main window) and the voucher save (a write, synchronously flushed) have no
// report's bare query; their bare figures are opening the book and replaying the save's
// statements, shown but not counted in the worst ratio.
//
// Usage:
//     kevra-bench --program-folder DIR [--runs N] [--saves N] [--only NAME]
#pragma once

#include <QString>
#include <QTextStream>
#include <vector>

namespace kevra::bench {

struct BenchOptions {
    int runs = 5;            // timed runs of every operation (and as many of its bare SQL)
    int voucherSaves = 1000; // saves timed one by one
    QString only;            // when set, only operations whose name contains it
};

struct BenchLine {
    QString name;
    bool report = true; // counted in the worst ratio
    std::vector<double> ms, bareMs;
    double median() const;
    double bareMedian() const;
    double ratio() const;
};

struct BenchResult {
    std::vector<BenchLine> lines;
    double worstRatio = 0;
    qint64 peakResidentKb = 0;
    qint64 dayBookResidentKb = 0; // resident right after the day book was shown
};

// Runs on the book of a program folder (its settings file gives the key). Writes its lines to
// `out` as they come. The voucher saves are removed again at the end. Throws db::DbError.
BenchResult runBenchmark(const QString &programFolder, const BenchOptions &options, QTextStream &out);

} // namespace kevra::bench
