#include "shell/Parent.h"

#include "common/session/Codes.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "shell/BookUpgrade.h"
#include "shell/LoginData.h"
#include "shell/LoginForm.h"
#include "shell/Navigation.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

#include <algorithm>

namespace kevra {

namespace {
QString actionKey(MenuGroup group, int index)
{
    return menuControlName(group) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

struct EntryScreen {
    int browseRight;
    const char *screen;
};

// Which entry screen shows a stored document of a type, and the right that guards stored ones.
bool entryScreenFor(int tranType, EntryScreen &out)
{
    switch (tranType) {
    case TranTypeOpeningBalance: out = {RightOpeningBalances, "OpeningBalancesAcc"}; return true;
    case TranTypeBankPayment: out = {RightBankPaymentsBrowse, "BankPayments"}; return true;
    case TranTypeCashPayment: out = {RightCashPaymentsBrowse, "CashPayments"}; return true;
    case TranTypeSalesTaxInvoice:
    case TranTypeSaleInvoice: out = {RightInvoicesBrowse, "SaleInvoicesSimple"}; return true;
    case TranTypeSaleReturn: out = {RightCreditNotesBrowse, "SaleReturns"}; return true;
    case TranTypeBankReceipt: out = {RightBankReceiptsBrowse, "BankReceipts"}; return true;
    case TranTypeCashReceipt: out = {RightCashReceiptsBrowse, "CashReceipts"}; return true;
    case TranTypeGeneralJournal: out = {RightGeneralJournalBrowse, "GeneralJournal"}; return true;
    case TranTypeQuotation: out = {RightQuotationsBrowse, "Quotations"}; return true;
    case TranTypeSaleOrder: out = {RightSaleOrdersBrowse, "SaleOrders"}; return true;
    default: return false;
    }
}
} // namespace

Parent::Parent(QWidget *parent)
    : QMainWindow(parent), m_mdi(new QMdiArea(this)), m_panel1(new QLabel(this)), m_panel2(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Kevrabooks"));
    resize(1024, 740);
    setCentralWidget(m_mdi);
    statusBar()->setObjectName(QStringLiteral("KevraStatusBar"));
    statusBar()->addWidget(m_panel1, 1);
    statusBar()->addPermanentWidget(m_panel2);
    m_panel2->setText(QStringLiteral("Financial Year"));
    m_panel2->setToolTip(QStringLiteral("Financial Year"));
    setInstallation(InstallSettings::forApplication());

    session.messageParent = this;
    session.noticeHandler = [this](const QString &text, const QString &title) { ui::MsgInfo(text, title, this); };
    session.mdiArea = m_mdi;
    session.requestDailySummaryHandler = [this] { RequestDailySummary(); };
    session.openVoucherByTranTypeHandler = [this](int type, qint64 tranNo) { OpenVoucherByTranType(type, tranNo); };
    session.openLedgerByCodeHandler = [this](const QString &code) { OpenLedgerByCode(code); };
    screenWidthPixels = [this] {
        const QScreen *s = screen();
        return s ? s->geometry().width() : 1024;
    };

    registerScreens(screens);
    buildMenus();
    refreshMenuAvailability();
    // Ctrl+F4 closes the child window in front, as Ctrl+W (its window menu's Close) does. Where
    // the platform already gives that Close Ctrl+F4, a second owner of the key would make it
    // ambiguous and neither would fire.
    const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
    if (!QKeySequence::keyBindings(QKeySequence::Close).contains(ctrlF4))
        connect(new QShortcut(ctrlF4, this), &QShortcut::activated, m_mdi, &QMdiArea::closeActiveSubWindow);
}

Parent::~Parent()
{
    m_closing = true;
    session.requestDailySummaryHandler = nullptr;
    session.noticeHandler = nullptr;
    // Child screens go first: their Unload may still read the shared connection.
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        delete sub;
    session.closeAll();
}

void Parent::setInstallation(const InstallSettings &settings)
{
    m_programFolder = settings.programFolder();
    const QString credit = settings.exists() ? settings.makerDetails() : QString();
    m_panel1->setText(credit);
    m_panel1->setToolTip(credit);
}

bool Parent::logIn(const QString &databasePath, const QString &databasePassword, int userId, int fyid)
{
    db::Connection connection;
    try {
        connection.open(databasePath, databasePassword);
    } catch (const db::DbError &e) {
        ui::MsgBox({databaseOpenFailureText(databasePath, e), QStringLiteral("Kevrabooks"),
                    ui::MsgButtons::Ok, ui::MsgIcon::Critical},
                   this);
        return false;
    }
    return logIn(std::move(connection), userId, fyid);
}

bool Parent::logIn(db::Connection connection, int userId, int fyid)
{
    const QString databasePath = connection.path();
    session.Kevraconn = std::move(connection);
    try {
        session.fillLoginRecord(userId, fyid);
    } catch (const db::DbError &e) {
        session.Kevraconn.close();
        ui::MsgBox({databaseOpenFailureText(databasePath, e), QStringLiteral("Kevrabooks"),
                    ui::MsgButtons::Ok, ui::MsgIcon::Critical},
                   this);
        return false;
    }
    upgradeBookOnOpen(session, this);
    Form_Load();
    m_panel2->setText(financialYearStatusText(session.FYStart, session.FYEnd));
    setWindowTitle(QStringLiteral("Kevrabooks - ") + session.BizName);
    return true;
}

void Parent::Form_Load()
{
    session.KevraWelcome = !session.IsRightDenied(RightWelcomeScreen);
    openStartScreen();
    session.ExitOpt = false;
    checkScreenWidth();
    session.AccTimer.setEnabled(true);
}

void Parent::checkScreenWidth()
{
    constexpr int twipsPerPixel = 15;
    if (screenWidthPixels && screenWidthPixels() * twipsPerPixel < 15000) {
        ui::MsgInfo(QStringLiteral("It has been detected that your screen resolution has been set lesser than the "
                                   "minimum requirement for Kevrabooks. The minimum screen display settings "
                                   "requirement for this software is 1024 X 768 . Kindly reset your display "
                                   "settings for proper visibility."),
                    QStringLiteral("Screen Display Resolution"), this);
    }
}

void Parent::buildMenus()
{
    QHash<MenuGroup, QMenu *> menus;
    for (MenuGroup g : {MenuGroup::Gen, MenuGroup::Maintain, MenuGroup::SalMod, MenuGroup::Reports, MenuGroup::Hlp}) {
        QMenu *m = menuBar()->addMenu(menuCaption(g));
        m->setObjectName(menuControlName(g));
        menus.insert(g, m);
    }
    for (const MenuItemSpec &item : menuTable()) {
        QMenu *menu = menus.value(item.group);
        if (!menu)
            continue; // the Sale Report items join their submenu below
        if (item.action == MenuAction::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction *action = nullptr;
        if (item.action == MenuAction::Submenu) {
            // The submenu's items are added here, once; the outer loop passes over them.
            QMenu *sub = menu->addMenu(item.caption);
            sub->setObjectName(menuControlName(MenuGroup::SalReports));
            action = sub->menuAction();
            for (const MenuItemSpec &child : menuTable()) {
                if (child.group != MenuGroup::SalReports)
                    continue;
                QAction *a = sub->addAction(child.caption);
                const MenuGroup g = child.group;
                const int index = child.index;
                connect(a, &QAction::triggered, this, [this, g, index] { MenuItem_Click(g, index); });
                m_actions.insert(actionKey(g, index), a);
            }
        } else {
            action = menu->addAction(item.caption);
            const MenuGroup g = item.group;
            const int index = item.index;
            connect(action, &QAction::triggered, this, [this, g, index] { MenuItem_Click(g, index); });
        }
        m_actions.insert(actionKey(item.group, item.index), action);
    }
}

QAction *Parent::menuAction(MenuGroup group, int index) const
{
    return m_actions.value(actionKey(group, index));
}

void Parent::refreshMenuAvailability()
{
    for (const MenuItemSpec &item : menuTable()) {
        QAction *a = menuAction(item.group, item.index);
        if (!a)
            continue;
        const bool needsScreen = item.action == MenuAction::OpenChild || item.action == MenuAction::OpenModal;
        a->setEnabled(!needsScreen || screens.contains(item.screen));
    }
    if (Navigation *nav = navigation())
        nav->setLinkAvailability([this](const QString &screen) { return screens.contains(screen); });
}

void Parent::MenuItem_Click(MenuGroup group, int index)
{
    const MenuItemSpec *item = findMenuItem(group, index);
    if (!item)
        return;
    switch (item->guard) {
    case MenuGuard::None: break;
    case MenuGuard::Right:
        if (!session.CheckUserRight(item->right))
            return;
        break;
    case MenuGuard::Administrator:
        if (!session.CheckAdministrator(item->refusal))
            return;
        break;
    case MenuGuard::Welcome:
        if (!session.KevraWelcome) {
            ui::MsgInfo(item->refusal, QStringLiteral("Not Allowed"), this);
            return;
        }
        break;
    }
    switch (item->action) {
    case MenuAction::Separator:
    case MenuAction::Submenu: break;
    case MenuAction::OpenChild:
    case MenuAction::ShowWelcome:
        // A stale request left by an earlier failed open must not reach a freshly opened screen.
        session.LOpen = false;
        session.BOpen = false;
        openChild(item->screen);
        break;
    case MenuAction::OpenModal: openModal(item->screen); break;
    case MenuAction::BackUp: BackUpItem(); break;
    case MenuAction::Exit: close(); break;
    }
}

void Parent::openLink(const QString &screen, int rightId)
{
    if (!screens.contains(screen) || !session.CheckUserRight(rightId))
        return;
    session.LOpen = false;
    session.BOpen = false;
    openChild(screen);
}

QMdiSubWindow *Parent::findSubWindow(const QString &screen) const
{
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == screen)
            return sub;
    return nullptr;
}

QWidget *Parent::childScreen(const QString &screen) const
{
    QMdiSubWindow *sub = findSubWindow(screen);
    return sub ? sub->widget() : nullptr;
}

Navigation *Parent::navigation() const
{
    return qobject_cast<Navigation *>(childScreen(QStringLiteral("Navigation")));
}

QWidget *Parent::openChild(const QString &screen)
{
    if (QMdiSubWindow *sub = findSubWindow(screen)) {
        sub->show();
        sub->widget()->show();
        m_mdi->setActiveSubWindow(sub);
        return sub->widget();
    }
    const ScreenOpener opener = screens.opener(screen);
    if (!opener)
        return nullptr;
    QWidget *widget = opener(session, nullptr);
    if (!widget)
        return nullptr;
    widget->setObjectName(screen);
    widget->setAttribute(Qt::WA_DeleteOnClose);
    prepareScreen(screen, widget);
    QMdiSubWindow *sub = m_mdi->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Child screens place themselves at the top-left corner of the client area. A screen that
    // wants all the room there is (a report with many columns) takes the whole client area; one
    // that wants only the height (a long list of lines its width already shows) takes the whole
    // height at the width it asks for. Any other (a document: its grid's lines and its boxes)
    // opens at the size it needs, within the client area.
    sub->move(0, 0);
    const QSizePolicy policy = widget->sizePolicy();
    const QSize room = m_mdi->viewport()->size();
    if (policy.horizontalPolicy() & QSizePolicy::ExpandFlag)
        sub->resize(room);
    else if (policy.verticalPolicy() & QSizePolicy::ExpandFlag)
        sub->resize(std::min(sub->sizeHint().width(), room.width()), room.height());
    // The start screen opens before the main window is shown, while the client area still has
    // the few pixels of an unshown window: bounded by that it would open as a sliver.
    else if (isVisible() && !room.isEmpty())
        sub->resize(sub->size().boundedTo(room));
    sub->show();
    m_mdi->setActiveSubWindow(sub);
    return widget;
}

void Parent::openModal(const QString &screen)
{
    const ScreenOpener opener = screens.opener(screen);
    if (!opener)
        return;
    QPointer<QWidget> widget = opener(session, this);
    if (!widget)
        return;
    widget->setObjectName(screen);
    prepareScreen(screen, widget);
    keepClearOfTheMenus(widget);
    if (auto *dialog = qobject_cast<QDialog *>(widget.data())) {
        dialog->exec();
        delete widget.data();
    } else {
        widget->setAttribute(Qt::WA_DeleteOnClose);
        widget->setWindowFlag(Qt::Dialog);
        widget->setWindowModality(Qt::ApplicationModal);
        widget->show();
    }
}

void Parent::prepareScreen(const QString &screen, QWidget *widget)
{
    Q_UNUSED(screen);
    if (auto *nav = qobject_cast<Navigation *>(widget)) {
        nav->openLinkHandler = [this](const QString &target, int rightId) { openLink(target, rightId); };
        nav->setLinkAvailability([this](const QString &target) { return screens.contains(target); });
    }
}

void Parent::keepClearOfTheMenus(QWidget *window)
{
    if (!isVisible() || !menuBar()->isVisible() || !window->isWindow())
        return;
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    QSize size = window->size().expandedTo(window->minimumSizeHint());
    // The window manager frames the window as it frames the main window.
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const int titleBar = std::max(0, client.top() - frame.top());
    const int sides = std::max(0, frame.width() - client.width());
    const int bottomEdge = std::max(0, frame.bottom() - client.bottom());
    const int menusBottom = menuBar()->mapToGlobal(QPoint(0, menuBar()->height())).y();
    const int centredTop = frame.center().y() - (size.height() + titleBar + bottomEdge) / 2;
    if (centredTop >= menusBottom)
        return; // centred, as Qt places it, it leaves the menus in view
    const int room = frame.bottom() + 1 - menusBottom - titleBar - bottomEdge;
    if (size.height() > room && window->minimumSizeHint().height() <= room)
        size.setHeight(room);
    window->resize(size);
    const int left = frame.center().x() - (size.width() + sides) / 2;
    window->move(std::max(frame.left(), left), menusBottom + std::max(0, (room - size.height()) / 2));
}

void Parent::RequestDailySummary()
{
    if (m_closing || !session.Kevraconn.isOpen())
        return;
    if (Navigation *nav = navigation()) {
        nav->TodayTimer.setEnabled(true);
        return;
    }
    // A closed start screen loads anew; its Load asks for the figures itself.
    openStartScreen();
}

void Parent::openStartScreen()
{
    openChild(QStringLiteral("Navigation"));
    // Users without right 2 have it loaded but never see it.
    if (QMdiSubWindow *sub = findSubWindow(QStringLiteral("Navigation")); sub && !session.KevraWelcome)
        sub->hide();
}

void Parent::OpenVoucherByTranType(int tranType, qint64 tranNo)
{
    EntryScreen entry{};
    if (!entryScreenFor(tranType, entry))
        return;
    handOver(QString::fromLatin1(entry.screen), entry.browseRight, "EditingRecord", [this, tranType, tranNo] {
        // The opening balances screen is only shown: the year has one such document, so there
        // is nothing to ask it to open.
        if (tranType == TranTypeOpeningBalance)
            return;
        session.LedgerRef = tranNo;
        session.LOpen = true;
    });
}

void Parent::OpenLedgerByCode(const QString &accCode)
{
    handOver(QStringLiteral("AccLedgers"), RightAccountLedgers, "OpenRequestedLedger", [this, accCode] {
        session.AccCodeRef = accCode;
        session.BOpen = true;
    });
}

void Parent::handOver(const QString &screen, int rightId, const char *showRequest, const std::function<void()> &request)
{
    if (!screens.contains(screen) || !session.CheckUserRight(rightId))
        return;
    request();
    QWidget *open = childScreen(screen);
    QWidget *shown = openChild(screen);
    // A screen loaded just now has served the request from its Load.
    if (open && shown)
        QMetaObject::invokeMethod(shown, showRequest);
}

QString Parent::backUpFailureText()
{
    return QStringLiteral("Kevravault could not be started, so no back-up has been made. Please check that "
                          "Kevravault is in the program folder.");
}

bool Parent::startBackUpProgram()
{
    return ui::StartProgram(QDir(m_programFolder).absoluteFilePath(QStringLiteral("Kevravault")));
}

void Parent::BackUpItem()
{
    session.ExitOpt = true;
    if (startBackUpProgram()) {
        close();
        return;
    }
    session.ExitOpt = false;
    ui::MsgInfo(backUpFailureText(), QStringLiteral("Back-Up"), this);
}

void Parent::closeEvent(QCloseEvent *event)
{
    // Kevravault's restore replaces the whole book, so, as from the menu, only the administrator
    // is offered it; anyone else closes without the question.
    if (!session.ExitOpt && session.isAdministrator()) {
        const ui::MsgResult answer = ui::MsgYesNoCancel(QStringLiteral("Do you want to save back-up of your data?"),
                                                        QStringLiteral("Back-Up Confirmation"), this);
        if (answer == ui::MsgResult::Cancel) {
            event->ignore();
            return;
        }
        if (answer == ui::MsgResult::Yes && !startBackUpProgram()) {
            // Closing now would let the user believe a back-up was made.
            ui::MsgInfo(backUpFailureText(), QStringLiteral("Back-Up"), this);
            event->ignore();
            return;
        }
    }
    m_closing = true;
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        if (!sub->close()) {
            m_closing = false;
            event->ignore();
            return;
        }
    }
    // Unload: the account list, then the shared connection.
    session.closeAll();
    event->accept();
}

} // namespace kevra
