// Converting a saved sale order into a sale invoice: the invoice posts, and opens its
// receivable, exactly as an invoice entered by hand; the order is marked; all or nothing.
#include "SaleOrderFixture.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "orders/OrderConversion.h"
#include "sales/InvoiceBalance.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleInvoiceStore.h"
#include "sales/SaleTotals.h"

namespace kevra::test {
namespace {

using sales::SaleDocumentInput;

// Posts an order, converts it by calling the conversion function directly, and reads the resulting
// rows from the database. To compare two invoices as a whole, postingsOf and agingOf turn their
// rows into plain text through dump, leaving out the document's own number. handEnteredInvoice
// posts the same sale through the ordinary invoice store and serves as the yardstick. Stored
// amounts are whole hundredths, so 3250.00 reads as 325000.
class SaleOrderConversionTest : public SaleOrderTest {
protected:
    // Postings and the receivable row of a document, without the columns naming the document.
    QString postingsOf(qint64 tranNo)
    {
        // Sorted by Serial, so equal postings give equal text whatever order the database returns
        // them in.
        const db::Recordset rs = db().query(
            "SELECT AccCode, AccName, \"Desc\", Debit, Credit, Balance, Status FROM SubTransactions WHERE TranNo = ? "
            "ORDER BY Serial",
            {tranNo});
        return dump(rs);
    }
    QString agingOf(qint64 tranNo)
    {
        const db::Recordset rs = db().query(
            "SELECT TranDate, TranDate2, PartyCode, TranType, TrAmount, \"Return\", Payment, WHTaxRt, WHTax, Discount, "
            "AdvAdj, TotPayment, FYID FROM AgingDr WHERE TranNo = ?",
            {tranNo});
        return dump(rs);
    }
    // One line per row with cells split by a bar. A null is written as Null, so it cannot pass for
    // an empty text, and a result without rows gives an empty string.
    static QString dump(const db::Recordset &rs)
    {
        QStringList rows;
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rs.columns().size(); ++c)
                cells << (rs.valueAt(r, c).isNull() ? QStringLiteral("Null") : rs.valueAt(r, c).toString());
            rows << cells.join('|');
        }
        return rows.join('\n');
    }
    // The same sale entered by hand on the invoice screen: on credit, nothing received.
    qint64 handEnteredInvoice(const QString &serial, const SaleDocumentInput &order)
    {
        SaleDocumentInput in = order;
        in.docNo = serial;
        // Must equal the day the conversion takes as today, or the receivable's dates would differ
        // between the two invoices.
        in.date = QDate(2026, 9, 15);
        in.incomeCode = QString::number(AccSales);
        in.incomeName = QStringLiteral("Sales");
        Money gross;
        for (const sales::SaleLine &l : in.lines)
            gross += l.itemValue;
        // Nothing is received, so the balance equals the net total. It is rounded to whole rupees
        // like a typed invoice: 3000 + 250 gives 3250.
        in.netTotal = in.balance = sales::roundToWholeEven(gross);
        in.netTotalText = in.balanceText = sales::formatTotal(in.netTotal);
        in.receivedText = sales::formatTotal(Money());
        return sales::postSaleInvoice(session().posting(), in);
    }
};

