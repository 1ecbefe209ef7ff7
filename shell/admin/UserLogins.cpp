/*
 * Lets the administrator browse users, rename one, add one or reset a password, with one text box
 * serving both renaming and adding. The id in m_currentId says whom the box belongs to, and
 * m_adding decides whether Save inserts or updates. While an edit is open the list is disabled, so
 * the shown id cannot move to another user; a successful Save or Cancel enables it again.
 */
#include "shell/admin/UserLogins.h"

#include "common/ui/AdministratorOnly.h"
#include "common/ui/InputFilters.h"
#include "common/ui/MsgBox.h"
#include "shell/admin/AdminWidgets.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kevra {

UserLogins::UserLogins(Session &session, QWidget *parent)
    : QDialog(parent), m_session(session), m_users(session.Kevraconn)
{
    m_admin = new ui::AdministratorOnly(session, this, ui::AdminRefusal::UserLogins);
    setWindowTitle(QStringLiteral("User Logins"));
    setModal(true);
    UserList = new QListWidget(this);
    LoginTxt = new QLineEdit(this);
    LoginTxt->setMaxLength(20);
    LoginTxt->setAlignment(Qt::AlignCenter);
    ui::SelectAllOnFocus(LoginTxt);
    UserType = new QLabel(this);
    AddBttn = admin::button(QStringLiteral("Add"), this);
    AddBttn->setToolTip(QStringLiteral("Add New"));
    SaveBttn = admin::button(QStringLiteral("Save"), this);
    CancelBttn = admin::button(QStringLiteral("Cancel"), this);
    SetPwd = admin::button(QStringLiteral("Reset Password"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(admin::heading(QStringLiteral("User Logins"), this), 0, 0, 1, 3);
    grid->addWidget(UserList, 1, 0, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Login Name"), this), 1, 1);
    grid->addWidget(LoginTxt, 1, 2);
    grid->addWidget(UserType, 2, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(SetPwd, 3, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(AddBttn);
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    grid->addLayout(buttons, 5, 0, 1, 3);

    connect(UserList, &QListWidget::itemClicked, this, &UserLogins::UserList_Click);
    // Only a change the user types; moving to another row sets the text without it.
    connect(LoginTxt, &QLineEdit::textEdited, this, &UserLogins::LoginTxt_Change);
    connect(AddBttn, &QPushButton::clicked, this, &UserLogins::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &UserLogins::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &UserLogins::CancelBttn_Click);
    connect(SetPwd, &QPushButton::clicked, this, &UserLogins::SetPwd_Click);
    Form_Load();
}

void UserLogins::fillList()
{
    UserList->clear();
    for (const UserRow &u : m_users.usersById()) {
        // Giving the list as parent appends the item and makes the list its owner. The id travels
        // in UserRole, because the row number says nothing about the user's key.
        auto *item = new QListWidgetItem(u.name, UserList);
        item->setData(Qt::UserRole, u.id);
    }
}

void UserLogins::showUser(int id, const QString &name)
{
    m_currentId = id;
    LoginTxt->setText(name);
    // Id 0 stands for no user, and the type label then keeps its former text.
    if (id != 0)
        UserType->setText(id == 1 ? QStringLiteral("Administrator") : QStringLiteral("Operator"));
}

void UserLogins::setBrowsing(bool browsing)
{
    AddBttn->setEnabled(browsing);
    SetPwd->setEnabled(browsing);
    UserList->setEnabled(browsing);
}

void UserLogins::Form_Load()
{
    fillList();
    m_adding = false;
    setBrowsing(true);
    if (UserList->count() > 0) {
        UserList->setCurrentRow(0);
        // setCurrentRow does not emit itemClicked, so the handler is called directly to show the
        // first user.
        UserList_Click();
    } else {
        showUser(0, QString());
    }
}

void UserLogins::UserList_Click()
{
    QListWidgetItem *item = UserList->currentItem();
    if (item)
        showUser(item->data(Qt::UserRole).toInt(), item->text());
}

// Typing locks Add and the list until Save or Cancel. Reset Password stays enabled, as it works by
// id and does not touch the typed name.
void UserLogins::LoginTxt_Change()
{
    AddBttn->setEnabled(false);
    UserList->setEnabled(false);
}

void UserLogins::AddBttn_Click()
{
    // Both limits count. Ten users stop the adding, and so do nine users holding ids 2 to 10,
    // since no free id is then left.
    const int id = m_users.userCount() >= UserAccounts::MaxUsers ? 0 : m_users.nextFreeUserId();
    if (id == 0) {
        ui::MsgInfo(QStringLiteral("You have already created maximum number of user logins allowed."),
                    QStringLiteral("Cannot Add"), this);
        return;
    }
    setBrowsing(false);
    // Nothing is written yet: the new id lives only in the dialog until Save inserts the row, and
    // Cancel simply forgets it.
    m_adding = true;
    showUser(id, QString());
    LoginTxt->setFocus();
}

void UserLogins::SaveBttn_Click()
{
    if (!m_admin->admitted())
        return;
    const QString name = LoginTxt->text();
    const QString refusal = UserAccounts::checkLoginName(name);
    if (!refusal.isEmpty()) {
        ui::MsgInfo(refusal, QStringLiteral("Cannot Save"), this);
        return;
    }
    // This happens when the list is empty and Add has not been pressed: there is no user to save
    // to.
    if (m_currentId == 0)
        return;
    // After a failure m_adding and the disabled controls stay as they are, so the same edit can be
    // saved again or cancelled.
    if (!admin::saveOrReport([&] { m_users.saveUser(m_currentId, name, m_adding); }, this))
        return;
    m_adding = false;
    const int saved = m_currentId;
    fillList();
    // Rebuilding the list loses the selection, so the saved user is found again by id, which also
    // holds after a rename.
    for (int i = 0; i < UserList->count(); ++i)
        if (UserList->item(i)->data(Qt::UserRole).toInt() == saved)
            UserList->setCurrentRow(i);
    setBrowsing(true);
}

void UserLogins::SetPwd_Click()
{
    if (!m_admin->admitted())
        return;
    // A pending new user has no row to reset, and saveUser will give him the empty password
    // anyway.
    if (m_currentId == 0 || m_adding)
        return;
    admin::saveOrReport([this] { m_users.resetPassword(m_currentId); }, this);
}

void UserLogins::CancelBttn_Click()
{
    // Reading the table again drops the typed text and any pending user, and returns to the first
    // row.
    Form_Load();
}

void UserLogins::keyPressEvent(QKeyEvent *event)
{
    // Esc cancels the edit; the dialog is closed with its close box.
    if (event->key() == Qt::Key_Escape) {
        // Left to QDialog, Esc would reject and close the dialog.
        CancelBttn_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kevra
