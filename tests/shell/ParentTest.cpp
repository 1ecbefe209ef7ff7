/*
 * Tests the main window as a whole: login, menus, opening and reusing child windows, rights, and
 * closing with its back-up question. A test typically passes MenuItem_Click a group and an index,
 * as choosing the item would, and then looks at childScreen, the recorded message boxes and the
 * started programs. StandInScreen takes the place of a real screen and counts in static members
 * how often it was created, which tells a reused window from a new one. Closed child windows are
 * deleted later by the event loop, hence processDeferredDeletes before a check that one is gone.
 */
#include "ShellFixtures.h"

#include "common/session/Codes.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/DailyJournal.h"
#include "ledgers/DrillDownGrid.h"
#include "shell/About.h"
#include "shell/Navigation.h"

#include <QApplication>
#include <QTimer>

#include <QAction>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

using namespace kevra;
using namespace kevra::test;

namespace {

TEST_F(ParentTest, CaptionAndStatusTextAfterLogin)
{
    EXPECT_EQ(parent->windowTitle(), QStringLiteral("Kevrabooks - My Company"));
    EXPECT_EQ(parent->statusPanel(2)->text(),
              QStringLiteral("Financial Year Starting From  Jul 1, 2026  To  Jun 30, 2027"));
    EXPECT_EQ(parent->session.UName, QStringLiteral("Administrator"));
    EXPECT_FALSE(parent->session.ExitOpt);
    EXPECT_TRUE(parent->session.AccTimer.isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

// The limit lies between 999 and 1000 pixels, so 1000 is wide enough. The width comes through
// screenWidthPixels, which has to be replaced before logIn, because the check is made there. Each
// case builds its own main window, so the box counted belongs to that login.
TEST_F(ParentTest, ScreenNarrowerThanMinimumIsWarnedOnce)
{
    const struct {
        int pixels;
        bool warned;
    } cases[] = {{800, true}, {999, true}, {1000, false}, {1024, false}};
    for (const auto &c : cases) {
        boxes.clear();
        Parent p;
        p.screenWidthPixels = [&c] { return c.pixels; };
        ASSERT_TRUE(p.logIn(fresh->path(), testPassword(), 1, 1));
        EXPECT_EQ(boxes.count(), c.warned ? 1 : 0) << c.pixels;
        if (c.warned) {
            EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Screen Display Resolution"));
            EXPECT_EQ(boxes.lastText(),
                      QStringLiteral("It has been detected that your screen resolution has been set lesser than the "
                                     "minimum requirement for Kevrabooks. The minimum screen display settings "
                                     "requirement for this software is 1024 X 768 . Kindly reset your display settings "
                                     "for proper visibility."));
        }
        p.session.ExitOpt = true;
    }
}

// The start screen opens during login, before the main window is shown: it must open at its
// own size, not squeezed into the few pixels the unshown window's client area has.
TEST_F(ParentTest, StartScreenOpensWholeThoughItOpensBeforeTheMainWindowIsShown)
{
    Parent p;
    ASSERT_TRUE(p.logIn(fresh->path(), testPassword(), 1, 1));
    p.resize(1366, 768);
    p.show();
    QCoreApplication::processEvents();
    QMdiSubWindow *start = nullptr;
    // The start screen is recognised by the Navigation inside its subwindow, not by its position
    // in the list.
    for (QMdiSubWindow *sub : p.findChildren<QMdiSubWindow *>())
        if (qobject_cast<Navigation *>(sub->widget()))
            start = sub;
    ASSERT_NE(start, nullptr);
    // The minimum size hint is the least the contents need; a window squeezed into the unshown
    // client area would fall below it.
    EXPECT_GE(start->width(), start->widget()->minimumSizeHint().width());
    EXPECT_GE(start->height(), start->widget()->minimumSizeHint().height());
    p.session.ExitOpt = true;
}

// Walks the menu table and asks the main window for the action of each entry, skipping separators,
// which have no action to compare. The fixed count catches an entry dropped from the table, which
// the walk alone would not notice.
TEST_F(ParentTest, MenuBarHoldsEveryItemWithItsCaption)
{
    QStringList bar;
    for (QAction *a : parent->menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&Administration", "&Maintain", "&Vouchers", "&Reports", "A&bout"}));
    int items = 0;
    for (const MenuItemSpec &item : menuTable()) {
        if (item.action == MenuAction::Separator)
            continue;
        QAction *a = parent->menuAction(item.group, item.index);
        ASSERT_NE(a, nullptr) << item.caption.toStdString();
        EXPECT_EQ(a->text(), item.caption);
        ++items;
    }
    EXPECT_EQ(items, 46);
    // Qt reads a single & in a caption as the shortcut mark, so a caption that shows the sign
    // itself needs two.
    EXPECT_EQ(parent->menuAction(MenuGroup::Reports, 210)->text(), QStringLiteral("Cash && Bank Balances"));
    EXPECT_EQ(parent->menuAction(MenuGroup::SalReports, 100)->text(), QStringLiteral("Accounts Recei&vable Aging"));
    EXPECT_EQ(parent->menuAction(MenuGroup::Hlp, 10)->text(), QStringLiteral("&About Kevrabooks"));
}

TEST_F(ParentTest, TheAboutBoxIsAsTallAsItsTextsWithNoBlankStripUnderThem)
{
    About about(parent->session);
    about.show();
    QCoreApplication::processEvents();
    ASSERT_NE(about.weblink, nullptr);
    ASSERT_NE(about.layout(), nullptr);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a height of 300
    // and a bottom of 279, 20 pixels remain below the link; the check allows the layout's margin
    // plus 2.
    const int below = about.height() - (about.weblink->geometry().bottom() + 1);
    EXPECT_LE(below, about.layout()->contentsMargins().bottom() + 2);
    EXPECT_GE(about.MakerLbl->width(), 396);
    EXPECT_LE(about.width(), 1366);
}

TEST_F(ParentTest, SaleReportSubmenuListsEachItemOnce)
{
    QMenu *sub = parent->menuAction(MenuGroup::Reports, 100)->menu();
    ASSERT_NE(sub, nullptr);
    QStringList items;
    for (QAction *a : sub->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{"Sale Summary", "Party Sale Summary", "Recovery / Receipts Report",
                                  "Sale Activity Report - Invoice Wise", "Sale Activity Report - Party Wise",
                                  "Accounts Recei&vable Aging"}));
    // The lookup by group and index must give the very action the submenu shows. With a second
    // action of the same text, enabling or disabling one would not change the other.
    EXPECT_EQ(parent->menuAction(MenuGroup::SalReports, 10), sub->actions().first());
}

TEST_F(ParentTest, ItemsWaitDisabledUntilTheirScreenIsRegistered)
{
    // A screen name no build registers stands for any screen still to come.
    QAction *cash = parent->menuAction(MenuGroup::SalMod, 70);
    parent->screens.remove(QStringLiteral("CashPayments"));
    parent->refreshMenuAvailability();
    EXPECT_FALSE(cash->isEnabled());
    // These three lead to the welcome screen, the back-up program and the About box, and must stay
    // enabled when an entry screen is not registered.
    EXPECT_TRUE(parent->menuAction(MenuGroup::Gen, 10)->isEnabled());
    EXPECT_TRUE(parent->menuAction(MenuGroup::Gen, 120)->isEnabled());
    EXPECT_TRUE(parent->menuAction(MenuGroup::Hlp, 10)->isEnabled());
    registerStandIn(QStringLiteral("CashPayments"));
    EXPECT_TRUE(cash->isEnabled());
    // Triggering the action itself, not MenuItem_Click, also proves that the action is connected
    // to the code that opens the screen.
    cash->trigger();
    EXPECT_EQ(StandInScreen::created, 1);
    EXPECT_NE(parent->childScreen(QStringLiteral("CashPayments")), nullptr);
}

// The second click finds the open window and activates it, so one screen is created in all. The
// right is then refused, and the third click must report that although the window is open: an open
// window does not spare the user the check.
TEST_F(ParentTest, OpenChildIsActivatedNotReloadedAndTheRightIsCheckedEveryClick)
{
    logInAs(2);
    registerStandIn(QStringLiteral("BankPayments"));
    parent->MenuItem_Click(MenuGroup::SalMod, 100);
    parent->MenuItem_Click(MenuGroup::SalMod, 100);
    EXPECT_EQ(StandInScreen::created, 1);
    EXPECT_EQ(parent->mdiArea()->activeSubWindow()->widget(), parent->childScreen(QStringLiteral("BankPayments")));
    EXPECT_EQ(boxes.count(), 0);

    setRight(RightBankPaymentsNew, 2, true);
    parent->MenuItem_Click(MenuGroup::SalMod, 100);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("You do not have access to Bank Payments (New)"));
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Not Allowed"));
    EXPECT_EQ(StandInScreen::created, 1);
}

// Ctrl+F4 closes the child window in front, and only it. The key goes where a user's goes: to
// the widget with the focus, in an active main window (a shortcut of a window that is not active
// never fires).
TEST_F(ParentTest, CtrlF4ClosesTheChildWindowInFront)
{
    registerStandIn(QStringLiteral("BankPayments"));
    registerStandIn(QStringLiteral("CashPayments"));
    parent->show();
    QApplication::setActiveWindow(parent.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(parent.get()));
    // Opened in this order, CashPayments ends up in front and BankPayments behind it.
    parent->MenuItem_Click(MenuGroup::SalMod, 100);
    parent->MenuItem_Click(MenuGroup::SalMod, 70);
    QCoreApplication::processEvents();
    QMdiSubWindow *front = parent->mdiArea()->activeSubWindow();
    ASSERT_NE(front, nullptr);
    ASSERT_EQ(front->widget(), parent->childScreen(QStringLiteral("CashPayments")));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // If the focus were outside the front window, the key press below would not take the way a
    // user's does.
    EXPECT_TRUE(focus == front || front->isAncestorOf(focus)) << focus->metaObject()->className();

    QTest::keyClick(focus, Qt::Key_F4, Qt::ControlModifier);
    processDeferredDeletes();
    EXPECT_EQ(parent->childScreen(QStringLiteral("CashPayments")), nullptr);
    EXPECT_NE(parent->childScreen(QStringLiteral("BankPayments")), nullptr);
}

// A report window closed from the main window is deleted, and the rows it showed go with it: a
// year's day book holds tens of megabytes, which a closed window gives back rather than keeps
// for the next one.
TEST_F(ParentTest, AClosedReportWindowIsDeletedAndGivesBackItsRows)
{
    // One document with two lines. The day book lists both and the customer's ledger the one on
    // that account, which gives the row counts 2 and 1 below.
    postDocument(parent->session.Kevraconn, TranTypeSaleInvoice, ui::Today(), 300000,
                 {{AccWalkInCustomer, 300000}, {AccSales, -300000}});
    parent->session.AccListRst.load(parent->session.Kevraconn); // the ledger's code box names the account from it
    struct Case {
        QString screen;
        int menuIndex;
        std::function<ledgers::DrillDownGrid *(QWidget *)> view; // clicks View, answers the grid
    };
    const Case cases[] = {
        {QStringLiteral("DailyJournal"), 10,
         [](QWidget *w) {
             auto *book = qobject_cast<ledgers::DailyJournal *>(w);
             book->ViewBttn_Click();
             return book->GJGrid;
         }},
        {QStringLiteral("AccLedgers"), 190,
         [](QWidget *w) {
             auto *ledger = qobject_cast<ledgers::AccLedgers *>(w);
             ledger->DateOpt->setChecked(false); // the whole year
             // setChecked emits no clicked signal, so the click handler is called directly.
             ledger->DateOpt_Click();
             ledger->ACodeTxt->setText(QString::number(AccWalkInCustomer));
             ledger->ViewBttn_Click();
             return ledger->LedgerGrid;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen.toStdString());
        parent->MenuItem_Click(MenuGroup::Reports, c.menuIndex);
        // A QPointer turns null when its object is deleted, so it can still be asked after the
        // close. The plain grid pointer must not be used by then.
        QPointer<QWidget> window = parent->childScreen(c.screen);
        ASSERT_FALSE(window.isNull());
        ledgers::DrillDownGrid *grid = c.view(window);
        ASSERT_EQ(grid->gridModel()->rowCount(), c.screen == QLatin1String("DailyJournal") ? 2 : 1);
        // A weak pointer watches the rows without owning them; a shared one would keep them alive
        // and make the check after the close fail. They are asserted alive first, so that their
        // expiry proves the release.
        const std::weak_ptr<const ledgers::GridRowSource> rows = grid->gridModel()->sharedSource();
        ASSERT_FALSE(rows.expired());
        const QPointer<QObject> model = grid->gridModel();
        QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        ASSERT_FALSE(sub.isNull());

        sub->close();
        processDeferredDeletes();
        EXPECT_TRUE(sub.isNull());
        EXPECT_TRUE(window.isNull());
        EXPECT_TRUE(model.isNull());
        EXPECT_TRUE(rows.expired());
        EXPECT_EQ(parent->childScreen(c.screen), nullptr);
    }
}

// Here the right is refused before the screen was ever opened, so neither a window nor a screen
// object may come into being.
TEST_F(ParentTest, RefusedRightOpensNothing)
{
    logInAs(2);
    registerStandIn(QStringLiteral("BankPayments"));
    setRight(RightBankPaymentsNew, 2, true);
    parent->MenuItem_Click(MenuGroup::SalMod, 100);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("You do not have access to Bank Payments (New)"));
    EXPECT_EQ(StandInScreen::created, 0);
    EXPECT_EQ(parent->childScreen(QStringLiteral("BankPayments")), nullptr);
}

// Seven items refuse an operator with a text of their own, without this test setting any right.
// The registered functions note their name and return nullptr, so no screen is built and opened
// lists the items that got through: Password alone for operator 4, all seven for the
// administrator. The screens are registered again after each login.
TEST_F(ParentTest, AdministratorItemsRefuseOperatorsWithTheirOwnTexts)
{
    const struct {
        int index;
        const char *screen;
        const char *refusal;
    } items[] = {
        {20, "CompanyInfo", "You do not have access to edit business details."},
        {25, "LogoSetting", "You do not have access to edit logo."},
        {50, "UserLogins", "You do not have access to edit user logins."},
        {60, "UserRights", "You do not have access to edit user rights."},
        {90, "FinancialYears", "You do not have access to edit financial years."},
        {95, "ClearTransactions", "You do not have access to clear transactions."},
        {100, "CurrencySettings", "You do not have access to edit currency settings."},
    };
    QStringList opened;
    auto registerAll = [&] {
        for (const auto &item : items) {
            const QString name = QString::fromLatin1(item.screen);
            parent->screens.add(name, [&opened, name](Session &, QWidget *) -> QWidget * {
                opened << name;
                return nullptr;
            });
        }
        parent->screens.add(QStringLiteral("Password"), [&opened](Session &, QWidget *) -> QWidget * {
            opened << QStringLiteral("Password");
            return nullptr;
        });
    };
    logInAs(4);
    registerAll();
    for (const auto &item : items) {
        parent->MenuItem_Click(MenuGroup::Gen, item.index);
        EXPECT_EQ(boxes.lastText(), QString::fromUtf8(item.refusal));
        EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Not Allowed"));
    }
    parent->MenuItem_Click(MenuGroup::Gen, 70);
    EXPECT_EQ(opened, QStringList{QStringLiteral("Password")});

    logInAs(1);
    registerAll();
    opened.clear();
    boxes.clear();
    for (const auto &item : items)
        parent->MenuItem_Click(MenuGroup::Gen, item.index);
    EXPECT_EQ(opened.size(), 7);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ParentTest, OperatorWithoutWelcomeRightNeverSeesTheStartScreen)
{
    {
        // The user and the refused right are written through a connection of the test's own, which
        // goes out of scope before the login reads them. Operator4 is the column for user 5, the
        // id less one.
        db::Connection conn;
        conn.open(fresh->path(), testPassword());
        addUser(conn, 5);
        conn.exec(QStringLiteral("UPDATE userrights SET Operator4 = 1 WHERE RightID = ?"), {RightWelcomeScreen});
    }
    logInAs(5);
    EXPECT_FALSE(parent->session.KevraWelcome);
    ASSERT_NE(parent->navigation(), nullptr); // loaded, hidden
    EXPECT_TRUE(parent->mdiArea()->subWindowList().first()->isHidden());
    // Choosing the menu item must not bring the hidden screen to light either: it gives a refusal
    // and leaves the subwindow as it was.
    parent->MenuItem_Click(MenuGroup::Gen, 10);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("You do not have access to welcome screen."));
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Not Allowed"));
    EXPECT_TRUE(parent->mdiArea()->subWindowList().first()->isHidden());
}

// Closing deletes the start screen, so the menu item has to build a new one, show it and place it
// in the top left corner.
TEST_F(ParentTest, WelcomeScreenItemReopensAClosedStartScreen)
{
    parent->show();
    ASSERT_NE(parent->navigation(), nullptr);
    EXPECT_EQ(parent->navigation()->windowTitle(), QStringLiteral("Welcome Administrator"));
    parent->mdiArea()->subWindowList().first()->close();
    processDeferredDeletes();
    EXPECT_EQ(parent->navigation(), nullptr);
    parent->MenuItem_Click(MenuGroup::Gen, 10);
    ASSERT_NE(parent->navigation(), nullptr);
    EXPECT_TRUE(parent->navigation()->isVisible());
    EXPECT_EQ(parent->mdiArea()->subWindowList().first()->pos(), QPoint(0, 0));
}

// Takes the three answers in turn. Cancel leaves the connection open and the start screen in
// place, No closes without starting anything, and Yes starts the back-up program and closes. The
// No case has closed the connection, so the Yes case needs a new login.
TEST_F(ParentTest, ClosingAsksTheBackUpQuestion)
{
    const QString vault = QDir(parent->programFolder()).absoluteFilePath(QStringLiteral("Kevravault"));

    boxes.answer(ui::MsgResult::Cancel);
    EXPECT_FALSE(closeMainWindow());
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Back-Up Confirmation"));
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Do you want to save back-up of your data?"));
    EXPECT_EQ(boxes.shown().last().buttons, ui::MsgButtons::YesNoCancel);
    EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::None);
    EXPECT_TRUE(parent->session.Kevraconn.isOpen());
    EXPECT_NE(parent->navigation(), nullptr);
    EXPECT_TRUE(platform->started.isEmpty());

