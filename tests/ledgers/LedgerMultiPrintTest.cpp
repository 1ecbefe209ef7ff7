// Multi-ledger printing: the stored running balances it rewrites, the accounts and postings it
// prints, and the dialog's checks.
#include "LedgerFixture.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "common/session/DeferredStepTimer.h"
#include "common/ui/AccountPicker.h"
#include "ledgers/PrintLedgers.h"
#include "ledgers/PrintLedgersQuery.h"
#include "support/PlacedItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace kevra;
using namespace kevra::ledgers;
using kevra::test::itemNamed;
using kevra::test::DocOptions;

namespace {

// Runs the stored-balance rewrite, the multi-ledger load and the print dialog against one small
// set of postings that SetUp writes before each test. RewriteStoredBalances puts a running amount
// and its side on the postings that count, LoadMultiLedgers picks accounts and postings for a
// request, and PrintLedgers does the rewrite on a timer before it prints. Results are compared as
// short joined strings, while message boxes and print-outs are read back from boxes and layouts.
// Amounts are whole hundredths, so 7655 prints as 76.55.
constexpr qint64 kCash = AccCashInHand;
constexpr qint64 kSales = AccSales;

class MultiLedger : public kevra::test::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // Cash runs 50000 debit, 62345 debit, then 7655 credit (62345 - 70000); sales run 12345
        // credit, then 57655 debit. The figures expected in the tests below follow from these
        // lines, so a changed amount has to be carried through them.
        addLines(openingTranNo(), {{kCash, 50000, {}, "ob"}});
        post(TranTypeCashReceipt, 1, "2026-07-05", {{kCash, 12345, {}, "r1"}, {kSales, {}, 12345, "s1"}});
        post(TranTypeCashPayment, 1, "2026-08-01", {{kCash, {}, 70000, "p1"}, {kSales, 70000, {}, "s2"}});
        // Three postings that must not count, each for its own reason: x is in a cancelled
        // document, y belongs to year 2 and z has neither debit nor credit. If x were let in, its
        // 999 would turn p1's balance into 6656 Credit.
        cancelled = post(TranTypeCashReceipt, 2, "2026-07-06", {{kCash, 999, {}, "x"}}, DocOptions{true});
        nextYear = post(TranTypeCashReceipt, 1, "2027-07-06", {{kCash, 999, {}, "y"}}, DocOptions{false, 2});
        zero = post(TranTypeCashReceipt, 3, "2026-07-07", {{kCash, {}, {}, "z"}});
    }
    QStringList stored(qint64 acc)
    {
        // Sorted the way the balance runs: by date, then document, then line. Neither Cancel nor
        // the year is filtered, so the postings the rewrite leaves out show up too, with empty
        // fields for their NULLs.
        const db::Recordset rs = db().query(
            "SELECT s.\"Desc\", s.Balance, s.Status FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
            "WHERE s.AccCode = ? ORDER BY t.TranDate, t.TranNo, s.Serial",
            {acc});
        QStringList out;
        for (int i = 0; i < rs.recordCount(); ++i)
            out << QStringLiteral("%1|%2|%3").arg(rs.valueAt(i, 0).toString(), rs.valueAt(i, 1).toString(), rs.valueAt(i, 2).toString());
        return out;
    }
    // One string per account: code, opening amount and side, closing amount and side.
    QStringList accounts(const MultiLedgers &m)
    {
        QStringList out;
        for (int i = 0; i < m.accounts.recordCount(); ++i)
            out << QStringList{m.accounts.valueAt(i, "AccCode").toString(), m.accounts.valueAt(i, "OpBalance").toString(),
                               m.accounts.valueAt(i, "OpStatus").toString(), m.accounts.valueAt(i, "ClBalance").toString(),
                               m.accounts.valueAt(i, "ClStatus").toString()}
                       .join('|');
        return out;
    }
    qint64 cancelled = 0, nextYear = 0, zero = 0;
};

} // namespace

