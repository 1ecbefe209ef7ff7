/*
 * Drives the Bank Payments screen and its Find dialog through their widgets and click handlers,
 * then compares what the screen shows with what the tables hold. Message boxes are caught in
 * `boxes`, which keeps their texts and titles and gives the prepared answers, so no test waits for
 * a user. A stored voucher reaches the screen through the session: LedgerRef holds its key and
 * LOpen asks for it to be opened, and the screen has to take LOpen down again. Tests that change
 * the user or a right do so before they open the screen.
 */
#include "PaymentsFixture.h"
#include "support/TableTexts.h"

#include "common/db/DatabaseLock.h"
#include "common/session/Codes.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "common/ui/VoucherLineGrid.h"
#include "payments/BankPayments.h"
#include "payments/FindBankPayments.h"
#include "payments/GeneralJournal.h"
#include "support/CellEditor.h"
#include "support/ReadableWindow.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

const QString kNotFound =
    "Last saved record not found. You may have deleted it or you may not have saved any record yet.";

class BankPaymentsScreenTest : public PaymentsTest {
protected:
    // The caller owns the screen, so a test can destroy it with reset() and open another one on
    // the same session and data.
    std::unique_ptr<BankPayments> open()
    {
        auto screen = std::make_unique<BankPayments>(session());
        screen->show();
        return screen;
    }
    // Types a voucher the way the user does: bank code, date, lines of amounts on kExpense.
    void enter(BankPayments &s, std::initializer_list<QString> amounts)
    {
        s.BankCode->setText(QString::number(kBank));
        s.TrDate->setDate(QDate(2026, 8, 1));
        s.Desc->setText("Office rent");
        s.ChqNo->setText("000123");
        int row = 0;
        for (const QString &a : amounts) {
            // Column 0 is the account code and column 3 the amount. A failed ASSERT leaves only
            // this helper, not the test that called it.
            ASSERT_TRUE(s.Lines->setData(s.Lines->index(row, 0), QString::number(kExpense)));
            ASSERT_TRUE(s.Lines->setData(s.Lines->index(row, 3), a));
            ++row;
        }
        // Brings the total and its words up to date with the lines just entered.
        s.TotalGridValue();
    }
    qint64 voucherCount() { return count("SELECT COUNT(*) FROM Transactions WHERE TranType = 28"); }
};

// A bank account with a long name and a balance near the largest the book allows: the locked name
// box shows the start of the name, the balance reads whole, and every box of the voucher screens
// that shows an amount holds the largest amount in each form a box shows one.
TEST_F(BankPaymentsScreenTest, AmountBoxesHoldTheLargestAmountAndTheBankNameReadsFromItsStart)
{
    const QString longName =
        QStringLiteral("Northern Bank of Commerce and Industry Limited, Main Boulevard Branch (Acc No. 0123456789)");
    db().exec("UPDATE AccLevel3 SET AccName = ? WHERE AccCode = ?", {longName, kBank});
    // The session keeps its own list of accounts, so a name changed in the table is not seen until
    // the list is loaded again.
    session().AccListRst.load(db());
    const qint64 opening = db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", "Cancel"},
                                       {1, "2026-07-01", TranTypeGeneralJournal, 1, 0});
    // Written straight into the tables as a single debit, with no opposite entry. The amount is in
    // cents, 987,654,483,580.22, and needs a 64-bit number.
    db().insert("SubTransactions", {"TranNo", "AccCode", "Debit"}, {opening, kBank, Q_INT64_C(98765448358022)});

    auto s = open();
    s->BankCode->setText(QString::number(kBank));
    EXPECT_EQ(s->BankAcc->text(), longName);
    // A line edit scrolls to keep its cursor in view, so a cursor left at the end would show the
    // tail of a long name.
    EXPECT_EQ(s->BankAcc->cursorPosition(), 0);
    EXPECT_EQ(s->CBBalance->text(), "987654483580.22 Dr");
    // An empty answer means that the text fits the box.
    EXPECT_EQ(boxCutsText(s->CBBalance, s->CBBalance->text()).toStdString(), "");
    GeneralJournal journal(session());
    journal.show();
    for (QLineEdit *box : {s->TAmt, s->CBBalance, journal.DTot, journal.CTot})
        for (const QString &amount : kLargestAmountForms)
            EXPECT_EQ(boxCutsText(box, amount).toStdString(), "");
}

