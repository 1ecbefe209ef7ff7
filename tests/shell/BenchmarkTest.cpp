// The benchmark's generator and timing program on a tiny book, so both keep working. Nothing
// here asserts a time: the full-size run is a command of the README's development notes.
#include "common/db/Connection.h"
#include "support/Fixtures.h"
#include "tools/bench/Benchmark.h"
#include "tools/bench/BookGenerator.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kevra;
using namespace kevra::bench;
using namespace kevra::test;

namespace {

// A two-year book generated in its own temporary directory, with a connection left open on it for
// the test's queries.
struct TinyBook {
    explicit TinyBook(quint32 seed = 7)
    {
        // The password goes into the ini beside the book because runBenchmark is handed only the
        // directory, not a password. Closing the file flushes it before anything reads it.
        QFile ini(dir.filePath(QStringLiteral("Kevra.ini")));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Database]\nPassword=" + testPassword().toUtf8() + "\n");
        ini.close();
        size.years = 2;
        size.postingsPerYear = 1500;
        size.accounts = 60;
        size.seed = seed;
        // The date given lies in the newer of the two years, which starts on 2026-07-01. The file
        // must be generated before the connection opens it.
        summary = generateBook(path(), testPassword(), size, QDate(2026, 12, 17));
        conn.open(path(), testPassword());
    }
    QString path() const { return dir.filePath(QStringLiteral("Uninstall/Uninstall.MDB")); }
    // A null result converts to 0.
    qint64 count(const QString &sql, const QVariantList &params = {}) { return conn.scalar(sql, params).toLongLong(); }

    // Declared before conn, so it is destroyed after it: the connection is gone before the
    // directory and the book in it are removed.
    QTemporaryDir dir;
    BookSize size;
    BookSummary summary;
    db::Connection conn;
};

TEST(BenchmarkTest, GeneratedBookHasEveryDocumentTypeBalancedInItsYears)
{
    TinyBook book;
    EXPECT_EQ(book.count("SELECT COUNT(*) FROM FinancialYear"), 2);
    EXPECT_EQ(book.count("SELECT FYID FROM businessinfo"), 2); // the login offers the newest year
    EXPECT_EQ(book.conn.scalar("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = 2").toString(), "2026-07-01");
    EXPECT_EQ(book.count("SELECT COUNT(*) FROM AccLevel3"), 60);
    EXPECT_EQ(book.count("SELECT COUNT(DISTINCT TranType) FROM Transactions"), 11);
    // The generator's own summary must agree with the rows actually stored, for postings here and
    // for documents below.
    EXPECT_EQ(book.count("SELECT COUNT(*) FROM SubTransactions"), book.summary.postings);
    EXPECT_EQ(book.count("SELECT COUNT(*) FROM Transactions"), book.summary.documents);
    EXPECT_GT(book.summary.cancelled, 0);
    EXPECT_GT(book.count("SELECT COUNT(*) FROM AgingDr WHERE TranType IN (31, 32)"), 0);
    EXPECT_GT(book.count("SELECT COUNT(*) FROM AgingDr WHERE TranType IN (38, 39) AND TotPayment > 0"), 0);
    EXPECT_GT(book.count("SELECT COUNT(*) FROM stockflow"), 0);
    for (int fyid = 1; fyid <= 2; ++fyid) {
        // The size asked for is a minimum for each year, not an exact count: 1500 postings or more
        // pass.
        EXPECT_GE(book.count("SELECT COUNT(*) FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo"
                             " WHERE t.FYID = ?", {fyid}), book.size.postingsPerYear) << fyid;
        // Every document is dated within its year, its opening balances the day before.
        EXPECT_EQ(book.count("SELECT COUNT(*) FROM Transactions t JOIN FinancialYear y ON y.FYID = t.FYID"
                             " WHERE t.FYID = ? AND t.TranType <> 11 AND (t.TranDate < y.FinancialYearStart"
                             " OR t.TranDate > y.FinancialYearEnd)", {fyid}), 0) << fyid;
    }
    // Every document balances, and a year's keys lie above the year before's.
    EXPECT_EQ(book.count("SELECT COUNT(*) FROM (SELECT TranNo FROM SubTransactions GROUP BY TranNo"
                         " HAVING SUM(IFNULL(Debit, 0)) <> SUM(IFNULL(Credit, 0)))"), 0);
    EXPECT_LT(book.count("SELECT MAX(TranNo) FROM Transactions WHERE FYID = 1"),
              book.count("SELECT MIN(TranNo) FROM Transactions WHERE FYID = 2"));
    // No receipt settles more than its invoices still owed.
    EXPECT_EQ(book.count("SELECT COUNT(*) FROM (SELECT SUM(g.TrAmount) - SUM(g.TotPayment) AS Due FROM AgingDr g"
                         " JOIN Transactions t ON t.TranNo = g.TranNo WHERE t.Cancel = 0"
                         " GROUP BY g.FYID, g.DocNo, g.TranDate, g.PartyCode) WHERE Due < 0"), 0);
}

