// Every menu item that opens a screen builds and shows it on a fresh book without failing: the
// screens of all subsystems meet the main window here, through their real constructors and Loads.
#include "shell/MenuTable.h"
#include "shell/ShellFixtures.h"
#include "support/ReadableWindow.h"
#include "support/StressBook.h"

#include "common/session/Codes.h"

#include "common/report/Preview.h"
#include "common/ui/EntryGrid.h"
#include "common/ui/GridColumns.h"
#include "common/ui/VoucherLineGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace kevra;
using namespace kevra::test;

namespace {

TEST_F(ParentTest, EveryMenuScreenOpensOnAFreshBook)
{
    // Modal dialogs are closed as soon as they run, so each item returns.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    closer.start();

    int opened = 0;
    for (const MenuItemSpec &item : menuTable()) {
        if (item.action != MenuAction::OpenChild && item.action != MenuAction::OpenModal)
            continue;
        SCOPED_TRACE(item.screen.toStdString());
        QAction *action = parent->menuAction(item.group, item.index);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled()) << "no screen registered";
        const int boxesBefore = boxes.count();
        parent->MenuItem_Click(item.group, item.index);
        QCoreApplication::processEvents();
        if (item.action == MenuAction::OpenChild) {
            EXPECT_NE(parent->childScreen(item.screen), nullptr);
        }
        // The administrator is refused nothing; a fresh book may greet with a notice at most.
        EXPECT_LE(boxes.count() - boxesBefore, 1) << boxes.lastText().toStdString();
        ++opened;
    }
    closer.stop();
    EXPECT_GE(opened, 35);
}

// Tab leaves every date box of a window at once: Qt's own date edit spends Tab on day, month and
// year, which costs a keyboard user three presses per date and breaks the window's order.
void expectDatesGiveUpTab(QWidget *window, const QString &screen, int &seen)
{
    QApplication::setActiveWindow(window->window());
    for (QDateEdit *date : window->findChildren<QDateEdit *>()) {
        if (!date->isVisible() || !date->isEnabled() || date->focusPolicy() == Qt::NoFocus)
            continue;
        ++seen;
        date->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        EXPECT_TRUE(now != date && !date->isAncestorOf(now))
            << screen.toStdString() << ": Tab stayed in " << date->objectName().toStdString();
    }
}

TEST_F(ParentTest, TabLeavesEveryDateBoxOfEveryMenuWindowAtOnce)
{
    parent->show();
    int seen = 0;
    QString current;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            closer.stop(); // no second look while this one presses keys
            expectDatesGiveUpTab(modal, current, seen);
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
            closer.start();
        }
    });
    closer.start();
    for (const MenuItemSpec &item : menuTable()) {
        if (item.action != MenuAction::OpenChild && item.action != MenuAction::OpenModal)
            continue;
        current = item.screen;
        parent->MenuItem_Click(item.group, item.index);
        QCoreApplication::processEvents();
        if (item.action == MenuAction::OpenChild)
            if (QWidget *screen = parent->childScreen(item.screen))
                expectDatesGiveUpTab(screen, item.screen, seen);
    }
    closer.stop();
    // Documents, ledgers, balances, day book, sale reports, years and employees have date boxes.
    EXPECT_GE(seen, 20);
}

} // namespace

namespace {

constexpr qint64 kCustomer = stress::FirstCustomer;

// The buttons that fill a window's grids or open a window from it: search lists, refreshed
// lists, print settings, the multiple ledgers dialog, the opening pending invoices.
bool fillsOrOpens(const QAbstractButton *button)
{
    static const QStringList captions{QStringLiteral("Display"), QStringLiteral("Find"), QStringLiteral("Refresh"),
                                      QStringLiteral("Print Settings"), QStringLiteral("Print Multiple Ledgers"),
                                      QStringLiteral("Customer Pending Invoices")};
    return !button->isCheckable() && captions.contains(button->text());
}

// Options that show other columns or another grid of a window: the six-column trial balance and
// the aging's 30-day gaps.
QList<QAbstractButton *> otherColumnOptions(QWidget *window)
{
    static const QStringList captions{QStringLiteral("6 Column"),
                                      QStringLiteral("Days Gap (0-30, 31-60, 61-90 and Above 90 Days)")};
    QList<QAbstractButton *> out;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isCheckable() && captions.contains(button->text()) && button->isVisibleTo(window) && button->isEnabled())
            out << button;
    return out;
}

