// The quotation's save: the checks in their order with their texts, the header and lines it
// writes (and the columns a later save keeps), the whole-unit total and its words, the default
// terms, and that a failed save stores nothing.
#include "QuotationFixture.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "sales/SaleTotals.h"

namespace kevra::test {
namespace {

using orders::QuotationInput;
using orders::validateQuotation;

// The expected texts are written out here, so changing a message in the checks makes these tests
// fail.
const QString kSerialText = "Serial number must be a numeric figure.";
const QString kDuplicate = "This Serial No. already exists. Saving this would create duplicate values.";
const QString kBefore = "Transaction date cannot be before starting date of financial year.";
const QString kAfter = "Transaction date cannot be after ending date of financial year.";
const QString kCustomer = "Select a correct customer.";
const QString kEmployee =
    "Select a correct employee or leave it blank if you do not want to save an employee reference.";

// Adds nothing to the fixture; it gives these tests their own suite name.
class QuotationSaveTest : public QuotationTest {};

TEST_F(QuotationSaveTest, ChecksRefuseInTheirOrderWithTheirTexts)
{
    // Occupies serial 3, which the duplicate case below tries to use again.
    save(quotation("3", {{"Design", "1", "100"}}));
    struct Case {
        const char *what;
        std::function<void(QuotationInput &)> change;
        QString expected;
    };
    // Several cases break two rules at once; the expected text is that of the earlier check.
    // Together they give the order serial, year, customer, employee. For example, a date of
    // 2026-06-30 with no customer reports the date.
    const std::vector<Case> cases = {
        {"empty serial, also a bad date", [](QuotationInput &in) { in.docNo = ""; in.date = QDate(2026, 6, 30); },
         kSerialText},
        {"blank serial", [](QuotationInput &in) { in.docNo = "  "; }, kSerialText},
        {"used serial, also no customer", [](QuotationInput &in) { in.docNo = "3"; in.partyName = ""; }, kDuplicate},
        {"day before the year, also no customer",
         [](QuotationInput &in) { in.date = QDate(2026, 6, 30); in.partyName = ""; }, kBefore},
        {"day after the year", [](QuotationInput &in) { in.date = QDate(2027, 7, 1); }, kAfter},
        {"no customer, also a stray employee", [](QuotationInput &in) { in.partyName = ""; in.empText = "Nobody"; },
         kCustomer},
        {"employee not listed", [](QuotationInput &in) { in.empText = "Nobody"; }, kEmployee},
    };
    for (const Case &c : cases) {
        // Each case starts from a fresh valid quotation, so a fault set by one case cannot reach
        // the next.
        QuotationInput in = quotation("4", {{"Design", "1", "100"}});
        c.change(in);
        const auto refusal = validateQuotation(session().posting(), in);
        ASSERT_TRUE(refusal.has_value()) << c.what;
        EXPECT_EQ(refusal->text, c.expected) << c.what;
        // Only the duplicate asks for the focus on the serial; an empty or blank serial is refused
        // without it.
        EXPECT_EQ(refusal->focusSerial, c.expected == kDuplicate) << c.what;
    }
    // The year's first and last days, a listed employee and a blank one pass.
    for (const QDate &d : {QDate(2026, 7, 1), QDate(2027, 6, 30)}) {
        QuotationInput in = quotation("4", {});
        in.date = d;
        in.empText = "Sara Khan";
        in.empId = empId;
        EXPECT_FALSE(validateQuotation(session().posting(), in).has_value());
    }
}

TEST_F(QuotationSaveTest, StoredQuotationKeepsItsOwnSerialButNotAnothers)
{
    const qint64 first = save(quotation("1", {}));
    save(quotation("2", {}));
    QuotationInput in = quotation("1", {});
    // With newRecord off, tranNo tells the check which row is the quotation itself, so its own
    // serial 1 is no duplicate while serial 2 of the other one is.
    in.newRecord = false;
    in.tranNo = first;
    EXPECT_FALSE(validateQuotation(session().posting(), in).has_value());
    in.docNo = "2";
    ASSERT_TRUE(validateQuotation(session().posting(), in).has_value());
    EXPECT_EQ(validateQuotation(session().posting(), in)->text, kDuplicate);
    // Another document type or another year may hold the serial.
    db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", "UserAdded", "UserEdited"},
                {7, "2026-08-01", TranTypeSaleInvoice, 1, 1, 1});
    db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", "UserAdded", "UserEdited"},
                {8, "2025-08-01", TranTypeQuotation, 2, 1, 1});
    EXPECT_FALSE(validateQuotation(session().posting(), quotation("7", {})).has_value());
    EXPECT_FALSE(validateQuotation(session().posting(), quotation("8", {})).has_value());
}

