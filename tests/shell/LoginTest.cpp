/*
 * Drives the login dialog against the fixture's database and checks what it shows, stores and
 * hands on. openLogin builds the dialog on the fixture's file and loads it, so rows that a test
 * writes through conn must be in place before that call. The tests then type, pick and click as a
 * user does, and read the outcome from the dialog's result, the recorded message boxes and the
 * database. They read the database through conn, which is a separate connection from the dialog's
 * own.
 */
#include "ShellFixtures.h"

#include "common/db/DbError.h"
#include "common/db/PasswordHash.h"
#include "shell/LoginData.h"
#include "shell/LoginForm.h"

#include <QTest>

using namespace kevra;
using namespace kevra::test;

namespace {

class LoginTest : public DatabaseTest {
protected:
    // Returns a dialog that is already loaded. The load is checked with EXPECT_TRUE because the
    // ASSERT macros return without a value and so do not compile in a function that returns one.
    std::unique_ptr<LoginForm> openLogin()
    {
        auto form = std::make_unique<LoginForm>(LoginForm::Setup{fresh->path(), testPassword(), QStringLiteral("Maker"),
                                                                 QStringLiteral("https://maker.example")});
        EXPECT_TRUE(form->Form_Load());
        return form;
    }
    QString storedPassword(int userId)
    {
        return conn.scalar(QStringLiteral("SELECT Password FROM users WHERE UserID = ?"), {userId}).toString();
    }
    // findText answers -1 for a text the list lacks, and that clears the selection, so a misspelt
    // name shows up later as a refused login.
    void pick(QComboBox *combo, const QString &text) { combo->setCurrentIndex(combo->findText(text)); }

    ScriptedMsgBox boxes;
};

// The stored password is "secret" and the typed one "SECRET", so a check that ignored case would
// accept the first attempt. Three rounds show that a refusal leaves the dialog usable: the box
// must be emptied each time, or the next keys would be added to the old text.
TEST_F(LoginTest, WrongPasswordIsRefusedEmptiedAndFocusedThenRightOneContinues)
{
    conn.exec(QStringLiteral("UPDATE users SET Password = ? WHERE UserID = 1"), {hashPassword(QStringLiteral("secret"))});
    auto login = openLogin();
    login->show();
    QApplication::setActiveWindow(login.get());
    EXPECT_EQ(login->windowTitle(), QStringLiteral("Kevro Financials"));
    EXPECT_EQ(login->UserCombo->currentText(), QStringLiteral("Administrator"));
    EXPECT_EQ(login->FYear->currentText(), QStringLiteral("2026-27"));

    for (int attempt = 0; attempt < 3; ++attempt) {
        QTest::keyClicks(login->PWD, QStringLiteral("SECRET"));
        QTest::mouseClick(login->OkBttn, Qt::LeftButton);
        EXPECT_EQ(boxes.lastText(), QStringLiteral("The password provided is incorrect! Please try again!"));
        EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Wrong Password"));
        EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::Information);
        EXPECT_TRUE(login->PWD->text().isEmpty());
        EXPECT_EQ(login->focusWidget(), login->PWD);
        EXPECT_TRUE(login->isVisible());
    }
    QTest::keyClicks(login->PWD, QStringLiteral("secret"));
    QTest::keyClick(login->PWD, Qt::Key_Return); // Continue is the default button
    EXPECT_EQ(login->result(), QDialog::Accepted);
    EXPECT_EQ(login->chosenUserId(), 1);
    EXPECT_EQ(login->chosenFYID(), 1);
    EXPECT_EQ(boxes.count(), 3);
}

// Follows the connection from the dialog into the session. The handle is noted before the move,
// because afterwards handed is closed and has nothing left to compare.
TEST_F(LoginTest, AcceptedLoginHandsItsKeyedConnectionToTheMainWindow)
{
    auto login = openLogin();
    // Nothing is typed: the fixture's user 1 is accepted with an empty password.
    login->OkBttn_Click();
    ASSERT_EQ(login->result(), QDialog::Accepted);
    db::Connection handed = login->takeConnection();
    const auto *keyed = handed.handle();
    ASSERT_NE(keyed, nullptr);

    Parent parent;
    parent.screenWidthPixels = [] { return 1024; };
    ASSERT_TRUE(parent.logIn(std::move(handed), login->chosenUserId(), login->chosenFYID()));
    // The main window works on the very connection the dialog keyed; nothing opened it again.
    EXPECT_EQ(parent.session.Kevraconn.handle(), keyed);
    EXPECT_FALSE(handed.isOpen());
    EXPECT_EQ(parent.session.UName, QStringLiteral("Administrator"));
    EXPECT_EQ(parent.session.FYStart, QDate(2026, 7, 1));
    EXPECT_EQ(parent.session.Kevraconn.scalar(QStringLiteral("SELECT COUNT(*) FROM users")).toInt(), 1);
}