QList<QAbstractButton *> fillOrOpenButtons(QWidget *window)
{
    QList<QAbstractButton *> out;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (fillsOrOpens(button) && button->isVisibleTo(window) && button->isEnabled())
            out << button;
    return out;
}

// Screens of long lists, which take the whole height of the client area for them: a line for
// every account, a year's postings, an account's or a job's ledger, the balances of hundreds of
// customers or accounts, and the sale reports.
const QStringList kWholeHeightScreens{"OpeningBalancesAcc",      "DailyJournal",   "AccLedgers",
                                      "JobLedgers",              "CustomerBalances", "CashBalances",
                                      "AccBalances",             "SaleReport",     "SaleReportParty",
                                      "ReceiptReport",           "SaleActivityReportInvoice",
                                      "SaleActivityReportParty", "AgingDebtors"};

// What a user on the smallest desktop sees of a window: all of it on the screen (a child within
// the main window's client area) and every caption and text of it whole.
void expectFitsAndReads(QWidget *window, const QRect &room, const QString &screen)
{
    SCOPED_TRACE(screen.toStdString());
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(room.contains(QRect(room.topLeft(), frame.size())))
        << "window " << frame.width() << "x" << frame.height() << " in " << room.width() << "x" << room.height();
    for (const QString &fault : readabilityFaults(window))
        ADD_FAILURE() << fault.toStdString();
}

// Runs a step that may open a modal window, and looks at the window it opens while it runs:
// whole and readable, then filled or searched through its own buttons (looking in turn at the
// windows those open), then closed, so the step returns. Tells which windows it looked at.
class ModalLook {
public:
    void run(const QString &what, const std::function<void()> &step)
    {
        QPointer<QWidget> outer = QApplication::activeModalWidget();
        QTimer::singleShot(0, [this, outer, what] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != outer)
                lookAt(modal, what);
        });
        step();
        QCoreApplication::processEvents();
    }
    QStringList seen;

