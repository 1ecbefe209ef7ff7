/*
 * Exercises the database layer on fresh copies of the delivered file: opening with a password,
 * saving and deleting, transactions, literal searching, the in-memory Recordset and waiting for
 * another connection's lock. The DatabaseTest cases work on conn, the open connection of their
 * fixture, while the password and locking tests open connections of their own on a FreshDatabase.
 * Rows for Transactions are built from kInsertColumns and headerValues, two lists that have to
 * match position by position.
 */
#include "common/db/Connection.h"
#include "common/db/Transaction.h"
#include "support/Fixtures.h"

#include <QFile>
#include <chrono>
#include <thread>

using namespace kevra;
using kevra::test::DatabaseTest;

namespace {
const QStringList kInsertColumns{
    "DocNo", "DocNo2", "TranDate", "Nature", "EmpID", "JobIDFrom", "JobIDTo", "Desc", "TranType", "D1",
    "D1Date", "D2", "D2Date", "PartyCode", "PartyCode2", "Text1", "Text2", "Text3", "Text4", "Text5",
    "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Numeric1", "Numeric2", "Discount",
    "Tax1", "Tax2", "AdditionalTax", "Carriage", "TrAmount", "Received", "Balance", "WordsAmt", "FYID",
    "UserAdded", "TimeAdded", "UserEdited", "TimeEdited", "Cancel"};

// Gives one value for each of the 44 names in kInsertColumns, in the same order: 18 up to Text3, 9
// for Text4 to Text12 and 17 from Numeric1 to Cancel. A column added there needs its value at the
// same place here. stamp fills both TimeAdded and TimeEdited.
QVariantList headerValues(int docNo, const QString &stamp)
{
    QVariantList v{docNo, docNo, "2026-08-01", "", 0, 0, 0, "Rent", 28, "CHQ1", "01-08-2026", "", "",
                   0, 11001001, "", "Bank", "Cheque"};
    for (int i = 4; i <= 12; ++i)
        v << "";
    // The seven zeros run from Numeric1 to Carriage. The amounts are in cents, so 150000 is the
    // 1500.00 that the words spell out.
    v << 0 << 0 << 0 << 0 << 0 << 0 << 0 << qlonglong(150000) << qlonglong(150000) << 0
      << "One Thousand Five Hundred only." << 1 << 2 << stamp << 2 << stamp << 0;
    return v;
}
} // namespace

TEST(DeliveredDatabase, IsEncryptedAndNeedsItsPassword)
{
    kevra::test::FreshDatabase fresh;
    QFile f(fresh.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An unencrypted SQLite file begins with this text.
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));
    f.close();

    db::Connection good;
    good.open(fresh.path(), kevra::test::testPassword());
    EXPECT_FALSE(good.scalar(QStringLiteral("PRAGMA cipher_version")).toString().isEmpty());

    db::Connection bad;
    try {
        bad.open(fresh.path(), QStringLiteral("wrong"));
        FAIL() << "a wrong password opened the database";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("password is wrong"))) << e.message().toStdString();
    }
    // A failed open must leave the connection closed, not half open with a key that does not fit.
    EXPECT_FALSE(bad.isOpen());
}

TEST_F(DatabaseTest, ShipsTheFixedRows)
{
    // The inner SELECT does the sorting, because group_concat by itself promises no order.
    EXPECT_EQ(conn.scalar("SELECT group_concat(TranType) FROM (SELECT TranType FROM TranType ORDER BY 1)")
                  .toString(),
              QStringLiteral("11,28,29,31,32,35,38,39,41,91,93"));
    EXPECT_EQ(conn.scalar("SELECT count(*) FROM AccLevel3 WHERE \"Default\" = 1").toInt(), 7);
    EXPECT_EQ(conn.scalar("SELECT count(*) FROM userrights").toInt(), 38);
    EXPECT_EQ(conn.scalar("SELECT Abbreviation FROM FinancialYear WHERE FYID = 1").toString(),
              QStringLiteral("2026-27"));
    db::Recordset ob = conn.query("SELECT * FROM Transactions WHERE TranType = 11");
    ASSERT_EQ(ob.recordCount(), 1);
    EXPECT_EQ(ob.text("TranDate"), QStringLiteral("2026-06-30"));
    EXPECT_EQ(ob.text("Desc"), QStringLiteral("Opening Balance"));
    EXPECT_EQ(ob.integer("DocNo"), 1);
    // This prefix marks an Argon2id hash in its usual text form, so the table holds a hash and not
    // the password.
    EXPECT_TRUE(conn.scalar("SELECT Password FROM users WHERE UserID = 1").toString().startsWith("$argon2id$"));
    // Every main type's nature sits on a statement, and capital is on the credit side.
    EXPECT_EQ(conn.scalar("SELECT count(*) FROM AccLevel1 a JOIN FSNature n USING (NatureID)").toInt(), 11);
    EXPECT_EQ(conn.scalar("SELECT FSID FROM FSNature WHERE NatureID = 30").toInt(), 2);
}

