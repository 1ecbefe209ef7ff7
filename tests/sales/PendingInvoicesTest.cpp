// Pending invoices: the customer's open invoices under the balance rule (receipts, credit notes,
// cancelled documents, opening invoices, other years), and the pop-up that writes the chosen
// invoice into a receipt's allocation row.
#include "CreditNoteFixture.h"
#include "support/TableTexts.h"

#include "common/session/Codes.h"
#include "sales/CreditNotePosting.h"
#include "sales/PendingInvoices.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace kevra;
using namespace kevra::sales;
using namespace kevra::test;

namespace {

// "number date balance" per listed invoice.
QStringList listed(db::Connection &conn, qint64 party)
{
    // Rows keep the order pendingInvoices returns them in, so comparing against a QStringList
    // checks sorting as well as content.
    QStringList rows;
    // The two-string arg() fills %2 and %3 in one pass after the number has taken %1. The balance
    // is compared as text, so its two decimals matter: "600.00", not "600".
    for (const InvoiceBalanceRow &r : pendingInvoices(conn, 1, party))
        rows << QStringLiteral("%1 %2 %3")
                    .arg(r.docNo)
                    .arg(r.tranDate.toString(Qt::ISODate), r.balance().toString());
    return rows;
}

// A receipt screen as the pop-up sees it: its customer boxes, its current allocation row and
// how often it re-summed.
class FakeReceipt : public PendingInvoicesTarget {
public:
    // Set both before building the dialog, which shows them in its party labels and takes its
    // customer from the code.
    QString code, name;
    std::vector<InvoiceAllocation> written;
    int resums = 0;
    QString pendingPartyCode() const override { return code; }
    QString pendingPartyName() const override { return name; }
    void allocateInvoice(const InvoiceAllocation &a) override { written.push_back(a); }
    // Checks the call order: the allocation must already be in the row when the receipt re-sums,
    // or the totals would miss it.
    void TotalValue2() override
    {
        EXPECT_FALSE(written.empty()) << "the receipt re-sums after the row is written";
        ++resums;
    }
};

} // namespace

// Follows one invoice through its life: 1000.00 less 400.00 paid at sale leaves 600.00, and each
// later document moves that balance or leaves it alone.
TEST_F(CreditNoteTest, PendingListFollowsReceiptsAndCreditNotes)
{
    storeInvoice(12, "2026-07-05", kAbc, "1000.00", "400.00");
    EXPECT_EQ(listed(db(), kAbc), QStringList{"12 2026-07-05 600.00"});

    // A credit note of 300.00 with 100.00 refunded takes 200.00 off.
    postCreditNote(session().posting(), note("1", "300.00", "100.00"));
    EXPECT_EQ(listed(db(), kAbc), QStringList{"12 2026-07-05 400.00"});

    // Tax, advance and discount count with the cash; a cancelled receipt does not count.
    const qint64 cancelled = storeReceipt(5, 12, "2026-07-05", kAbc, {"400.00", "0", "0", "0"}, true);
    EXPECT_EQ(listed(db(), kAbc), QStringList{"12 2026-07-05 400.00"});
    // The four parts add up to exactly the remaining 400.00 (300 + 50 + 30 + 20). If any one were
    // ignored, the invoice would stay listed.
    const qint64 bank = storeReceipt(6, 12, "2026-07-05", kAbc, {"300.00", "50.00", "30.00", "20.00"}, false,
                                     TranTypeBankReceipt);
    EXPECT_TRUE(listed(db(), kAbc).isEmpty()) << "settled in full";

    // Cancelling a settling document after the fact puts the balance back.
    db().exec("UPDATE Transactions SET Cancel = 1 WHERE TranNo = ?", {bank});
    EXPECT_EQ(listed(db(), kAbc), QStringList{"12 2026-07-05 400.00"});
    // With both receipts live, 800.00 is set against 400.00. The balance of -400.00 shows that the
    // filter drops negative balances as well as zero.
    db().exec("UPDATE Transactions SET Cancel = 0 WHERE TranNo IN (?, ?)", {bank, cancelled});
    EXPECT_TRUE(listed(db(), kAbc).isEmpty()) << "an overpaid invoice is not listed";
}

