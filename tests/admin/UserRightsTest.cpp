/*
 * Checks the dialog in which the administrator forbids or allows rights for each operator,
 * together with the table model behind its grid. The model holds the changes of all operators as
 * pending until Save writes them together or Cancel drops them, so the tests compare the status
 * shown in the model with the flags stored in userrights. A stored 1 means denied and is shown as
 * "Not Allowed"; an allowed right shows an empty status. Some tests use the mouse or the keyboard
 * on a shown dialog, others toggle the model directly. A failed save must leave the table
 * unchanged and the pending changes in place.
 */
#include "AdminFixtures.h"

#include "common/session/Codes.h"
#include "shell/admin/UserRights.h"
#include "support/Fixtures.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace kevra;
using kevra::test::putUser;
using kevra::test::SessionTest;

namespace {
// Operators 2, 4 and 5 exist and id 3 is left free, so a mix-up between list position and user id
// would show. The column number is one less than the user id: user 2 has Operator1 and user 4 has
// Operator3.
class UserRightsTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        putUser(db(), 2, QStringLiteral("Bob"));
        putUser(db(), 4, QStringLiteral("Dora"));
        putUser(db(), 5, QStringLiteral("Eve"));
    }
    // The column name comes from the user id and cannot be bound as a parameter, so only the right
    // is bound.
    bool storedDenied(int right, int user)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM userrights WHERE RightID = ?")
                               .arg(Session::operatorColumn(user)),
                           {right})
                   .toBool();
    }
    // Adds up the flags of all nine operators over all rights, so a test can tell that nothing was
    // written beyond what it expects.
    int deniedCount() { return db().scalar("SELECT sum(Operator1+Operator2+Operator3+Operator4+Operator5+"
                                           "Operator6+Operator7+Operator8+Operator9) FROM userrights").toInt(); }
    void choose(UserRights &dlg, int id) { dlg.LoginList->setCurrentIndex(dlg.LoginList->findData(id)); }
    // A real double click on the row of a right.
    void doubleClickRight(UserRights &dlg, int right)
    {
        const int row = dlg.RightsRst->rowOfRight(right);
        // A right missing from the model ends the helper here, before an invalid index is used.
        ASSERT_GE(row, 0);
        const QModelIndex index = dlg.RightsRst->index(row, UserRightsModel::TypeColumn);
        // A row outside the visible part has no place in the viewport to click, so it is scrolled
        // into view before its rectangle is read.
        dlg.RightsGrid->scrollTo(index);
        const QRect cell = dlg.RightsGrid->visualRect(index);
        // The press that precedes a double click on a real mouse picks the row.
        QTest::mouseClick(dlg.RightsGrid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(dlg.RightsGrid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Reads the model rather than the grid, so it also works for an operator whose column is
    // hidden at the moment.
    QString shownStatus(UserRights &dlg, int right, int user)
    {
        return dlg.RightsRst
            ->index(dlg.RightsRst->rowOfRight(right), UserRightsModel::statusColumn(user))
            .data()
            .toString();
    }
};

QList<int> visibleColumns(const UserRights &dlg)
{
    QList<int> cols;
    for (int c = 0; c < dlg.RightsRst->columnCount(); ++c)
        if (!dlg.RightsGrid->isColumnHidden(c))
            cols << c;
    return cols;
}
} // namespace

TEST_F(UserRightsTest, ModelPassesTheItemModelChecks)
{
    UserRightsModel model(db());
    // The tester watches the model's signals, so it must be attached before the toggle and the
    // reload. In Fatal mode a broken rule stops the program at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.toggle(0, 3);
    model.reload();
    EXPECT_GT(model.rowCount(), 10);
    // Eleven columns are the id, the right type and one status column for each of nine operators.
    EXPECT_EQ(model.columnCount(), 11);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Right Type"));
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("   Right Allowed Status"));
}

TEST_F(UserRightsTest, ListStartsOnTheFirstOperatorByNameShowingOnlyHisColumn)
{
    // As "Aaron", user 4 comes before Bob and Eve, while by id user 2 would be first; this shows
    // that the list is sorted by name. The rename has to come before the dialog loads its list.
    db().exec("UPDATE users SET UserName = 'Aaron' WHERE UserID = 4");
    UserRights dlg(session());
    EXPECT_EQ(dlg.LoginList->count(), 3);
    EXPECT_EQ(dlg.chosenUserId(), 4);
    EXPECT_EQ(visibleColumns(dlg), (QList<int>{UserRightsModel::TypeColumn, UserRightsModel::statusColumn(4)}));
    choose(dlg, 5);
    EXPECT_EQ(visibleColumns(dlg), (QList<int>{UserRightsModel::TypeColumn, UserRightsModel::statusColumn(5)}));
}