TEST_F(LoginTest, PasswordBoxTakesTwentyMaskedCharacters)
{
    auto login = openLogin();
    EXPECT_EQ(login->PWD->maxLength(), 20);
    EXPECT_EQ(login->PWD->echoMode(), QLineEdit::Password);
    QTest::keyClicks(login->PWD, QString(25, QLatin1Char('a')));
    EXPECT_EQ(login->PWD->text().size(), 20);
}

// The dialog takes the size its contents need and cannot be resized: a resizable window gets the
// window manager's resize strip drawn under its buttons.
TEST_F(LoginTest, LoginDialogKeepsTheSizeItsContentsNeed)
{
    auto login = openLogin();
    login->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(login->minimumSize(), login->maximumSize());
    EXPECT_EQ(login->size(), login->sizeHint());
}

// A match must replace the plain text by its hash, and the second call then checks the same
// password against that hash. A mismatch must leave the row as it was. Case and trailing spaces
// count, and an empty stored password accepts empty text but not "x".
TEST_F(LoginTest, PlainPasswordsCompareExactlyAndAreHashedOnFirstSuccess)
{
    struct Case {
        QString stored, typed;
        bool accepted;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abc"), true},
        {QStringLiteral("abc"), QStringLiteral("ABC"), false},
        {QStringLiteral("abc"), QStringLiteral("abc "), false},
        {QString(), QString(), true},
        {QString(), QStringLiteral("x"), false},
    };
    // User 1 exists already, so the five cases take the ids 2 to 6, and id 9 below belongs to
    // nobody.
    int userId = 2;
    for (const Case &c : cases) {
        addUser(conn, userId, c.stored);
        EXPECT_EQ(VerifyUserPassword(conn, userId, c.typed), c.accepted) << c.stored.toStdString();
        const QString after = storedPassword(userId);
        if (c.accepted) {
            EXPECT_TRUE(after.startsWith(QLatin1String("$argon2id$v=19$m="))) << after.toStdString();
            EXPECT_TRUE(VerifyUserPassword(conn, userId, c.typed)); // the same password logs in again
            EXPECT_FALSE(VerifyUserPassword(conn, userId, c.typed + QLatin1Char('!')));
        } else {
            EXPECT_EQ(after, c.stored); // a refused attempt changes nothing
        }
        ++userId;
    }
    EXPECT_FALSE(VerifyUserPassword(conn, 9, QString())); // no such user
}

// The same conversion, reached through the dialog's button. The stored value is no longer the
// typed text, so it is tested with isPasswordHash and checkPassword.
TEST_F(LoginTest, LegacyPasswordLogsInThroughTheDialogAndIsStoredHashed)
{
    addUser(conn, 3, QStringLiteral("Pass1"));
    auto login = openLogin();
    pick(login->UserCombo, QStringLiteral("Operator 3"));
    QTest::keyClicks(login->PWD, QStringLiteral("Pass1"));
    QTest::mouseClick(login->OkBttn, Qt::LeftButton);
    EXPECT_EQ(login->result(), QDialog::Accepted);
    EXPECT_EQ(login->chosenUserId(), 3);
    EXPECT_TRUE(isPasswordHash(storedPassword(3)));
    EXPECT_TRUE(checkPassword(QStringLiteral("Pass1"), storedPassword(3)).accepted);
}

// The two dialogs live in separate blocks, so the second can learn the choice only from the
// database. Year 2 gets earlier dates than year 1 to tell date order from id order: 2009-10 must
// be listed first although its id is higher.
TEST_F(LoginTest, SetAsDefaultStoresUserAndYearForTheNextStart)
{
    addUser(conn, 3);
    conn.insert(QStringLiteral("FinancialYear"), {"FYID", "FinancialYearStart", "FinancialYearEnd", "Abbreviation"},
                {2, QStringLiteral("2009-07-01"), QStringLiteral("2010-06-30"), QStringLiteral("2009-10")});
    {
        auto login = openLogin();
        EXPECT_EQ(login->FYear->itemText(0), QStringLiteral("2009-10")); // years in date order
        pick(login->UserCombo, QStringLiteral("Operator 3"));
        pick(login->FYear, QStringLiteral("2009-10"));
        // Picking alone stores nothing.
        EXPECT_EQ(conn.scalar(QStringLiteral("SELECT userid FROM businessinfo")).toInt(), 1);
        QTest::mouseClick(login->SetDefault, Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0);
    }
    {
        auto login = openLogin();
        EXPECT_EQ(login->UserCombo->currentText(), QStringLiteral("Operator 3"));
        EXPECT_EQ(login->FYear->currentText(), QStringLiteral("2009-10"));
        // Logging in as someone else without Set as Default leaves the defaults.
        pick(login->UserCombo, QStringLiteral("Administrator"));
        pick(login->FYear, QStringLiteral("2026-27"));
        QTest::mouseClick(login->OkBttn, Qt::LeftButton);
        EXPECT_EQ(login->result(), QDialog::Accepted);
        EXPECT_EQ(login->chosenFYID(), 1);
    }
    // The second login chose user 1 and year 1, yet the row still holds the 3 and 2 stored by the
    // button.
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT userid FROM businessinfo")).toInt(), 3);
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT FYID FROM businessinfo")).toInt(), 2);
}

