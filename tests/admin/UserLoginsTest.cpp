/*
 * Checks the dialog that adds, renames and resets user logins, by clicking and typing in it and
 * then reading the users table. An add or a typed name puts the dialog into an editing state in
 * which the list and the Add button are locked, and only Save or Cancel leads out of it. A new
 * user exists only in the dialog until Save, so the tests compare the list with the row count of
 * the table. Passwords are checked by trying them on the account, since what is stored is a hash.
 */
#include "AdminFixtures.h"

#include "common/db/PasswordHash.h"
#include "shell/admin/UserLogins.h"
#include "support/Fixtures.h"
#include "support/ListTexts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace kevra;
using kevra::test::putUser;
using kevra::test::SessionTest;
using kevra::test::storedPassword;

namespace {
class UserLoginsTest : public SessionTest {
protected:
    int userCount() { return db().scalar("SELECT count(*) FROM users").toInt(); }
    // Finds the row by the id kept in its user data and clicks it with the mouse, so the selection
    // changes the way a user changes it. visualItemRect() is in viewport coordinates, which is why
    // the click goes to the viewport. An unknown id fails the test, but FAIL() leaves only this
    // helper and the caller runs on.
    void chooseUser(UserLogins &dlg, int id)
    {
        for (int i = 0; i < dlg.UserList->count(); ++i) {
            if (dlg.UserList->item(i)->data(Qt::UserRole).toInt() == id) {
                QListWidgetItem *item = dlg.UserList->item(i);
                QTest::mouseClick(dlg.UserList->viewport(), Qt::LeftButton, {},
                                  dlg.UserList->visualItemRect(item).center());
                return;
            }
        }
        FAIL() << "no user " << id;
    }
};
} // namespace

TEST_F(UserLoginsTest, AddTakesTheLowestFreeIdFromTwoToTen)
{
    struct Case {
        QList<int> existing;
        int expected;
    };
    // A gap is filled first: with 2, 3 and 5 taken the new id is 4. With 2 to 9 taken only 10 is
    // left, and with only 10 taken the search still starts at 2.
    const QList<Case> cases{{{}, 2}, {{2, 3, 5}, 4}, {{2, 3, 4, 5, 6, 7, 8, 9}, 10}, {{10}, 2}};
    for (const Case &c : cases) {
        // The administrator, id 1, stays; only the operators of the previous round are removed.
        // The new user of that round was never saved, so it leaves no row.
        db().exec("DELETE FROM users WHERE UserID > 1");
        for (int id : c.existing)
            putUser(db(), id, QStringLiteral("User %1").arg(id));
        UserLogins dlg(session());
        dlg.AddBttn->click();
        EXPECT_EQ(dlg.currentUserId(), c.expected) << c.existing.size();
        EXPECT_TRUE(dlg.isAddingUser());
        EXPECT_EQ(dlg.UserType->text(), QStringLiteral("Operator"));
        EXPECT_FALSE(dlg.AddBttn->isEnabled());
        EXPECT_FALSE(dlg.SetPwd->isEnabled());
        EXPECT_FALSE(dlg.UserList->isEnabled());
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(UserLoginsTest, AddIsRefusedWithTenUsers)
{
    // Ids 2 to 10 are nine operators, which with the administrator make the ten logins allowed.
    for (int id = 2; id <= 10; ++id)
        putUser(db(), id, QStringLiteral("User %1").arg(id));
    UserLogins dlg(session());
    dlg.AddBttn->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("You have already created maximum number of user logins allowed."));
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Cannot Add"));
    EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::Information);
    EXPECT_FALSE(dlg.isAddingUser());
    EXPECT_TRUE(dlg.AddBttn->isEnabled());
    EXPECT_EQ(userCount(), 10);
}

TEST_F(UserLoginsTest, SaveWithoutNameIsRefusedAndCancelDropsTheNewUser)
{
    UserLogins dlg(session());
    dlg.AddBttn->click();
    dlg.SaveBttn->click();
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Give login name to save record."));
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Cannot Save"));
    EXPECT_TRUE(dlg.isAddingUser()) << "the new row stays pending";
    // The pending user is in the dialog but not yet in the table, so only the administrator is
    // counted.
    EXPECT_EQ(userCount(), 1);

    dlg.CancelBttn->click();
    EXPECT_FALSE(dlg.isAddingUser());
    EXPECT_EQ(dlg.UserList->count(), 1);
    EXPECT_EQ(dlg.currentUserId(), 1);
    EXPECT_EQ(dlg.LoginTxt->text(), QStringLiteral("Administrator"));
    EXPECT_TRUE(dlg.AddBttn->isEnabled());
    EXPECT_TRUE(dlg.SetPwd->isEnabled());
    EXPECT_TRUE(dlg.UserList->isEnabled());
    EXPECT_EQ(userCount(), 1);
}

