// LoginForm: the start-up window. The user picks a user and a financial year and types the
// password; on success the dialog is accepted and tells which user and year were chosen, and
// the main window takes over, with the dialog's connection (keying the encrypted book is slow,
// so it is done once per session). It removes orphaned accounts at every start.
#pragma once

#include "common/db/Connection.h"
#include "shell/LoginData.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kevra {

class LoginForm : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        QString databasePath;
        QString databasePassword;
        QString makerDetails;
        QString makerWebAddress;
    };

    explicit LoginForm(Setup setup, QWidget *parent = nullptr);
    ~LoginForm() override;

    // Opens the dialog's connection, fills the lists on the stored defaults and removes orphaned
    // accounts. A database that cannot be opened is reported; then it answers false and the
    // program ends.
    bool Form_Load();

    int chosenUserId() const { return m_userId; }
    int chosenFYID() const { return m_fyid; }
    // The dialog's open connection, for the main window after an accepted login; the dialog is
    // left without one.
    db::Connection takeConnection() { return std::move(LoginConn); }

    QComboBox *UserCombo;
    QComboBox *FYear;
    QLineEdit *PWD;
    QPushButton *OkBttn;
    QPushButton *ExitBttn;
    QPushButton *SetDefault;
    QLabel *MakerLbl;
    QLabel *WebLink;

public slots:
    void OkBttn_Click();
    void SetDefault_Click();
    void ExitBttn_Click();
    void WebLink_Click();

private:
    int currentUserId() const;
    int currentFYID() const;

    Setup m_setup;
    db::Connection LoginConn;
    int m_userId = 0;
    int m_fyid = 0;
};

// The message shown when the database of the program folder cannot be opened.
QString databaseOpenFailureText(const QString &path, const QString &reason);
// The same for an error of the engine, in its own words where the file is damaged.
QString databaseOpenFailureText(const QString &path, const db::DbError &e);

} // namespace kevra