TEST_F(BankPaymentsScreenTest, EmptyYearProposesOneAndBrowsingDoesNothing)
{
    auto s = open();
    EXPECT_EQ(s->windowTitle(), "Bank Payments");
    EXPECT_EQ(s->DocNo->text(), "1");
    EXPECT_EQ(s->TrDate->date(), QDate(2026, 9, 15));
    EXPECT_TRUE(s->NewRecord);
    s->PrevBttn_Click();
    s->NextBttn_Click();
    // With no voucher in the year even Retrieve Last Saved stays silent. Once the year has one,
    // the same click on a new screen reports that nothing was found.
    s->RetBttn_Click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(s->NewRecord);
}

TEST_F(BankPaymentsScreenTest, CtrlSSavesTheVoucherAndTheScreenTurnsToTheNextOne)
{
    auto s = open();
    enter(*s, {"100", "250.50", "49.50"});
    EXPECT_EQ(s->BankAcc->text(), kBankName);
    EXPECT_EQ(s->TAmt->text(), "400.00");
    EXPECT_TRUE(s->AmtWords->text().endsWith(" only."));
    // The key goes to a text box, not to the window, so the shortcut must work while the user is
    // typing.
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(voucherCount(), 1);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");
    EXPECT_TRUE(s->BankCode->text().isEmpty());
    EXPECT_TRUE(s->SaveBttn->isEnabled());
    // A finished save leaves an empty voucher with the next serial, and only LastSavedTranNo still
    // points to the one just stored.
    EXPECT_EQ(s->TAmt->text(), "0.00");
    EXPECT_EQ(s->LastSavedTranNo, count("SELECT MAX(TranNo) FROM Transactions"));

    // Retrieve Last Saved shows it again, without the bank's credit line in the grid.
    s->RetBttn_Click();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "1");
    EXPECT_EQ(s->BankAcc->text(), kBankName);
    EXPECT_EQ(s->ChqNo->text(), "000123");
    // Four ledger rows are stored: three debits and the bank's credit. The credit is made from the
    // header when saving, so showing it in the grid would make it a line of its own at the next
    // save.
    EXPECT_EQ(s->Lines->linesToSave().size(), 3u);
    EXPECT_EQ(s->Lines->rowCount(), 100);
    EXPECT_EQ(s->TAmt->text(), "400.00");
    // The balance already counts the voucher on the screen, since it is stored.
    EXPECT_EQ(s->CBBalance->text(), "400.00 Cr");

    // Saving it again with a changed line updates it in place.
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(0, 3), "150"));
    s->SaveBttn_Click();
    EXPECT_EQ(voucherCount(), 1);
    // 150 + 250.50 + 49.50 is 450.00. `count` returns the first cell of the result, which is how a
    // single amount is read here.
    EXPECT_EQ(count("SELECT Credit FROM SubTransactions WHERE AccCode = ?", {kBank}), 45000);
}

TEST_F(BankPaymentsScreenTest, SaveTakesTheAmountStillBeingTyped)
{
    auto s = open();
    enter(*s, {"10"});
    const QModelIndex amount = s->Lines->index(0, 3);
    // The open editor holds text that the grid's model does not have yet. The save must store that
    // text first, otherwise it would write the old 10 instead of 80.
    auto *editor = test::openCellEditor(s->Grid, amount);
    ASSERT_NE(editor, nullptr);
    editor->setText("80");
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(count("SELECT TrAmount FROM Transactions WHERE TranType = 28"), 8000);
}

TEST_F(BankPaymentsScreenTest, RefusedOrFailedSaveKeepsTheUsersVoucher)
{
    auto s = open();
    // The line has an account but no value, so the refusal comes from the total.
    enter(*s, {"0"});
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Transaction must have some value greater than 0.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(voucherCount(), 0);

    ASSERT_TRUE(s->Lines->setData(s->Lines->index(0, 3), "75"));
    // The trigger lets debits pass and stops the row with a credit, which is the bank's. The save
    // therefore fails among its ledger rows, and the count of 0 shows that nothing written before
    // stayed.
    db().exec("CREATE TEMP TRIGGER refuse_credit BEFORE INSERT ON SubTransactions WHEN NEW.Credit IS NOT NULL "
              "BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_TRUE(boxes.lastText().contains("disk is full"));
    EXPECT_EQ(voucherCount(), 0);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->Desc->text(), "Office rent");
    EXPECT_EQ(s->TAmt->text(), "75.00");
    // Nothing typed is lost and Save stays enabled, so the user can try again once the cause is
    // gone.
    EXPECT_TRUE(s->SaveBttn->isEnabled());

    // The duplicate serial sends the focus back to the serial box.
    db().exec("DROP TRIGGER refuse_credit");
    // The screen still holds serial 1 from when it was opened, so storing another voucher under 1
    // turns its save into a duplicate. The one voucher counted afterwards is this one.
    saveVoucher(1, "5");
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "This Serial No. already exists. Saving this would create duplicate values.");
    EXPECT_EQ(voucherCount(), 1);
}