TEST_F(DatabaseTest, HeaderInsertUpdateAndCascadingDelete)
{
    const qint64 tranNo = conn.insert("Transactions", kInsertColumns, headerValues(5, "2026-08-01 10:00:00"));
    ASSERT_GT(tranNo, 0);
    // The next three inserts hang child rows on the same TranNo, for the cascade at the end to
    // remove.
    conn.insert("SubTransactions", {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"},
                {tranNo, 60001002, "Discount", "", qlonglong(150000), QVariant()});
    conn.insert("stockflow", {"Serial", "TranNo", "ItemName"}, {1, tranNo, "Service"});
    conn.insert("AgingDr", {"TranNo", "DocNo", "PartyCode", "TranType", "FYID"}, {tranNo, 5, 12001001, 32, 1});

    // An update writes 42 columns and leaves the insert's stamps alone.
    QStringList updateColumns = kInsertColumns;
    updateColumns.removeAll("UserAdded");
    updateColumns.removeAll("TimeAdded");
    QVariantList values = headerValues(6, "2026-08-02 11:00:00");
    // Both positions come from the full list, so the later one has to go first. TimeAdded is at 40
    // and UserAdded at 39; if 39 went first, the rest would move down and removing 40 would take
    // out UserEdited instead.
    values.removeAt(kInsertColumns.indexOf("TimeAdded"));
    values.removeAt(kInsertColumns.indexOf("UserAdded"));
    // Looked up in the shortened list, which values now matches. User 3 differs from the 2 that
    // headerValues sets, so the change can be seen.
    values[updateColumns.indexOf("UserEdited")] = 3;
    ASSERT_EQ(updateColumns.size(), 42);
    EXPECT_EQ(conn.update("Transactions", updateColumns, values, "TranNo = ?", {tranNo}), 1);
    db::Recordset row = conn.query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo});
    EXPECT_EQ(row.integer("DocNo"), 6);
    EXPECT_EQ(row.integer("UserAdded"), 2);
    EXPECT_EQ(row.text("TimeAdded"), QStringLiteral("2026-08-01 10:00:00"));
    EXPECT_EQ(row.integer("UserEdited"), 3);
    EXPECT_EQ(row.text("TimeEdited"), QStringLiteral("2026-08-02 11:00:00"));

    // One DELETE on the header has to clear the three child tables through the schema. SQLite does
    // so only where foreign keys are switched on for the connection, so this also checks how conn
    // was opened.
    conn.exec("DELETE FROM Transactions WHERE TranNo = ?", {tranNo});
    for (const char *table : {"SubTransactions", "stockflow", "AgingDr"})
        EXPECT_EQ(conn.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE TranNo = ?").arg(table), {tranNo}).toInt(),
                  0)
            << table;
}

TEST_F(DatabaseTest, DeletedHighestKeyIsNeverHandedOutAgain)
{
    const qint64 first = conn.insert("Transactions", kInsertColumns, headerValues(1, "2026-08-01 10:00:00"));
    // Without AUTOINCREMENT, SQLite gives a new row the highest key present plus one, so deleting
    // the last row would free its number for the next one.
    conn.exec("DELETE FROM Transactions WHERE TranNo = ?", {first});
    const qint64 second = conn.insert("Transactions", kInsertColumns, headerValues(1, "2026-08-01 10:00:00"));
    EXPECT_GT(second, first);
}

TEST_F(DatabaseTest, FailedSaveLeavesTheDatabaseAsBefore)
{
    const int before = conn.scalar("SELECT count(*) FROM Transactions").toInt();
    try {
        // The throw below leaves this block without a commit, so the destructor of tx has to undo
        // both the header and the line.
        db::Transaction tx(conn);
        const qint64 tranNo = conn.insert("Transactions", kInsertColumns, headerValues(9, "2026-08-01 10:00:00"));
        conn.insert("SubTransactions", {"TranNo", "AccCode", "Debit"}, {tranNo, 10001001, qlonglong(100)});
        throw std::runtime_error("disk full between header and lines");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(conn.scalar("SELECT count(*) FROM Transactions").toInt(), before);
    EXPECT_EQ(conn.scalar("SELECT count(*) FROM SubTransactions").toInt(), 0);

    // A database error inside the save rolls back too, and the error carries SQLite's text.
    try {
        db::Transaction tx(conn);
        conn.insert("Transactions", kInsertColumns, headerValues(9, "2026-08-01 10:00:00"));
        // Throws because the table does not exist, so commit and FAIL are not reached and the
        // header inserted just before has to go as well.
        conn.exec("INSERT INTO NoSuchTable VALUES (1)");
        tx.commit();
        FAIL();
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.message().contains("no such table"));
    }
    EXPECT_EQ(conn.scalar("SELECT count(*) FROM Transactions").toInt(), before);
}