TEST_F(MultiLedger, RewriteStoresEachAccountsRunningBalanceFromItsFirstPosting)
{
    // The 5 are ob, r1, p1, s1 and s2. The second call returns 5 again although no value differs,
    // so the result counts the postings covered, not the values changed.
    EXPECT_EQ(RewriteStoredBalances(db(), 1), 5);
    EXPECT_EQ(stored(kCash), (QStringList{"ob|50000|Debit", "r1|62345|Debit", "x||", "z||", "p1|7655|Credit", "y||"}));
    EXPECT_EQ(stored(kSales), (QStringList{"s1|12345|Credit", "s2|57655|Debit"}));
    // Running it again changes nothing.
    EXPECT_EQ(RewriteStoredBalances(db(), 1), 5);
    EXPECT_EQ(stored(kSales), (QStringList{"s1|12345|Credit", "s2|57655|Debit"}));
}

TEST_F(MultiLedger, SelectionGivesOpeningAndClosingBalancesPerAccount)
{
    RewriteStoredBalances(db(), 1);
    MultiLedgerRequest r;
    r.fyid = 1;
    // The range takes in cash and the walk-in customer but stops short of sales. The period starts
    // on r1's own date and ends the day before p1, so cash opens with ob alone and closes after
    // r1.
    r.selection = LedgerSelection::Range;
    r.codeFrom = kCash;
    r.codeTo = 12001001;
    r.period = true;
    r.from = QDate(2026, 7, 5);
    r.to = QDate(2026, 7, 31);
    const MultiLedgers m = LoadMultiLedgers(db(), r);
    // The walk-in customer has no postings: 0 Debit both ways.
    EXPECT_EQ(accounts(m), (QStringList{"10001001|50000|Debit|62345|Debit", "12001001|0|Debit|0|Debit"}));
    ASSERT_EQ(m.postings.recordCount(), 1);
    EXPECT_EQ(m.postings.text("Desc"), "r1");

    // A period without postings closes at the opening balance.
    r.selection = LedgerSelection::MainType;
    // The same request is reused with its old code range still set. Sales accounts lie outside
    // that range and are still returned, so only the chosen kind of selection decides.
    r.typeId = 400;
    r.from = QDate(2026, 9, 1);
    r.to = QDate(2026, 9, 30);
    EXPECT_EQ(accounts(LoadMultiLedgers(db(), r)),
              (QStringList{"40001001|57655|Debit|57655|Debit", "40001002|0|Debit|0|Debit"}));
    // The whole year: every account in code order.
    r.selection = LedgerSelection::All;
    r.period = false;
    const MultiLedgers all = LoadMultiLedgers(db(), r);
    EXPECT_EQ(all.accounts.recordCount(), 7);
    // Without a period the opening document is a posting of the year like the others: cash starts
    // at 0, not at 50000, and ob is one of the 5 postings.
    EXPECT_EQ(accounts(all).first(), "10001001|0|Debit|7655|Credit");
    EXPECT_EQ(all.postings.recordCount(), 5);
}

