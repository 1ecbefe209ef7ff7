// UserLogins: the administrator's dialog for the users: it lists them, adds users up to ten,
// changes a login name and resets a password to empty. There is no way to delete a user, and
// no control shows a password.
#pragma once

#include "common/session/Session.h"
#include "shell/admin/UserAccounts.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kevra::ui {
class AdministratorOnly;
}

namespace kevra {

class UserLogins : public QDialog {
    Q_OBJECT
public:
    explicit UserLogins(Session &session, QWidget *parent = nullptr);

    QListWidget *UserList;
    QLineEdit *LoginTxt;
    QLabel *UserType;
    QPushButton *AddBttn;
    QPushButton *SaveBttn;
    QPushButton *CancelBttn;
    QPushButton *SetPwd;

    // The id of the shown row (a pending new user's id after Add).
    int currentUserId() const { return m_currentId; }
    bool isAddingUser() const { return m_adding; }

public slots:
    void Form_Load();
    void UserList_Click();
    void LoginTxt_Change();
    void AddBttn_Click();
    void SaveBttn_Click();
    void SetPwd_Click();
    void CancelBttn_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    ui::AdministratorOnly *m_admin = nullptr;
    void fillList();
    void showUser(int id, const QString &name);
    void setBrowsing(bool browsing);

    Session &m_session;
    UserAccounts m_users;
    int m_currentId = 0;
    bool m_adding = false;
};

} // namespace kevra