TEST_F(DatabaseTest, NestedTransactionsCommitWithTheOuter)
{
    {
        db::Transaction outer(conn);
        {
            db::Transaction inner(conn);
            conn.exec("UPDATE businessinfo SET name = 'Inner'");
            // This commit is not final: the change becomes lasting only with the outer one, whose
            // rollback brings the delivered name back.
            inner.commit();
        }
        outer.rollback();
    }
    EXPECT_EQ(conn.scalar("SELECT name FROM businessinfo").toString(), QStringLiteral("My Company"));
}

TEST_F(DatabaseTest, SearchTextMatchesLiterally)
{
    // The names hold characters that SQL quoting, LIKE or its escape could treat as special: both
    // quotes, the percent sign, the underscore, brackets, the star and the backslash.
    const QStringList names{"O'Brien & Sons", "50% \"Off\"", "a_b [x]*", "plain", "a\\b"};
    qint64 code = 12001002;
    for (const QString &n : names)
        conn.insert("AccLevel3", {"AccCode", "AccName", "Level1ID", "Level2ID"}, {code++, n, 120, 12001});
    // An empty search finds all 12 names, the five added here and seven already in the file. "o'b"
    // finds O'Brien because LIKE ignores the case of ASCII letters.
    struct Case {
        QString typed;
        int hits;
    } cases[] = {{"'", 1}, {"\"", 1}, {"%", 1}, {"_", 1}, {"[", 1}, {"*", 1}, {"\\", 1}, {"o'b", 1}, {"", 12}};
    for (const auto &c : cases) {
        // likeContains has to escape the wildcards with the same backslash that the ESCAPE clause
        // names. Left as a wildcard, a typed percent sign would find all 12 names instead of 1.
        const int hits = conn.scalar("SELECT count(*) FROM AccLevel3 WHERE AccName LIKE ? ESCAPE '\\'",
                                     {db::Connection::likeContains(c.typed)})
                             .toInt();
        EXPECT_EQ(hits, c.hits) << c.typed.toStdString();
    }
}

TEST(Recordset, CursorFindSortFilterBookmarkClone)
{
    db::Recordset rs({"DocNo", "Name"}, {{3, "c"}, {1, "A"}, {2, "b"}});
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.eof());
    rs.sort("DocNo DESC");
    // Column names are matched without regard to case.
    EXPECT_EQ(rs.integer("docno"), 3);
    rs.moveLast();
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("A"));
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Past the last row a value is an invalid QVariant, not an error.
    EXPECT_FALSE(rs.value("DocNo").isValid());

    rs.moveFirst();
    // find ignores case as well, so B meets b. A search that fails moves the cursor to the end,
    // which is why the bookmark is taken before the next one.
    EXPECT_TRUE(rs.find("Name", "B"));
    const auto mark = rs.bookmark();
    EXPECT_FALSE(rs.find("Name", "zzz"));
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.gotoBookmark(mark));
    EXPECT_EQ(rs.integer("DocNo"), 2);

    db::Recordset copy = rs.clone();
    EXPECT_EQ(copy.integer("DocNo"), 3); // its own cursor, in load order
    // Column 0 is DocNo, so 3 and 2 stay and 1 goes. The clone still counts three rows: a filter
    // touches only the recordset it is set on.
    rs.filter([](const db::Recordset &r, int row) { return r.loadedValue(row, 0).toInt() > 1; });
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(copy.recordCount(), 3);

    db::Recordset empty({"A"}, {});
    // With no rows the cursor is at both ends at once.
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_EQ(empty.recordCount(), 0);
}

TEST(DatabaseLocking, SaveWaitsForAnotherProgramsBriefLockInsteadOfFailing)
{
    kevra::test::FreshDatabase fresh;
    db::Connection other;
    other.open(fresh.path(), kevra::test::testPassword());
    db::Connection desk;
    desk.open(fresh.path(), kevra::test::testPassword());

    // The other program holds the file for a moment, as Kevravault does while it copies it.
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.exec(QStringLiteral("COMMIT"));
    });
    // The lock is held for about 300 milliseconds, so the UPDATE can succeed only if the
    // connection waits and tries again for longer than that.
    EXPECT_NO_THROW(desk.exec(QStringLiteral("UPDATE businessinfo SET description = 'saved'")));
    // Until this point the helper thread may still be using other, so the query below has to wait
    // for it. A std::thread destroyed without a join would also end the program.
    release.join();
    // Read through the other connection, which shows that the save reached the file.
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT description FROM businessinfo")).toString(),
              QStringLiteral("saved"));
}