// With an operator chosen the grid shows the rights and his status column up to its right edge:
// nothing to scroll sideways to and no blank strip beside them that reads as a third column.
TEST_F(UserRightsTest, TheRightsAndTheChosenOperatorsColumnFillTheGridWithoutScrolling)
{
    UserRights dlg(session());
    dlg.show();
    // The columns get their widths once the shown dialog has been laid out, so pending events are
    // handled before anything is measured, and again after each change of operator.
    QCoreApplication::processEvents();
    for (const int id : {4, 5}) {
        choose(dlg, id);
        QCoreApplication::processEvents();
        EXPECT_EQ(visibleColumns(dlg), (QList<int>{UserRightsModel::TypeColumn, UserRightsModel::statusColumn(id)}));
        QTableView *grid = dlg.RightsGrid;
        // Both checks are needed: columns that are too narrow also leave nothing to scroll, and
        // only the comparison of widths finds the blank strip.
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << id;
        EXPECT_EQ(grid->horizontalHeader()->length(), grid->viewport()->width()) << id;
    }
}

TEST_F(UserRightsTest, DoubleClickTogglesAndSaveReachesTheNextRightsCheck)
{
    {
        // The dialog is closed off in its own block, so it is gone before the operator logs in
        // below.
        UserRights dlg(session());
        dlg.show();
        choose(dlg, 4);
        doubleClickRight(dlg, RightBankPaymentsNew);
        EXPECT_EQ(shownStatus(dlg, RightBankPaymentsNew, 4), QStringLiteral("Not Allowed"));
        EXPECT_FALSE(storedDenied(RightBankPaymentsNew, 4)) << "nothing is written before Save";

        dlg.SaveBttn->click();
        EXPECT_TRUE(storedDenied(RightBankPaymentsNew, 4));
        EXPECT_FALSE(dlg.RightsRst->hasPendingChanges());
        EXPECT_EQ(deniedCount(), 1);
        EXPECT_EQ(boxes.count(), 0);
    }
    // The operator's next check reads the saved row.
    loginAs(4);
    EXPECT_TRUE(session().IsRightDenied(RightBankPaymentsNew));
}

// From the keyboard: the arrows choose a right, Space flips it (twice: back as stored), and Tab
// leaves the grid for the buttons at once instead of walking its cells.
TEST_F(UserRightsTest, SpaceFlipsTheCurrentRightAndTabLeavesTheGrid)
{
    UserRights dlg(session());
    dlg.show();
    dlg.activateWindow();
    // Key presses and focus depend on the window being active, which can take a moment after the
    // request.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    choose(dlg, 4);
    dlg.RightsGrid->setFocus();
    dlg.RightsGrid->setCurrentIndex(dlg.RightsRst->index(0, UserRightsModel::TypeColumn));
    // The current row was set to 0, so one step down leads to row 1, whose right is read next.
    QTest::keyClick(dlg.RightsGrid, Qt::Key_Down);
    const int right = dlg.RightsRst->rightId(1);
    QTest::keyClick(dlg.RightsGrid, Qt::Key_Space);
    EXPECT_EQ(shownStatus(dlg, right, 4), QStringLiteral("Not Allowed"));
    QTest::keyClick(dlg.RightsGrid, Qt::Key_Space);
    EXPECT_TRUE(shownStatus(dlg, right, 4).isEmpty());
    // The third press leaves the right denied, so the save below has a change to write.
    QTest::keyClick(dlg.RightsGrid, Qt::Key_Space);

    QTest::keyClick(dlg.RightsGrid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg.SaveBttn);
    QTest::keyClick(dlg.SaveBttn, Qt::Key_Space);
    EXPECT_TRUE(storedDenied(right, 4));
    EXPECT_EQ(deniedCount(), 1);
}

TEST_F(UserRightsTest, ChangesOfSeveralOperatorsAreSavedTogether)
{
    UserRights dlg(session());
    dlg.show();
    choose(dlg, 2);
    doubleClickRight(dlg, RightBankPaymentsNew);
    // Changing the operator only switches the column shown; the pending change of user 2 has to
    // survive it.
    choose(dlg, 5);
    doubleClickRight(dlg, RightChartOfAccounts);
    // Two double clicks on one row leave it as stored.
    doubleClickRight(dlg, RightJobs);
    doubleClickRight(dlg, RightJobs);
    EXPECT_EQ(shownStatus(dlg, RightBankPaymentsNew, 2), QStringLiteral("Not Allowed"));
    dlg.SaveBttn->click();
    EXPECT_TRUE(storedDenied(RightBankPaymentsNew, 2));
    EXPECT_TRUE(storedDenied(RightChartOfAccounts, 5));
    EXPECT_FALSE(storedDenied(RightJobs, 5));
    EXPECT_EQ(deniedCount(), 2);

    // A second toggle of a saved right allows it again.
    choose(dlg, 2);
    // The toggle now starts from the saved state, not from the state in which the dialog was
    // opened.
    doubleClickRight(dlg, RightBankPaymentsNew);
    dlg.SaveBttn->click();
    EXPECT_FALSE(storedDenied(RightBankPaymentsNew, 2));
}

