// Saving a sale order: the header row and its lines, written whole in one transaction; an
// update keeps the conversion's mark; the total is the line sum brought to a whole unit.
#include "SaleOrderFixture.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "orders/SaleOrderRules.h"
#include "orders/SaleOrderStore.h"

namespace kevra::test {
namespace {

using sales::SaleDocumentInput;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
// GoogleTest builds a new object for each test, so no state passes from one to the next.
class SaleOrderStoreTest : public SaleOrderTest {};

TEST_F(SaleOrderStoreTest, NewOrderWritesHeaderAndLinesButPostsNothing)
{
    // The first line carries a unit and a note, which must arrive in Unit and ProductSerials. The
    // last line gives neither.
    SaleDocumentInput in = order("1", {{"Design", "2", "1500", "hrs", "A4 size"}, {}, {"Print", "100", "2.5"}});
    in.jobId = jobId;
    in.empId = empId;
    const qint64 tranNo = post(in);
    ASSERT_GT(tranNo, 0);

    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo});
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.integer("TranType"), TranTypeSaleOrder);
    EXPECT_EQ(h.integer("DocNo"), 1);
    // One typed value fills a pair of columns: the serial goes to DocNo and DocNo2, the party to
    // both party codes and the job to JobIDFrom and JobIDTo.
    EXPECT_EQ(h.integer("DocNo2"), 1);
    EXPECT_EQ(h.text("TranDate"), "2026-08-10");
    EXPECT_EQ(h.text("Nature"), "30 days");
    EXPECT_EQ(h.text("D1"), "PO-4521");
    EXPECT_EQ(h.text("D1Date"), "end of August");
    EXPECT_EQ(h.text("D2"), "");
    EXPECT_EQ(h.integer("PartyCode"), kAcme);
    EXPECT_EQ(h.integer("PartyCode2"), kAcme);
    EXPECT_EQ(h.text("Text1"), kAcmeName);
    EXPECT_EQ(h.text("Text2"), "5 Canal View");
    EXPECT_EQ(h.text("Text3"), "042-777");
    EXPECT_EQ(h.integer("JobIDFrom"), jobId);
    EXPECT_EQ(h.integer("JobIDTo"), jobId);
    EXPECT_EQ(h.integer("EmpID"), empId);
    // Money is stored as whole cents, so 3,250.00 reads 325000.
    EXPECT_EQ(h.integer("TrAmount"), 325000); // 3000 + 250
    EXPECT_EQ(h.integer("Received"), 0);
    EXPECT_EQ(h.integer("Balance"), 0);
    EXPECT_TRUE(h.text("WordsAmt").endsWith(" only."));
    EXPECT_FALSE(h.text("WordsAmt").contains("Rupees"));
    EXPECT_EQ(h.integer("FYID"), session().FYID);
    EXPECT_EQ(h.text("TimeAdded"), "2026-09-15 10:30:00");
    EXPECT_FALSE(h.flag("Cancel"));

    // The cells are read by position in this SELECT: 0 is Serial, 5 ItemValue, 6 ProductSerials
    // and 7 JobID. Adding or moving a column shifts the checks below.
    const db::Recordset l = db().query(
        "SELECT Serial, ItemName, StockOut, Unit, Rate, ItemValue, ProductSerials, JobID FROM stockflow "
        "WHERE TranNo = ? ORDER BY Serial",
        {tranNo});
    ASSERT_EQ(l.recordCount(), 2); // the blank row between the lines is dropped
    EXPECT_EQ(l.valueAt(0, 0).toInt(), 1);
    EXPECT_EQ(l.valueAt(0, 1).toString(), "Design");
    EXPECT_EQ(l.valueAt(0, 3).toString(), "hrs");
    EXPECT_EQ(l.valueAt(0, 6).toString(), "A4 size");
    EXPECT_EQ(l.valueAt(1, 0).toInt(), 2);
    EXPECT_EQ(l.valueAt(1, 1).toString(), "Print");
    EXPECT_EQ(l.valueAt(1, 5).toLongLong(), 25000);
    // The lines have no job of their own in the input; each one takes the header's.
    EXPECT_EQ(l.valueAt(0, 7).toLongLong(), jobId);
    EXPECT_EQ(l.valueAt(1, 7).toLongLong(), jobId);

    // The order leaves no ledger entries and no aging rows, so it cannot move an account's
    // balance.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 0);
}

TEST_F(SaleOrderStoreTest, TotalIsLineSumRoundedToWholeHalfToEven)
{
    // Each list points to an array that lives only as long as `cases`, so a Case must not be
    // copied out of this function.
    struct Case {
        std::initializer_list<OrderLine> lines;
        qint64 cents;
    } cases[] = {
        {{{"a", "2.5", "3"}}, 800},                      // 7.50 -> 8
        {{{"a", "1", "0.25"}, {"b", "1", "0.25"}}, 0},   // 0.5 -> 0
        {{{"a", "1", "12.5"}}, 1200},
        {{{"a", "1", "13.5"}}, 1400},
        {{{"a", "5", ""}}, 0},                           // a quantity without a rate
        {{}, 0},
    };
    int serial = 1;
    for (const Case &c : cases) {
        // `serial++` hands over the old value, so the failure message takes 1 off to name the
        // right order. The cases 0.5 and 12.5 tell half-to-even from half-up, which would give 1
        // and 13.
        const qint64 tranNo = post(order(QString::number(serial++), c.lines));
        EXPECT_EQ(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}).toLongLong(), c.cents)
            << "order " << serial - 1;
    }
}

