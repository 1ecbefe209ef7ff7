// Posting of sale invoices: the header, the item lines, the ledger postings and the receivable
// row, written whole; rewritten in place on every save of a stored invoice.
#include "InvoiceFixture.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleInvoiceStore.h"

namespace kevra::test {
namespace {

using sales::SaleDocumentInput;

// One ledger row as a test expects it. Null and 0 are kept apart because an invoice of nothing
// stores a credit of 0 beside a Null debit.
struct PostingRow {
    qint64 acc;
    QString name;
    QString desc;
    qint64 debit;  // cents, -1 for Null
    qint64 credit; // cents, -1 for Null
    // Compares every field, which lets a whole list of postings be checked with one EXPECT_EQ.
    bool operator==(const PostingRow &) const = default;
};

// GoogleTest uses this to print the rows when a comparison fails, instead of raw bytes.
std::ostream &operator<<(std::ostream &os, const PostingRow &r)
{
    return os << r.acc << " " << r.name.toStdString() << " [" << r.desc.toStdString() << "] Dr " << r.debit << " Cr "
              << r.credit;
}

class InvoicePostingTest : public InvoiceTest {
protected:
    // Rows come back in Serial order, so the expected lists also fix the order in which the
    // postings are written.
    std::vector<PostingRow> postings(qint64 tranNo)
    {
        const db::Recordset rs = db().query(
            "SELECT AccCode, AccName, \"Desc\", Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial",
            {tranNo});
        std::vector<PostingRow> out;
        for (int r = 0; r < rs.recordCount(); ++r) {
            // Null has to be tested first, because converting a Null value to a number gives 0 and
            // would hide the difference.
            const auto cents = [&](int c) { return rs.valueAt(r, c).isNull() ? -1 : rs.valueAt(r, c).toLongLong(); };
            out.push_back({rs.valueAt(r, 0).toLongLong(), rs.valueAt(r, 1).toString(), rs.valueAt(r, 2).toString(),
                           cents(3), cents(4)});
        }
        return out;
    }
};

// The text for one item line. It ends in a space because the texts of several lines are simply
// joined one after another.
const QString kSummary = QStringLiteral("(Design - 2hrs @Rs.1500 =Rs.3000) ");

TEST_F(InvoicePostingTest, PostingsFollowWhatWasReceived)
{
    const QString cashDesc = kDeltaName + " - Invoice No 5";
    const QString incomeDesc = kDeltaName + " - " + kSummary;
    struct Case {
        const char *received;
        // Cents, in posting order. With 1,000 received of 3,000, cash 100000 and customer 300000
        // are debited, customer 100000 and sales 300000 credited: 400000 on each side, and the
        // customer is left owing 200000.
        std::vector<PostingRow> expected;
    } cases[] = {
        // On credit: the customer is debited with the net total.
        {"0", {{kDelta, kDeltaName, kSummary, 300000, -1}, {AccSales, "Sales", incomeDesc, -1, 300000}}},
        // Partly paid: the customer's account moves by the balance only.
        {"1000",
         {{AccCashInHand, "Cash in Hand", cashDesc, 100000, -1},
          {kDelta, kDeltaName, kSummary, 300000, -1},
          {kDelta, kDeltaName, kSummary, -1, 100000},
          {AccSales, "Sales", incomeDesc, -1, 300000}}},
        // Paid in full: the customer's account is never touched.
        {"3000", {{AccCashInHand, "Cash in Hand", cashDesc, 300000, -1}, {AccSales, "Sales", incomeDesc, -1, 300000}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.received);
        // Clears the invoice of the case before, since each case posts serial 5 again.
        db().exec("DELETE FROM Transactions");
        const SaleDocumentInput in = invoice("5", {{"Design", "2", "1500", "hrs"}}, "0", c.received);
        const qint64 tranNo = post(in);
        EXPECT_EQ(postings(tranNo), c.expected);
        const db::Recordset aging = db().query(
            "SELECT DocNo, DocNo2, TranDate, TranDate2, PartyCode, TranType, TrAmount, \"Return\", Payment, TotPayment, "
            "FYID FROM AgingDr WHERE TranNo = ?",
            {tranNo});
        // One receivable row is written in every case, even when the invoice is paid in full and
        // nothing is owed.
        ASSERT_EQ(aging.recordCount(), 1);
        const qint64 received = m(c.received).cents();
        EXPECT_EQ(aging.valueAt(0, 0).toLongLong(), 5);
        EXPECT_EQ(aging.valueAt(0, 1).toLongLong(), 5);
        EXPECT_EQ(aging.valueAt(0, 2).toString(), "2026-08-10");
        EXPECT_EQ(aging.valueAt(0, 3).toString(), "2026-08-10");
        EXPECT_EQ(aging.valueAt(0, 4).toLongLong(), kDelta);
        EXPECT_EQ(aging.valueAt(0, 5).toInt(), 32);
        // The full net total, however much was received. What is still owed is this less
        // TotPayment, for example 300000 - 100000 = 200000.
        EXPECT_EQ(aging.valueAt(0, 6).toLongLong(), 300000);
        EXPECT_EQ(aging.valueAt(0, 7).toLongLong(), 0);
        EXPECT_EQ(aging.valueAt(0, 8).toLongLong(), received);
        EXPECT_EQ(aging.valueAt(0, 9).toLongLong(), received);
        EXPECT_EQ(aging.valueAt(0, 10).toInt(), 1);
    }
}

TEST_F(InvoicePostingTest, WalkInCustomerPaysEverythingAndZeroInvoicePostsOneCredit)
{
    // Received is given as 0, yet the whole 500 is posted to cash: for the walk-in account the
    // totals rule takes the invoice as paid in full, and no customer row is written.
    const qint64 walkIn = post(invoice("1", {{"Print", "1", "500"}}, "0", "0", AccWalkInCustomer));
    const std::vector<PostingRow> rows = postings(walkIn);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].acc, AccCashInHand);
    EXPECT_EQ(rows[0].debit, 50000);
    EXPECT_EQ(rows[1].acc, AccSales);
    EXPECT_EQ(rows[1].credit, 50000);
    EXPECT_EQ(count("SELECT TrAmount - TotPayment FROM AgingDr WHERE TranNo = ?", {walkIn}), 0);