TEST_F(QuotationSaveTest, SaveWritesTheHeaderAndLinesAndPostsNothing)
{
    QuotationInput in = quotation("1", {{"Design", "2", "1500", "hrs", "Two rounds\nFinal files"},
                                        {"Printing", "100", "5.25", "pcs"}});
    in.empText = "Sara Khan";
    in.empId = empId;
    const qint64 tranNo = save(in);
    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo});
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.integer("DocNo"), 1);
    // A new quotation writes its serial to both number columns.
    EXPECT_EQ(h.integer("DocNo2"), 1);
    EXPECT_EQ(h.integer("TranType"), TranTypeQuotation);
    EXPECT_EQ(h.text("TranDate"), "2026-08-10");
    EXPECT_EQ(h.text("D1"), "QUOTATION");
    EXPECT_EQ(h.text("D1Date"), "end of September");
    EXPECT_EQ(h.text("Nature"), "30 days");
    EXPECT_EQ(h.text("Desc"), "Brochure work");
    EXPECT_EQ(h.integer("PartyCode"), kZeta);
    // The customer goes into both party columns; an invoice made from the quotation puts the sales
    // account in the first.
    EXPECT_EQ(h.integer("PartyCode2"), kZeta);
    EXPECT_EQ(h.text("Text1"), kZetaName);
    EXPECT_EQ(h.text("Text6"), "Mr. Ali");
    EXPECT_EQ(h.text("Text8"), "Prices valid for 30 days.");
    EXPECT_EQ(h.integer("EmpID"), empId);
    EXPECT_EQ(h.integer("JobIDFrom"), 0);
    // 3000 + 525 = 3525, a whole amount already.
    EXPECT_EQ(Money::fromDb(h.value("TrAmount")), m("3525"));
    // The stored words leave out the currency name, although the session has Rupees set.
    EXPECT_EQ(h.text("WordsAmt"), sales::storedWords(m("3525")));
    EXPECT_TRUE(h.text("WordsAmt").endsWith(" only."));
    EXPECT_FALSE(h.text("WordsAmt").contains("Rupees"));
    EXPECT_EQ(Money::fromDb(h.value("Received")), Money());
    // A quotation is not owed, so its balance is 0 despite the total of 3525. A conversion
    // therefore has to take the amount from the total and not from here.
    EXPECT_EQ(Money::fromDb(h.value("Balance")), Money());
    EXPECT_EQ(h.integer("UserAdded"), 1);
    // The stamp comes from the fixed clock, while TranDate above keeps the date entered on the
    // quotation.
    EXPECT_EQ(h.text("TimeAdded"), "2026-09-15 10:30:00");
    EXPECT_EQ(h.integer("Cancel"), 0);
    // Both conversion marks start as empty texts.
    EXPECT_EQ(h.text("Text9"), "");
    EXPECT_EQ(h.text("Text11"), "");

    const db::Recordset l = db().query("SELECT * FROM stockflow WHERE TranNo = ? ORDER BY Serial", {tranNo});
    ASSERT_EQ(l.recordCount(), 2);
    EXPECT_EQ(l.valueAt(0, "Serial").toInt(), 1);
    EXPECT_EQ(l.valueAt(0, "ItemName").toString(), "Design");
    // Details keep their line break in the database, and the printout later splits them there.
    EXPECT_EQ(l.valueAt(0, "ProductSerials").toString(), "Two rounds\nFinal files");
    EXPECT_EQ(Money::fromDb(l.valueAt(1, "ItemValue")), m("525"));
    EXPECT_EQ(l.valueAt(1, "JobID").toInt(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 0);
}

TEST_F(QuotationSaveTest, TotalIsTheLineSumBroughtToAWholeUnitHalvesToEven)
{
    struct Case {
        QString a, b;
        // 20.50 goes down to 20 and 21.50 up to 22, the even neighbour each time. The 10.40 pair
        // shows that the sum is rounded and not each line: 20.80 gives 21, while 10 + 10 would
        // give 20.
        QString total;
    } cases[] = {{"10.25", "10.25", "20"}, {"10.75", "10.75", "22"}, {"10.40", "10.40", "21"},
                 {"-10.40", "0", "-10"}, {"0", "0", "0"}};
    int serial = 1;
    for (const Case &c : cases) {
        // All cases share one database, so each takes the next serial, 1 to 5.
        const qint64 tranNo = save(quotation(QString::number(serial++), {{"A", "1", c.a}, {"B", "1", c.b}}));
        EXPECT_EQ(Money::fromDb(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo})), m(c.total))
            << c.a.toStdString();
    }
    // A quotation without lines saves with 0 and no lines.
    const qint64 empty = save(quotation("9", {}));
    EXPECT_EQ(Money::fromDb(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {empty})), Money());
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", {empty}), 0);
}

