/*
 * Runs a logged-in session on a test book and checks how it answers right checks, fills its login
 * record and reloads its account list. Refusals are read back from the recorded message boxes, and
 * the cost of a check from the connection's count of prepared statements. The tests start as the
 * administrator and change user with loginAs. The reload tests fire the timer by hand, so the
 * order of request, fire and read decides what each expectation sees.
 */
#include "common/session/Codes.h"
#include "support/Fixtures.h"

using namespace kevra;
using kevra::test::SessionTest;

TEST_F(SessionTest, AdministratorIsNeverRefusedAndCausesNoQuery)
{
    db().exec("UPDATE userrights SET Operator1 = 1, Operator2 = 1");
    // Taken after the setup UPDATE, so only the three checks below can move it; an equal count
    // afterwards means they prepared no statement.
    const qint64 before = db().preparedCount();
    EXPECT_TRUE(session().CheckUserRight(RightQuotationsNew));
    EXPECT_FALSE(session().IsRightDenied(RightWelcomeScreen));
    // 9999 is no known right: an operator is refused it, as a later test shows, while the
    // administrator still passes.
    EXPECT_TRUE(session().CheckUserRight(9999));
    EXPECT_EQ(db().preparedCount(), before);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SessionTest, OperatorRefusalNamesTheRightAndFollowsEditsAtOnce)
{
    loginAs(2);
    // The flag means refused: true takes the right away from user 2 and false gives it back.
    setRight(RightQuotationsNew, 2, true);
    EXPECT_FALSE(session().CheckUserRight(RightQuotationsNew));
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Not Allowed"));
    EXPECT_EQ(boxes.lastText(), QStringLiteral("You do not have access to Quotations (New)"));
    EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::Information);

    setRight(RightQuotationsNew, 2, false);
    // The same session must see the edit without a new login, so an answer kept from the first
    // check would fail here. A granted right shows no box, hence the count stays at 1.
    EXPECT_TRUE(session().CheckUserRight(RightQuotationsNew));
    EXPECT_EQ(boxes.count(), 1);

    // Another operator's column is not this user's.
    setRight(RightQuotationsNew, 3, true);
    EXPECT_TRUE(session().CheckUserRight(RightQuotationsNew));
    EXPECT_FALSE(session().IsRightDenied(RightQuotationsNew));
}

TEST_F(SessionTest, UnknownRightRefusesOperators)
{
    loginAs(10);
    EXPECT_TRUE(session().IsRightDenied(9999));
    // IsRightDenied answers silently and CheckUserRight shows a box, so the two refusals leave a
    // count of 1.
    EXPECT_FALSE(session().CheckUserRight(9999));
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(SessionTest, CheckAdministratorShowsTheGivenText)
{
    EXPECT_TRUE(session().CheckAdministrator("You do not have access to edit logo."));
    loginAs(4);
    EXPECT_FALSE(session().CheckAdministrator("You do not have access to edit logo."));
    EXPECT_EQ(boxes.lastText(), QStringLiteral("You do not have access to edit logo."));
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Not Allowed"));
}

TEST_F(SessionTest, OperatorColumnsComeFromTheFixedTable)
{
    // The column number is the user id less one: user 2 has Operator1 and user 10 has Operator9.
    // Ids outside 2 to 10 get an empty name, including 1, the administrator.
    EXPECT_EQ(Session::operatorColumn(2), QStringLiteral("Operator1"));
    EXPECT_EQ(Session::operatorColumn(10), QStringLiteral("Operator9"));
    for (int bad : {0, 1, 11, -3})
        EXPECT_TRUE(Session::operatorColumn(bad).isEmpty()) << bad;
}

TEST_F(SessionTest, LoginRecordFromTheCompanyRow)
{
    // With the fax empty, its label and the gap before it must be left out of BizTel as well.
    db().exec("UPDATE businessinfo SET telephones = '111', fax = '', email = 'a@b.c'");
    session().fillLoginRecord(1, 1);
    EXPECT_EQ(session().BizTel, QStringLiteral("Tel: 111"));
    EXPECT_EQ(session().BizEMail, QStringLiteral("E-Mail: a@b.c"));
    EXPECT_EQ(session().FYStart, QDate(2026, 7, 1));
    EXPECT_EQ(session().FYEnd, QDate(2027, 6, 30));
    EXPECT_EQ(session().UName, QStringLiteral("Administrator"));
    db().exec("UPDATE businessinfo SET fax = '222'");
    // The record holds texts made at the time of the call, so it is filled again to pick up the
    // new fax number.
    session().fillLoginRecord(1, 1);
    EXPECT_EQ(session().BizTel, QStringLiteral("Tel: 111   Fax: 222"));
}

TEST_F(SessionTest, AccountListReloadsOncePerRequest)
{
    int loads = 0;
    Session &s = session();
    EXPECT_FALSE(s.AccListRst.isOpen());
    EXPECT_TRUE(s.AccListRst.nameOf(AccCashInHand).isEmpty()); // before the first load: nothing, no failure
    s.AccTimer.setStep([&] { ++loads; s.AccListRst.load(s.Kevraconn); });
    // Two requests before a tick must end in one load. The first fire runs the step and leaves the
    // timer disabled, so the second fire does nothing and loads stays at 1.
    s.RequestAccountListReload();
    s.RequestAccountListReload();
    EXPECT_TRUE(s.AccTimer.isEnabled());
    s.AccTimer.fire();
    s.AccTimer.fire();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(s.AccTimer.isEnabled());
    EXPECT_EQ(s.AccListRst.nameOf(AccCashInHand), QStringLiteral("Cash in Hand"));
    EXPECT_EQ(s.AccListRst.count(), 7);
}

TEST_F(SessionTest, ClosingBeforeTheListLoadsFailsNothing)
{
    Session &s = session();
    s.RequestAccountListReload();
    ASSERT_TRUE(s.AccTimer.isEnabled());
    s.closeAll(); // the main window closing within the first second: the list was never loaded
    // The pending reload is withdrawn, not left to tick on a closed book, and the book is let go;
    // a late tick reads nothing and shows nothing.
    EXPECT_FALSE(s.AccTimer.isEnabled());
    EXPECT_FALSE(s.Kevraconn.isOpen());
    EXPECT_FALSE(s.AccListRst.isOpen());
    s.AccTimer.fire();
    EXPECT_FALSE(s.AccListRst.isOpen());
    // The session is destroyed before the boxes are counted, so a message shown during destruction
    // would fail the test too. The reference s is dangling from here on.
    sessionPtr.reset();
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SessionTest, AccountListReloadThatFailsIsReportedAndKeepsTheListRead)
{
    Session &s = session();
    s.RequestAccountListReload();
    s.AccTimer.fire();
    ASSERT_EQ(s.AccListRst.nameOf(AccCashInHand), QStringLiteral("Cash in Hand"));
    // Renaming the table makes the next load fail, while the list read before it must still answer
    // with its names.
    db().exec("ALTER TABLE AccLevel3 RENAME TO AccLevel3Gone");
    s.RequestAccountListReload();
    EXPECT_NO_THROW(s.AccTimer.fire()); // from a real timer an escaping error ends the program
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Account List"));
    EXPECT_EQ(s.AccListRst.nameOf(AccCashInHand), QStringLiteral("Cash in Hand"));
}
