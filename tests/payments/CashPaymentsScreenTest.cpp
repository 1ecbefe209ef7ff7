// The cash payment screen with real widgets: a new voucher, the cash account box with its name
// and balance, saving through the keyboard, reopening the saved voucher without its credit
// line, the two print buttons after a save, and the rights that hide the balance and guard
// browsing.
#include "VoucherScreenFixture.h"

#include "common/text/NumberToWords.h"
#include "common/ui/VoucherLineGrid.h"
#include "payments/CashPayments.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

// The name expected beside code 10001001, the account the tests also reach as AccCashInHand.
const QString kCashName = QStringLiteral("Cash in Hand");

// Each test stores what it needs, opens the screen with open(), then drives it through these
// helpers. The two static ones need just the screen they are given; voucherCount() asks the
// database, so it shows what was stored whatever the screen says.
class CashPaymentsScreenTest : public VoucherScreenTest<CashPayments> {
protected:
    // Types the cash account's code into its box, then leaves the box.
    static void typeCashCode(CashPayments &s, const QString &code)
    {
        // The name and balance are looked at after the focus has moved on to Desc, so the events
        // of entering and leaving the box have to be processed here. Keys are added to what the
        // box holds, which is why a test clears it before typing a second code.
        s.BankCode->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(s.BankCode, code);
        s.Desc->setFocus();
        QCoreApplication::processEvents();
    }
    // Fills the grid from row 0 down, the account code (column 0) before the amount (column 3).
    // The ASSERTs leave this helper, not the test that called it: after a refused cell the test
    // runs on with fewer lines and without the total below.
    static void enterLines(CashPayments &s, std::initializer_list<QString> amounts)
    {
        int row = 0;
        for (const QString &a : amounts) {
            ASSERT_TRUE(s.Lines->setData(s.Lines->index(row, 0), QString::number(kExpense)));
            ASSERT_TRUE(s.Lines->setData(s.Lines->index(row, 3), a));
            ++row;
        }
        s.TotalGridValue();
    }
    // Counts cash payments of every year, cancelled ones included, since the query limits the type
    // alone.
    qint64 voucherCount() { return count("SELECT COUNT(*) FROM Transactions WHERE TranType = 29"); }
};

TEST_F(CashPaymentsScreenTest, NewVoucherShowsAHundredBlankLinesAndAnEmptyCashAccount)
{
    // Stored before the screen opens, because the number proposed is one above the highest stored
    // serial: 7 gives 8.
    saveVoucher(7, "10", /*cancelled=*/true, CashPaymentKind());
    auto s = open();
    EXPECT_EQ(s->windowTitle(), "Cash Payments");
    EXPECT_EQ(s->Heading->text(), "CASH PAYMENTS");
    EXPECT_EQ(s->DocNo->text(), "8"); // cancelled vouchers count
    EXPECT_EQ(s->Lines->rowCount(), 100);
    EXPECT_EQ(s->TAmt->text(), "0.00");
    // A payment has a single total, so CTot stays null here, while the journal screen does have
    // one. Code that serves both screens has to test the pointer.
    EXPECT_EQ(s->CTot, nullptr);
    // Zero has words too. They are taken from NumberToWords, so this line fixes the currency
    // before them and the "only." after them, not the wording of the number.
    EXPECT_EQ(s->AmtWords->text(), "Dinar " + text::NumberToWords(Money()) + " only.");
    EXPECT_TRUE(s->BankCode->text().isEmpty());
    EXPECT_TRUE(s->BankAcc->text().isEmpty());
    EXPECT_EQ(s->CBBalance->text(), "0.00");
    EXPECT_EQ(s->PrintBill[0]->text(), "Print");
    EXPECT_FALSE(s->PrintBill[0]->isHidden());
    EXPECT_EQ(s->PrintBill[1]->text(), "Voucher");
    EXPECT_EQ(s->PrevBttn->text(), "<<");
    QStringList labels;
    for (const QLabel *l : s->findChildren<QLabel *>())
        labels << l->text();
    EXPECT_TRUE(labels.contains("Remarks"));
    EXPECT_TRUE(labels.contains("Cash Account"));
    // contains() compares whole strings, so the blank at the end of "Balance " is part of what is
    // checked.
    EXPECT_TRUE(labels.contains("Balance "));
}

