// The schema's version and the upgrade of an older book: a fresh book is current and refuses a
// second document with a type's serial in a year; a book without the indexes gets every one
// the delivered database has; a book already holding shared serials is left usable and names
// them.
#include "common/db/DbError.h"
#include "common/db/SchemaUpgrade.h"
#include "support/Fixtures.h"
#include "support/OlderBook.h"

#include <map>

using namespace kevra;
using kevra::test::DatabaseTest;
using kevra::test::hasDocumentVersions;
using kevra::test::removeDocumentVersions;

namespace {

class SchemaUpgradeTest : public DatabaseTest {
protected:
    // Every index by name with its definition, whitespace evened out.
    std::map<QString, QString> indexes()
    {
        std::map<QString, QString> out;
        const db::Recordset rs =
            conn.query("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
        for (int r = 0; r < rs.recordCount(); ++r)
            out[rs.valueAt(r, 0).toString()] = rs.valueAt(r, 1).toString().simplified();
        return out;
    }
    // The book as the previous version made it: a plain serial index, version 0.
    void makeOlderBook()
    {
        conn.exec("DROP INDEX Transactions_Serial");
        conn.exec("CREATE INDEX Transactions_TypeSerial ON Transactions(TranType, FYID, DocNo)");
        conn.exec("PRAGMA user_version = 0");
    }
    qint64 versionOf(qint64 tranNo)
    {
        return conn.scalar("SELECT Version FROM Transactions WHERE TranNo = ?", {tranNo}).toLongLong();
    }
    qint64 document(int type, qint64 docNo, int fyid = 1)
    {
        return conn.insert("Transactions", {"DocNo", "DocNo2", "TranDate", "TranType", "FYID"},
                           {docNo, docNo, "2026-08-01", type, fyid});
    }
};

TEST_F(SchemaUpgradeTest, FreshBookIsCurrentAndRefusesASerialTwiceInATypeAndYear)
{
    EXPECT_EQ(db::schemaVersion(conn), db::CurrentSchemaVersion);
    const db::SchemaCheck check = db::upgradeSchema(conn);
    EXPECT_FALSE(check.upgraded);
    EXPECT_TRUE(check.sharedSerials.empty());

    document(29, 58);
    document(28, 58); // another type
    conn.exec("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd) VALUES (2, '2027-07-01', "
              "'2028-06-30')");
    document(29, 58, 2); // another year
    EXPECT_THROW(document(29, 58), db::DbError);
    EXPECT_EQ(conn.scalar("SELECT COUNT(*) FROM Transactions WHERE DocNo = 58").toInt(), 3);
}

TEST_F(SchemaUpgradeTest, BookWithoutIndexesGetsEveryIndexOfTheDeliveredBookAndTheVersion)
{
    const std::map<QString, QString> delivered = indexes();
    ASSERT_TRUE(delivered.count("Transactions_Serial"));
    makeOlderBook();
    for (const auto &[name, sql] : indexes())
        conn.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name));
    ASSERT_TRUE(indexes().empty());
    document(29, 58);

    const db::SchemaCheck check = db::upgradeSchema(conn);
    EXPECT_TRUE(check.upgraded);
    EXPECT_TRUE(check.sharedSerials.empty());
    EXPECT_EQ(indexes(), delivered);
    EXPECT_EQ(db::schemaVersion(conn), db::CurrentSchemaVersion);
    EXPECT_THROW(document(29, 58), db::DbError);
    // A second open finds nothing to do.
    EXPECT_FALSE(db::upgradeSchema(conn).upgraded);
}