// Mixes three invoices that belong in the list with others that each fail for a different reason,
// so a single comparison covers both filter and order.
TEST_F(CreditNoteTest, PendingListHoldsTheCustomersOpenInvoicesOfTheYearInDateOrder)
{
    // Stored ahead of number 3 on the same date, so insertion order cannot pass for the expected
    // order by number.
    storeInvoice(20, "2026-08-01", kAbc, "100.00");
    storeInvoice(3, "2026-08-01", kAbc, "200.00");
    storeInvoice(9, "2026-07-15", kAbc, "300.00");
    storeOpeningInvoice(501, "2026-06-20", kAbc, "50.00");
    storeInvoice(4, "2026-07-02", kAbc, "500.00", "0", true); // cancelled: no row
    // Unlike number 4, this one is stored live and cancelled afterwards, so its invoice row exists
    // and only the transaction's flag can exclude it.
    const qint64 cancelledWithRow = storeInvoice(5, "2026-07-03", kAbc, "70.00");
    db().exec("UPDATE Transactions SET Cancel = 1 WHERE TranNo = ?", {cancelledWithRow});
    storeInvoice(6, "2026-07-03", kXyz, "80.00");                // another customer
    storeInvoice(7, "2025-07-03", kAbc, "90.00", "0", false, 2); // another year
    storeInvoice(8, "2026-07-04", kAbc, "60.00", "60.00");       // paid at sale
    storeReceipt(11, 9, "2026-07-15", kAbc, {"300.00"});         // receipt against 9
    // Number 9 is dated 07-15 and already settled by the receipt above. This one, dated 07-16,
    // must not add an entry of its own.
    storeReceipt(12, 9, "2026-07-16", kAbc, {"100.00"});         // names no invoice's date

    // Sorted by date, then by number: the opening invoice comes first despite its high number, and
    // 3 precedes 20 on the shared date.
    EXPECT_EQ(listed(db(), kAbc),
              (QStringList{"501 2026-06-20 50.00", "3 2026-08-01 200.00", "20 2026-08-01 100.00"}));
}

TEST_F(CreditNoteTest, TwoInvoiceRowsWithOneIdentityFormOneInvoice)
{
    // An invoice of the year and an opening invoice with its number, date and customer.
    storeInvoice(12, "2026-07-05", kAbc, "100.00");
    // Receipts refer to an invoice by number, date and customer, which cannot tell these two
    // apart. Both rows stay listed, each with the joint balance of 100.00 + 50.00.
    storeOpeningInvoice(12, "2026-07-05", kAbc, "50.00");
    EXPECT_EQ(listed(db(), kAbc), (QStringList{"12 2026-07-05 150.00", "12 2026-07-05 150.00"}));
}

TEST_F(CreditNoteTest, PopUpListsTheReceiptsCustomerWithTotals)
{
    storeInvoice(12, "2026-07-05", kAbc, "1000.00", "400.00");
    storeInvoice(13, "2026-07-06", kAbc, "250.00");
    postCreditNote(session().posting(), note("1", "300.00", "100.00"));
    FakeReceipt receipt;
    receipt.code = QString::number(kAbc);
    receipt.name = kAbcName;
    // The dialog is never shown here, so labels, grid and totals must all be filled by its
    // constructor.
    PendingInvoices dialog(session(), receipt);

    EXPECT_EQ(dialog.windowTitle(), "Pending Sale Invoices");
    EXPECT_EQ(dialog.PartyCodeLbl->text(), "12001005");
    EXPECT_EQ(dialog.PartyNameLbl->text(), kAbcName);
    ASSERT_EQ(dialog.InvoicesGrid->rowCount(), 2);
    const QStringList first = test::rowTexts(dialog.InvoicesGrid, 0);
    // The 400.00 paid less the 100.00 refunded gives 300.00 received. With 300.00 returned that
    // settles 600.00 of 1000.00, leaving 400.00.
    EXPECT_EQ(first, (QStringList{"12", "05-07-2026", "1000.00", "300.00", "300.00", "0.00", "0.00", "0.00",
                                  "600.00", "400.00"}));
    // Totals run over both rows: 1000.00 + 250.00 invoiced, 600.00 settled on the first alone, and
    // 400.00 + 250.00 still open.
    EXPECT_EQ(dialog.InvTxt->text(), "1250.00");
    EXPECT_EQ(dialog.RetTxt->text(), "300.00");
    EXPECT_EQ(dialog.RecTxt->text(), "300.00");
    EXPECT_EQ(dialog.TotTxt->text(), "600.00");
    EXPECT_EQ(dialog.BalTxt->text(), "650.00");
    EXPECT_EQ(dialog.NoLbl->text(), "2 Invoices");
}

