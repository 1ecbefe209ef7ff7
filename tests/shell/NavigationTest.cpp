/*
 * Checks the start screen: its nine daily figures, the user's notes, and the troubleshooting
 * questions with their help window. writeExampleDay stores one day of documents, and the recorder
 * made in SetUp presents that day as today, so a Navigation built afterwards starts on it. Figures
 * are computed when TodayTimer fires, when the day changes, or by RefreshDailySummary; the tests
 * fire the timer by hand instead of waiting. The later tests run the same screen inside the main
 * window, where requests for new figures, closing and the menu rights act on it.
 */
#include "ShellFixtures.h"

#include "common/session/Codes.h"
#include "shell/DailySummary.h"
#include "shell/HelpForm.h"
#include "shell/Navigation.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

using namespace kevra;
using namespace kevra::test;

namespace {

const QDate kDay(2026, 9, 15);
// The codes nest by prefix: account 11001001 belongs to sub type 11001 of type 110, and 60001901
// to sub type 60001 of type 600.
constexpr qint64 kBank = 11001001;
constexpr qint64 kExpense = 60001901;

// The day of the example: an invoice of 3,000, a credit note of 500 and a bank payment
// of 1,200.60 from an opening bank balance of 5,000, plus a cancelled payment, a cancelled
// invoice and another year's documents on the same day.
void writeExampleDay(db::Connection &conn)
{
    conn.exec(QStringLiteral("UPDATE businessinfo SET ccode = '$'"));
    conn.exec(QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110)"));
    conn.exec(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                             "(11001001, 'City Bank', 110, 11001), (60001901, 'Repairs', 600, 60001)"));
    // Year 2 ends on June 30, 2026, before kDay. Its documents below are dated kDay all the same,
    // so a filter by date would let them in; it takes one by FYID to leave them out.
    conn.insert(QStringLiteral("FinancialYear"), {"FYID", "FinancialYearStart", "FinancialYearEnd", "Abbreviation"},
                {2, QStringLiteral("2025-07-01"), QStringLiteral("2026-06-30"), QStringLiteral("2025-26")});
    // Year 1 already has its opening entry. The bank's 5,000.00 is added to it in cents, with an
    // equal credit so that the two new lines balance.
    const qint64 opening = conn.scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 11 AND FYID = 1")).toLongLong();
    conn.insert(QStringLiteral("SubTransactions"), {"TranNo", "AccCode", "Debit"}, {opening, kBank, 500000});
    conn.insert(QStringLiteral("SubTransactions"), {"TranNo", "AccCode", "Credit"}, {opening, AccAccumulatedProfitLoss, 500000});

    // Amounts are in cents, a debit positive and a credit negative, so the lines of each document
    // add up to zero.
    postDocument(conn, TranTypeSaleInvoice, kDay, 300000, {{AccWalkInCustomer, 300000}, {AccSales, -300000}});
    postDocument(conn, TranTypeSaleReturn, kDay, 50000, {{AccSaleReturns, 50000}, {AccWalkInCustomer, -50000}});
    postDocument(conn, TranTypeBankPayment, kDay, 120060, {{kExpense, 120060}, {kBank, -120060}});
    postDocument(conn, TranTypeBankPayment, kDay, 99900, {{kExpense, 99900}, {kBank, -99900}}, 1, true);
    postDocument(conn, TranTypeSaleInvoice, kDay, 70000, {{AccWalkInCustomer, 70000}, {AccSales, -70000}}, 1, true);
    postDocument(conn, TranTypeSaleInvoice, kDay, 80000, {{AccWalkInCustomer, 80000}, {AccSales, -80000}}, 2);
    // If this receipt were counted, the bank would close at 4,399.40 instead of 3,799.40.
    postDocument(conn, TranTypeBankReceipt, kDay, 60000, {{kBank, 60000}, {AccWalkInCustomer, -60000}}, 2);
}

class NavigationTest : public SessionTest {
protected:
    // The base class provides the database and the session, so it goes first. The recorder must
    // exist before a Navigation is built, since the screen takes its first day from it.
    void SetUp() override
    {
        SessionTest::SetUp();
        platform = std::make_unique<PlatformRecorder>(kDay);
        writeExampleDay(db());
        session().fillLoginRecord(1, 1);
    }
    void TearDown() override
    {
        platform.reset();
        SessionTest::TearDown();
    }
    void relogin(int userId)
    {
        loginAs(userId);
        session().fillLoginRecord(userId, 1);
    }
    // Puts the labels in one fixed order: sales, then four cash and bank figures (opening, in,
    // out, closing), then the same four for customers.
    QStringList figures(const Navigation &nav) const
    {
        QStringList all{nav.SLbl->text()};
        for (QLabel *l : nav.CLbl)
            all << l->text();
        for (QLabel *l : nav.DLbl)
            all << l->text();
        return all;
    }
    std::unique_ptr<PlatformRecorder> platform;
};