TEST_F(BankPaymentsScreenTest, SaveDuringAStalledBackUpIsToldSoInSecondsAndKeepsTheVoucher)
{
    auto s = open();
    enter(*s, {"100", "250.50"});
    {
        // Kevravault paused in the middle of a copy: its mark is up and it holds a read of the book,
        // so no save can be committed until it goes on. It goes on by itself after half a minute,
        // so a save that waits without end fails this test on its time instead of hanging it.
        BackUpInProgress copying(db().path());
        // Written by the test and read by the other thread, hence atomic.
        std::atomic<bool> goOn{false};
        std::promise<void> reading;
        // While this thread runs the test uses only EXPECT. An ASSERT would leave the block with
        // the thread not joined, and destroying it then ends the whole program.
        std::thread vault([&] {
            db::Connection c;
            c.open(db().path(), testPassword());
            // A plain BEGIN takes no lock in SQLite; the SELECT after it starts the read that
            // holds up the commit.
            c.exec("BEGIN");
            c.scalar("SELECT count(*) FROM Transactions");
            reading.set_value();
            // 3000 waits of 10 ms make 30 seconds, well beyond the 20 that the save is allowed.
            for (int i = 0; i < 3000 && !goOn; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            c.exec("COMMIT");
        });
        // Without this wait the save could run before the read has begun, and would then simply
        // succeed.
        reading.get_future().wait();
        QElapsedTimer waited;
        waited.start();
        QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
        EXPECT_LT(waited.elapsed(), 20000);
        EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
        EXPECT_TRUE(boxes.lastText().contains(BackUpInProgress::busyText())) << boxes.lastText().toStdString();
        EXPECT_EQ(voucherCount(), 0);
        EXPECT_TRUE(s->NewRecord);
        EXPECT_EQ(s->Desc->text(), "Office rent");
        EXPECT_EQ(s->TAmt->text(), "350.50");
        EXPECT_TRUE(s->SaveBttn->isEnabled());
        // Has to come before join(), which would otherwise sit out the rest of the half minute.
        goOn = true;
        vault.join();
    }
    // The back-up went on: the same Ctrl+S saves what was typed.
    boxes.clear();
    // The boxes were cleared, so the count below speaks of this second save alone.
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(voucherCount(), 1);
    EXPECT_EQ(count("SELECT TrAmount FROM Transactions WHERE TranType = 28"), 35050);
}

TEST_F(BankPaymentsScreenTest, LinesAboveTheCeilingOrBelowZeroAreRefusedAndWriteNothing)
{
    // The first two pairs add up to 1,000,000,000,000.00, one cent over the ceiling, though each
    // line is within it. The third has a positive total of 50, so only a check of the single lines
    // can refuse it. The saved case stands last because the others expect an empty table.
    struct Case {
        std::initializer_list<QString> lines;
        QString refusal; // empty: saved
    } cases[] = {
        {{"999999999999.99", "0.01"}, "An amount or total cannot be more than 999,999,999,999.99."},
        {{"600000000000", "400000000000"}, "An amount or total cannot be more than 999,999,999,999.99."},
        {{"100", "-50"}, "An amount on a line cannot be negative."},
        {{"999999999999.9"}, ""}, // the cells take at most 14 characters
    };
    for (const Case &c : cases) {
        auto s = open();
        enter(*s, c.lines);
        // Counted after the typing, so that only boxes raised by Save are compared.
        const int shown = boxes.count();
        s->SaveBttn_Click();
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(boxes.count(), shown) << boxes.lastText().toStdString();
            EXPECT_EQ(db().scalar("SELECT WordsAmt FROM Transactions WHERE TranType = 28").toString(),
                      "nine hundred ninety-nine billion, nine hundred ninety-nine million, nine hundred ninety-nine "
                      "thousand, nine hundred ninety-nine and 90/100 only.");
        } else {
            EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
            EXPECT_EQ(boxes.lastText(), c.refusal);
            EXPECT_EQ(voucherCount(), 0);
        }
    }
}