TEST(BenchmarkTest, SameSeedMakesTheSameBook)
{
    // Joins three figures into one text, so a single comparison covers the number of postings, the
    // debits and the accounts posted to. Debits 100, null and 50 on accounts 978, 979 and 1955
    // give "3/150/4", as the remainders by 977 are 1, 2 and 1.
    const QString fingerprint = QStringLiteral(
        "SELECT COUNT(*) || '/' || SUM(IFNULL(Debit, 0)) || '/' || SUM(AccCode % 977) FROM SubTransactions");
    // Two books share a seed and the third differs. The last check matters as much as the first: a
    // generator that ignored its seed would pass the equality alone.
    TinyBook a(11), b(11), c(12);
    EXPECT_EQ(a.conn.scalar(fingerprint), b.conn.scalar(fingerprint));
    EXPECT_NE(a.conn.scalar(fingerprint), c.conn.scalar(fingerprint));
}

// Runs the whole benchmark once on the tiny book, then checks the shape of its results, its
// printed text and that the documents stored are as many as before.
TEST(BenchmarkTest, BenchmarkTimesEveryOperationAndLeavesTheBookAsItWas)
{
    TinyBook book;
    const qint64 documents = book.count("SELECT COUNT(*) FROM Transactions");
    // The test's own connection is closed while the benchmark works on the book, and opened again
    // afterwards for the final count.
    book.conn.close();

    QString text;
    QTextStream out(&text);
    BenchOptions options;
    options.runs = 1;
    // Differs from runs on purpose, so the sample counts below show which option each line
    // followed: three for the voucher line, one for the others.
    options.voucherSaves = 3;
    const BenchResult result = runBenchmark(book.dir.path(), options, out);

    QStringList names;
    for (const BenchLine &l : result.lines) {
        names << l.name;
        EXPECT_EQ(l.ms.size(), l.name.startsWith("voucher") ? 3u : 1u) << l.name.toStdString();
        EXPECT_EQ(l.bareMs.size(), l.ms.size()) << l.name.toStdString();
        if (!l.report)
            continue;
        // Every floor returns the screen's rows, and the grid shows them all.
        EXPECT_GT(l.program.rows, 0) << l.name.toStdString();
        EXPECT_EQ(l.program, l.floor) << l.name.toStdString();
        // A negative gridRows marks a report without a grid count to compare.
        if (l.gridRows >= 0) {
            EXPECT_EQ(l.gridRows, l.program.rows) << l.name.toStdString();
        }
        EXPECT_EQ(l.floorMs.size(), l.ms.size()) << l.name.toStdString();
        EXPECT_EQ(l.faults.size(), l.ms.size()) << l.name.toStdString();
        EXPECT_EQ(l.newWindowMs.size(), l.ms.size()) << l.name.toStdString();
        EXPECT_EQ(l.newWindowFloorMs.size(), l.ms.size()) << l.name.toStdString();
        // The cold time is a single figure for the line, not one per run like the lists above.
        EXPECT_GT(l.coldMs, 0) << l.name.toStdString();
    }
    // Compares the order as well as the names, so adding, renaming or moving an operation means
    // changing this list.
    EXPECT_EQ(names, (QStringList{"trial balance, as it opens", "account ledger, busiest account",
                                  "day book, whole year", "balance sheet (figures)", "customer balances, whole year",
                                  "receivables aging", "daily summary (figures)", "login to the main window",
                                  "voucher save (bank payment)"}));
    EXPECT_FALSE(text.contains("message box")) << text.toStdString();
    const QStringList lines = text.trimmed().split('\n');
    // Trimming first drops the final newline, which would otherwise leave an empty last entry. The
    // ratio is printed with two decimals: 1.5 reads "worst ratio 1.50".
    EXPECT_EQ(lines.last(), QStringLiteral("worst ratio %1").arg(result.worstRatio, 0, 'f', 2));
    EXPECT_GT(result.dayBookResidentKb, 0);
    EXPECT_GT(result.dayBookClosedKb, 0);

    book.conn.open(book.path(), testPassword());
    // The three voucher saves must leave no extra document behind, so the count equals the one
    // taken before the run.
    EXPECT_EQ(book.count("SELECT COUNT(*) FROM Transactions"), documents);
}

} // namespace