// Sales are 3,000 - 500 = 2,500. The bank pays 1,200.60 out of 5,000 and keeps 3,799.40, shown
// rounded as 1,201 and 3,799. Customers open at nothing, gain 3,000, lose 500 and close at 2,500.
const QStringList kExampleFigures{"$ 2,500", "$ 5,000", "NIL", "$ 1,201", "$ 3,799",
                                  "NIL",     "$ 3,000", "$ 500", "$ 2,500"};

// Until the timer fires, the labels read NIL because nothing has been computed yet. fire() does
// the work at once and leaves the timer off, so the figures are not computed again every two
// seconds.
TEST_F(NavigationTest, FiguresAppearWhenTheTimerFiresAndLeaveOutCancelledAndOtherYears)
{
    Navigation nav(session());
    EXPECT_EQ(nav.windowTitle(), QStringLiteral("Welcome Administrator"));
    EXPECT_EQ(nav.CoTxt->text(), QStringLiteral("My Company"));
    EXPECT_EQ(nav.DtLbl->text(), QStringLiteral("September 15, 2026"));
    EXPECT_EQ(nav.SummaryDate, kDay);
    EXPECT_EQ(figures(nav), QStringList(9, QStringLiteral("NIL")));
    EXPECT_TRUE(nav.TodayTimer.isEnabled());
    EXPECT_EQ(nav.TodayTimer.interval(), 2000);

    nav.TodayTimer.fire();
    EXPECT_EQ(figures(nav), kExampleFigures);
    EXPECT_FALSE(nav.TodayTimer.isEnabled());
}

// One step back leads to September 14, where the opening bank balance is all there is. Two steps
// forward lead to the 16th, which opens with the example day's closing figures. The extra
// parentheses keep the commas inside the braces from splitting the macro's arguments.
TEST_F(NavigationTest, DaysAroundTheExampleDay)
{
    Navigation nav(session());
    QTest::mouseClick(nav.PrevBttn, Qt::LeftButton); // recomputes at once
    EXPECT_EQ(nav.SummaryDate, kDay.addDays(-1));
    EXPECT_EQ(figures(nav), (QStringList{"NIL", "$ 5,000", "NIL", "NIL", "$ 5,000", "NIL", "NIL", "NIL", "NIL"}));
    QTest::mouseClick(nav.NextBttn, Qt::LeftButton);
    QTest::mouseClick(nav.NextBttn, Qt::LeftButton);
    EXPECT_EQ(nav.PositionDt->date(), kDay.addDays(1));
    EXPECT_EQ(figures(nav), (QStringList{"NIL", "$ 3,799", "NIL", "NIL", "$ 3,799", "$ 2,500", "NIL", "NIL", "$ 2,500"}));
    // The day before the year: the opening balances are that day's movements.
    nav.PositionDt->setDate(QDate(2026, 6, 30));
    EXPECT_EQ(figures(nav), (QStringList{"NIL", "NIL", "$ 5,000", "NIL", "$ 5,000", "NIL", "NIL", "NIL", "NIL"}));
}

// Passing true to setRight refuses the right. The cash and bank right governs the four middle
// figures, the sale right the first one and the customer right the last four. The second check
// refreshes the same Navigation, so rights have to be read again at each refresh.
TEST_F(NavigationTest, RefusedRightsShowNotAvailableForTheirGroupOnly)
{
    relogin(2);
    setRight(RightCashBankBalances, 2, true);
    Navigation nav(session());
    nav.TodayTimer.fire();
    EXPECT_EQ(figures(nav), (QStringList{"$ 2,500", "N.A.", "N.A.", "N.A.", "N.A.", "NIL", "$ 3,000", "$ 500", "$ 2,500"}));

    setRight(RightCashBankBalances, 2, false);
    setRight(RightSaleSummary, 2, true);
    setRight(RightCustomerBalances, 2, true);
    nav.RefreshDailySummary();
    EXPECT_EQ(figures(nav), (QStringList{"N.A.", "$ 5,000", "NIL", "$ 1,201", "$ 3,799", "N.A.", "N.A.", "N.A.", "N.A."}));

    // The administrator has no column to refuse him.
    db().exec(QStringLiteral("UPDATE userrights SET Operator1 = 1, Operator2 = 1"));
    // The operator columns begin with Operator1 for user 2, so the refusals just written have no
    // column that applies to user 1.
    relogin(1);
    Navigation admin(session());
    admin.TodayTimer.fire();
    EXPECT_EQ(figures(admin), kExampleFigures);
}