// The words are made from the rounded total. In the second case 99,999,999 x 10,000 is
// 999,999,990,000, and 9,999.49 more gives 999,999,999,999.49, which rounds down and so stays
// below the ceiling.
TEST_F(SaleOrderStoreTest, WordsOfNegativeAndLargestTotalsNeverReadError)
{
    struct Case {
        std::initializer_list<OrderLine> lines;
        const char *words;
    } cases[] = {
        {{{"Returned", "-3", "250"}}, "minus seven hundred fifty and 00/100 only."},
        {{{"Big", "99999999", "10000"}, {"Rest", "1", "9999.49"}},
         "nine hundred ninety-nine billion, nine hundred ninety-nine million, nine hundred ninety-nine thousand, "
         "nine hundred ninety-nine and 00/100 only."},
        {{{"Big", "-99999999", "10000"}, {"Rest", "-1", "9999.49"}},
         "minus nine hundred ninety-nine billion, nine hundred ninety-nine million, nine hundred ninety-nine "
         "thousand, nine hundred ninety-nine and 00/100 only."},
    };
    int serial = 1;
    for (const Case &c : cases) {
        const sales::SaleDocumentInput in = order(QString::number(serial++), c.lines);
        // Asking the rules first shows that these totals can be saved by a user. An empty result
        // means accepted.
        ASSERT_FALSE(orders::validateSaleOrder(session().posting(), in).has_value()) << c.words;
        const qint64 tranNo = post(in);
        EXPECT_EQ(value("SELECT WordsAmt FROM Transactions WHERE TranNo = ?", {tranNo}).toString(), c.words);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE WordsAmt LIKE '%#Error#%'"), 0);
}

// 99,999,999 x 10,001 is 1,000,099,989,999, just over the ceiling, while the rate 10,000 still
// passes in the test above. The limit holds for the size of the amount, so the negative total gets
// the same text.
TEST_F(SaleOrderStoreTest, TotalsAboveTheCeilingAreRefusedEitherWay)
{
    const QString limit = QStringLiteral("An amount or total cannot be more than 999,999,999,999.99.");
    for (const char *rate : {"10001", "-10001"}) {
        const auto r = orders::validateSaleOrder(session().posting(), order("1", {{"Big", "99999999", rate}}));
        ASSERT_TRUE(r.has_value()) << rate;
        EXPECT_EQ(r->text, limit);
    }
}

TEST_F(SaleOrderStoreTest, UpdateKeepsConversionMarkAndRewritesTheRest)
{
    SaleDocumentInput in = order("4", {{"Design", "2", "1500"}, {"Print", "1", "100"}});
    const qint64 tranNo = post(in);
    // Puts values into the row that the save itself would not have written, to show afterwards
    // which columns an update leaves alone (Text9, Text10, who added it and when) and which it
    // writes again (Text11, Balance).
    db().exec("UPDATE Transactions SET Text9 = 'nine', Text10 = 'Invoice No. 3', Text11 = 'x', Balance = 500, "
              "UserAdded = 2, TimeAdded = '2026-08-01 09:00:00' WHERE TranNo = ?",
              {tranNo});

    in.newRecord = false;
    in.tranNo = tranNo;
    in.storedDocNo = 4;
    in.cancel = true;
    // The total falls to 1 x 100, stored as 10000 cents, and "Print" moves up from serial 2 to
    // serial 1.
    in.lines.erase(in.lines.begin()); // only "Print" is left
    EXPECT_EQ(post(in), tranNo);

    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo});
    EXPECT_EQ(h.text("Text9"), "nine");
    EXPECT_EQ(h.text("Text10"), "Invoice No. 3");
    EXPECT_EQ(h.text("Text11"), "");
    EXPECT_EQ(h.integer("Balance"), 0);
    EXPECT_EQ(h.integer("UserAdded"), 2);
    EXPECT_EQ(h.text("TimeAdded"), "2026-08-01 09:00:00");
    EXPECT_TRUE(h.flag("Cancel"));
    EXPECT_EQ(h.integer("TrAmount"), 10000);
    const db::Recordset l = db().query("SELECT Serial, ItemName FROM stockflow WHERE TranNo = ?", {tranNo});
    // Old lines are replaced: adding to them would leave three rows, and overwriting only the
    // first would leave two.
    ASSERT_EQ(l.recordCount(), 1);
    EXPECT_EQ(l.valueAt(0, 0).toInt(), 1);
    EXPECT_EQ(l.valueAt(0, 1).toString(), "Print");
}

TEST_F(SaleOrderStoreTest, FailedLineWriteLeavesNoHeaderBehind)
{
    // The trigger refuses the first line, so the save fails partway. Being TEMP, it belongs to
    // this connection alone and is not written to the database file.
    db().exec("CREATE TEMP TRIGGER refuse_lines BEFORE INSERT ON stockflow BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(post(order("1", {{"Design", "2", "1500"}})), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 93"), 0);
}

TEST_F(SaleOrderStoreTest, SavingADeletedOrderIsRefused)
{
    SaleDocumentInput in = order("1", {{"Design", "2", "1500"}});
    const qint64 tranNo = post(in);
    // The input still holds the key of a row that is now gone. The save must neither bring the
    // order back nor leave lines without a header.
    db().exec("DELETE FROM Transactions WHERE TranNo = ?", {tranNo});
    in.newRecord = false;
    in.tranNo = tranNo;
    EXPECT_THROW(post(in), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", {tranNo}), 0);
}

TEST_F(SaleOrderStoreTest, SerialProposalCountsOnlyOrdersOfTheYear)
{
    EXPECT_EQ(orders::proposeSaleOrderSerial(session().posting()), 1);
    post(order("7", {}));
    post(order("3", {}));
    // The proposal is the highest serial plus one. After 7 and then 3 it is 8; counting the orders
    // would give 3, and following the last one saved would give 4.
    EXPECT_EQ(orders::proposeSaleOrderSerial(session().posting()), 8);
}

} // namespace
} // namespace kevra::test