    boxes.answer(ui::MsgResult::No);
    EXPECT_TRUE(closeMainWindow());
    EXPECT_TRUE(platform->started.isEmpty());
    EXPECT_FALSE(parent->session.Kevraconn.isOpen());

    logInAs(1);
    boxes.answer(ui::MsgResult::Yes);
    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(platform->started, QStringList{vault});
    // An absolute path does not depend on the current directory at the time of the start.
    EXPECT_TRUE(QFileInfo(platform->started.first()).isAbsolute());
}

// Kevravault's restore replaces the whole book: an operator is not offered it on closing either,
// whatever the answer scripted for the question.
TEST_F(ParentTest, AnOperatorClosesWithoutTheBackUpQuestionAndNothingStarts)
{
    logInAs(4);
    boxes.clear();
    boxes.answer(ui::MsgResult::Yes);
    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_TRUE(platform->started.isEmpty());
    EXPECT_FALSE(parent->session.Kevraconn.isOpen());
}

// A back-up that was asked for but could not start calls off the close, so the connection stays
// open and the user can decide again.
TEST_F(ParentTest, YesWithoutTheBackUpProgramSaysSoAndStaysOpen)
{
    platform->startSucceeds = false;
    boxes.answer(ui::MsgResult::Yes);
    EXPECT_FALSE(closeMainWindow());
    EXPECT_EQ(boxes.lastText(), Parent::backUpFailureText());
    EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::Information);
    EXPECT_TRUE(parent->session.Kevraconn.isOpen());
}

