/*
 * Checks the password dialog and the change function behind it, from who may choose a user to what
 * ends up in the users table. The fixture gives the administrator and one operator known hashed
 * passwords, and the tests type into the three boxes, click a button and then try the old and new
 * passwords against the stored account. A change goes through the old password first, then the
 * comparison of the two new ones, and only then the write. The test for plain stored values calls
 * the change function directly, because it needs its result codes.
 */
#include "AdminFixtures.h"

#include "common/db/PasswordHash.h"
#include "shell/admin/Password.h"
#include "support/Fixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kevra;
using kevra::test::putUser;
using kevra::test::SessionTest;
using kevra::test::storedPassword;

namespace {
// User 1 opens with "boss" and user 4 with "four"; the tests rely on the two being different.
class PasswordTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        db().exec("UPDATE users SET Password = ? WHERE UserID = 1", {hashPassword(QStringLiteral("boss"))});
        putUser(db(), 4, QStringLiteral("Dora"), hashPassword(QStringLiteral("four")));
    }
    // Keys are added to what a box already holds, so this suits a fresh dialog or boxes that have
    // been emptied.
    void type(Password &dlg, const QString &oldPwd, const QString &newPwd, const QString &retyped)
    {
        QTest::keyClicks(dlg.OldPwd, oldPwd);
        QTest::keyClicks(dlg.NewPwd, newPwd);
        QTest::keyClicks(dlg.NewPwd2, retyped);
    }
    void choose(Password &dlg, int id) { dlg.UserCombo->setCurrentIndex(dlg.UserCombo->findData(id)); }
    bool opens(int id, const QString &typed) { return UserAccounts(db()).verifyUserPassword(id, typed); }
};
} // namespace

TEST_F(PasswordTest, OnlyTheAdministratorMayPickAnotherUser)
{
    {
        // This dialog lives in its own block so that it is gone before the login changes; the
        // second one is built for the new user.
        Password dlg(session());
        EXPECT_TRUE(dlg.UserCombo->isEnabled());
        EXPECT_EQ(dlg.chosenUserId(), 1);
        EXPECT_EQ(dlg.UserCombo->currentText(), QStringLiteral("Administrator"));
    }
    loginAs(4);
    Password dlg(session());
    EXPECT_FALSE(dlg.UserCombo->isEnabled());
    EXPECT_EQ(dlg.chosenUserId(), 4);
    EXPECT_EQ(dlg.UserCombo->currentText(), QStringLiteral("Dora"));
    EXPECT_EQ(dlg.OldPwd->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dlg.NewPwd->maxLength(), 20);
}

TEST_F(PasswordTest, WrongOldPasswordEmptiesAllThreeBoxes)
{
    Password dlg(session());
    choose(dlg, 4);
    // Both faults are present at once, a wrong old password and two different new ones, so the
    // single message shows which check runs first.
    type(dlg, "boss", "x", "y"); // the administrator's own password does not open user 4
    dlg.ChangePwd->click();
    ASSERT_EQ(boxes.count(), 1) << "the old password is checked before the new ones are compared";
    EXPECT_EQ(boxes.lastText(), QStringLiteral("The old password provided is incorrect! Please try again!"));
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Wrong Password"));
    EXPECT_TRUE(dlg.OldPwd->text().isEmpty());
    EXPECT_TRUE(dlg.NewPwd->text().isEmpty());
    EXPECT_TRUE(dlg.NewPwd2->text().isEmpty());
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(opens(4, "four"));
}

// The old password was right and stays in its box, so only the new one has to be typed again.
TEST_F(PasswordTest, MismatchEmptiesOnlyTheNewBoxes)
{
    Password dlg(session());
    type(dlg, "boss", "Secret", "secret"); // case counts
    dlg.ChangePwd->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Please re-type your new password!"));
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Password Mismatch"));
    EXPECT_EQ(dlg.OldPwd->text(), QStringLiteral("boss"));
    EXPECT_TRUE(dlg.NewPwd->text().isEmpty());
    EXPECT_TRUE(dlg.NewPwd2->text().isEmpty());
    EXPECT_TRUE(opens(1, "boss"));
}

TEST_F(PasswordTest, ChangeStoresOnlyTheHashAndCloses)
{
    Password dlg(session());
    choose(dlg, 4);
    type(dlg, "four", "fresh", "fresh");
    dlg.ChangePwd->click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const QString stored = storedPassword(db(), 4);
    EXPECT_TRUE(isPasswordHash(stored));
    // A hash marker in front of readable text would pass the check above, so the typed word itself
    // is searched for.
    EXPECT_FALSE(stored.contains(QStringLiteral("fresh")));
    EXPECT_TRUE(opens(4, "fresh"));
    EXPECT_FALSE(opens(4, "four"));
}

// Two empty boxes count as equal, so the change goes through and the account then opens with an
// empty password.
TEST_F(PasswordTest, EmptyNewPasswordIsAccepted)
{
    loginAs(4);
    Password dlg(session());
    type(dlg, "four", "", "");
    dlg.ChangePwd->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(opens(4, ""));
}

TEST_F(PasswordTest, LegacyPlainPasswordIsAcceptedOnceAndRehashedAtOnce)
{
    putUser(db(), 3, QStringLiteral("Carl"), QStringLiteral("plain3"));
    UserAccounts users(db());
    // A failed change after the old password matched still replaces the plain value.
    EXPECT_EQ(changeUserPassword(users, 3, "plain3", "a", "b"), PasswordChangeResult::Mismatch);
    const QString rehashed = storedPassword(db(), 3);
    EXPECT_TRUE(isPasswordHash(rehashed));
    // The value is now checked against the hash, and a different letter case is still refused.
    EXPECT_TRUE(users.verifyUserPassword(3, "plain3"));
    EXPECT_FALSE(users.verifyUserPassword(3, "PLAIN3"));

    EXPECT_EQ(changeUserPassword(users, 3, "plain3", "new3", "new3"), PasswordChangeResult::Changed);
    EXPECT_FALSE(users.verifyUserPassword(3, "plain3"));
    EXPECT_TRUE(users.verifyUserPassword(3, "new3"));

    // A plain value that is not typed exactly stays as it was.
    putUser(db(), 5, QStringLiteral("Eve"), QStringLiteral("pw5"));
    // "pw" is only the beginning of the stored "pw5"; a wrong attempt must not trigger the rehash
    // either.
    EXPECT_EQ(changeUserPassword(users, 5, "pw", "x", "x"), PasswordChangeResult::WrongOldPassword);
    EXPECT_EQ(storedPassword(db(), 5), QStringLiteral("pw5"));
}

TEST_F(PasswordTest, CancelChangesNothing)
{
    Password dlg(session());
    // The entries would make a valid change, so only the button pressed keeps the old password in
    // force.
    type(dlg, "boss", "n", "n");
    dlg.CancelBttn->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(opens(1, "boss"));
}