// The stored default names user 7, who does not exist, so no login name is selected and the index
// is -1. Continue must then refuse, as there is no user whose password could be checked.
TEST_F(LoginTest, ContinueWithoutAUserOrYearRefuses)
{
    conn.exec(QStringLiteral("UPDATE businessinfo SET userid = 7"));
    auto login = openLogin();
    EXPECT_EQ(login->UserCombo->currentIndex(), -1);
    QTest::mouseClick(login->OkBttn, Qt::LeftButton);
    EXPECT_NE(login->result(), QDialog::Accepted);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Please select a login name and a financial year."));
}

// Sub type 99001 has neither a main type nor accounts, so loading the dialog deletes it. 99002
// lacks a main type too, but account 99002001 hangs on it and would lose its parent, so it stays.
// 60001 is an ordinary sub type and must be left alone.
TEST_F(LoginTest, OrphanedSubTypesAreRemovedAtEveryStartAndAccountsKeepTheirParents)
{
    conn.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    conn.exec(QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (99001, 'Lost', NULL)"));
    conn.exec(QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (99002, 'Lost but used', NULL)"));
    // An account always has both parents: the table refuses one without, foreign keys or not.
    for (const char *values : {"(60001901, 'No sub type', 600, NULL)", "(60001902, 'No main type', NULL, 60001)"})
        EXPECT_THROW(conn.exec(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES ")
                               + QLatin1String(values)),
                     db::DbError)
            << values;
    conn.exec(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                             "(60001903, 'Kept', 600, 60001), (99002001, 'Kept in lost sub type', 600, 99002)"));
    conn.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    // The returned dialog is destroyed at the end of this statement; its load alone does the
    // clean-up.
    openLogin();
    auto exists = [&](const char *table, const char *column, qint64 id) {
        return conn.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)),
                           {id})
                   .toInt()
               == 1;
    };
    EXPECT_TRUE(exists("AccLevel3", "AccCode", 60001903));
    EXPECT_TRUE(exists("AccLevel3", "AccCode", 99002001));
    EXPECT_FALSE(exists("AccLevel2", "Level2ID", 99001));
    EXPECT_TRUE(exists("AccLevel2", "Level2ID", 99002));
    EXPECT_TRUE(exists("AccLevel2", "Level2ID", 60001));
    EXPECT_EQ(boxes.count(), 0);
}

// The first path lies in a folder that does not exist; the second file exists but gets the wrong
// key. Both must end in one critical box that names the path. The logIn that takes a path and key
// must also answer false and leave the session's connection closed.
TEST_F(LoginTest, DatabaseThatCannotBeOpenedIsReportedNotCrashed)
{
    struct Case {
        QString path, key;
    };
    const Case cases[] = {
        {fresh->folder() + QStringLiteral("/missing/Uninstall.MDB"), testPassword()},
        {fresh->path(), QStringLiteral("wrong key")},
    };
    for (const Case &c : cases) {
        boxes.clear();
        LoginForm login({c.path, c.key, {}, {}});
        EXPECT_FALSE(login.Form_Load());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.lastText().contains(QDir::toNativeSeparators(c.path))) << boxes.lastText().toStdString();
        EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::Critical);

        Parent parent;
        parent.screenWidthPixels = [] { return 1024; };
        EXPECT_FALSE(parent.logIn(c.path, c.key, 1, 1));
        EXPECT_FALSE(parent.session.Kevraconn.isOpen());
    }
}

TEST_F(LoginTest, WebLinkOpensTheMakersAddress)
{
    PlatformRecorder platform;
    QStringList opened;
    // The call that sets empty hooks returns a set of hooks. In it openUrl is replaced before the
    // set is installed again, so the address is recorded and no browser opens.
    ui::PlatformHooks hooks = ui::setPlatformHooks({});
    hooks.openUrl = [&](const QString &url) {
        opened << url;
        return true;
    };
    ui::setPlatformHooks(hooks);
    auto login = openLogin();
    login->WebLink_Click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://maker.example")});
}

} // namespace
