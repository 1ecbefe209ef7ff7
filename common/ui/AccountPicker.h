// AccountPicker: the type-ahead account look-up of every screen that asks for an account code.
// The user types a code, or any part of a code or a name, into a code box or into the account
// code column of an entry grid; a floating list (AccCodeList) offers the matching accounts of
// the target's scope as "code  name", and the hide timer (IListTimer) hides it once nothing of
// the picker has the focus.
//
// Typed text is matched as a literal, case-insensitive substring of "code  name". The list and
// every name look-up come from the shared account list (Session::AccListRst, a hash by code):
// no keystroke queries the database. The scope limits only what the list offers: a code box
// accepts the complete code of any account, and clears a code no account bears (or a name
// fragment) when the focus leaves it.
//
// Keys: in a code box Up/Down enter the shown list, Esc empties the box, Enter moves to the name
// box; in the grid Up/Down enter the shown list; in the list Enter or Tab takes the highlighted
// account (a double click too), Esc goes back.
//
// Usage (one picker per screen, several targets):
//     Picker = new AccountPicker(session, this);            // this = the screen
//     Picker->attachCodeBox(BankCode, BankAcc, AccountScope::Bank);
//     Picker->attachGrid(Grid);                             // scope: all accounts
//     connect(Picker, &AccountPicker::codeChanged, this, [this](QLineEdit *) { ShowCashBankBalance(); });
#pragma once

#include "common/session/Codes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QVector>

#include <memory>
#include <vector>

class QLineEdit;
class QListView;
class QModelIndex;

namespace kevra {
class AccountList;
class Session;
} // namespace kevra

namespace kevra::ui {

class VoucherLineGrid;
class PickListModel;

enum class AccountScope : int {
    All = 0,
    Cash = MainTypeCash,
    Bank = MainTypeBank,
    Customers = MainTypeCustomers,
    Income = MainTypeIncome,
};

struct PickEntry {
    qint64 code = 0;
    QString name;
    QString display() const; // "code  name"
};

// The accounts of a scope whose "code  name" contains the typed text, in code order; all of
// the scope for an empty text.
QVector<PickEntry> pickEntries(const AccountList &accounts, AccountScope scope, const QString &typed);

class AccountPicker : public QObject {
    Q_OBJECT
public:
    // The list floats over `screen`, the window that carries the targets.
    AccountPicker(Session &session, QWidget *screen);
    ~AccountPicker() override;

    // A code box and the read-only box that shows the account's name (may be null).
    void attachCodeBox(QLineEdit *code, QLineEdit *name, AccountScope scope);
    // The account code column of a grid (its VoucherLineModel's AccCode column).
    // From the `openAboveFromRow`-th visible row on (counted from 0; bank and cash 5, journal 6),
    // the list opens over the rows above. The journal also sets its list to 7680 by 3660 twips.
    void attachGrid(VoucherLineGrid *grid, AccountScope scope = AccountScope::All, int openAboveFromRow = 5);

    // 8160 by 2985 twips unless the screen sets its own.
    void setListSize(QSize pixels);

    QListView *AccCodeList() const { return m_list; }
    QTimer &IListTimer() { return m_timer; }
    bool PickerActive() const { return m_active; }
    bool listShown() const;
    // What the list shows now.
    QVector<PickEntry> entries() const;
    // The account of the list's current row (AccCodeTxt), or 0.
    qint64 currentCode() const;

    // The hide timer's step: hides the list once nothing of the picker has the focus.
    void HidePickList();

signals:
    // A code box's text changed and its name box was looked up (screens refresh their balance).
    void codeChanged(QLineEdit *code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Box {
        QPointer<QLineEdit> code;
        QPointer<QLineEdit> name;
        AccountScope scope;
    };
    struct GridTarget {
        QPointer<VoucherLineGrid> grid;
        AccountScope scope = AccountScope::All;
        int openAboveFromRow = 5;
    };

    // Watches the application's mouse presses while the list is shown.
    struct ClickWatcher : QObject {
        explicit ClickWatcher(AccountPicker &p) : QObject(&p), picker(p) {}
        bool eventFilter(QObject *watched, QEvent *event) override;
        AccountPicker &picker;
    };
    ClickWatcher *m_clickWatcher = nullptr;

    Box *boxOf(const QObject *o) const;
    bool inGrid(const QWidget *w) const;
    bool inList(const QWidget *w) const;
    void onFocusChanged(QWidget *old, QWidget *now);

    void load(AccountScope scope, const QString &typed);
    void showList();
    void hideList();
    void placeUnder(const QWidget *w);
    void ShowPickList(Box &box);
    void ShowGridPickList(QLineEdit *editor, const QModelIndex &index);
    void FilterPickList(AccountScope scope, const QString &typed, Box *box);
    bool EnterPickList();
    void LookUpAccountName(Box &box);
    void ValidateAccountCode(Box &box);
    void TakePickedAccount(bool doubleClick);
    void LeavePickList();
    void GridRowColChange(const QModelIndex &current, const QModelIndex &previous);

    Session &m_session;
    QPointer<QWidget> m_screen;
    QListView *m_list = nullptr;
    PickListModel *m_model = nullptr;
    bool m_loaded = false; // the list was filled once
    QTimer m_timer;
    std::vector<std::unique_ptr<Box>> m_boxes;
    QPointer<QLineEdit> m_gridEditor;
    GridTarget m_grid;
    // PickTarget: the box the list fills, or none while the grid is the target.
    Box *m_targetBox = nullptr;
    bool m_targetIsGrid = false;
    bool m_active = false; // PickerActive
};

} // namespace kevra::ui