TEST_F(BankPaymentsScreenTest, SerialCheckThatCannotReadIsReportedAndKeepsTheVoucher)
{
    auto s = open();
    enter(*s, {"75"});
    // Renaming the table makes the serial check fail to read. It is named back before the checks
    // because voucherCount() reads it too.
    db().exec("ALTER TABLE Transactions RENAME TO TransactionsAway");
    // The handler has to turn the database error into a message box; an exception must not leave
    // it.
    EXPECT_NO_THROW(s->SaveBttn_Click());
    db().exec("ALTER TABLE TransactionsAway RENAME TO Transactions");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_TRUE(boxes.lastText().startsWith("The voucher could not be checked. ")) << boxes.lastText().toStdString();
    EXPECT_EQ(voucherCount(), 0);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->TAmt->text(), "75.00");
}

TEST_F(BankPaymentsScreenTest, PreviousAndNextStepThroughTheYearBySerial)
{
    // Saved out of order and with the highest one cancelled: browsing goes by serial and stops at
    // cancelled vouchers too, and the next serial, 4, counts them.
    saveVoucher(2, "20");
    saveVoucher(1, "10");
    saveVoucher(3, "30", /*cancelled=*/true);
    auto s = open();
    EXPECT_EQ(s->DocNo->text(), "4");

    s->NextBttn_Click();
    EXPECT_EQ(boxes.lastText(), "You have aleady been on the last record.");
    EXPECT_EQ(boxes.lastTitle(), "Last Record");
    EXPECT_TRUE(s->NewRecord);

    std::vector<QString> seen;
    // Takes the handler as a member pointer, so that each click is followed by noting the serial
    // shown.
    const auto step = [&](void (BankPayments::*click)()) {
        (s.get()->*click)();
        seen.push_back(s->DocNo->text());
    };
    step(&BankPayments::PrevBttn_Click); // the highest serial
    step(&BankPayments::PrevBttn_Click);
    step(&BankPayments::PrevBttn_Click);
    step(&BankPayments::PrevBttn_Click); // stays on the first
    step(&BankPayments::NextBttn_Click);
    step(&BankPayments::NextBttn_Click);
    step(&BankPayments::NextBttn_Click); // stays on the last
    EXPECT_EQ(seen, (std::vector<QString>{"3", "2", "1", "1", "2", "3", "3"}));
    // The one box is from Next on the new record. Stepping against either end of the list shows
    // none.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_FALSE(session().LOpen);
}

TEST_F(BankPaymentsScreenTest, OperatorRightsGuardBrowsingAndNewAccount)
{
    saveVoucher(1, "10");
    loginAs(2);
    session().AccListRst.load(db());
    // `true` takes the right away: user 2 is refused browsing and the chart of accounts in what
    // follows.
    setRight(RightBankPaymentsBrowse, 2, true);
    setRight(RightChartOfAccounts, 2, true);
    auto s = open();
    s->PrevBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    EXPECT_TRUE(s->NewRecord);
    boxes.clear();
    s->CA_Click();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    EXPECT_TRUE(boxes.lastText().startsWith("You do not have access to "));
}

TEST_F(BankPaymentsScreenTest, AnOperatorWithoutTheNewRightSavesNoNewVoucherButMaySaveAStoredOne)
{
    // Stored before the operator logs in, so that there is a voucher to change later.
    const qint64 stored = saveVoucher(1, "10");
    loginAs(2);
    session().AccListRst.load(db());
    setRight(RightBankPaymentsNew, 2, true);
    auto s = open();
    ASSERT_TRUE(s->NewRecord);
    enter(*s, {"75"});
    boxes.clear();
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    EXPECT_TRUE(boxes.lastText().startsWith("You do not have access to ")) << boxes.lastText().toStdString();
    EXPECT_EQ(voucherCount(), 1);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->TAmt->text(), "75.00"); // what was typed stays

    // The right guards new vouchers only: a stored one is changed and saved.
    s.reset();
    // Set while no screen is open, because the next one looks at this pair when it is opened and
    // shows the voucher instead of a new record.
    session().LedgerRef = stored;
    session().LOpen = true;
    s = open();
    ASSERT_FALSE(s->NewRecord);
    s->Desc->setText("Rent, corrected");
    boxes.clear();
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(db().scalar("SELECT \"Desc\" FROM Transactions WHERE TranNo = ?", {stored}).toString(),
              "Rent, corrected");
}

