// Benchmark: times what users wait for on a book (BookGenerator): each report's screen from the
// click on Display/View to its rows in the grid (query, model and grid; the trial balance as its
// window opens, both forms), the login and the voucher save.
//
// Each report is set against two yardsticks on the same connection: its independent floor
// (Floors.h: a bare query written from the schema for the same rows, read with typed column
// reads; timed as a read only, its rows fingerprinted in a run of their own) and the replay of the program's own SQL (StatementLog: every statement the screen ran,
// stepped as the SQLCipher shell does). Before any time counts, the program's rows and the
// floor's must have the same fingerprint (count and checksum), and the grid must hold every
// row; otherwise the benchmark stops with an error. The program's rows are read where the
// screen shows them (its grid's model, the figures the timed call returned), with every column
// a user reads.
//
// A screen and its floor are timed in pairs, one right after the other on the same connection
// (its pages already decrypted), and the pairs take turns at which goes first, so neither is
// always the one that finds the other's work in the processor's caches or the allocator's free
// lists. A ratio is the median of the pairs' ratios; beside it stand the smallest and largest,
// its spread. Two kinds of pair: the screen's View repeated in its window, and the first View in
// a window opened again (the one before closed, as the main window closes it), the user's wait
// each time a report window is opened anew.
//
// One line per report: both pairs' medians and ratios, the report's limit (the most its ratio
// may be), the first time after login (cold: the user's first wait on a freshly keyed
// connection, from the click to the rows drawn in a new window; for a window that fills its
// grid as it opens, from the menu click, the window's opening included) against the floor's
// first read on a freshly keyed connection, the replay's ratio, the minor page faults of the
// first click and of the clicks after it, and how far the resident peak rose above the resident
// size during a timed click. Login (key derivation, the password check, the main window) and the
// voucher save (a write, synchronously flushed) have no floor; their bare figures are keying
// the book and replaying the save's statements. The last lines are the resident size, which
// reports are above their limits, and `worst ratio X.XX`, the largest ratio of a report to its
// floor, either pair.
//
// Usage:
//     kevra-bench --program-folder DIR [--runs N] [--saves N] [--only NAME]
// tools/benchmark.sh runs it on both books of the README, pinned to one processor.
#pragma once

#include "tools/bench/Floors.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace kevra::bench {

struct BenchOptions {
    int runs = 5;            // timed pairs of every kind (and as many replays)
    int voucherSaves = 1000; // saves timed one by one
    QString only;            // when set, only operations whose name contains it
};

struct BenchLine {
    QString name;
    bool report = true; // has a floor, counted in the worst ratio
    double limit = 0;   // the most its ratios to the floor may be
    // Pairs: the View repeated and its floor, the first View in a window opened again and its
    // floor; the replays of the program's SQL beside the repeated View.
    std::vector<double> ms, floorMs, bareMs;
    std::vector<double> newWindowMs, newWindowFloorMs;
    double coldMs = 0;
    double floorColdMs = 0; // the floor on a freshly keyed connection: what a first read costs at least
    qint64 firstFaults = 0;     // minor page faults of the first click on the (warm) screen
    std::vector<qint64> faults; // minor page faults of each timed run after it
    qint64 peakRiseKb = 0;      // the most the resident peak rose above the resident size in a run
    Fingerprint program, floor; // the rows the screen holds and the floor's rows
    int gridRows = -1;          // rows in the screen's grid, -1 for a report without one
    double median() const;
    double bareMedian() const;
    double floorRatio() const;
    double newWindowRatio() const;
    double bareRatio() const;
    // The larger of the two ratios to the floor.
    double worstRatio() const;
};

struct BenchResult {
    std::vector<BenchLine> lines;
    double worstRatio = 0;
    qint64 peakResidentKb = 0;
    qint64 beforeDayBookKb = 0;   // resident before the day book's window opened
    qint64 dayBookResidentKb = 0; // resident right after the day book was shown
    qint64 dayBookClosedKb = 0;   // resident once its window was closed
    QStringList overLimit;        // the reports whose ratio is above their limit
};

// Runs on the book of a program folder (its settings file gives the key). Writes its lines to
// `out` as they come. The voucher saves are removed again at the end. Throws db::DbError, also
// when a floor's rows differ from the program's.
BenchResult runBenchmark(const QString &programFolder, const BenchOptions &options, QTextStream &out);

} // namespace kevra::bench