TEST_F(CashPaymentsScreenTest, CashAccountBoxShowsNameAndBalanceOfAnyAccountAndClearsAnUnknownCode)
{
    // 500 paid to the expense account out of Cash in Hand.
    saveVoucher(1, "500", false, CashPaymentKind());
    // Moves the voucher's balancing line to Cash in Hand. The condition picks out that line by its
    // credit, and with one voucher stored there is no other credit to touch.
    db().exec("UPDATE SubTransactions SET AccCode = ? WHERE Credit IS NOT NULL", {AccCashInHand});
    auto s = open();
    typeCashCode(*s, "10001001");
    EXPECT_EQ(s->BankAcc->text(), kCashName);
    // The balance is shown as an amount with its side: a lone credit of 500 reads "500.00 Cr", and
    // the debit of the same voucher reads "500.00 Dr" on the expense account below.
    EXPECT_EQ(s->CBBalance->text(), "500.00 Cr");

    // An expense account is taken too, though the list never offers it.
    s->BankCode->clear();
    typeCashCode(*s, QString::number(kExpense));
    EXPECT_EQ(s->BankCode->text(), QString::number(kExpense));
    EXPECT_EQ(s->BankAcc->text(), kExpenseName);
    EXPECT_EQ(s->CBBalance->text(), "500.00 Dr");

    s->BankCode->clear();
    // The box last showed an account with 500.00 Dr, so the empty name and the 0.00 prove that an
    // unknown code wipes the earlier account's details along with the code itself.
    typeCashCode(*s, "99999999");
    EXPECT_TRUE(s->BankCode->text().isEmpty());
    EXPECT_TRUE(s->BankAcc->text().isEmpty());
    EXPECT_EQ(s->CBBalance->text(), "0.00");
}

TEST_F(CashPaymentsScreenTest, CtrlSSavesTheVoucherWithItsCashCreditAndRetrieveShowsItsDebitLines)
{
    auto s = open();
    typeCashCode(*s, "10001001");
    s->TrDate->setDate(QDate(2026, 8, 1));
    s->Desc->setText("Petty expenses");
    enterLines(*s, {"100", "250.5"});
    EXPECT_EQ(s->TAmt->text(), "350.50");
    // The key is sent to the Desc box, not to the window: saving has to work from the field the
    // user is in.
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(voucherCount(), 1);
    // The save has already cleared the screen for the next voucher, so this number is the
    // remaining link to the stored one. The Retrieve click below reopens the same voucher.
    const qint64 tranNo = s->LastSavedTranNo;
    // Amounts are stored in hundredths: 100 + 250.50 = 350.50 becomes 35050. The single cash
    // credit must equal the sum of the two debit lines.
    EXPECT_EQ(count("SELECT Received FROM Transactions WHERE TranNo = ?", {tranNo}), 35050);
    EXPECT_EQ(count("SELECT Credit FROM SubTransactions WHERE TranNo = ? AND AccCode = ?", {tranNo, AccCashInHand}),
              35050);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");
    EXPECT_TRUE(s->BankAcc->text().isEmpty());
    EXPECT_EQ(s->CBBalance->text(), "0.00");

    s->RetBttn_Click();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->BankCode->text(), "10001001");
    EXPECT_EQ(s->BankAcc->text(), kCashName);
    // The balance now contains the voucher itself: nothing was posted before it, so its own credit
    // of 350.50 is the whole figure.
    EXPECT_EQ(s->CBBalance->text(), "350.50 Cr");
    EXPECT_EQ(s->Lines->linesToSave().size(), 2u); // the credit line is not in the grid
    EXPECT_EQ(s->Lines->rowCount(), 100);
    EXPECT_EQ(s->TAmt->text(), "350.50");

    // An emptied amount is refused: the old amount stays.
    EXPECT_FALSE(s->Lines->setData(s->Lines->index(0, 3), ""));
    EXPECT_EQ(s->Lines->text(0, 3), "100.00");

    // Without a cash account the save is refused.
    s->AddBttn_Click();
    // The new voucher has a valid line but no cash account, and the count below stays at 1 because
    // the refusal comes before anything is stored.
    enterLines(*s, {"5"});
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Select correct cash account.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(voucherCount(), 1);
}

TEST_F(CashPaymentsScreenTest, PrintShowsThePaymentNoteAndVoucherTheAccountingVoucher)
{
    auto s = open();
    typeCashCode(*s, "10001001");
    enterLines(*s, {"50", "200", "75"});
    // Ticked so that the printed note has a status to show. The second voucher leaves it alone and
    // prints an empty status, so the tick does not carry over to the next voucher.
    s->CancelOption->setChecked(true);
    s->PrintBill_Click(0);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    // The click saves the voucher and leaves the printing to PrintTimer. Firing it by hand brings
    // up the preview without waiting; until then there is none to look at.
    s->PrintTimer.fire();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].caption, "PAYMENT NOTE");
    EXPECT_EQ(textOf(previews[0], "Text3"), "Cash");
    EXPECT_EQ(textOf(previews[0], "ChqNo"), "");
    EXPECT_EQ(textOf(previews[0], "ChqDt"), "");
    EXPECT_EQ(textOf(previews[0], "ChqBank"), "");
    EXPECT_EQ(textOf(previews[0], "CStatus"), "CANCELLED");
    EXPECT_EQ(session().DocType, TranTypeCashPayment);
    EXPECT_TRUE(s->NewRecord);
    // The screen has gone on to a new voucher, and the cancelled one keeps its serial 1. The
    // account and the lines must therefore be entered again for the second print.
    EXPECT_EQ(s->DocNo->text(), "2");

    typeCashCode(*s, "10001001");
    enterLines(*s, {"50", "200", "75"});
    s->PrintBill_Click(1);
    s->PrintTimer.fire();
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(textOf(previews[1], "VLabel"), "CASH PAYMENT VOUCHER");
    EXPECT_EQ(textOf(previews[1], "CStatus"), "");
    // Each entry reads debit, slash, credit. The debits come largest first, not in the order typed
    // (50, 200, 75), and the cash credit of 325 closes the list.
    EXPECT_EQ(postedAmounts(previews[1]), QStringList({"200.00/", "75.00/", "50.00/", "/325.00"}));
    EXPECT_EQ(textOf(previews[1], "DrTotal"), "325.00");
    EXPECT_EQ(textOf(previews[1], "CrTotal"), "325.00");
    EXPECT_EQ(s->DocNo->text(), "3");
}