TEST_F(CreditNoteTest, ChoosingAnInvoiceAllocatesItInFullAndCloses)
{
    storeInvoice(12, "2026-07-05", kAbc, "1000.00", "400.00");
    storeInvoice(13, "2026-07-06", kAbc, "250.00");
    // Both ways of choosing must give the same result. The second pass finds invoice 13 still open
    // because the first wrote only to the fake receipt, not to the database.
    for (const bool byKey : {false, true}) {
        FakeReceipt receipt;
        receipt.code = QString::number(kAbc);
        receipt.name = kAbcName;
        PendingInvoices dialog(session(), receipt);
        dialog.show();
        // Row 1 is invoice 13, the later of the two. The column is arbitrary, since the choice
        // goes by row.
        dialog.InvoicesGrid->setCurrentCell(1, 3);
        if (byKey) {
            QTest::keyClick(dialog.InvoicesGrid, Qt::Key_A); // other keys do nothing
            EXPECT_TRUE(receipt.written.empty());
            QTest::keyClick(dialog.InvoicesGrid, Qt::Key_Return);
        } else {
            dialog.InvoicesGrid_DblClick();
        }
        // Has to be an ASSERT: the next line indexes the vector, which would be undefined if
        // nothing had been written.
        ASSERT_EQ(receipt.written.size(), 1u);
        const InvoiceAllocation &a = receipt.written[0];
        EXPECT_EQ(a.docNo, 13);
        EXPECT_EQ(a.tranDate, QDate(2026, 7, 6));
        // The whole open balance goes into the payment, and with tax, advance and discount at zero
        // the total equals it.
        EXPECT_EQ(a.payment, m("250.00"));
        EXPECT_EQ(a.totPayment, m("250.00"));
        EXPECT_TRUE(a.whTax.isZero() && a.advAdj.isZero() && a.discount.isZero());
        EXPECT_EQ(a.partyCode, kAbc);
        EXPECT_EQ(receipt.resums, 1);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
    }
}

// With an empty grid there is no current row, so both ways of choosing must leave the receipt
// untouched and the dialog open.
TEST_F(CreditNoteTest, PopUpWithoutPendingInvoicesChoosesNothing)
{
    FakeReceipt receipt;
    receipt.code = QString::number(kXyz);
    receipt.name = kXyzName;
    PendingInvoices dialog(session(), receipt);
    dialog.show();
    EXPECT_EQ(dialog.InvoicesGrid->rowCount(), 0);
    EXPECT_EQ(dialog.BalTxt->text(), "0.00");
    EXPECT_EQ(dialog.NoLbl->text(), "0 Invoices");
    dialog.InvoicesGrid_DblClick();
    QTest::keyClick(dialog.InvoicesGrid, Qt::Key_Return);
    EXPECT_TRUE(receipt.written.empty());
    EXPECT_EQ(receipt.resums, 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CreditNoteTest, F4WithoutACustomerIsRefused)
{
    FakeReceipt receipt;
    receipt.code = "99";
    // Given a known value first, so the last check can show that a refused call leaves the shared
    // session's document type as it was.
    session().DocType = 0;
    ShowPendingInvoices(session(), receipt, TranTypeCashReceipt);
    EXPECT_EQ(boxes.lastText(), "Select correct customer to view pending invoices.");
    EXPECT_EQ(boxes.lastTitle(), "Select Customer");
    EXPECT_EQ(session().DocType, 0);
}
