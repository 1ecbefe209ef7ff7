// Credit note posting: the header, the item lines, the postings of each case of amount paid and
// balance, the receivable row that lowers the credited invoice, re-saving, cancelling, and a
// failed write leaving nothing behind.
#include "CreditNoteFixture.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "sales/CreditNotePosting.h"
#include "sales/InvoiceBalance.h"

using namespace kevra;
using namespace kevra::sales;
using namespace kevra::test;

namespace {

// "code debit/credit" per posting, in Serial order; an empty side shows as "-".
QStringList postings(db::Connection &conn, qint64 tranNo)
{
    // The tests compare the rows as a list, so the order of Serial is part of what they check.
    const db::Recordset rs = conn.query(
        "SELECT AccCode, Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {tranNo});
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
        // NULL and a stored zero are kept apart: a debit of 0 with no credit reads "0/-", not
        // "-/-".
        const auto side = [&](const char *c) {
            const QVariant v = rs.valueAt(r, c);
            return v.isNull() ? QStringLiteral("-") : QString::number(v.toLongLong());
        };
        rows << QStringLiteral("%1 %2/%3").arg(rs.valueAt(r, 0).toString(), side("Debit"), side("Credit"));
    }
    return rows;
}

} // namespace

TEST_F(CreditNoteTest, PostingsFollowAmountPaidAndBalance)
{
    // The default of 100000.00 leaves ample room, as the five notes share this invoice and their
    // balances add up to 1600.00.
    creditedInvoice();
    const QString abc = QString::number(kAbc);
    struct Case {
        QString net, paid;
        bool walkIn;
        QStringList expected;
    } cases[] = {
        {"1000.00", "0.00", false, {"40001002 100000/-", abc + " -/100000"}},
        {"1000.00",
         "400.00",
         false,
         {"40001002 100000/-", abc + " 40000/-", "10001001 -/40000", abc + " -/100000"}},
        {"500.00", "500.00", true, {"40001002 50000/-", "10001001 -/50000"}},
        {"0.00", "0.00", false, {"40001002 0/-"}},
        {"1000.00", "1000.00", false, {"40001002 100000/-", "10001001 -/100000"}},
    };
    qint64 serial = 0;
    for (const Case &c : cases) {
        // Each case posts a note under its own number, 1 to 5, so none re-uses the number of an
        // earlier one.
        SaleDocumentInput in = note(QString::number(++serial), c.net, c.paid);
        if (c.walkIn) {
            in.partyCode = "12001001";
            in.partyName = "Walk-in Customer";
        }
        const qint64 tranNo = postCreditNote(session().posting(), in);
        QStringList expected = c.expected;
        if (c.walkIn)
            expected.replaceInStrings(abc, "12001001");
        EXPECT_EQ(postings(db(), tranNo), expected)
            << c.net.toStdString() << " paid " << c.paid.toStdString();
    }
}