TEST_F(SchemaUpgradeTest, BookWithSharedSerialsStaysUsableNamesThemAndIsUpgradedOnceRenumbered)
{
    makeOlderBook();
    const qint64 a = document(29, 58);
    const qint64 b = document(29, 58);
    const qint64 c = document(29, 59);
    const qint64 d = document(29, 59);
    const qint64 e = document(29, 59);
    document(28, 58); // alone in its type

    db::SchemaCheck check = db::upgradeSchema(conn);
    EXPECT_FALSE(check.upgraded);
    ASSERT_EQ(check.sharedSerials.size(), 2u);
    const db::SharedSerial &first = check.sharedSerials[0];
    EXPECT_EQ(first.tranType, 29);
    EXPECT_EQ(first.typeName, "Cash Payment Voucher");
    EXPECT_EQ(first.fyid, 1);
    EXPECT_EQ(first.year, "2026-27");
    EXPECT_EQ(first.docNo, 58);
    EXPECT_EQ(first.tranNos, (std::vector<qint64>{a, b}));
    EXPECT_EQ(check.sharedSerials[1].tranNos, (std::vector<qint64>{c, d, e}));
    EXPECT_EQ(db::sharedSerialsText(check.sharedSerials),
              QStringLiteral("Some documents share a serial number with another document of the same kind and "
                             "financial year:\n\n"
                             "Cash Payment Voucher No. 58 in 2026-27 (transactions %1, %2)\n"
                             "Cash Payment Voucher No. 59 in 2026-27 (transactions %3, %4, %5)\n\n"
                             "Give each of them a serial number of its own. New documents are still checked for "
                             "duplicate serials.")
                  .arg(a).arg(b).arg(c).arg(d).arg(e));
    EXPECT_TRUE(db::sharedSerialsText(check.sharedSerials, 1).contains("\nand 1 more.\n"));
    // The book keeps an index for the serial look-ups and stays at its version, to try again.
    EXPECT_EQ(db::schemaVersion(conn), 0);
    EXPECT_TRUE(indexes().count("Transactions_TypeSerial"));
    EXPECT_FALSE(indexes().count("Transactions_Serial"));

    conn.exec("UPDATE Transactions SET DocNo = 60 WHERE TranNo = ?", {b});
    conn.exec("UPDATE Transactions SET DocNo = 61 WHERE TranNo = ?", {d});
    conn.exec("UPDATE Transactions SET DocNo = 62 WHERE TranNo = ?", {e});
    check = db::upgradeSchema(conn);
    EXPECT_TRUE(check.upgraded);
    EXPECT_TRUE(check.sharedSerials.empty());
    EXPECT_TRUE(indexes().count("Transactions_Serial"));
    EXPECT_FALSE(indexes().count("Transactions_TypeSerial"));
    EXPECT_EQ(db::schemaVersion(conn), db::CurrentSchemaVersion);
}

TEST_F(SchemaUpgradeTest, VersionTwoBookGetsTheDocumentsVersionsRaisedByEveryChange)
{
    const std::map<QString, QString> delivered = indexes();
    const qint64 a = document(29, 58);
    conn.exec("UPDATE Transactions SET \"Desc\" = 'kept' WHERE TranNo = ?", {a});
    removeDocumentVersions(conn);
    ASSERT_FALSE(hasDocumentVersions(conn));
    ASSERT_EQ(db::schemaVersion(conn), 2);

    const db::SchemaCheck check = db::upgradeSchema(conn);
    EXPECT_TRUE(check.upgraded);
    EXPECT_EQ(db::schemaVersion(conn), db::CurrentSchemaVersion);
    ASSERT_TRUE(hasDocumentVersions(conn));
    EXPECT_EQ(indexes(), delivered);
    // Every document starts from 0 and goes up by one with each change, whoever makes it.
    EXPECT_EQ(conn.scalar("SELECT \"Desc\" FROM Transactions WHERE TranNo = ?", {a}).toString(), "kept");
    EXPECT_EQ(versionOf(a), 0);
    conn.exec("UPDATE Transactions SET \"Desc\" = 'changed' WHERE TranNo = ?", {a});
    EXPECT_EQ(versionOf(a), 1);
    conn.exec("UPDATE Transactions SET Cancel = 1 WHERE TranNo = ?", {a});
    EXPECT_EQ(versionOf(a), 2);
    EXPECT_FALSE(db::upgradeSchema(conn).upgraded);
    // A child row still belongs to its document.
    conn.exec("INSERT INTO SubTransactions (TranNo, AccCode) VALUES (?, 10001001)", {a});
    EXPECT_THROW(conn.exec("INSERT INTO SubTransactions (TranNo, AccCode) VALUES (?, 10001001)", {a + 100}),
                 db::DbError);
}

TEST_F(SchemaUpgradeTest, BookWithSharedSerialsStillGetsTheDocumentsVersions)
{
    removeDocumentVersions(conn); // the serial index went with the old table
    conn.exec("PRAGMA user_version = 0");
    const qint64 a = document(29, 58);
    document(29, 58);
    EXPECT_FALSE(db::upgradeSchema(conn).upgraded);
    ASSERT_TRUE(hasDocumentVersions(conn));
    conn.exec("UPDATE Transactions SET Cancel = 1 WHERE TranNo = ?", {a});
    EXPECT_EQ(versionOf(a), 1);
    EXPECT_EQ(db::schemaVersion(conn), 0);
    // The next open finds the column there and adds nothing twice.
    EXPECT_NO_THROW(db::upgradeSchema(conn));
}

} // namespace