    // No lines, so the net total is 0. The sales row is still written, with a credit of 0 and not
    // Null, while the customer and cash rows are left out.
    const qint64 empty = post(invoice("2", {}));
    const std::vector<PostingRow> zero = postings(empty);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].acc, AccSales);
    EXPECT_EQ(zero[0].credit, 0);
    EXPECT_EQ(zero[0].debit, -1);
}

TEST_F(InvoicePostingTest, HeaderCarriesTheScreensValues)
{
    // 2 x 1,500 = 3,000 with 1,000 received leaves 2,000, stored below in cents as 300000, 100000
    // and 200000.
    SaleDocumentInput in = invoice("5", {{"Design", "2", "1500", "hrs"}}, "0", "1000");
    in.jobId = jobId;
    in.jobText = "7 (Brochure)";
    in.empId = empId;
    const qint64 tranNo = post(in);
    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo});
    EXPECT_EQ(h.integer("DocNo"), 5);
    EXPECT_EQ(h.integer("DocNo2"), 5);
    EXPECT_EQ(h.text("TranDate"), "2026-08-10");
    EXPECT_EQ(h.text("Nature"), "15 days");
    EXPECT_EQ(h.integer("EmpID"), empId);
    EXPECT_EQ(h.integer("JobIDFrom"), jobId);
    EXPECT_EQ(h.integer("JobIDTo"), jobId);
    EXPECT_EQ(h.text("Desc"), "August work");
    EXPECT_EQ(h.integer("TranType"), 32);
    EXPECT_EQ(h.text("D1"), "PO-44");
    EXPECT_EQ(h.text("D1Date"), "05/08/2026");
    EXPECT_EQ(h.text("D2"), "DC-9");
    EXPECT_EQ(h.text("D2Date"), "09/08/2026");
    // In the header PartyCode is the income account and PartyCode2 the customer. The AgingDr row
    // differs: its PartyCode is the customer.
    EXPECT_EQ(h.integer("PartyCode"), AccSales);
    EXPECT_EQ(h.integer("PartyCode2"), kDelta);
    EXPECT_EQ(h.text("Text1"), kDeltaName);
    EXPECT_EQ(h.text("Text2"), "12 Mall Road");
    EXPECT_EQ(h.text("Text3"), "042-555");
    EXPECT_EQ(h.integer("TrAmount"), 300000);
    EXPECT_EQ(h.integer("Received"), 100000);
    EXPECT_EQ(h.integer("Balance"), 200000);
    EXPECT_EQ(h.text("WordsAmt"), "three thousand and 00/100 only.");
    EXPECT_EQ(h.integer("UserAdded"), 1);
    // The fixture's fixed clock, not the invoice date, which is more than a month earlier.
    EXPECT_EQ(h.text("TimeAdded"), "2026-09-15 10:30:00");
    EXPECT_EQ(h.integer("Cancel"), 0);
    // The job is stored on the item line as well as in the header.
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ? AND JobID = ?", {tranNo, jobId}), 1);
}