private:
    void lookAt(QWidget *modal, const QString &what)
    {
        seen << what + QStringLiteral(": ") + QString::fromUtf8(modal->metaObject()->className());
        const QRect screen(QPoint(), kSmallestDesktop);
        expectFitsAndReads(modal, screen, what);
        for (QAbstractButton *button : fillOrOpenButtons(modal)) {
            const QString after = what + QStringLiteral(" > ") + button->text();
            run(after, [button] { button->click(); });
            expectFitsAndReads(modal, screen, after);
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
};

// Windows a screen opens from a key rather than a button: a receipt's pending invoices of the
// chosen customer (F4 in the allocation grid).
void openByKeys(ModalLook &look, QWidget *screen, const QString &name)
{
    auto *party = screen->findChild<QLineEdit *>(QStringLiteral("PartyCode"));
    QWidget *allocations = screen->findChild<QWidget *>(QStringLiteral("AgingGrid"));
    if (!party || !allocations || !party->isVisibleTo(screen))
        return;
    party->setText(QString::number(kCustomer));
    allocations->setFocus();
    look.run(name + QStringLiteral(" after F4"), [allocations] { QTest::keyClick(allocations, Qt::Key_F4); });
}

// Clicks the menu item that opens a screen, as a user does, and hands back the child screen it
// opened (none for a modal window, which the click runs until it closes).
QWidget *clickMenuItemOf(Parent &parent, const QString &screen)
{
    const auto item = std::find_if(menuTable().begin(), menuTable().end(),
                                   [&](const MenuItemSpec &i) { return i.screen == screen; });
    if (item == menuTable().end()) {
        ADD_FAILURE() << "no menu item opens " << screen.toStdString();
        return nullptr;
    }
    parent.MenuItem_Click(item->group, item->index);
    QCoreApplication::processEvents();
    return parent.childScreen(screen);
}

// The column of a grid under a caption, or -1.
int columnCaptioned(const QTableView *grid, const QString &caption)
{
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (grid->model()->headerData(c, Qt::Horizontal).toString().trimmed() == caption)
            return c;
    return -1;
}

// A voucher screen opens wide enough for its lines: the account name whole and the description
// as wide as a name, the amounts beside them, within the client area of the smallest desktop. (A
// journal opened at 1027 px with its description squeezed to 94 px beside its two amounts, while
// a third of the client area stood empty.)
TEST_F(ParentTest, EveryVoucherScreenOpensWithRoomForItsDescription)
{
    parent->resize(kSmallestDesktop);
    parent->show();
    QCoreApplication::processEvents();
    const QRect room = parent->mdiArea()->viewport()->rect();
    for (const char *name : {"GeneralJournal", "BankPayments", "CashPayments"}) {
        SCOPED_TRACE(name);
        QWidget *screen = clickMenuItemOf(*parent, QString::fromLatin1(name));
        ASSERT_NE(screen, nullptr);
        auto *lines = screen->findChild<ui::VoucherLineGrid *>();
        ASSERT_NE(lines, nullptr);
        const int desc = columnCaptioned(lines, QStringLiteral("Description"));
        const int accountName = columnCaptioned(lines, QStringLiteral("Account Name"));
        ASSERT_GE(desc, 0);
        ASSERT_GE(accountName, 0);
        EXPECT_GE(lines->columnWidth(desc), ui::cellTextWidth(lines, ui::TypicalName));
        EXPECT_GE(lines->columnWidth(accountName), ui::cellTextWidth(lines, ui::TypicalLongName));
        QWidget *sub = screen->parentWidget();
        EXPECT_LE(sub->width(), room.width());
        for (const QString &fault : readabilityFaults(sub))
            ADD_FAILURE() << fault.toStdString();
        sub->close();
        processDeferredDeletes();
    }
}

// A window opened from a menu never covers the menus: the job card, nearly as tall as the
// desktop, opened centred over the main window with its top over the menu bar. Every other
// window still opens centred on the main window (the company's details did open in the
// desktop's top-left corner).
TEST_F(ParentTest, MenuWindowsOpenClearOfTheMenuBar)
{
    parent->setGeometry(0, 0, kSmallestDesktop.width(), kSmallestDesktop.height() - 60);
    parent->show();
    QCoreApplication::processEvents();
    const int menusBottom = parent->menuBar()->mapToGlobal(QPoint(0, parent->menuBar()->height())).y();
    for (const char *name : {"Jobs", "CompanyInfo", "UserRights", "Employees"}) {
        SCOPED_TRACE(name);
        QRect opened;
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                opened = dialog->frameGeometry();
                dialog->reject();
            }
        });
        clickMenuItemOf(*parent, QString::fromLatin1(name));
        ASSERT_FALSE(opened.isNull());
        EXPECT_GE(opened.top(), menusBottom);
        EXPECT_LE(opened.bottom(), parent->frameGeometry().bottom());
        EXPECT_LE(std::abs(opened.center().x() - parent->frameGeometry().center().x()), 2);
    }
}

// A document screen opens wide enough for what its lines hold, a description and names as long as
// the longest run, or as wide as the client area where that is less: a bank payment opened at
// 1089 pixels cutting 70-character names while 277 pixels of the desktop stood unused.
TEST_F(ParentTest, EveryDocumentScreenOpensAsWideAsItsLinesNeedWithinTheClientArea)
{
    parent->resize(kSmallestDesktop);
    parent->show();
    QCoreApplication::processEvents();
    const QRect room = parent->mdiArea()->viewport()->rect();
    for (const char *name : {"GeneralJournal", "BankPayments", "CashPayments", "Quotations", "SaleOrders",
                             "SaleInvoicesSimple", "SaleReturns"}) {
        SCOPED_TRACE(name);
        QWidget *screen = clickMenuItemOf(*parent, QString::fromLatin1(name));
        ASSERT_NE(screen, nullptr);
        auto *lines = screen->findChild<ui::EntryGrid *>();
        ASSERT_NE(lines, nullptr);
        const int desc = columnCaptioned(lines, QStringLiteral("Description"));
        ASSERT_GE(desc, 0);
        QWidget *sub = screen->parentWidget();
        EXPECT_LE(sub->width(), room.width());
        const bool longDescriptionWhole = lines->columnWidth(desc) >= ui::cellTextWidth(lines, ui::TypicalLongName);
        EXPECT_TRUE(longDescriptionWhole || sub->width() == room.width())
            << "opens " << sub->width() << " wide of " << room.width() << " with its description at "
            << lines->columnWidth(desc);
        sub->close();
        processDeferredDeletes();
    }
}