TEST_F(UserRightsTest, CancelDropsEveryPendingChange)
{
    UserRights dlg(session());
    dlg.show();
    choose(dlg, 2);
    doubleClickRight(dlg, RightBankPaymentsNew);
    choose(dlg, 4);
    doubleClickRight(dlg, RightBankPaymentsNew);
    dlg.CancelBttn->click();
    EXPECT_TRUE(shownStatus(dlg, RightBankPaymentsNew, 2).isEmpty());
    EXPECT_TRUE(shownStatus(dlg, RightBankPaymentsNew, 4).isEmpty());
    EXPECT_FALSE(dlg.RightsRst->hasPendingChanges());
    // A Save after Cancel finds nothing pending, which shows that the changes were dropped and not
    // just hidden.
    dlg.SaveBttn->click();
    EXPECT_EQ(deniedCount(), 0);
}

TEST_F(UserRightsTest, FailedSaveWritesNoRowAndKeepsThePendingChanges)
{
    UserRights dlg(session());
    choose(dlg, 2);
    // The first row is written before the failing one, so only a rollback keeps it unchanged.
    ASSERT_LT(RightChartOfAccounts, RightInvoicesNew);
    // The model is toggled directly because the dialog is not shown here and the test is about
    // saving, not about the mouse.
    dlg.RightsRst->toggle(dlg.RightsRst->rowOfRight(RightChartOfAccounts), 2);
    dlg.RightsRst->toggle(dlg.RightsRst->rowOfRight(RightInvoicesNew), 2);
    // The trigger aborts the update of a single right's row, so the save fails inside the database
    // rather than in a check of the dialog.
    db().exec("CREATE TRIGGER fail_rights BEFORE UPDATE ON userrights WHEN NEW.RightID = 93 "
              "BEGIN SELECT RAISE(ABORT, 'forced failure'); END");
    dlg.SaveBttn->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Cannot Save"));
    EXPECT_TRUE(boxes.lastText().contains(QStringLiteral("forced failure"))) << boxes.lastText().toStdString();
    // No flag is set at all, so the row written before the failure was rolled back too.
    EXPECT_EQ(deniedCount(), 0);
    EXPECT_TRUE(dlg.RightsRst->hasPendingChanges());
    EXPECT_EQ(shownStatus(dlg, RightChartOfAccounts, 2), QStringLiteral("Not Allowed"));

    db().exec("DROP TRIGGER fail_rights");
    // The same pending changes are saved again without being entered anew. The count of boxes
    // stays at one, so the second save reports nothing.
    dlg.SaveBttn->click();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(storedDenied(RightChartOfAccounts, 2));
    EXPECT_TRUE(storedDenied(RightInvoicesNew, 2));
}

TEST_F(UserRightsTest, ChangeMadeMeanwhileElsewhereFailsTheWholeSave)
{
    UserRights dlg(session());
    choose(dlg, 2);
    dlg.RightsRst->toggle(dlg.RightsRst->rowOfRight(RightChartOfAccounts), 2);
    dlg.RightsRst->toggle(dlg.RightsRst->rowOfRight(RightJobs), 2);
    // Operator1 is the column of user 2. The change is made after the dialog has read the table,
    // so the dialog still takes this right as allowed.
    db().exec("UPDATE userrights SET Operator1 = 1 WHERE RightID = ?", {int(RightJobs)});
    dlg.SaveBttn->click();
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Cannot Save"));
    // This right had no conflict of its own, but it belongs to the same save and is undone with
    // it.
    EXPECT_FALSE(storedDenied(RightChartOfAccounts, 2));
    EXPECT_TRUE(storedDenied(RightJobs, 2)) << "the other change is not overwritten";
}

TEST_F(UserRightsTest, WithoutOperatorsAllStatusColumnsShowAndDoubleClicksChangeNothing)
{
    db().exec("DELETE FROM users WHERE UserID > 1");
    // Operator3 belongs to user 4, who has just been deleted; the flag is still shown, because the
    // columns do not depend on existing users.
    db().exec("UPDATE userrights SET Operator3 = 1 WHERE RightID = ?", {int(RightJobs)});
    UserRights dlg(session());
    dlg.show();
    EXPECT_EQ(dlg.LoginList->count(), 0);
    EXPECT_EQ(dlg.chosenUserId(), 0);
    // One column for the right type and one for each operator; the id column stays hidden.
    EXPECT_EQ(visibleColumns(dlg).size(), 1 + UserRightsModel::OperatorCount);
    EXPECT_FALSE(dlg.RightsGrid->isColumnHidden(UserRightsModel::TypeColumn));
    EXPECT_TRUE(dlg.RightsGrid->isColumnHidden(UserRightsModel::IdColumn));
    EXPECT_EQ(shownStatus(dlg, RightJobs, 4), QStringLiteral("Not Allowed"));
    // With no operator chosen there is no user whose flag could be turned over, so the double
    // click leaves nothing pending.
    doubleClickRight(dlg, RightJobs);
    EXPECT_FALSE(dlg.RightsRst->hasPendingChanges());
}