TEST_F(MultiLedger, DialogRewritesOnOpeningThenChecksAndPrints)
{
    session().UName = "Asad";
    // Wrong balances are planted first, so the right ones found after the tick can only come from
    // the dialog's own rewrite.
    db().exec("UPDATE SubTransactions SET Balance = 1, Status = 'Debit'");
    PrintLedgers dialog(session());
    EXPECT_FALSE(dialog.WaitLbl->isHidden());
    EXPECT_TRUE(dialog.LFrame->isHidden());
    // Runs the delayed step at once instead of waiting for the timer. Until then the choices stay
    // hidden behind the waiting text.
    dialog.Timer1->fire();
    EXPECT_TRUE(dialog.WaitLbl->isHidden());
    EXPECT_FALSE(dialog.LFrame->isHidden());
    EXPECT_EQ(stored(kSales), (QStringList{"s1|12345|Credit", "s2|57655|Debit"}));

    struct Case {
        int option;
        bool subType;
        const char *text;
        const char *title;
    } cases[] = {
        {1, false, "Select correct main account type to print ledgers.", "Select Account Type"},
        {1, true, "Select correct sub account type to print ledgers.", "Select Account Type"},
        {2, false, "Select account code to start from.", "Select Account Code"},
    };
    // The cases share one dialog and nothing is filled in between them, so each choice meets its
    // own empty field.
    for (const Case &c : cases) {
        dialog.LedgerOpt[c.option]->click();
        // A click toggles the box, so it is clicked only when its state differs from the one the
        // case needs.
        if (dialog.SubTypeOpt->isChecked() != c.subType)
            dialog.SubTypeOpt->click();
        dialog.PrintBttn->click();
        EXPECT_EQ(boxes.lastText(), c.text);
        EXPECT_EQ(boxes.lastTitle(), c.title);
    }
    // With a start code given, the check moves on to the end code. None of the four refusals may
    // have produced a print-out.
    dialog.CodeFrom->setText("10001001");
    dialog.PrintBttn->click();
    EXPECT_EQ(boxes.lastText(), "Select account code to end at.");
    EXPECT_TRUE(layouts.empty());

    dialog.CodeTo->setText("40001001");
    dialog.NewPageOpt->setChecked(true);
    dialog.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 1u);
    const report::Layout &l = layouts[0];
    EXPECT_EQ(l.caption, "Account Ledgers");
    // Five accounts in the range, each ending its page.
    ASSERT_EQ(l.pages.size(), 5u);
    EXPECT_EQ(itemNamed(l.pages[0], "Text9").text, "10001001");
    EXPECT_EQ(itemNamed(l.pages[0], "DateLbl").text, "Ledger For The Period Ended On  December 15, 2026");
    EXPECT_FALSE(l.pages[0].texts().contains("Balance Brought Forward ..."));
    EXPECT_EQ(itemNamed(l.pages[0], "Text11").text, "76.55");
    EXPECT_EQ(itemNamed(l.pages[0], "Text12").text, "Credit");
    // Total debits of cash: 500.00 opening plus 123.45 from r1. Less the 700.00 paid out, that
    // leaves the 76.55 Credit above.
    EXPECT_EQ(itemNamed(l.pages[0], "Function1").text, "623.45");
    EXPECT_EQ(itemNamed(l.pages[4], "Text9").text, "40001001");
    EXPECT_EQ(itemNamed(l.pages[4], "PrintByLbl").text, "Printed By: Asad");

    // The dialog stays for another print with a period, ledgers following one another.
    dialog.LedgerOpt[0]->click();
    dialog.NewPageOpt->setChecked(false);
    dialog.PeriodOpt->click();
    dialog.LedgerDt[0]->setDate(QDate(2026, 7, 1));
    dialog.LedgerDt[1]->setDate(QDate(2027, 6, 30));
    dialog.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_TRUE(layouts[1].texts().contains("Balance Brought Forward ..."));
    // Seven accounts on fewer than seven pages shows that ledgers now share a page.
    EXPECT_LT(layouts[1].pages.size(), 7u);
}

// The range row: the name box has the row's width, and the pick list that opens under the code
// box as the user types is not cut by the window's right edge.
TEST_F(MultiLedger, RangeRowGivesTheNameTheRoomAndThePickListFitsTheWindow)
{
    PrintLedgers dialog(session());
    dialog.show();
    dialog.activateWindow();
    // Key clicks and focus need an active window, and the timer step must have revealed the row
    // before its code box can be used.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.Timer1->fire();
    dialog.LedgerOpt[2]->click();
    dialog.CodeFrom->setFocus();
    QTest::keyClicks(dialog.CodeFrom, "1");
    QWidget *list = dialog.Picker->AccCodeList();
    ASSERT_TRUE(list->isVisible());
    // A widget's geometry is in its parent's coordinates, so this holds with the list as a child
    // of the dialog.
    EXPECT_LE(list->geometry().right(), dialog.rect().right());
    EXPECT_GT(dialog.AccFrom->width(), 2 * dialog.CodeFrom->width());
}