// Choosing the item already says that a back-up is wanted, so the close that follows must not ask
// for it.
TEST_F(ParentTest, BackUpItemStartsTheProgramAndClosesWithoutAsking)
{
    parent->MenuItem_Click(MenuGroup::Gen, 120);
    processDeferredDeletes();
    EXPECT_EQ(platform->started.size(), 1);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(parent->session.Kevraconn.isOpen());
}

// The refusal comes before anything is started or closed, so the list of programs stays empty and
// the operator can go on working.
TEST_F(ParentTest, BackUpItemIsTheAdministratorsAndRefusesAnOperator)
{
    logInAs(4);
    parent->MenuItem_Click(MenuGroup::Gen, 120);
    processDeferredDeletes();
    EXPECT_EQ(boxes.lastText(), QStringLiteral("You do not have access to Kevravault."));
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Not Allowed"));
    EXPECT_TRUE(platform->started.isEmpty());
    EXPECT_TRUE(parent->session.Kevraconn.isOpen());
}

TEST_F(ParentTest, FailedBackUpItemReportsAndTheNextCloseStillAsks)
{
    platform->startSucceeds = false;
    parent->MenuItem_Click(MenuGroup::Gen, 120);
    EXPECT_EQ(boxes.lastText(), Parent::backUpFailureText());
    // The failed start must not leave the exit flag set; the close below has to ask its question
    // as usual.
    EXPECT_FALSE(parent->session.ExitOpt);
    EXPECT_TRUE(parent->session.Kevraconn.isOpen());
    boxes.answer(ui::MsgResult::No);
    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Back-Up Confirmation"));
}