TEST_F(BankPaymentsScreenTest, CancelledVoucherOpensWithTheBoldRedTick)
{
    const qint64 tranNo = saveVoucher(1, "10", /*cancelled=*/true);
    session().LedgerRef = tranNo;
    session().LOpen = true;
    auto s = open();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_FALSE(session().LOpen);
    // Opening a stored voucher also makes it the one that Retrieve Last Saved returns to.
    EXPECT_EQ(s->LastSavedTranNo, tranNo);
    EXPECT_TRUE(s->CancelOption->isChecked());
    EXPECT_TRUE(s->CancelOption->font().bold());
    EXPECT_EQ(s->CancelOption->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // The click is aimed at the left edge, where the tick is. The middle of a wide check box can
    // lie beyond its text, where it takes no click.
    QTest::mouseClick(s->CancelOption, Qt::LeftButton, {}, QPoint(5, s->CancelOption->height() / 2));
    EXPECT_FALSE(s->CancelOption->isChecked());
    EXPECT_FALSE(s->CancelOption->font().bold());
    EXPECT_EQ(s->CancelOption->palette().color(QPalette::WindowText), QColor(64, 64, 64));
    // Ticking changes only the look until the voucher is saved.
    EXPECT_EQ(count("SELECT Cancel FROM Transactions WHERE TranNo = ?", {tranNo}), 1);

    // Cancel reads the stored voucher back, dropping the change.
    s->Desc->setText("changed");
    // CancelBttn drops unsaved changes; CancelOption is the voucher's own cancelled mark.
    s->CancelBttn_Click();
    EXPECT_TRUE(s->CancelOption->isChecked());
    EXPECT_EQ(s->Desc->text(), "July rent");
}

TEST_F(BankPaymentsScreenTest, AnOpenThatFindsNothingReportsOnceAndLeavesNoStaleFlag)
{
    saveVoucher(1, "10");
    // The key exists and the serial is the same, but it is a cash payment, so this screen must not
    // find it.
    const qint64 cash = saveVoucher(1, "10", false, CashPaymentKind());
    session().LedgerRef = cash;
    session().LOpen = true;
    auto s = open();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), kNotFound);
    EXPECT_EQ(boxes.lastTitle(), "Record Not Found");
    // The request is used up even when it fails. If the flag stayed up, the next screen opened
    // would report the same missing voucher again.
    EXPECT_FALSE(session().LOpen);
    EXPECT_TRUE(s->NewRecord);
    s.reset();

    boxes.clear();
    auto again = open();
    EXPECT_EQ(boxes.count(), 0);

    // Retrieve Last Saved before any save on the screen.
    again->RetBttn_Click();
    EXPECT_EQ(boxes.lastText(), kNotFound);
}

TEST_F(BankPaymentsScreenTest, AddAndDeleteFollowTheScreenState)
{
    saveVoucher(1, "10");
    const qint64 second = saveVoucher(2, "20");
    auto s = open();
    s->AddBttn_Click();
    EXPECT_EQ(boxes.lastText(),
              "You have already been adding a new record. To clear the changes, click on CANCEL button.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Add");
    s->DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Select a record to be deleted.");
    EXPECT_EQ(boxes.lastTitle(), "No Record Found");

    s->PrevBttn_Click();
    ASSERT_EQ(s->DocNo->text(), "2");
    // Sets the reply to the question that follows; with No the voucher stays.
    boxes.answer(ui::MsgResult::No);
    s->DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Are you sure, you want to delete this transaction, Serial No. 2? Deleting this "
                                "transaction will remove all the ledger entries in accounts relating to this "
                                "transaction.");
    EXPECT_EQ(boxes.lastTitle(), "Delete Confirmation");
    EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::None);
    EXPECT_EQ(voucherCount(), 2);

    boxes.answer(ui::MsgResult::Yes);
    s->DelBttn_Click();
    EXPECT_EQ(voucherCount(), 1);
    // The ledger rows go with the header, as the question told the user.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {second}), 0);
    EXPECT_TRUE(s->NewRecord);
    // With voucher 2 gone the highest serial is 1, so 2 is offered again.
    EXPECT_EQ(s->DocNo->text(), "2");

    // Add from a stored voucher starts a new one.
    s->PrevBttn_Click();
    s->AddBttn_Click();
    EXPECT_TRUE(s->NewRecord);
    EXPECT_TRUE(s->Desc->text().isEmpty());
}

