// A back-up taken while Kevradesk saves: on a book large enough that copying it takes a while,
// no save made meanwhile is refused, and the back-up is the data of one moment.
#include "VaultFixture.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "support/Fixtures.h"

#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <thread>

using namespace kevra;
using kevra::test::VaultTest;

namespace {

// Some 105 MB of filler rows, written in one transaction.
void growBook(const QString &path)
{
    db::Connection c;
    c.open(path, test::testPassword());
    c.exec(QStringLiteral("PRAGMA synchronous = OFF")); // a test's filler need not reach the disk first
    db::Transaction t(c);
    c.exec(QStringLiteral("CREATE TABLE filler (b BLOB)"));
    c.exec(QStringLiteral("CREATE TABLE saves (n INTEGER PRIMARY KEY)"));
    c.exec(QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 105) "
                          "INSERT INTO filler SELECT zeroblob(1000000) FROM k"));
    t.commit();
}

TEST_F(VaultTest, SavesMadeWhileALargeBookIsBackedUpAreNeverRefused)
{
    growBook(livePath());
    ASSERT_GE(QFileInfo(livePath()).size(), 100LL * 1000 * 1000);

    // Kevradesk on its own connection (the program's own busy wait), saving as fast as it can:
    // each save adds a row and records the count of rows, so a back-up of one moment agrees
    // with itself.
    std::atomic<bool> stop{false};
    std::atomic<int> saved{0}, refused{0};
    std::string firstRefusal;
    std::thread desk([&] {
        db::Connection c;
        c.open(livePath(), test::testPassword());
        while (!stop) {
            try {
                db::Transaction t(c);
                const int n = saved + 1;
                c.exec(QStringLiteral("INSERT INTO saves (n) VALUES (?)"), {n});
                c.exec(QStringLiteral("UPDATE businessinfo SET description = ?"), {QString::number(n)});
                t.commit();
                saved = n;
                // The moment between two saves in which anybody else may read the book.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } catch (const db::DbError &e) {
                if (refused++ == 0)
                    firstRefusal = e.message().toStdString();
            }
        }
    });
    while (saved < 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const int savedBefore = saved;
    const QString target = outPath("busy book.mdb");
    platform.files << target;
    window().Op1[0]->click();
    const int savedAfter = saved;
    stop = true;
    desk.join();

    EXPECT_EQ(refused, 0) << firstRefusal;
    ASSERT_EQ(platform.lastTitle(), "Back-Up Saved") << platform.lastText().toStdString();
    db::Connection copy;
    copy.open(target, test::testPassword());
    const int rows = copy.scalar(QStringLiteral("SELECT count(*) FROM saves")).toInt();
    EXPECT_GE(rows, savedBefore);
    EXPECT_LE(rows, savedAfter + 1); // the save under way when the copy ended may be in it
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT max(n) FROM saves")).toInt(), rows);
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT description FROM businessinfo")).toString(), QString::number(rows));
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT count(*) FROM filler")).toInt(), 105);
}

} // namespace