// LedgerRef carries the document number, and LOpen tells a loading screen to show that document.
// With no screen open, the load does the work for 42. With the screen already open there is no
// load, so an editing call shows 43. For 44 the browse right is refused, and LedgerRef must still
// be 43, or the session would name a document the screen does not show.
TEST_F(ParentTest, StoredDocumentOpensOnItsEntryScreenUnderTheBrowseRight)
{
    logInAs(2);
    registerStandIn(QStringLiteral("BankPayments"));
    parent->session.OpenVoucherByTranType(TranTypeBankPayment, 42);
    EXPECT_EQ(StandInScreen::created, 1);
    EXPECT_TRUE(StandInScreen::loadSawLOpen);
    EXPECT_EQ(parent->session.LedgerRef, 42);
    EXPECT_EQ(StandInScreen::editingCalls, 0); // the Load shows it

    parent->session.OpenVoucherByTranType(TranTypeBankPayment, 43);
    EXPECT_EQ(StandInScreen::created, 1);
    EXPECT_EQ(StandInScreen::editingCalls, 1);
    EXPECT_EQ(parent->session.LedgerRef, 43);

    setRight(RightBankPaymentsBrowse, 2, true);
    parent->session.OpenVoucherByTranType(TranTypeBankPayment, 44);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("You do not have access to Bank Payments (Browse)"));
    EXPECT_EQ(parent->session.LedgerRef, 43);
    EXPECT_EQ(StandInScreen::editingCalls, 1);
}