TEST_F(CashPaymentsScreenTest, RetrieveLastSavedDependsOnTheYearHavingCashPayments)
{
    {
        // This screen lives in its own block, so it is gone before a voucher is stored and the
        // second half starts with a fresh one.
        auto s = open();
        s->RetBttn_Click();
        EXPECT_EQ(boxes.count(), 0); // the year has no cash payment
        EXPECT_TRUE(s->NewRecord);
    }
    // Stored past the screen: the year now has a cash payment, but the screen opened next has
    // saved none itself. That is the case in which Retrieve gives its message instead of staying
    // silent.
    saveVoucher(1, "10", false, CashPaymentKind());
    auto s = open();
    s->RetBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Record Not Found");
    EXPECT_TRUE(s->NewRecord);
}

TEST_F(CashPaymentsScreenTest, OperatorsRightsHideTheBalanceAndGuardBrowsing)
{
    saveVoucher(1, "10", false, CashPaymentKind());
    loginAs(2);
    session().AccListRst.load(db());
    // Passing true to setRight takes the right away: it hides the balance and refuses browsing,
    // and false below opens browsing again.
    setRight(RightCashBankBalances, 2, true);
    setRight(RightCashPaymentsBrowse, 2, true);
    auto s = open();
    EXPECT_TRUE(s->BalLbl->isHidden());
    EXPECT_TRUE(s->CBBalance->isHidden());
    s->NextBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed"); // the right comes before "Last Record"
    EXPECT_TRUE(s->NewRecord);

    setRight(RightCashPaymentsBrowse, 2, false);
    // Withholding the bank payments right must make no difference here, as the cash screen asks
    // for its own.
    setRight(RightBankPaymentsBrowse, 2, true);
    s->PrevBttn_Click();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "1");
}

// A pasted row refused at a cell after the cells before it were taken changes nothing: the line
// keeps what it held, the total with it, and the message says why.
TEST_F(CashPaymentsScreenTest, ARefusedPasteLeavesTheLineAsItWas)
{
    // A second real expense account, so that the first two pastes bring a valid code and fail at
    // the name. The account list is loaded again for the screen to know the new code.
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (60001003, 'Office Rent', 600, 60001)");
    session().AccListRst.load(db());
    auto s = open();
    enterLines(*s, {"100"});
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(0, 2), "Petrol"));
    // Row 0 is filled and row 1 is blank. The cases run one after another on the same screen, so
    // each must leave both rows as copied here or the next one starts from a changed grid.
    const QVariantList held[] = {s->Lines->rowCells(0), s->Lines->rowCells(1)};
    // Tabs split the pasted text into cells from the given column on. In the first case 60001003
    // fits the code cell and "Taxi fare" then meets the name in column 1, so the accepted code has
    // to be taken back. In the last, "Taxi fare" fits the description in column 2 before "1e5"
    // fails as an amount. The title follows the cell that refused.
    const struct {
        const char *name;
        int row, column;
        QString pasted, text, title;
    } cases[] = {
        {"a name that is not the pasted account's", 0, 0, "60001003\tTaxi fare\t250.00",
         "Account Name is worked out, not typed: \"Taxi fare\" cannot be pasted into it.", "Paste"},
        {"the same on a blank line", 1, 0, "60001003\tTaxi fare\t250.00",
         "Account Name is worked out, not typed: \"Taxi fare\" cannot be pasted into it.", "Paste"},
        {"a code no account bears", 0, 0, "99999999\tRent\tTaxi fare\t250.00",
         "\"99999999\" cannot be taken as Account Code: no such account exists.", "Select Account"},
        {"an amount in an exponent form", 0, 2, "Taxi fare\t1e5",
         "\"1e5\" cannot be taken as Amount: it is not a plain number.", "Invalid Amount"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the count of 1 means one message for this paste.
        boxes.clear();
        QApplication::clipboard()->setText(c.pasted);
        s->Grid->setFocus();
        s->Grid->setCurrentIndex(s->Lines->index(c.row, c.column));
        QTest::keyClick(s->Grid, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.lastText(), c.text);
        EXPECT_EQ(boxes.lastTitle(), c.title);
        EXPECT_EQ(s->Lines->rowCells(0), held[0]);
        EXPECT_EQ(s->Lines->rowCells(1), held[1]);
        EXPECT_EQ(s->TAmt->text(), "100.00");
    }
}

} // namespace