TEST_F(ParentTest, EveryWindowFitsTheSmallestDesktopAndReadsWell)
{
    stress::fillStressBook(parent->session.Kevraconn);
    parent->session.RequestAccountListReload();
    parent->session.AccTimer.fire();
    // Print-outs are laid out, not previewed.
    const report::PreviewHook previous = report::SetPreviewHook([](const report::Layout &) {});
    parent->resize(kSmallestDesktop);
    parent->show();
    QCoreApplication::processEvents();

    ModalLook look;
    for (const MenuItemSpec &item : menuTable()) {
        if (item.action != MenuAction::OpenChild && item.action != MenuAction::OpenModal)
            continue;
        look.run(item.screen, [&] { parent->MenuItem_Click(item.group, item.index); });
        if (item.action != MenuAction::OpenChild)
            continue;
        QWidget *screen = parent->childScreen(item.screen);
        ASSERT_NE(screen, nullptr) << item.screen.toStdString();
        QWidget *sub = screen->parentWidget();
        const QRect room = parent->mdiArea()->viewport()->rect();
        expectFitsAndReads(sub, room, item.screen);
        if (kWholeHeightScreens.contains(item.screen)) {
            EXPECT_EQ(sub->height(), room.height()) << item.screen.toStdString() << " leaves its list short";
        }
        // Filled, and with the windows its buttons and keys open looked at.
        for (QAbstractButton *button : fillOrOpenButtons(screen)) {
            const QString after = item.screen + QStringLiteral(" after ") + button->text();
            look.run(after, [button] { button->click(); });
            expectFitsAndReads(sub, room, after);
        }
        for (QAbstractButton *option : otherColumnOptions(screen)) {
            option->click();
            for (QAbstractButton *button : fillOrOpenButtons(screen)) {
                const QString after = item.screen + QStringLiteral(" with ") + option->text() + QStringLiteral(" after ")
                                      + button->text();
                look.run(after, [button] { button->click(); });
                expectFitsAndReads(sub, room, after);
            }
        }
        openByKeys(look, screen, item.screen);
        sub->close();
        processDeferredDeletes();
    }
    // Stored documents opened on their screens: the 45-line bank payment, an invoice of a customer
    // of a 40-character name, one of a name past 70 characters (which reads from its start), and a
    // receipt.
    db::Connection &conn = parent->session.Kevraconn;
    for (const auto &[type, docNo] :
         {std::pair{TranTypeBankPayment, stress::LongBankPaymentNo}, std::pair{TranTypeSaleInvoice, qint64(1)},
          std::pair{TranTypeSaleInvoice, qint64(2)}, std::pair{TranTypeCashReceipt, qint64(1)}}) {
        const qint64 tranNo = conn.scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = ? AND DocNo = ?"),
                                          {int(type), docNo})
                                  .toLongLong();
        ASSERT_NE(tranNo, 0);
        parent->OpenVoucherByTranType(type, tranNo);
        QCoreApplication::processEvents();
        QMdiSubWindow *sub = parent->mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        expectFitsAndReads(sub, parent->mdiArea()->viewport()->rect(),
                           QStringLiteral("stored %1 on %2").arg(docNo).arg(sub->widget()->objectName()));
        sub->close();
        processDeferredDeletes();
    }
    // A ledger handed over from a balances screen, filled.
    parent->OpenLedgerByCode(QString::number(kCustomer));
    QCoreApplication::processEvents();
    QWidget *ledger = parent->childScreen(QStringLiteral("AccLedgers"));
    ASSERT_NE(ledger, nullptr);
    expectFitsAndReads(ledger->parentWidget(), parent->mdiArea()->viewport()->rect(), QStringLiteral("AccLedgers of a customer"));
    report::SetPreviewHook(previous);

    // The windows opened only from inside screens were reached.
    for (const char *window : {"FindGJV", "ChartofAccounts", "PendingInvoices", "InvoiceSettings", "PrintLedgers"})
        EXPECT_TRUE(look.seen.join(QLatin1Char('\n')).contains(QStringLiteral("::") + QLatin1String(window)))
            << window << " not opened; looked at:\n" << look.seen.join(QLatin1Char('\n')).toStdString();
}

} // namespace