// The title heads the window and the choices follow right under it: the height the pick list
// needs stands above the Print button, not as a blank band above the title.
TEST_F(MultiLedger, TheTitleHeadsTheWindowWithTheChoicesUnderIt)
{
    PrintLedgers dialog(session());
    dialog.show();
    dialog.Timer1->fire();
    // Lets the layout settle, since the positions read below are final only after that.
    QCoreApplication::processEvents();
    QLabel *banner = nullptr;
    for (QLabel *label : dialog.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (label->text() == QLatin1String("Print Accounts Ledgers"))
            banner = label;
    ASSERT_NE(banner, nullptr);
    const int margin = dialog.layout()->contentsMargins().top();
    // QLayout::spacing can return -1 when there is no single value, which would otherwise tighten
    // the limit below.
    const int spacing = std::max(0, dialog.layout()->spacing());
    EXPECT_LE(banner->y(), margin + 2);
    // QRect::bottom is the last row inside the rectangle, hence the + 1; the final 2 is a
    // tolerance in pixels.
    EXPECT_LE(dialog.LFrame->y(), banner->geometry().bottom() + 1 + spacing + 2);
}

TEST_F(MultiLedger, FailedRewriteChangesNoStoredBalanceAndRefusesToPrint)
{
    db().exec("UPDATE SubTransactions SET Balance = 5, Status = 'Debit'");
    // Picks a posting that the rewrite is sure to update, as a trigger on x, y or z would never
    // fire. A NULL debit drops out too, because NULL <> 0 is not true.
    const qint64 last = db().scalar("SELECT MAX(s.Serial) FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                    "WHERE t.Cancel = 0 AND t.FYID = 1 AND s.Debit <> 0").toLongLong();
    // Created after the 5s are planted, or that update would fail itself. In SQLite, ABORT undoes
    // only the statement that failed, so balances written by earlier statements go back only if
    // the rewrite rolls back as a whole.
    db().exec(QStringLiteral("CREATE TRIGGER FailRewrite BEFORE UPDATE OF Balance ON SubTransactions "
                             "WHEN NEW.Serial = %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                  .arg(last));
    EXPECT_THROW(RewriteStoredBalances(db(), 1), db::DbError);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SubTransactions WHERE Balance <> 5").toInt(), 0);

    PrintLedgers dialog(session());
    dialog.Timer1->fire();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.lastText().contains("disk full"));
    EXPECT_TRUE(dialog.LFrame->isHidden());
    dialog.PrintBttn->click();
    EXPECT_TRUE(layouts.empty());
}

TEST_F(MultiLedger, PrintBeforeTheRewriteTickRewritesFirst)
{
    db().exec("UPDATE SubTransactions SET Balance = 5, Status = 'Debit'");
    PrintLedgers dialog(session());
    // Nothing is chosen beforehand, so the dialog's default selection must pass the checks. Sales
    // print as 576.55, not as the planted 5.
    dialog.PrintBttn->click(); // the 200 ms tick has not come yet
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(stored(kSales), (QStringList{"s1|12345|Credit", "s2|57655|Debit"}));
    EXPECT_TRUE(layouts[0].texts().contains("576.55"));
}

TEST_F(MultiLedger, FailedReadOfTheLedgersIsToldAndPrintsNothing)
{
    PrintLedgers dialog(session());
    dialog.Timer1->fire();
    // Broken only after the tick, so the rewrite has succeeded and it is the reading of the
    // ledgers that fails.
    db().exec("ALTER TABLE TranType RENAME TO TranTypeGone");
    boxes.clear();
    // An exception must not leave a slot and travel through Qt's event handling, so the dialog has
    // to turn it into a message box.
    EXPECT_NO_THROW(dialog.PrintBttn->click());
    EXPECT_TRUE(boxes.lastText().contains("no such table")) << boxes.lastText().toStdString();
    EXPECT_EQ(boxes.lastTitle(), dialog.windowTitle());
    EXPECT_TRUE(layouts.empty());
    db().exec("ALTER TABLE TranTypeGone RENAME TO TranType");
    // The same dialog prints once the table is back, so a failed read leaves nothing behind that
    // blocks the next try.
    dialog.PrintBttn->click();
    EXPECT_EQ(layouts.size(), 1u);
}
