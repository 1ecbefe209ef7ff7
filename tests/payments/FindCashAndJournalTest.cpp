// The cash payment and journal search lists: their columns, each criterion's matching and
// refusal, the year limit, cancelled vouchers listed and opened, and the browse right.
#include "PaymentsFixture.h"
#include "support/TableTexts.h"

#include "payments/CashPayments.h"
#include "payments/FindCashPayments.h"
#include "payments/FindGJV.h"
#include "payments/GeneralJournal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

// The helpers post straight through VoucherStore, without a screen, and the dialogs are then
// compared with what was stored. Lists are read back from the table cells, so the order of rows
// and the displayed text are checked together.
class FindCashAndJournalTest : public PaymentsTest {
protected:
    // Posts a balanced journal voucher, one expense debit and an equal credit to Cash in Hand, and
    // returns its TranNo, which is not the serial given. The description, amount and date are what
    // the searches look for.
    qint64 journal(qint64 serial, const QString &desc, const QString &amount, const QDate &date = QDate(2026, 8, 1),
                   bool cancelled = false)
    {
        VoucherInput in;
        in.docNo = QString::number(serial);
        in.date = date;
        in.desc = desc;
        in.cancel = cancelled;
        // The name that the list shows in its Employee column.
        in.empText = "Sara Khan";
        in.empId = empId;
        in.lines.push_back(line(kExpense, kExpenseName, Money::parse(amount)));
        in.lines.push_back(line(AccCashInHand, "Cash in Hand", std::nullopt, Money::parse(amount)));
        return VoucherStore(session().posting(), GeneralJournalKind()).post(in);
    }
    // input() supplies the debit lines; the account and name set here replace its own, so that
    // payments can differ in the Cash Account column that the search matches.
    qint64 cashPayment(qint64 serial, qint64 account, const QString &name, const QString &amount)
    {
        VoucherInput in = input(QString::number(serial), {amount});
        in.accountCode = account;
        in.accountName = name;
        return VoucherStore(session().posting(), CashPaymentKind()).post(in);
    }
    // Goes from the top row down as the table stands, so it also shows the effect of a sort or a
    // search.
    static QStringList column(QTableWidget *grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << test::cellText(grid, r, c);
        return out;
    }
    // Trimmed, so blanks that pad a heading do not matter to the comparison.
    static QStringList headings(QTableWidget *grid)
    {
        QStringList out;
        for (int c = 0; c < grid->columnCount(); ++c)
            out << test::headingText(grid, c).trimmed();
        return out;
    }
    // The order counts, because find() picks a criterion by its position in this list.
    static QStringList criteria(QComboBox *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    // Finds with a criterion and value; the serials listed.
    static QStringList find(FindVoucherDialog &dialog, int criterion, const QString &value)
    {
        // Fills ValueBox alone, so the date criterion, which reads TrDate, has to be driven by
        // hand. When a value is refused, the result is whatever the list still shows.
        dialog.ColList->setCurrentIndex(criterion);
        dialog.ValueBox->setText(value);
        dialog.ApplyFindCriterion();
        return column(dialog.TranGrid, 0);
    }
};

TEST_F(FindCashAndJournalTest, JournalSearchMatchesDescriptionTotalAndDate)
{
    journal(1, "Office Rent accrual", "1500", QDate(2026, 8, 1));
    journal(2, "RENT deposit", "200", QDate(2026, 8, 2), /*cancelled=*/true);
    journal(3, "Salaries 100% paid", "1500.50", QDate(2026, 8, 2));
    journal(4, "Parent company recharge", "75", QDate(2026, 8, 3));
    // Posting goes to the year logged in to, so the voucher is moved to year 2 afterwards. Its
    // "Rent" and its 1500 would match searches below, and its absence there shows the year limit
    // at work.
    const qint64 otherYear = journal(5, "Rent of last year", "1500");
    db().exec("UPDATE Transactions SET FYID = 2 WHERE TranNo = ?", {otherYear});
    // The same amount under another voucher type: the search for 1500 must not list it.
    saveVoucher(6, "1500", false, CashPaymentKind());

    auto screen = std::make_unique<GeneralJournal>(session());
    // The dialog keeps to the screen it is given. Being declared after it, the dialog is destroyed
    // first.
    FindGJV dialog(session(), screen.get());
    EXPECT_EQ(dialog.windowTitle(), "Find Genral Journal");
    EXPECT_EQ(dialog.Heading->text(), "General Journal Vouchers");
    EXPECT_EQ(headings(dialog.TranGrid),
              QStringList({"Serial No.", "Date", "Description", "Employee", "Amount", "Status"}));
    EXPECT_EQ(criteria(dialog.ColList), QStringList({"Serial No.", "Date", "Remarks / Description", "Amount"}));
    EXPECT_EQ(column(dialog.TranGrid, 0), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(column(dialog.TranGrid, 3), QStringList({"Sara Khan", "Sara Khan", "Sara Khan", "Sara Khan"}));
    EXPECT_EQ(column(dialog.TranGrid, 4), QStringList({"1500.00", "200.00", "1500.50", "75.00"}));
    EXPECT_EQ(column(dialog.TranGrid, 5), QStringList({"", "Cancelled", "", ""}));

    // Matching ignores case and looks anywhere in the text: "Office Rent accrual", "RENT deposit"
    // and also "Parent company recharge", which has "rent" inside its first word.
    EXPECT_EQ(find(dialog, 2, "rent"), QStringList({"1", "2", "4"}));
    // The user's own "%" and "_" work as wildcards inside the contains test.
    EXPECT_EQ(find(dialog, 2, "100%"), QStringList({"3"}));
    // The "_" stands for exactly one character, so "1_0" finds the "100" in "Salaries 100% paid".
    EXPECT_EQ(find(dialog, 2, "1_0"), QStringList({"3"}));
    EXPECT_EQ(find(dialog, 2, "rent%deposit"), QStringList({"2"}));
    // The apostrophe is matched as an ordinary character. No description contains one, so the list
    // comes back empty.
    EXPECT_EQ(find(dialog, 2, "Rent'"), QStringList());
    // Amounts are compared by value and in full: "1500" and "1500.00" both find voucher 1, and
    // neither finds the 1500.50 of voucher 3.
    EXPECT_EQ(find(dialog, 3, "1500"), QStringList({"1"}));
    EXPECT_EQ(find(dialog, 3, "1500.00"), QStringList({"1"}));
    EXPECT_EQ(find(dialog, 0, "3"), QStringList({"3"}));
    dialog.ColList->setCurrentIndex(1);
    // isHidden() is used because the dialog is not shown: isVisible() would be false for both
    // boxes whichever one the criterion calls for.
    EXPECT_TRUE(dialog.ValueBox->isHidden());
    EXPECT_FALSE(dialog.TrDate->isHidden());
    dialog.TrDate->setDate(QDate(2026, 8, 2));
    dialog.ApplyFindCriterion();
    EXPECT_EQ(column(dialog.TranGrid, 0), QStringList({"2", "3"}));

    // Sorting by date, then Find again: the serial order is back.
    dialog.ResetFindList();
    dialog.TranGrid->horizontalHeader()->sectionClicked(1);
    dialog.TranGrid->horizontalHeader()->sectionClicked(2); // no sort on other headings
    EXPECT_EQ(column(dialog.TranGrid, 1),
              QStringList({"01-08-2026", "02-08-2026", "02-08-2026", "03-08-2026"}));
    // Each of the four descriptions contains an "e", so this search keeps every row and leaves
    // just the order to check.
    EXPECT_EQ(find(dialog, 2, "e"), QStringList({"1", "2", "3", "4"}));
}

TEST_F(FindCashAndJournalTest, UnusableValuesAreRefusedWithEachDialogsOwnTexts)
{
    // One voucher with serial 1 for each dialog, so a refused search that leaves its list alone
    // still reads "1".
    journal(1, "x", "10");
    cashPayment(1, AccCashInHand, "Cash in Hand", "10");
    auto journalScreen = std::make_unique<GeneralJournal>(session());
    auto cashScreen = std::make_unique<CashPayments>(session());
    FindGJV gjv(session(), journalScreen.get());
    FindCashPayments cash(session(), cashScreen.get());
    struct Case {
        FindVoucherDialog *dialog;
        int criterion;
        QString value, text;
    };
    // The number must be good as a whole: "1a" and "12x" are refused although they begin with
    // digits. Criterion 2 is the description in one dialog and the cash account in the other,
    // hence the two texts.
    const std::vector<Case> cases = {
        {&gjv, 0, "", "Give serial no. to find."},
        {&gjv, 0, "1a", "Give serial no. to find."},
        {&gjv, 2, "", "Give remarks / description to find."},
        {&gjv, 3, "", "Give amount paid to find."},
        {&gjv, 3, "ten", "Give amount paid to find."},
        {&cash, 0, "x", "Give serial no. to find."},
        {&cash, 2, "", "Give cash account to find."},
        {&cash, 3, "12x", "Give amount paid to find."},
    };
    for (const Case &c : cases) {
        boxes.clear();
        EXPECT_EQ(find(*c.dialog, c.criterion, c.value), QStringList({"1"})) << c.text.toStdString();
        EXPECT_EQ(boxes.lastText(), c.text);
        EXPECT_EQ(boxes.lastTitle(), "Cannot Find");
    }
}

TEST_F(FindCashAndJournalTest, CashSearchListsPaymentsByCashAccountAndAmountAndOpensOne)
{
    // A second account in the same group as Cash in Hand, loaded into the session's list before it
    // is paid from.
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (10001002, 'Petty Cash Shop', 100, "
              "10001)");
    session().AccListRst.load(db());
    cashPayment(1, AccCashInHand, "Cash in Hand", "100");
    cashPayment(2, 10001002, "Petty Cash Shop", "250.50");
    // Built by hand, as cashPayment() takes neither a description nor the cancelled mark.
    VoucherInput cancelled = input("3", {"40"});
    cancelled.accountCode = AccCashInHand;
    cancelled.accountName = "Cash in Hand";
    cancelled.cancel = true;
    cancelled.desc = "Stationery";
    const qint64 third = VoucherStore(session().posting(), CashPaymentKind()).post(cancelled);
    // It has the same amount as payment 1, so it would turn up in the search for "100" if the type
    // were not limited.
    saveVoucher(4, "100"); // a bank payment

    auto screen = std::make_unique<CashPayments>(session());
    FindCashPayments dialog(session(), screen.get());
    EXPECT_EQ(dialog.windowTitle(), "Find Cash Payments");
    EXPECT_EQ(dialog.Heading->text(), "Cash Payments");
    EXPECT_EQ(headings(dialog.TranGrid),
              QStringList({"Serial No.", "Date", "Cash Account", "Remarks", "Amount Paid", "Status"}));
    EXPECT_EQ(criteria(dialog.ColList), QStringList({"Serial No.", "Date", "Cash Account", "Amount Paid"}));
    EXPECT_EQ(column(dialog.TranGrid, 2), QStringList({"Cash in Hand", "Petty Cash Shop", "Cash in Hand"}));
    EXPECT_EQ(column(dialog.TranGrid, 4), QStringList({"100.00", "250.50", "40.00"}));
    EXPECT_EQ(column(dialog.TranGrid, 5), QStringList({"", "", "Cancelled"}));

    // Both account names contain "Cash", so the capitals show that case is ignored here as well.
    EXPECT_EQ(find(dialog, 2, "CASH"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(find(dialog, 2, "petty"), QStringList({"2"}));
    EXPECT_EQ(find(dialog, 3, "250.5"), QStringList({"2"}));
    EXPECT_EQ(find(dialog, 3, "100"), QStringList({"1"}));

    // A cancelled voucher opens like any other.
    find(dialog, 0, "3");
    // The search above left a single row, and that voucher is loaded into the screen handed to the
    // dialog, not into a new one.
    dialog.OpenFoundVoucher();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(screen->NewRecord);
    EXPECT_EQ(screen->TranNo->text().toLongLong(), third);
    EXPECT_EQ(screen->Desc->text(), "Stationery");
    EXPECT_TRUE(screen->CancelOption->isChecked());
    // The request to open a stored voucher has been used up. Left set, it would make the next
    // screen open on a stored voucher instead of a new one.
    EXPECT_FALSE(session().LOpen);
}

TEST_F(FindCashAndJournalTest, EachSearchOpensUnderItsOwnBrowseRight)
{
    journal(1, "x", "10");
    cashPayment(1, AccCashInHand, "Cash in Hand", "10");
    loginAs(2);
    session().AccListRst.load(db());
    // Here too, true withholds the right: the journal search is refused while the cash search
    // still opens.
    setRight(RightGeneralJournalBrowse, 2, true);
    auto journalScreen = std::make_unique<GeneralJournal>(session());
    auto cashScreen = std::make_unique<CashPayments>(session());

    FindGJV gjv(session(), journalScreen.get());
    gjv.OpenFoundVoucher();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    // Without an accepted opening the result keeps its starting value, so it is enough that it is
    // not Accepted.
    EXPECT_NE(gjv.result(), QDialog::Accepted);
    EXPECT_TRUE(journalScreen->NewRecord);

    boxes.clear();
    FindCashPayments cash(session(), cashScreen.get());
    cash.OpenFoundVoucher();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(cash.result(), QDialog::Accepted);
    EXPECT_FALSE(cashScreen->NewRecord);

    setRight(RightCashPaymentsBrowse, 2, true);
    // A fresh dialog is needed, as the earlier one already holds Accepted. The screen cannot serve
    // as evidence either, since it still has the voucher opened before.
    FindCashPayments refused(session(), cashScreen.get());
    refused.OpenFoundVoucher();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    EXPECT_NE(refused.result(), QDialog::Accepted);
}

// Every search list is this dialog: a user who tabs into its list leaves it by the next Tab
// (Shift+Tab back), on the row chosen, however many rows and columns the list has.
TEST_F(FindCashAndJournalTest, TabLeavesTheListOfFoundVouchersOnTheRowChosen)
{
    for (int serial = 1; serial <= 3; ++serial)
        journal(serial, "Office Rent accrual", "1500");
    auto screen = std::make_unique<GeneralJournal>(session());
    FindGJV dialog(session(), screen.get());
    dialog.show();
    // Qt reports a focus widget for the active window only, so without this the focus checks below
    // would have nothing to go by.
    QApplication::setActiveWindow(&dialog);
    ASSERT_EQ(dialog.TranGrid->rowCount(), 3);
    // A cell in the middle: a Tab that merely moved to the next cell would have somewhere to go,
    // and the row is neither the first nor the last when it is checked again at the end.
    dialog.TranGrid->setCurrentCell(1, 2);
    dialog.TranGrid->setFocus();

    QTest::keyClick(dialog.TranGrid, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    EXPECT_NE(next, dialog.TranGrid);
    // Focus inside a part of the table would not count as having left it.
    EXPECT_FALSE(dialog.TranGrid->isAncestorOf(next));
    ASSERT_NE(next, nullptr);
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.TranGrid);
    EXPECT_EQ(dialog.TranGrid->currentRow(), 1);
}

} // namespace

namespace {

// The moments a voucher was added and last edited read as the program's dates and times do, not
// as they are stored.
TEST_F(FindCashAndJournalTest, AddedAndEditedMomentsReadAsDayThenTimeOfDay)
{
    const qint64 tranNo = journal(1, "Office Rent accrual", "1500");
    // Fixed moments replace the ones of the posting, so the expected text does not depend on the
    // clock. They cover both turns of the twelve-hour clock: 00:15 becomes 12:15 am and 13:05
    // becomes 01:05 pm.
    db().exec("UPDATE Transactions SET TimeAdded = '2026-12-18 00:15:51', TimeEdited = '2026-12-18 13:05:09' "
              "WHERE TranNo = ?",
              {tranNo});
    auto screen = std::make_unique<GeneralJournal>(session());
    FindGJV dialog(session(), screen.get());
    ASSERT_EQ(dialog.TranGrid->rowCount(), 1);
    EXPECT_EQ(dialog.AddedOn->text(), "18-12-2026 12:15:51 am");
    EXPECT_EQ(dialog.EditedOn->text(), "18-12-2026 01:05:09 pm");
}

} // namespace
