// Benchmark: times what users wait for on a book (BookGenerator): each report's screen from the
// click on Display/View to its rows in the grid (query, model and grid; the trial balance as its
// window opens, both forms), the login and the voucher save.
//
// Each report is set against two yardsticks on the same connection: its independent floor
// (Floors.h: a bare query written from the schema for the same rows, read with typed column
// reads) and the replay of the program's own SQL (StatementLog: every statement the screen ran,
// stepped as the SQLCipher shell does). Before any time counts, the program's rows and the
// floor's must have the same fingerprint (count and checksum), and the grid must hold every
// row; otherwise the benchmark stops with an error. The runs of a screen, its floor and its
// replay alternate, so a machine that slows down midway weighs on all alike. The program's rows
// are read where the screen shows them (its grid's model, the figures the timed call returned),
// with every column a user reads.
//
// One line per report: the screen's median, its first time after login (cold: the user's first
// wait on a freshly keyed connection, from the click to the rows drawn in a new window; for a
// window that fills its grid as it opens, from the menu click, the window's opening included),
// the first wait in a window closed and opened again on the same connection (new window: the
// pages decrypted; median), the floor's median and the ratio to it, the
// replay's median and
// the ratio to it (each ratio the median of run-by-run ratios), the minor page faults of the
// first click on a screen and of the clicks after it (median), and how far the resident peak
// rose above the resident size during a timed click (most).
// Login (key derivation, the password check, the main window) and the voucher save (a write,
// synchronously flushed) have no floor; their bare figures are keying the book and replaying
// the save's statements. The last line is `worst ratio X.XX`, the largest ratio of a report to
// its floor.
//
// Usage:
//     kevra-bench --program-folder DIR [--runs N] [--saves N] [--only NAME]
#pragma once

#include "tools/bench/Floors.h"

#include <QString>
#include <QTextStream>
#include <vector>

namespace kevra::bench {

struct BenchOptions {
    int runs = 5;            // timed runs of every operation (and as many of its yardsticks)
    int voucherSaves = 1000; // saves timed one by one
    QString only;            // when set, only operations whose name contains it
};

struct BenchLine {
    QString name;
    bool report = true; // has a floor, counted in the worst ratio
    std::vector<double> ms, floorMs, bareMs;
    double coldMs = 0;
    double floorColdMs = 0; // the floor on a freshly keyed connection: what a first read costs at least
    std::vector<double> newWindowMs; // the first wait in a window opened again on the same connection
    qint64 firstFaults = 0;     // minor page faults of the first click on the (warm) screen
    std::vector<qint64> faults; // minor page faults of each timed run after it
    qint64 peakRiseKb = 0;      // the most the resident peak rose above the resident size in a run
    Fingerprint program, floor; // the rows the screen holds and the floor's rows
    int gridRows = -1;          // rows in the screen's grid, -1 for a report without one
    double median() const;
    double bareMedian() const;
    double floorRatio() const;
    double bareRatio() const;
};

struct BenchResult {
    std::vector<BenchLine> lines;
    double worstRatio = 0;
    qint64 peakResidentKb = 0;
    qint64 dayBookResidentKb = 0; // resident right after the day book was shown
};

// Runs on the book of a program folder (its settings file gives the key). Writes its lines to
// `out` as they come. The voucher saves are removed again at the end. Throws db::DbError, also
// when a floor's rows differ from the program's.
BenchResult runBenchmark(const QString &programFolder, const BenchOptions &options, QTextStream &out);

} // namespace kevra::bench