TEST_F(CreditNoteTest, PostingDescriptionsCarryTheLineSummaryAndTheInvoice)
{
    creditedInvoice();
    SaleDocumentInput in = note("7", "350.00", "100.00");
    // The amounts add up to the net total, 300 + 50 = 350. The blank line between them has no name
    // and no quantity, and must leave no trace in the summary.
    in.lines = {{1, "Repair", 2, "hrs", m("150"), m("300"), {}},
                {0, "", 0, {}, {}, {}, {}},
                {2, "Parts", 1, "", m("50"), m("50"), {}}};
    const qint64 tranNo = postCreditNote(session().posting(), in);
    const db::Recordset rs = db().query(
        "SELECT AccName, \"Desc\" FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {tranNo});
    // Each line becomes a bracket followed by a space, the last one included. The unit is joined
    // to the quantity ("2hrs"), an empty unit leaves the bare number, and whole amounts show no
    // decimals.
    const QString summary = "(Repair - 2hrs @Rs.150 =Rs.300) (Parts - 1 @Rs.50 =Rs.50) ";
    // A partly paid note makes four postings: returns, customer debit, cash, customer credit. The
    // checks below rely on that order.
    ASSERT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(rs.valueAt(0, "AccName").toString(), "Sale Returns");
    EXPECT_EQ(rs.valueAt(0, "Desc").toString(), "ABC Ltd - " + summary);
    EXPECT_EQ(rs.valueAt(1, "Desc").toString(), summary);
    EXPECT_EQ(rs.valueAt(2, "AccName").toString(), "Cash in Hand");
    // The cash posting names the note and then the invoice, 7 and 12, in place of the line
    // summary.
    EXPECT_EQ(rs.valueAt(2, "Desc").toString(), "ABC Ltd - Invoice No 7/12");
    EXPECT_EQ(rs.valueAt(3, "Desc").toString(), summary);
}

TEST_F(CreditNoteTest, HeaderHoldsTheNoteAndTheCreditedInvoice)
{
    creditedInvoice();
    SaleDocumentInput in = note("3", "1234.00", "234.00");
    // Set after note() has worked out the balance: the discount is stored as 1600, while TrAmount
    // stays 123400 and Balance 123400 - 23400 = 100000.
    in.discount = m("16.00");
    in.jobText = "J-1";
    in.jobId = 4;
    in.empText = "Sara";
    in.empId = 2;
    const qint64 tranNo = postCreditNote(session().posting(), in);
    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo});
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.integer("DocNo"), 3);
    EXPECT_EQ(h.integer("DocNo2"), 3);
    EXPECT_EQ(h.text("TranDate"), "2026-07-10");
    EXPECT_EQ(h.integer("TranType"), 35);
    EXPECT_EQ(h.text("Nature"), "30 days");
    EXPECT_EQ(h.text("Desc"), "Returned services");
    EXPECT_EQ(h.text("D1"), "12");
    EXPECT_EQ(h.text("D1Date"), "2026-07-05");
    EXPECT_EQ(h.text("D2"), "");
    // PartyCode holds the returns account and PartyCode2 the customer, the same split the stored
    // sale invoices use.
    EXPECT_EQ(h.integer("PartyCode"), AccSaleReturns);
    EXPECT_EQ(h.integer("PartyCode2"), kAbc);
    EXPECT_EQ(h.text("Text1"), kAbcName);
    EXPECT_EQ(h.text("Text2"), "5 Canal Road");
    EXPECT_EQ(h.text("Text3"), "042-111");
    // The single job of the input fills both ends of the range, and the last check finds it on the
    // item line too.
    EXPECT_EQ(h.integer("JobIDFrom"), 4);
    EXPECT_EQ(h.integer("JobIDTo"), 4);
    EXPECT_EQ(h.integer("EmpID"), 2);
    EXPECT_EQ(h.integer("Discount"), 1600);
    EXPECT_EQ(h.integer("TrAmount"), 123400);
    EXPECT_EQ(h.integer("Received"), 23400);
    EXPECT_EQ(h.integer("Balance"), 100000);
    // The words spell the net total, not the balance left after the cash paid back.
    EXPECT_EQ(h.text("WordsAmt"), "one thousand, two hundred thirty-four and 00/100 only.");
    EXPECT_EQ(h.integer("FYID"), 1);
    EXPECT_EQ(h.integer("UserAdded"), 1);
    EXPECT_EQ(h.integer("UserEdited"), 1);
    EXPECT_FALSE(h.flag("Cancel"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ? AND JobID = 4", {tranNo}), 1);
}

TEST_F(CreditNoteTest, ReceivableRowIsKeyedOnTheCreditedInvoice)
{
    creditedInvoice();
    const qint64 tranNo = postCreditNote(session().posting(), note("7", "1000.00", "400.00"));
    const db::Recordset a = db().query("SELECT * FROM AgingDr WHERE TranNo = ?", {tranNo});
    ASSERT_EQ(a.recordCount(), 1);
    // DocNo and TranDate come from the invoice, DocNo2 and TranDate2 from the note. Swapping them
    // would tie the credit to a document numbered 7.
    EXPECT_EQ(a.integer("DocNo"), 12);
    EXPECT_EQ(a.integer("DocNo2"), 7);
    EXPECT_EQ(a.text("TranDate"), "2026-07-05");
    EXPECT_EQ(a.text("TranDate2"), "2026-07-10");
    EXPECT_EQ(a.integer("PartyCode"), kAbc);
    EXPECT_EQ(a.integer("TranType"), 35);
    // The row adds no debt. Its effect is the return less the cash paid back, which is stored as a
    // negative payment: 100000 - 40000 gives the TotPayment of 60000.
    EXPECT_EQ(a.integer("TrAmount"), 0);
    EXPECT_EQ(a.integer("Return"), 100000);
    EXPECT_EQ(a.integer("Payment"), -40000);
    EXPECT_EQ(a.integer("WHTax") + a.integer("Discount") + a.integer("AdvAdj"), 0);
    EXPECT_EQ(a.integer("TotPayment"), 60000);
    EXPECT_EQ(a.integer("FYID"), 1);
}

TEST_F(CreditNoteTest, NoteLowersTheInvoiceByItsBalanceOnly)
{
    storeInvoice(12, "2026-07-05", kAbc, "1000.00", "0");
    postCreditNote(session().posting(), note("1", "300.00", "100.00"));
    std::vector<InvoiceBalanceRow> pending = pendingInvoices(db(), 1, kAbc);
    ASSERT_EQ(pending.size(), 1u);
    // 1000.00 less the return of 300.00 plus the 100.00 refunded leaves 800.00 owing.
    EXPECT_EQ(pending[0].balance(), m("800.00"));
    EXPECT_EQ(pending[0].returns, m("300.00"));
    EXPECT_EQ(pending[0].payments, m("-100.00"));

    // A note on another date or customer misses: naming no invoice, it refunds all it credits.
    SaleDocumentInput otherDate = note("2", "500.00", "500.00");
    // One day off is enough to miss, although number and customer still match.
    otherDate.d1Date = "2026-07-06";
    postCreditNote(session().posting(), otherDate);
    SaleDocumentInput otherCustomer = note("3", "500.00", "500.00");
    otherCustomer.partyCode = QString::number(kXyz);
    postCreditNote(session().posting(), otherCustomer);
    // Both notes are paid back in full, so they carry no balance, and ABC Ltd's one pending
    // invoice has to stand as before.
    pending = pendingInvoices(db(), 1, kAbc);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].balance(), m("800.00"));
}