TEST_F(BankPaymentsScreenTest, BalanceIsHiddenAndNotComputedForAnOperatorRefusedItsRight)
{
    // The boxes sharing the balance's columns keep their width when it is hidden.
    int employeeWidth = 0;
    const qint64 stored = saveVoucher(1, "10");
    {
        auto s = open();
        EXPECT_FALSE(s->BalLbl->isHidden());
        EXPECT_FALSE(s->CBBalance->isHidden());
        EXPECT_EQ(s->CBBalance->text(), "0.00");
        s->show();
        QCoreApplication::processEvents();
        // Widths are settled only after the window is shown and its events have run, which is why
        // processEvents() comes first.
        employeeWidth = s->EmpList->width();
        session().LedgerRef = stored;
        session().LOpen = true;
        // Called on a screen that is already open, it loads the voucher named in the session just
        // as opening does.
        s->EditingRecord();
        EXPECT_EQ(s->CBBalance->text(), "10.00 Cr");
    }
    loginAs(2);
    session().AccListRst.load(db());
    setRight(RightCashBankBalances, 2, true);
    auto s = open();
    EXPECT_TRUE(s->BalLbl->isHidden());
    EXPECT_TRUE(s->CBBalance->isHidden());
    s->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(s->EmpList->width(), employeeWidth);
    session().LedgerRef = stored;
    session().LOpen = true;
    s->EditingRecord();
    EXPECT_FALSE(s->NewRecord);
    // The same voucher gave "10.00 Cr" for the first user. The untouched "0.00" shows that the
    // amount was not even worked out behind the hidden box.
    EXPECT_EQ(s->CBBalance->text(), "0.00");
    s->BankCode->setText(QString::number(kBank2));
    EXPECT_EQ(s->CBBalance->text(), "0.00");
}

TEST_F(BankPaymentsScreenTest, PrintButtonsSaveThenPrintThenStartANewVoucher)
{
    auto s = open();
    std::vector<std::pair<qint64, int>> printed;
    // Takes the place of the printing and notes what it was asked to print.
    s->printAfterSave = [&](qint64 tranNo, int mode) { printed.emplace_back(tranNo, mode); };
    enter(*s, {"10"});
    s->PrintBill_Click(1);
    EXPECT_TRUE(s->PrintTimer.isEnabled());
    // Save and Add stay off until the timer fires, so the voucher waiting to be printed cannot be
    // saved again or replaced meanwhile.
    EXPECT_FALSE(s->SaveBttn->isEnabled());
    EXPECT_FALSE(s->AddBttn->isEnabled());
    // Fired by hand, so the test does not wait for the timer. The button's 1 arrives at the
    // printing as mode 2.
    s->PrintTimer.fire();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].first, s->LastSavedTranNo);
    EXPECT_EQ(printed[0].second, 2);
    EXPECT_TRUE(s->SaveBttn->isEnabled());
    EXPECT_EQ(s->DocNo->text(), "2");
}

TEST_F(BankPaymentsScreenTest, ClosingClearsTheHandOverAndAsksForTheDailySummary)
{
    int requests = 0;
    session().requestDailySummaryHandler = [&] { ++requests; };
    auto s = open();
    // Set after the screen is open, so the 0 found below can only come from closing it.
    session().LedgerRef = 55;
    s->close();
    EXPECT_EQ(session().LedgerRef, 0);
    EXPECT_EQ(requests, 1);
}

class FindBankPaymentsTest : public BankPaymentsScreenTest {
protected:
    QStringList column(QTableWidget *grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << test::cellText(grid, r, c);
        return out;
    }
};