TEST_F(SaleOrderConversionTest, InvoicePostsAndOpensReceivableLikeHandEnteredOne)
{
    // The lines come to 2 x 1500 = 3000 and 100 x 2.5 = 250, so every total below is 3250.00.
    SaleDocumentInput in = order("3", {{"Design", "2", "1500", "hrs", "A4 size"}, {"Print", "100", "2.5", "", "matt"}});
    in.jobId = jobId;
    in.empId = empId;
    const qint64 orderNo = post(in);
    // Read before the conversion, so that the difference at the end shows what the invoices alone
    // added.
    const sales::PartyBalance before = sales::SaleDocumentStore(session().posting(), TranTypeSaleOrder).partyBalance(kAcme);

    const orders::ConvertedInvoice inv = orders::convertSaleOrderToInvoice(session().posting(), orderNo);
    // Invoices have their own serials: this is the year's first, although the order is number 3.
    EXPECT_EQ(inv.docNo, 1);

    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {inv.tranNo});
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.integer("TranType"), TranTypeSaleInvoice);
    EXPECT_EQ(h.integer("DocNo"), 1);
    EXPECT_EQ(h.integer("DocNo2"), 1);
    EXPECT_EQ(h.text("TranDate"), "2026-09-15"); // today, not the order's date
    EXPECT_EQ(h.text("D1"), "PO-4521");
    EXPECT_EQ(h.text("D1Date"), "10-08-2026");  // the order's date
    EXPECT_EQ(h.text("D2"), "");
    // PartyCode holds the income account and PartyCode2 the customer.
    EXPECT_EQ(h.integer("PartyCode"), AccSales);
    EXPECT_EQ(h.integer("PartyCode2"), kAcme);
    EXPECT_EQ(h.text("Text1"), kAcmeName);
    EXPECT_EQ(h.text("Nature"), "30 days");
    EXPECT_EQ(h.text("Desc"), "Rush job");
    EXPECT_EQ(h.integer("JobIDFrom"), jobId);
    EXPECT_EQ(h.integer("EmpID"), empId);
    EXPECT_EQ(h.integer("TrAmount"), 325000);
    EXPECT_EQ(h.integer("Received"), 0);
    // Nothing has been received, so the whole amount is still owed.
    EXPECT_EQ(h.integer("Balance"), 325000);
    EXPECT_EQ(h.text("WordsAmt"), sales::storedWords(m("3250")));
    EXPECT_FALSE(h.flag("Cancel"));

    const db::Recordset l = db().query(
        "SELECT Serial, ItemName, StockOut, Unit, Rate, ItemValue, COALESCE(ProductSerials, ''), JobID FROM stockflow "
        "WHERE TranNo = ? ORDER BY Serial",
        {inv.tranNo});
    ASSERT_EQ(l.recordCount(), 2);
    EXPECT_EQ(l.valueAt(0, 0).toInt(), 1);
    EXPECT_EQ(l.valueAt(0, 1).toString(), "Design");
    EXPECT_EQ(l.valueAt(1, 0).toInt(), 2);
    EXPECT_EQ(l.valueAt(1, 1).toString(), "Print");
    EXPECT_EQ(l.valueAt(1, 5).toLongLong(), 25000);
    EXPECT_EQ(l.valueAt(0, 6).toString(), ""); // the line details stay with the order
    EXPECT_EQ(l.valueAt(1, 6).toString(), "");
    // The order's job is kept in the header and repeated on the invoice's lines.
    EXPECT_EQ(l.valueAt(1, 7).toLongLong(), jobId);

    // The unit follows the quantity directly and is left out when empty. The space at the end
    // belongs to the stored text.
    const QString summary = "(Design - 2hrs @Rs.1500 =Rs.3000) (Print - 100 @Rs.2.5 =Rs.250) ";
    // The customer is debited and the sales account credited with the same 325000. The credit line
    // puts the customer's name before the summary.
    EXPECT_EQ(postingsOf(inv.tranNo), QString::number(kAcme) + "|" + kAcmeName + "|" + summary +
                                          "|325000|Null|Null|Null\n" + QString::number(AccSales) + "|Sales|" +
                                          kAcmeName + " - " + summary + "|Null|325000|Null|Null");
    // The seven zeros are the columns from Return to TotPayment: a new receivable has nothing
    // returned, paid, withheld or adjusted.
    EXPECT_EQ(agingOf(inv.tranNo), "2026-09-15|2026-09-15|" + QString::number(kAcme) + "|32|325000|0|0|0|0|0|0|0|" +
                                       QString::number(session().FYID));

    // The same sale typed on the invoice screen posts and opens its receivable identically.
    const qint64 byHand = handEnteredInvoice("2", in);
    EXPECT_EQ(postingsOf(byHand), postingsOf(inv.tranNo));
    EXPECT_EQ(agingOf(byHand), agingOf(inv.tranNo));

    EXPECT_EQ(value("SELECT Text10 FROM Transactions WHERE TranNo = ?", {orderNo}).toString(), "Invoice No. 1");
    const auto pending = sales::pendingInvoices(db(), session().FYID, kAcme);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].balance(), m("3250"));
    const sales::PartyBalance after = sales::SaleDocumentStore(session().posting(), TranTypeSaleOrder).partyBalance(kAcme);
    // The converted invoice and the typed one each add 3250 to what the customer owes.
    EXPECT_EQ(after.dif - before.dif, m("6500")); // both invoices
}

