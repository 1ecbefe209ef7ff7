/*
 * Runs the find lists of bank and cash receipts against stored receipts, and follows a chosen
 * receipt onto its screen. The fixture posts three receipts through the store; the tests then pick
 * a criterion, type a value, click Find and read the grid back as text. Opening a receipt passes
 * through session state: LedgerRef names it and LOpen asks a new screen to show it. Some tests
 * change stored rows by SQL to get values the fixture does not give.
 */
#include "ReceiptsFixture.h"
#include "support/ReadableWindow.h"
#include "support/TableTexts.h"

#include "receipts/AllocationModel.h"
#include "receipts/BankReceipts.h"
#include "receipts/CashReceipts.h"
#include "receipts/FindBankReceipts.h"
#include "receipts/FindCashReceipts.h"
#include "receipts/ReceiptStore.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

using namespace kevra;
using namespace kevra::receipts;
using namespace kevra::test;

namespace {

// Each test starts from the same three receipts, so the expected serials and row counts below all
// depend on SetUp. A receipt added there changes them.
class ReceiptFindTest : public ReceiptsTest {
protected:
    // Bank receipts 1 (Delta, cancelled, discount 12), 2 (Omega) and a cash receipt from Delta.
    void SetUp() override
    {
        ReceiptsTest::SetUp();
        storeInvoice(101, "2026-07-10", kDelta, 300000);
        ReceiptInput first = customerReceipt({allocation(101, "2026-07-10", kDelta, "1000", "0", "0", "12")});
        first.voucher.cancel = true;
        bankFirst = ReceiptStore(session().posting(), BankReceiptKind()).post(first);
        ReceiptInput second = customerReceipt({}, "50");
        // The second bank receipt needs its own serial because the first keeps the one
        // customerReceipt gives. The cash receipt keeps it too, so serial 1 exists once in each
        // kind.
        second.voucher.docNo = "2";
        second.voucher.date = QDate(2026, 7, 15);
        second.partyCodeText = QString::number(kOmega);
        second.partyName = kOmegaName;
        bankSecond = ReceiptStore(session().posting(), BankReceiptKind()).post(second);
        ReceiptStore(session().posting(), CashReceiptKind()).post(customerReceipt({}, "70"));
    }
    static QStringList entries(const QComboBox *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    // Gives the texts from the top row down, so comparing with a list checks the order of the rows
    // as well as which ones were found.
    static QStringList column(const QTableWidget *grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << test::cellText(grid, r, c);
        return out;
    }
    // The entry must be spelled exactly as in the list: findText gives -1 for an unknown one,
    // which would leave no criterion selected. The click runs the search before it returns, so the
    // grid can be read at once.
    void find(payments::FindVoucherDialog &d, const QString &entry, const QString &value)
    {
        d.ColList->setCurrentIndex(d.ColList->findText(entry));
        d.ValueBox->setText(value);
        d.FindBttn->click();
    }

    // TranNos of the two bank receipts, kept for SQL updates and for opening a receipt directly.
    qint64 bankFirst = 0, bankSecond = 0;
};

TEST_F(ReceiptFindTest, ListsTheYearsReceiptsOfItsKindWithTheirOwnCriteriaAndColumns)
{
    // The screen is declared before the dialog that holds its pointer, so it is destroyed after
    // it.
    BankReceipts bank(session());
    FindBankReceipts d(session(), &bank);
    EXPECT_EQ(d.windowTitle(), "Find Bank Receipts");
    EXPECT_EQ(entries(d.ColList), QStringList({"Serial No.", "Date", "Customer Name", "Bank", "Cheque No.",
                                               "With-holding Tax", "Sales Tax", "Discount", "Amount Received"}));
    // The cash receipt is not counted. This is an assertion that stops the test because the cells
    // of both rows are read below.
    ASSERT_EQ(d.TranGrid->rowCount(), 2);
    EXPECT_EQ(column(d.TranGrid, 2), QStringList({kDeltaName, kOmegaName}));
    EXPECT_EQ(test::headingText(d.TranGrid, 4), "     Cheque No.");
    // The cancelled receipt stays in the list with its amounts, and only the status column tells
    // it apart; that column is blank for the other one.
    EXPECT_EQ(test::cellText(d.TranGrid, 0, 8), "12.00");
    EXPECT_EQ(test::cellText(d.TranGrid, 0, 10), "Cancelled");
    EXPECT_EQ(test::cellText(d.TranGrid, 1, 10), "");

    CashReceipts cash(session());
    FindCashReceipts c(session(), &cash);
    EXPECT_EQ(entries(c.ColList), QStringList({"Serial No.", "Date", "Customer Name", "Cash Account",
                                               "With-holding Tax", "Sales Tax", "Discount", "Amount Received"}));
    EXPECT_EQ(c.TranGrid->columnCount(), 9);
    EXPECT_EQ(c.TranGrid->rowCount(), 1);
}

TEST_F(ReceiptFindTest, CriteriaRefuseUnusableValuesAndMatchAnywhere)
{
    BankReceipts bank(session());
    FindBankReceipts d(session(), &bank);
    struct Case {
        QString entry, value, refusal;
    };
    // A serial or a name is refused when empty, an amount when it is no number. An empty amount is
    // refused too and not read as zero.
    const Case refused[] = {
        {"Serial No.", "", "Give serial no. to find."},
        {"Customer Name", "", "Give customer name to find."},
        {"Discount", "12a", "Give discount amount to find."},
        {"With-holding Tax", "x", "Give with-holding tax amount to find."},
        {"Amount Received", "", "Give amount received to find."},
    };
    for (const Case &c : refused) {
        // Cleared for each case, so that a message left from the previous one cannot pass for this
        // one's.
        boxes.clear();
        find(d, c.entry, c.value);
        EXPECT_EQ(boxes.lastTitle(), "Cannot Find");
        EXPECT_EQ(boxes.lastText(), c.refusal);
        EXPECT_EQ(d.TranGrid->rowCount(), 2); // the list stays as it was
    }
    // Capitals typed for a part of "Delta Traders" find it, so neither case nor position matters.
    find(d, "Customer Name", "TRAD");
    EXPECT_EQ(column(d.TranGrid, 2), QStringList({kDeltaName}));
    find(d, "Discount", "12");
    EXPECT_EQ(column(d.TranGrid, 0), QStringList({"1"}));
    // Zero is a usable amount and matches both receipts. Receipt 2 returns although the previous
    // search had left it out, so each search covers the full list and not the last result.
    find(d, "Sales Tax", "0");
    EXPECT_EQ(d.TranGrid->rowCount(), 2);
    find(d, "Amount Received", "50");
    EXPECT_EQ(column(d.TranGrid, 0), QStringList({"2"}));
    // Brings back the receipts the last search had filtered out.
    d.RefBttn->click();
    EXPECT_EQ(d.TranGrid->rowCount(), 2);
}

TEST_F(ReceiptFindTest, TypedTextIsMatchedCharacterForCharacter)
{
    // A cheque number holding the characters a LIKE pattern would take as wildcards.
    db().exec("UPDATE Transactions SET D1 = '7%_B' WHERE TranNo = ?", {bankSecond});
    BankReceipts bank(session());
    FindBankReceipts bankList(session(), &bank);
    CashReceipts cash(session());
    FindCashReceipts cashList(session(), &cash);
    struct Case {
        payments::FindVoucherDialog *list;
        const char *entry, *value;
        QStringList serials;
    };
    // As a pattern, "%" would match every receipt and "T_AD" would match "Traders"; as plain text
    // they find none. "_" and "%_" find only receipt 2, whose cheque number really holds them. The
    // single quote would end a quoted SQL string if it were pasted into the query, so it has to
    // find nothing without an error.
    const Case cases[] = {
        {&bankList, "Customer Name", "TRAD", {"1"}},
        {&bankList, "Customer Name", "%", {}},
        {&bankList, "Customer Name", "T_AD", {}},
        {&bankList, "Customer Name", "'", {}},
        {&bankList, "Bank", "city", {"1", "2"}},
        {&bankList, "Bank", "C_ty", {}},
        {&bankList, "Bank", "%", {}},
        {&bankList, "Cheque No.", "Q-7", {"1"}},
        {&bankList, "Cheque No.", "CHQ_77", {}},
        {&bankList, "Cheque No.", "%_", {"2"}},
        {&bankList, "Cheque No.", "_", {"2"}},
        {&cashList, "Customer Name", "D_lta", {}},
        {&cashList, "Customer Name", "delta", {"1"}},
        {&cashList, "Cash Account", "%", {}},
        {&cashList, "Cash Account", "City", {"1"}},
    };
    for (const Case &c : cases) {
        find(*c.list, c.entry, c.value);
        EXPECT_EQ(column(c.list->TranGrid, 0), c.serials) << c.entry << " " << c.value;
    }
}

// On the smallest desktop the list shows every column, the Status last, beside a long customer
// and bank and amounts at the ceiling: the names give way (cut, read whole in the window's boxes)
// rather than the Status standing behind a sideways scroll.
TEST_F(ReceiptFindTest, EveryColumnIsInViewBesideLongNamesAndTheLargestAmounts)
{
    const QString customer = QStringLiteral("Kevra Engineering & Technical Services International (Private) Limited");
    const QString bankName = QStringLiteral("Northern Bank of Commerce and Industry Limited, Main Boulevard Branch 01");
    // These columns hold cents: 99999999999 is shown as 999,999,999.99, and the received amount is
    // 999,999,999,999.99, the highest an amount cell takes.
    db().exec("UPDATE Transactions SET Text1 = ?, Text2 = ?, D1 = 'CHQ-0000987654321', Carriage = 99999999999, "
              "AdditionalTax = 99999999999, Discount = 99999999999, Received = 99999999999999 WHERE TranNo = ?",
              {customer, bankName, bankSecond});
    BankReceipts bank(session());
    FindBankReceipts d(session(), &bank);
    d.show();
    // Lets the pending show and layout events run, since the widths measured below are settled by
    // them.
    QCoreApplication::processEvents();
    EXPECT_LE(d.frameGeometry().width(), kSmallestDesktop.width());
    QTableWidget *grid = d.TranGrid;
    const int last = grid->columnCount() - 1;
    EXPECT_EQ(grid->horizontalHeaderItem(last)->text().trimmed(), "Status");
    // A maximum of 0 means there is nothing to scroll to; the next check confirms that the right
    // edge of the last column lies inside the viewport.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width());
}

TEST_F(ReceiptFindTest, ChosenReceiptOpensOnTheScreenUnderTheBrowseRight)
{
    loginAs(2);
    session().AccListRst.load(db());
    BankReceipts bank(session());
    {
        // Passing true withholds the right and false gives it back. The block ends this dialog's
        // life before the right changes, so the second dialog is built under the new setting.
        setRight(RightBankReceiptsBrowse, 2, true);
        FindBankReceipts d(session(), &bank);
        d.TranGrid->setCurrentCell(1, 0);
        d.OpenFoundVoucher();
        EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
        // The refusal must leave the screen on its new record. Browsing with the Previous button
        // is held back by the same right, so it cannot be used to get round the list.
        EXPECT_TRUE(bank.NewRecord);
        bank.PrevBttn_Click();
        EXPECT_TRUE(bank.NewRecord);
    }
    setRight(RightBankReceiptsBrowse, 2, false);
    FindBankReceipts d(session(), &bank);
    // Row 1 is the second receipt, as the rows count from 0.
    d.TranGrid->setCurrentCell(1, 0);
    d.OpenFoundVoucher();
    EXPECT_FALSE(bank.NewRecord);
    EXPECT_EQ(bank.DocNo->text(), "2");
    EXPECT_EQ(bank.PartyAcc->text(), kOmegaName);
    EXPECT_EQ(bank.AdvTxt->text(), "50.00");
    // The request flag must not stay set after the receipt is shown, or the next screen
    // constructed would take it as its own.
    EXPECT_FALSE(session().LOpen);
}

TEST_F(ReceiptFindTest, AScreenOpenedForAReceiptShowsItAndRemembersItForRetrieve)
{
    // Both values have to be set before the screen is constructed, because the screen reads them
    // while it is being built.
    session().LedgerRef = bankFirst;
    session().LOpen = true;
    BankReceipts bank(session());
    EXPECT_FALSE(bank.NewRecord);
    EXPECT_EQ(bank.LastSavedTranNo, bankFirst);
    EXPECT_TRUE(bank.CancelOption->isChecked());
    EXPECT_EQ(bank.Allocations->index(0, 0).data().toString(), "101");
    EXPECT_EQ(bank.Disc->text(), "12.00");

    // A cash receipt's TranNo is no bank receipt: nothing is shown.
    session().LedgerRef = bankSecond + 1;
    // SetUp posts the cash receipt right after the second bank receipt, so its TranNo is the next
    // one; storing anything between them would break this. The failed lookup leaves receipt 1 on
    // the screen.
    bank.EditingRecord();
    EXPECT_EQ(boxes.lastTitle(), "Record Not Found");
    EXPECT_EQ(bank.DocNo->text(), "1");
    bank.close();
    // Closing clears the reference, so it does not carry over to a screen opened later.
    EXPECT_EQ(session().LedgerRef, 0);
}

} // namespace