// An empty password is stored as a hash too, not as empty text, so the new user can log in without
// typing one.
TEST_F(UserLoginsTest, NewUserIsStoredWithHashedEmptyPassword)
{
    UserLogins dlg(session());
    dlg.AddBttn->click();
    QTest::keyClicks(dlg.LoginTxt, "Clerk");
    dlg.SaveBttn->click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(db().scalar("SELECT UserName FROM users WHERE UserID = 2").toString(), QStringLiteral("Clerk"));
    const QString stored = storedPassword(db(), 2);
    EXPECT_TRUE(isPasswordHash(stored));
    UserAccounts users(db());
    EXPECT_TRUE(users.verifyUserPassword(2, QString()));
    EXPECT_FALSE(users.verifyUserPassword(2, QStringLiteral("Clerk")));

    EXPECT_FALSE(dlg.isAddingUser());
    EXPECT_TRUE(dlg.AddBttn->isEnabled());
    EXPECT_EQ(dlg.UserList->count(), 2);
    ASSERT_NE(dlg.UserList->currentItem(), nullptr);
    EXPECT_EQ(test::currentText(dlg.UserList), QStringLiteral("Clerk"));
    // All line edits of the dialog are searched, so a box added later is covered as well. "argon2"
    // is part of the text of a stored hash.
    for (QLineEdit *box : dlg.findChildren<QLineEdit *>())
        EXPECT_FALSE(box->text().contains(QStringLiteral("argon2"))) << "no box shows a stored password";
}

TEST_F(UserLoginsTest, TypingANameLocksTheListUntilSaveAndKeepsThePassword)
{
    putUser(db(), 2, QStringLiteral("Clerk"), hashPassword(QStringLiteral("secret")));
    UserLogins dlg(session());
    EXPECT_EQ(dlg.UserType->text(), QStringLiteral("Administrator"));
    chooseUser(dlg, 2);
    EXPECT_EQ(dlg.UserType->text(), QStringLiteral("Operator"));
    EXPECT_EQ(dlg.LoginTxt->text(), QStringLiteral("Clerk"));
    EXPECT_TRUE(dlg.AddBttn->isEnabled()) << "moving to a row is no edit";

    // The key is added to the name already in the box, which makes it "Clerk2". From the first key
    // on, the list is locked so that the edit cannot be left half done by moving to another row.
    QTest::keyClicks(dlg.LoginTxt, "2");
    EXPECT_FALSE(dlg.AddBttn->isEnabled());
    EXPECT_FALSE(dlg.UserList->isEnabled());
    dlg.SaveBttn->click();
    EXPECT_TRUE(dlg.AddBttn->isEnabled());
    EXPECT_TRUE(dlg.UserList->isEnabled());
    EXPECT_EQ(db().scalar("SELECT UserName FROM users WHERE UserID = 2").toString(), QStringLiteral("Clerk2"));
    // Saving a new name must leave the password column alone.
    EXPECT_TRUE(UserAccounts(db()).verifyUserPassword(2, QStringLiteral("secret")));
}

TEST_F(UserLoginsTest, CancelAndEscDropATypedName)
{
    UserLogins dlg(session());
    QTest::keyClicks(dlg.LoginTxt, "X");
    dlg.CancelBttn->click();
    EXPECT_EQ(dlg.LoginTxt->text(), QStringLiteral("Administrator"));
    EXPECT_TRUE(dlg.UserList->isEnabled());

    // The dialog has to be shown here, because the check after Esc asks whether it is still
    // visible.
    dlg.show();
    QTest::keyClicks(dlg.LoginTxt, "Y");
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible()) << "Esc cancels the edit, it does not close the dialog";
    EXPECT_EQ(dlg.LoginTxt->text(), QStringLiteral("Administrator"));
    EXPECT_EQ(db().scalar("SELECT UserName FROM users WHERE UserID = 1").toString(), QStringLiteral("Administrator"));
}

TEST_F(UserLoginsTest, ResetPasswordLetsTheUserLogInWithAnEmptyPassword)
{
    // A known password is set first, so that the test can see it stop working after the reset.
    db().exec("UPDATE users SET Password = ? WHERE UserID = 1", {hashPassword(QStringLiteral("boss"))});
    UserLogins dlg(session());
    dlg.SetPwd->click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(isPasswordHash(storedPassword(db(), 1)));
    UserAccounts users(db());
    EXPECT_TRUE(users.verifyUserPassword(1, QString()));
    EXPECT_FALSE(users.verifyUserPassword(1, QStringLiteral("boss")));
}

TEST_F(UserLoginsTest, AddFromTheKeyboardLeavesTheFocusInTheNameBox)
{
    UserLogins dlg(session());
    dlg.show();
    // Keyboard focus is given only within the active window, so the dialog is made active before
    // setFocus().
    QApplication::setActiveWindow(&dlg);
    dlg.AddBttn->setFocus();
    // Space presses the focused button; Add then disables it, and the name is what comes next.
    QTest::keyClick(dlg.AddBttn, Qt::Key_Space);
    ASSERT_TRUE(dlg.isAddingUser());
    EXPECT_TRUE(dlg.LoginTxt->hasFocus());
    // The keys go to whatever widget has the focus, not to the name box by name, so a focus left
    // elsewhere would lose the text.
    QTest::keyClicks(QApplication::focusWidget(), "Clerk");
    EXPECT_EQ(dlg.LoginTxt->text(), QStringLiteral("Clerk"));
}
