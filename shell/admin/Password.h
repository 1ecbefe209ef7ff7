// Password: the dialog in which a user changes a login password. An operator changes only his
// own; the administrator may pick any user but must still type that user's current password.
// The new password is stored only as its hash.
#pragma once

#include "common/session/Session.h"
#include "shell/admin/UserAccounts.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kevra {

// The outcome of a password change, checked in this order.
enum class PasswordChangeResult { Changed, WrongOldPassword, Mismatch };

// Verifies the old password (replacing a legacy plain value by its hash), compares the two
// new texts exactly, then stores the new hash. Throws DbError when a write fails.
PasswordChangeResult changeUserPassword(UserAccounts &users, int userId, const QString &oldPassword,
                                        const QString &newPassword, const QString &retyped);

class Password : public QDialog {
    Q_OBJECT
public:
    explicit Password(Session &session, QWidget *parent = nullptr);

    QComboBox *UserCombo;
    QLineEdit *OldPwd;
    QLineEdit *NewPwd;
    QLineEdit *NewPwd2;
    QPushButton *ChangePwd;
    QPushButton *CancelBttn;

    int chosenUserId() const;

public slots:
    void Form_Load();
    void ChangePwd_Click();
    void CancelBttn_Click();

private:
    QLineEdit *passwordBox();

    Session &m_session;
    UserAccounts m_users;
};

} // namespace kevra