// Cents are rounded to whole units, halves away from zero: 50 gives 1 and -150 gives (2). NIL
// stands for no value or exactly zero. An amount of 49 cents rounds to nothing but is still shown
// as 0, and -49 keeps its brackets.
TEST_F(NavigationTest, FigureFormat)
{
    const struct {
        std::optional<qint64> cents;
        const char *shown;
    } cases[] = {
        {std::nullopt, "NIL"}, {0, "NIL"},           {49, "$ 0"},          {-49, "$ (0)"},
        {50, "$ 1"},           {-150, "$ (2)"},      {-50000, "$ (500)"},  {123456789, "$ 1,234,568"},
    };
    for (const auto &c : cases) {
        const std::optional<Money> value = c.cents ? std::optional<Money>(Money::fromCents(*c.cents)) : std::nullopt;
        EXPECT_EQ(summaryFigure(value, QStringLiteral("$")), QString::fromLatin1(c.shown));
    }
}

TEST_F(NavigationTest, CreditNotesAloneGiveNegativeSales)
{
    postDocument(db(), TranTypeSaleReturn, kDay.addDays(3), 12345, {{AccSaleReturns, 12345}, {AccWalkInCustomer, -12345}});
    EXPECT_EQ(summaryFigure(daySales(db(), 1, kDay.addDays(3)), QStringLiteral("$")), QStringLiteral("$ (123)"));
}