TEST_F(FindBankPaymentsTest, ListsFindsSortsAndOpensTheChosenVoucher)
{
    saveVoucher(2, "20");
    // The lowest serial gets the latest date, so sorting by serial and sorting by date give
    // different orders.
    VoucherInput late = input("1", {"12.5"});
    late.date = QDate(2026, 12, 1);
    late.cancel = true;
    const qint64 first = VoucherStore(session().posting(), BankPaymentKind()).post(late);
    saveVoucher(3, "30");
    saveVoucher(1, "5", false, CashPaymentKind());
    auto s = open();
    FindBankPayments find(session(), s.get());
    EXPECT_EQ(find.windowTitle(), "Find Bank Payments");
    EXPECT_EQ(test::headingText(find.TranGrid, 7), "   Status");
    EXPECT_EQ(column(find.TranGrid, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(find.TranGrid, 7), (QStringList{"Cancelled", "", ""}));
    EXPECT_EQ(column(find.TranGrid, 6)[0], "12.50");
    EXPECT_EQ(column(find.TranGrid, 1)[0], "01-12-2026");
    // One of the two inputs is shown at a time: the text box for most criteria, the date box for
    // Date.
    EXPECT_FALSE(find.ValueBox->isHidden());
    EXPECT_TRUE(find.TrDate->isHidden());
    EXPECT_EQ(find.TrDate->date(), QDate(2026, 9, 15));

    find.ValueBox->setText("x");
    find.ApplyFindCriterion();
    EXPECT_EQ(boxes.lastText(), "Give serial no. to find.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Find");
    // A refused search leaves the earlier list in place, while one that finds nothing empties it.
    EXPECT_EQ(find.TranGrid->rowCount(), 3);

    find.ColList->setCurrentIndex(1);
    EXPECT_TRUE(find.ValueBox->isHidden());
    find.TrDate->setDate(QDate(2026, 7, 2));
    find.ApplyFindCriterion();
    EXPECT_EQ(find.TranGrid->rowCount(), 0);
    find.OpenFoundVoucher(); // no current row: nothing happens
    EXPECT_TRUE(s->NewRecord);

    // Lists the whole year again but keeps the criterion that was chosen.
    find.ResetFindList();
    EXPECT_EQ(find.ColList->currentText(), "Date");
    // Emits the header's signal directly in place of a mouse click on the heading.
    find.TranGrid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(find.TranGrid, 0), (QStringList{"2", "3", "1"}));
    find.TranGrid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(column(find.TranGrid, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(find.AddedBy->text(), db().scalar("SELECT UserName FROM users WHERE UserID = 1").toString());

    find.OpenFoundVoucher();
    EXPECT_EQ(find.result(), QDialog::Accepted);
    EXPECT_FALSE(s->NewRecord);
    // The current row is serial 1 after the last sort, and its key must be the one that reaches
    // the screen.
    EXPECT_EQ(s->TranNo->text().toLongLong(), first);
    EXPECT_TRUE(s->CancelOption->isChecked());
    EXPECT_FALSE(session().LOpen);
}

TEST_F(FindBankPaymentsTest, OperatorWithoutTheBrowseRightIsRefusedAndTheDialogStays)
{
    saveVoucher(1, "10");
    loginAs(2);
    session().AccListRst.load(db());
    setRight(RightBankPaymentsBrowse, 2, true);
    ui::PlatformHooks hooks;
    // Moves the clock beyond the end of the book's year before the dialog is built. The date box
    // then starts on the year's first day; in the test above, with today inside the year, it
    // starts on today.
    hooks.now = [] { return QDateTime(QDate(2028, 1, 10), QTime(9, 0)); };
    ui::setPlatformHooks(hooks);
    auto s = open();
    FindBankPayments find(session(), s.get());
    EXPECT_EQ(find.TrDate->date(), QDate(2026, 7, 1)); // the year lies in the past
    find.OpenFoundVoucher();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    // The dialog is not accepted when opening is refused, so the user can go on from the same
    // list.
    EXPECT_NE(find.result(), QDialog::Accepted);
    EXPECT_TRUE(s->NewRecord);
}

// A screen taken down with a cell still being typed, shown or after its close: nothing is stored
// into it on the way (the sanitizer run sees a screen called while half destroyed).
TEST_F(BankPaymentsScreenTest, TakingTheScreenDownWhileACellIsBeingTypedStoresNothingIntoIt)
{
    // The first round destroys the screen while it is visible, the second after close(), since
    // each takes the focus from the cell at a different moment.
    for (const bool closedFirst : {false, true}) {
        auto s = open();
        enter(*s, {"10"});
        const QModelIndex amount = s->Lines->index(0, 3);
        auto *editor = test::openCellEditor(s->Grid, amount);
        ASSERT_NE(editor, nullptr);
        editor->setText("80");
        QCoreApplication::processEvents(); // the window is active, the cell has the focus
        if (closedFirst)
            s->close();
        s.reset();
        // Runs the events still queued after the screen is gone, so that a late call into it would
        // show up here.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(voucherCount(), 0);
}

} // namespace