// A menu item opens a screen without a document handed over. If LOpen were still set, the load
// would turn to whatever LedgerRef holds, so the flag must be cleared before the screen is
// created; loadSawLOpen records its value during the load.
TEST_F(ParentTest, MenuOpensWithStaleHandOverFlagsCleared)
{
    registerStandIn(QStringLiteral("BankPayments"));
    parent->session.LOpen = true; // left by an open that found nothing
    parent->session.BOpen = true;
    parent->MenuItem_Click(MenuGroup::SalMod, 100);
    EXPECT_EQ(StandInScreen::created, 1);
    EXPECT_FALSE(StandInScreen::loadSawLOpen);
    EXPECT_FALSE(parent->session.BOpen);
}

} // namespace

namespace {

// MenuItem_Click does not return until the modal About box is closed. The zero timer is queued
// first and runs inside the box's event loop, where it notes the type and title and closes the
// box. Both results start out as false and empty, so the checks fail if no box appears.
TEST_F(ParentTest, AboutOpensModallyOverTheMainWindow)
{
    QString title;
    bool isAbout = false;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        title = modal->windowTitle();
        isAbout = qobject_cast<About *>(modal) != nullptr;
        modal->close();
    });
    parent->MenuItem_Click(MenuGroup::Hlp, 10);
    EXPECT_TRUE(isAbout);
    EXPECT_EQ(title, QStringLiteral("Kevrabooks"));
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