TEST_F(InvoicePostingTest, BlankGridRowsAreDroppedAndLinesRenumbered)
{
    // Descriptions in grid rows 1, 2 and 5; rows 3 and 4 never filled.
    const SaleDocumentInput in = invoice("3", {{"Design", "2", "1500", "hrs"},
                                               {"Printing", "100", "5", "pcs"},
                                               {"", "", ""},
                                               {"", "", ""},
                                               {"Binding", "2.5", "1000.25"}});
    const qint64 tranNo = post(in);
    const db::Recordset lines =
        db().query("SELECT Serial, ItemName, StockOut, Rate, ItemValue FROM stockflow WHERE TranNo = ? ORDER BY Serial",
                   {tranNo});
    ASSERT_EQ(lines.recordCount(), 3);
    const char *names[] = {"Design", "Printing", "Binding"};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(lines.valueAt(r, 0).toInt(), r + 1);
        EXPECT_EQ(lines.valueAt(r, 1).toString(), names[r]);
    }
    // 2.5 x 1000.25 = 2500.625, rounded to the cent once.
    EXPECT_EQ(lines.valueAt(2, 3).toLongLong(), 100025);
    // 250062.5 cents, with the half rounded up.
    EXPECT_EQ(lines.valueAt(2, 4).toLongLong(), 250063);
    // Gross 6000.63 shows 6001.00; the net total stored is whole.
    EXPECT_EQ(count("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}), 600100);
    // The first ledger row is the customer's, as nothing was received. Its text keeps the line's
    // own cents, 2500.63, although the net total is whole, and a line without a unit shows the
    // bare quantity.
    EXPECT_EQ(db().scalar("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {tranNo}).toString(),
              "(Design - 2hrs @Rs.1500 =Rs.3000) (Printing - 100pcs @Rs.5 =Rs.500) "
              "(Binding - 2.5 @Rs.1000.25 =Rs.2500.63) ");
}

TEST_F(InvoicePostingTest, SavingAStoredInvoiceRewritesInPlace)
{
    const qint64 tranNo = post(invoice("5", {{"Design", "2", "1500", "hrs"}}, "0", "1000"));
    // Values that no input carries. They survive only if the save updates the header row, and
    // would be lost if it were deleted and inserted again.
    db().exec("UPDATE Transactions SET Text10 = 'kept', UserAdded = 3, TimeAdded = '2026-08-01 09:00:00' WHERE TranNo = ?",
              {tranNo});
    SaleDocumentInput in = invoice("5", {{"Design", "3", "1500", "hrs"}, {"Proofs", "1", "250"}});
    in.newRecord = false;
    in.tranNo = tranNo;
    // Equal to docNo, so this save does not move the serial.
    in.storedDocNo = 5;
    EXPECT_EQ(post(in), tranNo);
    EXPECT_EQ(post(in), tranNo); // a second save makes no second header
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 1);
    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo});
    EXPECT_EQ(h.text("Text10"), "kept");
    EXPECT_EQ(h.integer("UserAdded"), 3);
    EXPECT_EQ(h.text("TimeAdded"), "2026-08-01 09:00:00");
    EXPECT_EQ(h.integer("UserEdited"), 1);
    EXPECT_EQ(h.text("TimeEdited"), "2026-09-15 10:30:00");
    EXPECT_EQ(h.integer("TrAmount"), 475000);
    // The old line was replaced: had it been kept, there would be three lines after the first save
    // and more after the second.
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", {tranNo}), 2);
    // The first post wrote four rows, with 1,000 received; none of them may remain beside the new
    // pair.
    EXPECT_EQ(postings(tranNo).size(), 2u); // on credit now: customer and income only
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 1);
    // 3 x 1,500 + 250 = 4,750, so the receivable follows the new net total.
    EXPECT_EQ(count("SELECT TrAmount FROM AgingDr WHERE TranNo = ?", {tranNo}), 475000);
}