TEST_F(QuotationSaveTest, LargestTotalSavesWithWordsAndOneAboveIsRefused)
{
    // 99,999,999 x 10,000 + 9,999.49 = 999,999,999,999.49, which rounds down to 999,999,999,999,
    // the largest whole total below the ceiling.
    const QuotationInput largest = quotation("1", {{"Big", "99999999", "10000"}, {"Rest", "1", "9999.49"}});
    ASSERT_FALSE(validateQuotation(session().posting(), largest).has_value());
    const qint64 tranNo = save(largest);
    EXPECT_EQ(value("SELECT WordsAmt FROM Transactions WHERE TranNo = ?", {tranNo}).toString(),
              "nine hundred ninety-nine billion, nine hundred ninety-nine million, nine hundred ninety-nine thousand, "
              "nine hundred ninety-nine and 00/100 only.");

    // 999,999,999,999.50 is within the ceiling; its whole-unit total is not.
    const auto r = validateQuotation(session().posting(), quotation("2", {{"Big", "99999999", "10000"}, {"Rest", "1", "9999.50"}}));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->text, "An amount or total cannot be more than 999,999,999,999.99.");
}

TEST_F(QuotationSaveTest, LaterSaveKeepsConversionMarksAndCreationStamp)
{
    const qint64 tranNo = save(quotation("1", {{"Design", "1", "100"}, {"Print", "1", "50"}}));
    // The values are set by hand to differ from what a save would write: user 2 instead of 1, and
    // a time other than the fixed clock's. If the later save overwrote them, it would show.
    db().exec("UPDATE Transactions SET Text9 = 'Order No. 4', Text10 = 'x', Text11 = 'Invoice No. 7', "
              "UserAdded = 2, TimeAdded = '2026-08-01 09:00:00' WHERE TranNo = ?",
              {tranNo});
    QuotationInput in = quotation("1", {{"Design only", "1", "80"}});
    in.newRecord = false;
    in.tranNo = tranNo;
    in.cancel = true;
    // Saving again returns the same key, so the row was updated and not added a second time.
    EXPECT_EQ(save(in), tranNo);
    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo});
    EXPECT_EQ(h.text("Text9"), "Order No. 4");
    EXPECT_EQ(h.text("Text10"), "x");
    EXPECT_EQ(h.text("Text11"), "Invoice No. 7");
    EXPECT_EQ(h.integer("UserAdded"), 2);
    EXPECT_EQ(h.text("TimeAdded"), "2026-08-01 09:00:00");
    EXPECT_EQ(h.text("TimeEdited"), "2026-09-15 10:30:00");
    EXPECT_EQ(h.integer("Cancel"), 1);
    EXPECT_EQ(Money::fromDb(h.value("TrAmount")), m("80"));
    // Two lines were stored first and one remains, so a later save replaces the old lines instead
    // of adding to them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", {tranNo}), 1);
}

TEST_F(QuotationSaveTest, FailedSaveStoresNothing)
{
    // The lines cannot be written: the header must not stay behind without them.
    db().exec("CREATE TRIGGER no_lines BEFORE INSERT ON stockflow BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(save(quotation("1", {{"Design", "1", "100"}})), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = ?", {TranTypeQuotation}), 0);
    // The trigger has to go before the next save, which needs to write its lines.
    db().exec("DROP TRIGGER no_lines");

    // A stored quotation deleted meanwhile is not written again as an update of nothing.
    const qint64 tranNo = save(quotation("1", {{"Design", "1", "100"}}));
    db().exec("DELETE FROM Transactions WHERE TranNo = ?", {tranNo});
    QuotationInput in = quotation("1", {{"Design", "1", "100"}});
    in.newRecord = false;
    in.tranNo = tranNo;
    // Going on after an update that matched no row would store lines under a key that has no
    // header.
    EXPECT_THROW(save(in), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", {tranNo}), 0);
}

TEST_F(QuotationSaveTest, DefaultTermsAreStoredForNewQuotations)
{
    // Before any terms are set the result is an empty text, not an error.
    EXPECT_EQ(orders::defaultQuotationTerms(session().posting()), "");
    orders::setDefaultQuotationTerms(session().posting(), "50% advance.\nDelivery in 2 weeks.");
    // The line break must come back unchanged.
    EXPECT_EQ(orders::defaultQuotationTerms(session().posting()), "50% advance.\nDelivery in 2 weeks.");
}

} // namespace
} // namespace kevra::test
