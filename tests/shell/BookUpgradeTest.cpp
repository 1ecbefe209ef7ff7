// Kevradesk opening a book made by an older version: the missing indexes are added and the
// version raised; a book holding documents that share a serial still opens, and only the
// administrator is told which.
#include "ShellFixtures.h"

#include "common/db/SchemaUpgrade.h"
#include "common/session/Codes.h"
#include "support/OlderBook.h"

using namespace kevra;
using namespace kevra::test;

namespace {

class BookUpgradeTest : public ParentTest {
protected:
    // The book as an older version left it: no unique serial index, the year index without the
    // documents' types and serials, no document versions, version 0.
    void makeOlderBook(db::Connection &book)
    {
        book.open(fresh->path(), testPassword());
        removeDocumentVersions(book); // the table's indexes go with it
        book.exec("CREATE INDEX Transactions_TypeSerial ON Transactions(TranType, FYID, DocNo)");
        book.exec("CREATE INDEX Transactions_Year ON Transactions(FYID, Cancel, TranDate)");
        book.exec("PRAGMA user_version = 0");
    }
    bool hasIndex(db::Connection &book, const char *name)
    {
        return book.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?", {name}).toInt() == 1;
    }
    QStringList duplicateNotices() const
    {
        QStringList texts;
        for (const ui::MsgRequest &r : boxes.shown())
            if (r.title == "Duplicate Serial Numbers")
                texts << r.text;
        return texts;
    }
};

TEST_F(BookUpgradeTest, OlderBookGetsItsIndexesAndVersionWithoutAWord)
{
    db::Connection book;
    makeOlderBook(book);
    postDocument(book, TranTypeCashPayment, QDate(2026, 8, 1), 100, {});
    boxes.clear();
    logInAs(1);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(db::schemaVersion(book), db::CurrentSchemaVersion);
    EXPECT_TRUE(hasIndex(book, "Transactions_Serial"));
    EXPECT_TRUE(hasIndex(book, "Transactions_YearDocs"));
    EXPECT_FALSE(hasIndex(book, "Transactions_Year"));
    EXPECT_FALSE(hasIndex(book, "Transactions_TypeSerial"));
    EXPECT_TRUE(hasDocumentVersions(book));
}

TEST_F(BookUpgradeTest, SharedSerialsAreNamedToTheAdministratorOnlyAndTheBookStillOpens)
{
    db::Connection book;
    makeOlderBook(book);
    const qint64 first = postDocument(book, TranTypeCashPayment, QDate(2026, 8, 1), 100, {});
    const qint64 second = book.insert("Transactions", {"DocNo", "DocNo2", "TranDate", "TranType", "FYID"},
                                      {1, 1, "2026-08-02", int(TranTypeCashPayment), 1});

    boxes.clear();
    logInAs(2);
    EXPECT_TRUE(duplicateNotices().isEmpty());
    EXPECT_TRUE(parent->session.Kevraconn.isOpen());

    logInAs(1);
    ASSERT_EQ(duplicateNotices().size(), 1);
    EXPECT_TRUE(duplicateNotices()[0].contains(
        QStringLiteral("Cash Payment Voucher No. 1 in 2026-27 (transactions %1, %2)").arg(first).arg(second)))
        << duplicateNotices()[0].toStdString();
    EXPECT_TRUE(parent->session.Kevraconn.isOpen());
    // The other missing index was added all the same; the serial index waits for the renumbering.
    EXPECT_TRUE(hasIndex(book, "Transactions_YearDocs"));
    EXPECT_FALSE(hasIndex(book, "Transactions_Year"));
    EXPECT_TRUE(hasIndex(book, "Transactions_TypeSerial"));
    EXPECT_TRUE(hasDocumentVersions(book));
    EXPECT_EQ(db::schemaVersion(book), 0);
}

} // namespace