TEST_F(InvoicePostingTest, CancelledInvoiceKeepsPostingsButLosesItsReceivableRow)
{
    const qint64 tranNo = post(invoice("5", {{"Design", "2", "1500", "hrs"}}));
    SaleDocumentInput in = invoice("5", {{"Design", "2", "1500", "hrs"}});
    in.newRecord = false;
    in.tranNo = tranNo;
    in.storedDocNo = 5;
    in.cancel = true;
    // A cancelled invoice is owed by nobody, so its receivable row goes, while its two ledger rows
    // stay and Cancel in the header marks them.
    post(in);
    EXPECT_EQ(count("SELECT Cancel FROM Transactions WHERE TranNo = ?", {tranNo}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(postings(tranNo).size(), 2u);
    in.cancel = false;
    // Lifting the cancellation writes the receivable row again from the input, so nothing of the
    // old row needs to be kept.
    post(in);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 1);
}

TEST_F(InvoicePostingTest, FailedWriteLeavesNothingAndSavingADeletedInvoiceFails)
{
    SaleDocumentInput in = invoice("5", {{"Design", "2", "1500", "hrs"}});
    // The receivable row, written last, fails: nothing of the invoice may stay.
    db().exec("CREATE TRIGGER fail_aging BEFORE INSERT ON AgingDr BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // In SQLite, ABORT undoes only the statement that failed. The header, lines and postings
    // written earlier disappear only because the whole save is one transaction that is rolled
    // back.
    EXPECT_THROW(post(in), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions"), 0);
    // Dropped so that the next failure can come only from the absent invoice.
    db().exec("DROP TRIGGER fail_aging");

    in.newRecord = false;
    // No header has this number. The save must fail and not fall back to inserting a new invoice.
    in.tranNo = 999;
    EXPECT_THROW(post(in), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 0);
}

TEST_F(InvoicePostingTest, DeleteRemovesTheInvoiceWithAllItsRows)
{
    // A second invoice that must come through untouched, which shows that the delete is limited to
    // one TranNo.
    const qint64 keep = post(invoice("4", {{"Other", "1", "10"}}));
    const qint64 tranNo = post(invoice("5", {{"Design", "2", "1500", "hrs"}}, "0", "1000"));
    sales::SaleDocumentStore store(session().posting(), TranTypeSaleInvoice);
    store.remove(tranNo);
    for (const char *table : {"Transactions", "SubTransactions", "stockflow", "AgingDr"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = ?").arg(table), {tranNo}), 0) << table;
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", {keep}), 1);
    // Another type's document is never deleted through the invoice store.
    sales::SaleDocumentStore(session().posting(), TranTypeSaleReturn).remove(keep);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ?", {keep}), 1);
    // The customer and sales rows of an invoice on credit, both still there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {keep}), 2);
}

} // namespace
} // namespace kevra::test
