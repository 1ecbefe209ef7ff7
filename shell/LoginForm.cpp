/*
 * Builds the login dialog and takes the user from an encrypted database file to a checked user and
 * year. The constructor only lays out widgets; Form_Load() then opens LoginConn, which the slots
 * need, and must succeed before the dialog is of use. Continue reads the two combos, checks the
 * password over the same connection, and stores the chosen ids before accepting. Database errors
 * are caught here and shown or logged, so none escapes from Form_Load() or the slots that use the
 * connection.
 */
#include "shell/LoginForm.h"

#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "shell/StartUpCheck.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <sqlcipher/sqlite3.h>

namespace kevra {

// The two-argument arg() fills both places in one pass, so a path that itself contains "%2" is
// shown as it is instead of swallowing the reason.
QString databaseOpenFailureText(const QString &path, const QString &reason)
{
    return QStringLiteral("Kevrabooks cannot open its database file %1.\n\n%2\n\n"
                          "Please check that the file exists and that the database password in the "
                          "settings file of the program folder is correct.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// SQLite's extended codes keep the primary code in the low byte. SQLITE_CORRUPT_INDEX, for
// example, is 779, and 779 & 0xff is 11, which is SQLITE_CORRUPT, so the mask catches the extended
// kinds of damage too.
QString databaseOpenFailureText(const QString &path, const db::DbError &e)
{
    // A book that opened may still be damaged in the pages read after the open.
    if ((e.code() & 0xff) == SQLITE_CORRUPT)
        return damagedBookText(path);
    return databaseOpenFailureText(path, e.message());
}

// Touches no database. The setup is moved into m_setup, so the body must read m_setup; the
// parameter has nothing dependable left in it.
LoginForm::LoginForm(Setup setup, QWidget *parent)
    : QDialog(parent), m_setup(std::move(setup))
{
    setWindowTitle(QStringLiteral("Kevro Financials"));
    UserCombo = new QComboBox(this);
    UserCombo->setObjectName(QStringLiteral("UserCombo"));
    FYear = new QComboBox(this);
    FYear->setObjectName(QStringLiteral("FYear"));
    PWD = new QLineEdit(this);
    PWD->setObjectName(QStringLiteral("PWD"));
    // Typing or pasting stops at 20 characters, so the password check gets at most that many from
    // here.
    PWD->setMaxLength(20);
    PWD->setEchoMode(QLineEdit::Password);
    PWD->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 120; }")); // "x"
    OkBttn = new QPushButton(QStringLiteral("Continue"), this);
    OkBttn->setObjectName(QStringLiteral("OkBttn"));
    OkBttn->setToolTip(QStringLiteral("Continue"));
    OkBttn->setDefault(true);
    ExitBttn = new QPushButton(QStringLiteral("Exit"), this);
    ExitBttn->setObjectName(QStringLiteral("ExitBttn"));
    SetDefault = new QPushButton(QStringLiteral("Set as Default"), this);
    SetDefault->setObjectName(QStringLiteral("SetDefault"));
    SetDefault->setToolTip(QStringLiteral("Set as Defualt Financial Year"));
    // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
    // then take the Enter key. With this off, Enter still means Continue while the focus is on
    // either of these two.
    for (QPushButton *b : {ExitBttn, SetDefault})
        b->setAutoDefault(false);
    MakerLbl = new QLabel(m_setup.makerDetails, this);
    MakerLbl->setWordWrap(true);
    WebLink = new QLabel(this);
    WebLink->setObjectName(QStringLiteral("WebLink"));
    // The "#" only makes the text a link; the click handler opens the address from m_setup.
    // Escaping keeps characters such as "&" in the address from being read as markup.
    WebLink->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(m_setup.makerWebAddress.toHtmlEscaped()));
    WebLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(WebLink, &QLabel::linkActivated, this, &LoginForm::WebLink_Click);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Login"), this), 0, 0);
    grid->addWidget(UserCombo, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Financial Year"), this), 1, 0);
    grid->addWidget(FYear, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Password"), this), 2, 0);
    grid->addWidget(PWD, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SetDefault);
    buttons->addStretch();
    buttons->addWidget(OkBttn);
    buttons->addWidget(ExitBttn);
    auto *main = new QVBoxLayout(this);
    main->addWidget(MakerLbl);
    main->addWidget(WebLink);
    main->addLayout(grid);
    main->addLayout(buttons);
    // Fixed at the size its contents need: a window that can be resized gets the window
    // manager's resize strip under its buttons.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Each call links one pair, so together they form the chain PWD, Continue, user, year, Set as
    // Default, Exit. A new widget has to be put between two neighbours here.
    setTabOrder(PWD, OkBttn);
    setTabOrder(OkBttn, UserCombo);
    setTabOrder(UserCombo, FYear);
    setTabOrder(FYear, SetDefault);
    setTabOrder(SetDefault, ExitBttn);
    PWD->setFocus();

    connect(OkBttn, &QPushButton::clicked, this, &LoginForm::OkBttn_Click);
    connect(ExitBttn, &QPushButton::clicked, this, &LoginForm::ExitBttn_Click);
    connect(SetDefault, &QPushButton::clicked, this, &LoginForm::SetDefault_Click);
}

// After takeConnection() the open connection belongs to the caller; this close matters for a
// dialog that ends without handing it over.
LoginForm::~LoginForm()
{
    LoginConn.close();
}

// Meant to run once per dialog: the combos are filled without being cleared, so a second call
// would list everything twice. Failing to open the book or read the lists ends in false, while a
// failed clean-up is only logged.
bool LoginForm::Form_Load()
{
    LoginLists lists;
    try {
        openBook(LoginConn, m_setup.databasePath, m_setup.databasePassword);
        lists = readLoginLists(LoginConn);
    } catch (const db::DbError &e) {
        // A book that did not open has its whole message already.
        const QString text = LoginConn.isOpen() ? databaseOpenFailureText(m_setup.databasePath, e) : e.message();
        // Closing comes after the text is chosen, because that choice depends on whether the
        // connection is still open.
        LoginConn.close();
        ui::MsgBox({text, QStringLiteral("Kevrabooks"), ui::MsgButtons::Ok, ui::MsgIcon::Critical}, this);
        return false;
    }
    // The id travels as the item's data, so the defaults are found and the choice is read by id
    // and not by position or name.
    for (const LoginUser &u : lists.users)
        UserCombo->addItem(u.userName, u.userId);
    for (const LoginYear &y : lists.years)
        FYear->addItem(y.abbreviation, y.fyid);
    // A stored default that matches no row leaves the list empty; Continue then refuses.
    UserCombo->setCurrentIndex(UserCombo->findData(lists.defaultUserId));
    FYear->setCurrentIndex(FYear->findData(lists.defaultFYID));
    try {
        DeleteOrphanAccounts(LoginConn);
    } catch (const db::DbError &e) {
        // The repair is retried at the next start; it must not keep anybody from working.
        qWarning("Orphaned accounts were not removed: %s", qPrintable(e.message()));
    }
    PWD->setFocus();
    return true;
}

// Answers 0 when nothing is selected, which both callers treat as no choice.
int LoginForm::currentUserId() const
{
    return UserCombo->currentIndex() < 0 ? 0 : UserCombo->currentData().toInt();
}

int LoginForm::currentFYID() const
{
    return FYear->currentIndex() < 0 ? 0 : FYear->currentData().toInt();
}

void LoginForm::OkBttn_Click()
{
    const int userId = currentUserId();
    const int fyid = currentFYID();
    if (userId == 0 || fyid == 0) {
        ui::MsgInfo(QStringLiteral("Please select a login name and a financial year."),
                    QStringLiteral("Cannot Continue"), this);
        return;
    }
    // An error during the check is kept apart from a wrong password: it leaves the typed text in
    // place, whereas a refusal clears it.
    bool accepted = false;
    try {
        accepted = VerifyUserPassword(LoginConn, userId, PWD->text());
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), QStringLiteral("Kevrabooks"), this);
        return;
    }
    if (!accepted) {
        PWD->clear();
        PWD->setFocus();
        ui::MsgInfo(QStringLiteral("The password provided is incorrect! Please try again!"),
                    QStringLiteral("Wrong Password"), this);
        return;
    }
    // Set before accept(), so the ids are ready when the dialog reports success. Until then both
    // stay 0.
    m_userId = userId;
    m_fyid = fyid;
    accept();
}

// Works on the current selection and leaves the dialog open. With either list unselected it
// returns without a message, unlike Continue.
void LoginForm::SetDefault_Click()
{
    const int userId = currentUserId();
    const int fyid = currentFYID();
    if (userId == 0 || fyid == 0)
        return;
    try {
        storeLoginDefaults(LoginConn, userId, fyid);
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), QStringLiteral("Cannot Save"), this);
    }
}

void LoginForm::ExitBttn_Click()
{
    reject();
}

void LoginForm::WebLink_Click()
{
    ui::OpenWebAddress(m_setup.makerWebAddress);
}

} // namespace kevra