TEST_F(SaleOrderConversionTest, InvoiceSerialFollowsTheYearsInvoicesCancelledIncluded)
{
    // The seventh invoice is cancelled, yet its serial stays used, so the next one is 8 and not 7.
    for (int i = 1; i <= 7; ++i)
        db().insert("Transactions", {"TranType", "DocNo", "TranDate", "FYID", "Cancel"},
                    {TranTypeSaleInvoice, i, "2026-08-01", session().FYID, i == 7 ? 1 : 0});
    // Number 40 belongs to another financial year; if it counted, the new serial would be 41.
    db().insert("Transactions", {"TranType", "DocNo", "TranDate", "FYID"}, {TranTypeSaleInvoice, 40, "2025-08-01", 9});
    const qint64 orderNo = post(order("1", {{"Design", "1", "100"}}));
    EXPECT_EQ(orders::convertSaleOrderToInvoice(session().posting(), orderNo).docNo, 8);
}

TEST_F(SaleOrderConversionTest, ConvertingTwiceMakesTwoPendingInvoicesAndMarksTheLast)
{
    SaleDocumentInput in = order("1", {{"Design", "1", "100"}});
    const qint64 orderNo = post(in);
    orders::convertSaleOrderToInvoice(session().posting(), orderNo);
    // This second call does not say that an invoice is already known, so it reports the 1 it found
    // and makes none. The third call passes that 1 and goes ahead, which is why the mark ends at 2
    // and not 3.
    EXPECT_EQ(orders::convertSaleOrderToInvoice(session().posting(), orderNo).madeMeanwhile, std::optional<qint64>(1));
    orders::convertSaleOrderToInvoice(session().posting(), orderNo, 1); // the user agreed to another
    EXPECT_EQ(value("SELECT Text10 FROM Transactions WHERE TranNo = ?", {orderNo}).toString(), "Invoice No. 2");
    EXPECT_EQ(sales::pendingInvoices(db(), session().FYID, kAcme).size(), 2u);

    // A later save of the order keeps the mark.
    in.newRecord = false;
    in.tranNo = orderNo;
    in.storedDocNo = 1;
    in.desc = "changed";
    post(in);
    EXPECT_EQ(value("SELECT Text10 FROM Transactions WHERE TranNo = ?", {orderNo}).toString(), "Invoice No. 2");
}

TEST_F(SaleOrderConversionTest, CancelledOrMissingOrderMakesNoInvoice)
{
    SaleDocumentInput in = order("1", {{"Design", "1", "100"}});
    in.cancel = true;
    const qint64 cancelled = post(in);
    // A cancelled order comes back as a refusal in the result, with a text for the user, while an
    // order that does not exist throws.
    const orders::ConvertedInvoice refused = orders::convertSaleOrderToInvoice(session().posting(), cancelled);
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->text, orders::kCancelledOrderRefusal);
    // The number is far above the one order posted here, so no such row exists.
    EXPECT_THROW(orders::convertSaleOrderToInvoice(session().posting(), cancelled + 100), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 0);
    EXPECT_EQ(value("SELECT COALESCE(Text10, '') FROM Transactions WHERE TranNo = ?", {cancelled}).toString(), "");
}

TEST_F(SaleOrderConversionTest, FailedWriteLeavesNeitherInvoiceNorMark)
{
    const qint64 orderNo = post(order("1", {{"Design", "1", "100"}}));
    // Makes the insert of the receivable fail. In SQLite, ABORT undoes the failing statement alone
    // and keeps the transaction open, so rows the conversion wrote before it vanish only if the
    // conversion rolls back.
    db().exec("CREATE TEMP TRIGGER refuse_aging BEFORE INSERT ON AgingDr BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(orders::convertSaleOrderToInvoice(session().posting(), orderNo), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 0);
    // Counting the whole table works because posting the order itself writes no postings.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions"), 0);
    // The mark may be null when it was never set, so null and empty are treated alike.
    EXPECT_EQ(value("SELECT COALESCE(Text10, '') FROM Transactions WHERE TranNo = ?", {orderNo}).toString(), "");
}

} // namespace
} // namespace kevra::test