TEST_F(CreditNoteTest, ResavingAStoredNoteRewritesItInPlace)
{
    creditedInvoice();
    // A second invoice gives the note somewhere to move to when it is saved again.
    storeInvoice(13, "2026-07-05", kAbc, "1000.00");
    SaleDocumentInput in = note("5", "600.00", "100.00");
    in.lines = {{0, "A", 1, "", m("100"), m("100"), {}},
                {0, "B", 1, "", m("200"), m("200"), {}},
                {0, "C", 1, "", m("300"), m("300"), {}}};
    const qint64 tranNo = postCreditNote(session().posting(), in);
    // A fixed time in place of the real one, so that a second save that stamps TimeAdded anew is
    // sure to show.
    db().exec("UPDATE Transactions SET TimeAdded = '2026-07-10 09:00:00' WHERE TranNo = ?", {tranNo});

    // These three fields turn the same input into an edit of the stored note; posting must then
    // return the same TranNo.
    in.newRecord = false;
    in.tranNo = tranNo;
    in.storedDocNo = 5;
    // Dropping B leaves 100 + 300, so the totals are set to 400.00 by hand, the balance among
    // them.
    in.lines.erase(in.lines.begin() + 1);
    in.netTotal = m("400.00");
    in.received = m("0");
    in.balance = in.netTotal;
    in.d1 = "13";
    // Another user saves the edit, which lets the checks tell UserAdded, still 1, from UserEdited,
    // now 2.
    loginAs(2);
    EXPECT_EQ(postCreditNote(session().posting(), in), tranNo);

    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 35"), 1);
    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo});
    EXPECT_EQ(h.integer("UserAdded"), 1);
    EXPECT_EQ(h.text("TimeAdded"), "2026-07-10 09:00:00");
    EXPECT_EQ(h.integer("UserEdited"), 2);
    EXPECT_EQ(h.integer("TrAmount"), 40000);
    const db::Recordset lines =
        db().query("SELECT Serial, ItemName FROM stockflow WHERE TranNo = ? ORDER BY Serial", {tranNo});
    ASSERT_EQ(lines.recordCount(), 2);
    // Name and serial are checked as one text. C moves up from 3 to 2, so the lines are numbered
    // afresh with no gap where B was.
    EXPECT_EQ(lines.valueAt(0, "ItemName").toString() + lines.valueAt(0, "Serial").toString(), "A1");
    EXPECT_EQ(lines.valueAt(1, "ItemName").toString() + lines.valueAt(1, "Serial").toString(), "C2");
    // The first save made four postings because it was partly paid. Two remain, so the old set was
    // replaced and not added to.
    EXPECT_EQ(postings(db(), tranNo), (QStringList{"40001002 40000/-", QString::number(kAbc) + " -/40000"}));
    const db::Recordset a = db().query("SELECT DocNo, TotPayment FROM AgingDr WHERE TranNo = ?", {tranNo});
    // One row in all, now under invoice 13: the credit has left invoice 12.
    ASSERT_EQ(a.recordCount(), 1);
    EXPECT_EQ(a.integer("DocNo"), 13);
    EXPECT_EQ(a.integer("TotPayment"), 40000);
}