// Save stores the text, Cancel goes back to the last saved text, and destroying the screen stores
// nothing. Each Navigation is gone before the next is built, so the notes must come from the
// database, from the row of the user logged in.
TEST_F(NavigationTest, NotesAreKeptPerUser)
{
    {
        Navigation nav(session());
        EXPECT_TRUE(nav.NotesTxt->toPlainText().isEmpty());
        QTest::keyClicks(nav.NotesTxt, QStringLiteral("Call the bank"));
        QTest::mouseClick(nav.SaveBttn, Qt::LeftButton);
        QTest::keyClicks(nav.NotesTxt, QStringLiteral(" today"));
        QTest::mouseClick(nav.CancelBttn, Qt::LeftButton);
        EXPECT_EQ(nav.NotesTxt->toPlainText(), QStringLiteral("Call the bank"));
        QTest::keyClicks(nav.NotesTxt, QStringLiteral(" unsaved")); // closing drops it
    }
    relogin(3);
    {
        Navigation nav(session());
        EXPECT_EQ(nav.windowTitle(), QStringLiteral("Welcome Operator 3"));
        EXPECT_TRUE(nav.NotesTxt->toPlainText().isEmpty());
        QTest::keyClicks(nav.NotesTxt, QStringLiteral("Mine"));
        nav.SaveBttn_Click();
    }
    relogin(1);
    Navigation nav(session());
    EXPECT_EQ(nav.NotesTxt->toPlainText(), QStringLiteral("Call the bank"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Notes FROM users WHERE UserID = 3")).toString(), QStringLiteral("Mine"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(NavigationTest, HelpWindowShowsTheChosenTopic)
{
    const QString third = db().scalar(QStringLiteral("SELECT Heading FROM helpindex WHERE ID = 3")).toString();
    // An empty heading here would let the comparison below succeed with an empty label.
    ASSERT_FALSE(third.isEmpty());
    session().HelpID = 3;
    {
        HelpForm help(session());
        EXPECT_EQ(help.windowTitle(), QStringLiteral("Troubleshooting"));
        EXPECT_EQ(help.Heading->text(), third);
        EXPECT_FALSE(help.RichTextBox1->toPlainText().isEmpty());
        EXPECT_TRUE(help.RichTextBox1->isReadOnly());
    }
    session().HelpID = 99;
    HelpForm none(session());
    EXPECT_TRUE(none.Heading->text().isEmpty());
    EXPECT_TRUE(none.RichTextBox1->toPlainText().isEmpty());
}

TEST_F(NavigationTest, EachTroubleshootingQuestionOpensItsTopic)
{
    Navigation nav(session());
    ASSERT_EQ(nav.Trouble.size(), 6);
    for (int index : {0, 5}) {
        QString shown;
        // Trouble_Click shows the help window modally and returns once it is closed. The zero
        // timer is therefore set first: it runs in the window's own event loop, notes the heading
        // and closes the window. Without it the click would not return.
        QTimer::singleShot(0, [&shown] {
            auto *help = qobject_cast<HelpForm *>(QApplication::activeModalWidget());
            if (help) {
                shown = help->Heading->text();
                help->close();
            }
        });
        nav.Trouble_Click(index);
        EXPECT_EQ(session().HelpID, index + 1);
        EXPECT_EQ(shown, db().scalar(QStringLiteral("SELECT Heading FROM helpindex WHERE ID = ?"), {index + 1}).toString());
    }
}

class StartScreenInMainWindow : public ParentTest {};

// Firing the timer first uses up the request left by the login. Two further requests must then
// cost one computation: the count of prepared statements rises on the first fire and stays put on
// the second. Once the screen is closed and deleted, a new request has to create it again.
TEST_F(StartScreenInMainWindow, RequestsMergeAndAClosedStartScreenReopens)
{
    Navigation *nav = parent->navigation();
    ASSERT_NE(nav, nullptr);
    nav->TodayTimer.fire();
    db::Connection &conn = parent->session.Kevraconn;

    parent->session.RequestDailySummary();
    parent->session.RequestDailySummary();
    EXPECT_TRUE(nav->TodayTimer.isEnabled());
    const qint64 before = conn.preparedCount();
    nav->TodayTimer.fire();
    const qint64 one = conn.preparedCount() - before;
    EXPECT_GT(one, 0);
    nav->TodayTimer.fire(); // nothing pending any more
    EXPECT_EQ(conn.preparedCount() - before, one);

    parent->mdiArea()->subWindowList().first()->close();
    processDeferredDeletes();
    ASSERT_EQ(parent->navigation(), nullptr);
    parent->session.RequestDailySummary();
    ASSERT_NE(parent->navigation(), nullptr);
    EXPECT_TRUE(parent->navigation()->TodayTimer.isEnabled());
}

// A voucher screen that asks for fresh figures when it closes, as the entry screens do.
class RequestingScreen : public QWidget {
public:
    RequestingScreen(Session &session, QWidget *parent) : QWidget(parent), m_session(session) {}
    void closeEvent(QCloseEvent *e) override
    {
        m_session.RequestDailySummary();
        QWidget::closeEvent(e);
    }
    Session &m_session;
};

// By the time the voucher screen asks for fresh figures, the start screen is already closed. At
// other times such a request reopens it; while the main window is closing it must not, or a child
// window would be left over.
TEST_F(StartScreenInMainWindow, RequestWhileClosingDoesNotReopenTheStartScreen)
{
    parent->screens.add<RequestingScreen>(QStringLiteral("BankPayments"));
    parent->refreshMenuAvailability();
    parent->MenuItem_Click(MenuGroup::SalMod, 100);
    // The start screen closes first, the voucher screen after it.
    ASSERT_EQ(parent->mdiArea()->subWindowList().size(), 2);
    boxes.answer(ui::MsgResult::No);
    EXPECT_TRUE(closeMainWindow());
    EXPECT_TRUE(parent->mdiArea()->subWindowList().isEmpty());
}

TEST_F(StartScreenInMainWindow, LinksOpenTheirScreensUnderTheMenuRights)
{
    Navigation *nav = parent->navigation();
    QLabel *invoices = nav->linkLabel(QStringLiteral("RecordNew"), 10);
    ASSERT_NE(invoices, nullptr);
    // Without a screen behind it the link waits disabled.
    parent->screens.remove(QStringLiteral("SaleInvoicesSimple"));
    parent->refreshMenuAvailability();
    EXPECT_FALSE(invoices->isEnabled());
    registerStandIn(QStringLiteral("SaleInvoicesSimple"));
    EXPECT_TRUE(invoices->isEnabled());

    // Sets a flag as an earlier open might leave it. The link has to clear it before the screen
    // loads, since a loading screen takes it as a sign to show a stored document.
    parent->session.LOpen = true;
    nav->Link_Click(QStringLiteral("RecordNew"), 10);
    EXPECT_EQ(StandInScreen::created, 1);
    EXPECT_FALSE(StandInScreen::loadSawLOpen);
    parent->navigation()->Link_Click(QStringLiteral("RecordNew"), 10);
    EXPECT_EQ(StandInScreen::created, 1); // brought to the front

    // From here on the start screen is fetched from parent again, and nav is no longer used.
    logInAs(2);
    registerStandIn(QStringLiteral("SaleInvoicesSimple"));
    setRight(RightInvoicesNew, 2, true);
    StandInScreen::reset();
    parent->navigation()->Link_Click(QStringLiteral("RecordNew"), 10);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("You do not have access to Sale Invoices (New)"));
    EXPECT_EQ(StandInScreen::created, 0);
}

} // namespace
