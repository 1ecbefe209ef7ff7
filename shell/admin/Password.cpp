/*
 * Runs a password change from the dialog's fields to the users table. The constructor builds the
 * controls and ends in Form_Load, which fills the user list and locks it for anyone but the
 * administrator. Saving passes the chosen id and the three typed texts to changeUserPassword,
 * whose result decides whether the dialog closes or which boxes are emptied for another try.
 */
#include "shell/admin/Password.h"

#include "common/ui/MsgBox.h"
#include "shell/admin/AdminWidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kevra {

// The old password is verified before the new texts are compared, so a caller learns of a mismatch
// only after giving the right old password. Verifying may itself write a hash, so even a Mismatch
// result can leave the user's row updated.
PasswordChangeResult changeUserPassword(UserAccounts &users, int userId, const QString &oldPassword,
                                        const QString &newPassword, const QString &retyped)
{
    if (!users.verifyUserPassword(userId, oldPassword))
        return PasswordChangeResult::WrongOldPassword;
    if (newPassword != retyped)
        return PasswordChangeResult::Mismatch;
    users.setPassword(userId, newPassword);
    return PasswordChangeResult::Changed;
}

QLineEdit *Password::passwordBox()
{
    auto *box = new QLineEdit(this);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(20);
    // Character 42 is the asterisk, shown in place of each typed character.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    return box;
}

Password::Password(Session &session, QWidget *parent)
    : QDialog(parent), m_session(session), m_users(session.Kevraconn)
{
    setWindowTitle(QStringLiteral("Password Settings"));
    setModal(true);
    UserCombo = new QComboBox(this);
    OldPwd = passwordBox();
    NewPwd = passwordBox();
    NewPwd2 = passwordBox();
    ChangePwd = admin::button(QStringLiteral("Save"), this);
    ChangePwd->setToolTip(QStringLiteral("Save New Password"));
    CancelBttn = admin::button(QStringLiteral("Cancel"), this);
    CancelBttn->setToolTip(QStringLiteral("Cancel"));

    auto *form = new QFormLayout(this);
    form->addRow(admin::heading(QStringLiteral("Password Settings"), this));
    form->addRow(QStringLiteral("Software User "), UserCombo);
    form->addRow(QStringLiteral("Old Password "), OldPwd);
    form->addRow(QStringLiteral("New Password "), NewPwd);
    form->addRow(QStringLiteral("Re-Type New Password "), NewPwd2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ChangePwd);
    buttons->addWidget(CancelBttn);
    form->addRow(buttons);

    connect(ChangePwd, &QPushButton::clicked, this, &Password::ChangePwd_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &Password::CancelBttn_Click);
    Form_Load();
}

void Password::Form_Load()
{
    UserCombo->clear();
    for (const UserRow &u : m_users.usersByName())
        UserCombo->addItem(u.name, u.id);
    // findData gives -1 when the session's user is not among the rows. The combo box then shows no
    // choice and chosenUserId returns 0.
    UserCombo->setCurrentIndex(UserCombo->findData(m_session.KevraUser));
    UserCombo->setEnabled(m_session.isAdministrator());
}

int Password::chosenUserId() const
{
    return UserCombo->currentData().toInt();
}

void Password::ChangePwd_Click()
{
    PasswordChangeResult result = PasswordChangeResult::WrongOldPassword;
    if (!admin::saveOrReport(
            [&] {
                // The lambda hands its outcome out through the captured result, which is read only
                // once saveOrReport has returned true.
                result = changeUserPassword(m_users, chosenUserId(), OldPwd->text(), NewPwd->text(),
                                            NewPwd2->text());
            },
            this))
        return;
    switch (result) {
    case PasswordChangeResult::WrongOldPassword:
        OldPwd->clear();
        NewPwd->clear();
        NewPwd2->clear();
        OldPwd->setFocus();
        ui::MsgInfo(QStringLiteral("The old password provided is incorrect! Please try again!"),
                    QStringLiteral("Wrong Password"), this);
        return;
    case PasswordChangeResult::Mismatch:
        // The old password stays in its box because it has just been verified; only the new one
        // must be typed twice again.
        NewPwd->clear();
        NewPwd2->clear();
        NewPwd->setFocus();
        ui::MsgInfo(QStringLiteral("Please re-type your new password!"), QStringLiteral("Password Mismatch"),
                    this);
        return;
    case PasswordChangeResult::Changed:
        accept();
        return;
    }
}

void Password::CancelBttn_Click()
{
    reject();
}

} // namespace kevra