TEST_F(CreditNoteTest, CancelledNoteKeepsPostingsButNoReceivableRow)
{
    storeInvoice(12, "2026-07-05", kAbc, "1000.00");
    SaleDocumentInput in = note("1", "300.00");
    in.cancel = true;
    const qint64 tranNo = postCreditNote(session().posting(), in);
    // An unpaid note makes two postings, returns and customer, and cancelling takes neither away.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {tranNo}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", {tranNo}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(count("SELECT Cancel FROM Transactions WHERE TranNo = ?", {tranNo}), 1);
    // With no receivable row the invoice still owes its full amount.
    EXPECT_EQ(pendingInvoices(db(), 1, kAbc).at(0).balance(), m("1000.00"));

    // Saving the same note again with the flag cleared brings its receivable row back, and the
    // invoice drops to 1000.00 - 300.00 = 700.00.
    in.newRecord = false;
    in.tranNo = tranNo;
    in.storedDocNo = 1;
    in.cancel = false;
    postCreditNote(session().posting(), in);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 1);
    EXPECT_EQ(pendingInvoices(db(), 1, kAbc).at(0).balance(), m("700.00"));
}

TEST_F(CreditNoteTest, FailedWriteLeavesNothingStored)
{
    creditedInvoice();
    // Has to come after creditedInvoice(), which inserts into AgingDr itself. In SQLite, ABORT
    // undoes only the failing statement and leaves an open transaction as it is, so rows written
    // earlier in the save disappear only if posting rolls them back.
    db().exec("CREATE TEMP TRIGGER refuse_aging BEFORE INSERT ON AgingDr BEGIN SELECT RAISE(ABORT, 'disk "
              "full'); END");
    EXPECT_THROW(postCreditNote(session().posting(), note("1", "300.00", "100.00")), db::DbError);
    // Limited to type 35 because the invoice's header stays; the other two tables are counted
    // whole, as storing an invoice puts nothing in them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 35"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow"), 0);
}

TEST_F(CreditNoteTest, SavingANoteThatWasDeletedMeanwhileIsRefused)
{
    creditedInvoice();
    SaleDocumentInput in = note("1", "300.00");
    const qint64 tranNo = postCreditNote(session().posting(), in);
    // The header goes while the input still holds its TranNo, as when another user deletes the
    // note during an edit.
    db().exec("DELETE FROM Transactions WHERE TranNo = ?", {tranNo});
    in.newRecord = false;
    in.tranNo = tranNo;
    in.storedDocNo = 1;
    EXPECT_THROW(postCreditNote(session().posting(), in), db::DbError);
    // The first save had written postings and a receivable row. Neither may be left or written
    // again under a header that is gone; the type filter below passes over the invoice's own row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranType = 35"), 0);
}
