// Parent: the main window of Kevradesk, an MDI frame with the menus and a two-panel status bar.
// It owns the Session (login record, shared connection, account list, hand-overs, rights) that
// every screen is given, dispatches every menu item through the menu table (right check, then
// the screen as child or modal), keeps the start screen, and asks the administrator the back-up
// question on closing.
//
// Screens are found through `screens` (ScreenRegistry); an item whose screen is not registered
// is disabled. Entry screens that open stored documents offer `EditingRecord()` as a public slot;
// the account ledger screen offers `OpenRequestedLedger()` for a request made while it is open.
#pragma once

#include "common/db/InstallSettings.h"
#include "common/session/Session.h"
#include "shell/MenuTable.h"
#include "shell/ScreenRegistry.h"

#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <functional>

class QAction;
class QMdiSubWindow;

namespace kevra {

class Navigation;

class Parent : public QMainWindow {
    Q_OBJECT
public:
    explicit Parent(QWidget *parent = nullptr);
    ~Parent() override;

    Session session;
    ScreenRegistry screens;
    // The program folder (where Kevravault lives) and the maker's credit line of panel 1.
    void setInstallation(const InstallSettings &settings);
    QString programFolder() const { return m_programFolder; }
    // The screen's width in pixels (tests replace it).
    std::function<int()> screenWidthPixels;

    // Opens the shared connection, fills the login record of the user and year chosen at
    // login, runs Load, writes the year range into panel 2 and sets the caption. A database that
    // cannot be opened is reported and false is answered; the program then ends.
    bool logIn(const QString &databasePath, const QString &databasePassword, int userId, int fyid);
    // The same with the connection the login dialog opened and checked: the book is keyed
    // once per session.
    bool logIn(db::Connection connection, int userId, int fyid);
    // The main window's Load: rights of the start screen, the start screen, the screen-width
    // warning, the account list one second later.
    void Form_Load();

    QMdiArea *mdiArea() const { return m_mdi; }
    QLabel *statusPanel(int index) const { return index == 1 ? m_panel1 : m_panel2; }
    QAction *menuAction(MenuGroup group, int index) const;
    // Enables the items whose screens are registered (call after changing `screens`).
    void refreshMenuAvailability();

    // A click on a menu item: its guard, then its action.
    void MenuItem_Click(MenuGroup group, int index);
    // A start-screen link: the right, then the screen as a child with the hand-over flags clear.
    void openLink(const QString &screen, int rightId);
    // The open child window of a screen, or nullptr.
    QWidget *childScreen(const QString &screen) const;
    Navigation *navigation() const;

    // Asks the start screen for fresh figures; reopens it when it was closed. Ignored while the
    // main window is closing.
    void RequestDailySummary();
    // Open a stored document of a type on its entry screen, after the type's browse right.
    void OpenVoucherByTranType(int tranType, qint64 tranNo);
    // Open one account's ledger for the whole year, after right 240.
    void OpenLedgerByCode(const QString &accCode);

    static QString backUpFailureText();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    QWidget *openChild(const QString &screen);
    void openModal(const QString &screen);
    void prepareScreen(const QString &screen, QWidget *widget);
    // Places a window about to open from a menu under the menu bar where Qt would centre it over
    // the bar (a window nearly as tall as the desktop), shortening it to the room there if it can.
    void keepClearOfTheMenus(QWidget *window);
    QMdiSubWindow *findSubWindow(const QString &screen) const;
    void openStartScreen();
    // Checks the right, places the request, and brings the screen up; an open screen is asked
    // to serve the request through its public slot `showRequest`.
    void handOver(const QString &screen, int rightId, const char *showRequest, const std::function<void()> &request);
    bool startBackUpProgram();
    void BackUpItem();
    void checkScreenWidth();

    QMdiArea *m_mdi;
    QLabel *m_panel1;
    QLabel *m_panel2;
    QHash<QString, QAction *> m_actions;
    QString m_programFolder;
    bool m_closing = false;
};

} // namespace kevra
