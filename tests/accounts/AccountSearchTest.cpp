/*
 * Drives the account search dialog with real key and mouse events and checks which accounts it
 * lists and what choosing one does to the chart screen that called it. Tests open the dialog
 * through open(), which puts the main type into the session's CAType before building it, because
 * the dialog gets its scope from the session alone. search() then types a text, and shown() reads
 * back the account column of the rows left. The seeded names hold characters that are wildcards in
 * pattern matching, so a text treated as a pattern would list the wrong rows.
 */
#include "accounts/AccountSearchModel.h"
#include "accounts/AccountsTestData.h"
#include "accounts/ChartofAccounts.h"
#include "accounts/ModifyAccounts.h"
#include "support/Fixtures.h"
#include "support/ListTexts.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace kevra;
using namespace kevra::accounts;

namespace {
// Adds six customers to the delivered type 12001 and a second customer type with one account of
// its own.
class AccountSearchScreen : public kevra::test::SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // The sub type's name shares no text with its only account, Far East, so a hit for
        // "EXPORT" can come only from the sub type column.
        db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12002, 'Export Buyers', 120)");
        const char *names[] = {"O'Brien Stores", "100% Cotton", "[Box] Co", "Under_score", "Star*Traders", "Plain"};
        // Numbering starts after the delivered customer 12001001. The six names take 12001002 to
        // 12001007, which with 12001001 and 12002001 makes eight customers in all.
        qint64 code = 12001002;
        for (const char *n : names)
            db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 120, 12001)",
                      {code++, QString::fromLatin1(n)});
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12002001, 'Far East', 120, 12002)");
    }
    std::unique_ptr<ChartofAccounts> open(int caType)
    {
        session().CAType = caType;
        auto dlg = std::make_unique<ChartofAccounts>(session());
        dlg->show();
        return dlg;
    }
    static QStringList shown(const ChartofAccounts &dlg)
    {
        // The account column shows code and name together, two spaces apart, so expected texts
        // take the form "12001007  Plain".
        QStringList out;
        for (int r = 0; r < dlg.model()->rowCount(); ++r)
            out << dlg.model()->index(r, AccountSearchModel::AccL3Col).data().toString();
        return out;
    }
    static void search(ChartofAccounts &dlg, const QString &text)
    {
        // With the old text selected, the first key replaces it. An empty text would send no key
        // at all, hence the Backspace that deletes the selection.
        dlg.SearchBox->selectAll();
        if (text.isEmpty())
            QTest::keyClick(dlg.SearchBox, Qt::Key_Backspace);
        else
            QTest::keyClicks(dlg.SearchBox, text);
    }
};
} // namespace

TEST_F(AccountSearchScreen, ScopesListTheirMainTypeOnlyInCodeOrder)
{
    auto all = open(1);
    // The tester checks the model's consistency whenever the model signals a change, and Fatal
    // ends the run at the first breach. It is declared after the dialog, so it goes before the
    // model does.
    QAbstractItemModelTester tester(all->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int total = db().scalar("SELECT count(*) FROM AccLevel3").toInt();
    EXPECT_EQ(all->model()->rowCount(), total);
    EXPECT_EQ(shown(*all).first(), "10001001  Cash in Hand");
    EXPECT_EQ(all->model()->index(0, AccountSearchModel::AccL1Col).data().toString(), "100  Cash");
    EXPECT_EQ(all->model()->index(0, AccountSearchModel::AccL2Col).data().toString(), "10001  Cash");
    EXPECT_TRUE(all->InvGrid->isColumnHidden(AccountSearchModel::AccCodeCol));
    EXPECT_EQ(all->model()->headerData(AccountSearchModel::AccL1Col, Qt::Horizontal).toString(), "Main Account Type");
    EXPECT_EQ(all->ACode->text(), "10001001");

    auto customers = open(120);
    EXPECT_EQ(customers->model()->rowCount(), 8);
    search(*customers, "400"); // the code of another main type finds nothing here
    EXPECT_TRUE(shown(*customers).isEmpty());
    EXPECT_EQ(customers->ACode->text(), "");

    auto banks = open(110);
    // No bank account exists in this database, so the bank scope is empty; the dialog leaves
    // CAType at the 110 it was given.
    EXPECT_EQ(banks->model()->rowCount(), 0);
    EXPECT_EQ(session().CAType, 110);
}

TEST_F(AccountSearchScreen, TypedTextIsALiteralCaseInsensitiveSubstring)
{
    auto dlg = open(120);
    // Each text must match as typed, in any letter case. "%_" is the sharpest case: as a pattern
    // it would match every row, but no row holds those two characters side by side.
    struct Case {
        const char *text;
        QStringList expected;
    } cases[] = {
        {"%", {"12001003  100% Cotton"}},
        {"_", {"12001005  Under_score"}},
        {"'", {"12001002  O'Brien Stores"}},
        {"[", {"12001004  [Box] Co"}},
        {"*", {"12001006  Star*Traders"}},
        {"o'b", {"12001002  O'Brien Stores"}},
        {"EXPORT", {"12002001  Far East"}},       // by the sub type's name
        {"12002", {"12002001  Far East"}},        // by the sub type's code
        {"%_", {}},
    };
    for (const Case &c : cases) {
        // Refresh empties the box and restores the whole scope, so no case starts from the rows
        // left by the one before.
        dlg->RefBttn_Click();
        search(*dlg, c.text);
        EXPECT_EQ(shown(*dlg), c.expected) << c.text;
    }
    // A shorter text widens the list again from the whole scope.
    dlg->RefBttn_Click();
    search(*dlg, "Stores");
    EXPECT_EQ(shown(*dlg).size(), 1);
    // Five Backspaces cut the six letters of "Stores" down to "S", which also occurs in names such
    // as Under_score and Star*Traders.
    QTest::keyClick(dlg->SearchBox, Qt::Key_Backspace);
    QTest::keyClick(dlg->SearchBox, Qt::Key_Backspace);
    QTest::keyClick(dlg->SearchBox, Qt::Key_Backspace);
    QTest::keyClick(dlg->SearchBox, Qt::Key_Backspace);
    QTest::keyClick(dlg->SearchBox, Qt::Key_Backspace);
    EXPECT_EQ(dlg->SearchBox->text(), "S");
    EXPECT_GT(shown(*dlg).size(), 1);
    // Emptying the box reloads the whole scope.
    QTest::keyClick(dlg->SearchBox, Qt::Key_Backspace);
    EXPECT_EQ(shown(*dlg).size(), 8);
}

TEST_F(AccountSearchScreen, NoMatchStaysEmptyUntilRefresh)
{
    auto dlg = open(1);
    const int total = dlg->model()->rowCount();
    search(*dlg, "zzz");
    EXPECT_EQ(dlg->model()->rowCount(), 0);
    // Three Backspaces empty the box, yet the list stays empty: after a text without a match,
    // emptying the box does not reload the scope as it does in the test above.
    QTest::keyClick(dlg->SearchBox, Qt::Key_Backspace);
    QTest::keyClick(dlg->SearchBox, Qt::Key_Backspace);
    QTest::keyClick(dlg->SearchBox, Qt::Key_Backspace);
    EXPECT_EQ(dlg->model()->rowCount(), 0);
    dlg->InvGrid_DblClick(); // nothing to choose: stays open
    EXPECT_TRUE(dlg->isVisible());
    dlg->RefBttn_Click();
    EXPECT_EQ(dlg->model()->rowCount(), total);
    EXPECT_EQ(dlg->SearchBox->text(), "");
}

TEST_F(AccountSearchScreen, DoubleClickPositionsTheChartOnTheAccount)
{
    ModifyAccounts chart(session());
    chart.show();
    auto dlg = open(1);
    dlg->setCaller(&chart);
    search(*dlg, "far east");
    ASSERT_EQ(dlg->model()->rowCount(), 1);
    const QModelIndex idx = dlg->model()->index(0, AccountSearchModel::AccL3Col);
    // The cell's rectangle is used for a real click position, so the window has to be on screen
    // and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    ASSERT_TRUE(dlg->InvGrid->visualRect(idx).isValid());
    const QPoint at = dlg->InvGrid->visualRect(idx).center();
    // A double click is a press and release followed by the double-click press.
    QTest::mouseClick(dlg->InvGrid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(dlg->InvGrid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The chosen code 12002001 places all three levels of the chart: main type 120, sub type 12002
    // and the account itself.
    EXPECT_EQ(chart.MainCode->text(), "120");
    EXPECT_EQ(test::currentText(chart.L1List), "Customers");
    EXPECT_EQ(chart.SubCode->text(), "12002");
    EXPECT_EQ(test::currentText(chart.L2List), "Export Buyers");
    EXPECT_EQ(chart.AccCode->text(), "12002001");
    EXPECT_EQ(test::currentText(chart.L3List), "Far East");
}

TEST_F(AccountSearchScreen, ChoosingAnAccountRemovedMeanwhileLeavesTheCallerUsable)
{
    ModifyAccounts chart(session());
    auto dlg = open(1);
    dlg->setCaller(&chart);
    search(*dlg, "Far East");
    // Deleting after the search leaves the dialog showing a row the database no longer has. The
    // chart still moves to sub type 12002, whose list is now empty because Far East was its only
    // account.
    db().exec("DELETE FROM AccLevel3 WHERE AccCode = 12002001");
    dlg->InvGrid_DblClick();
    EXPECT_EQ(chart.SubCode->text(), "12002");
    EXPECT_EQ(chart.L3List->count(), 0);
    EXPECT_EQ(chart.AccCode->text(), "");
}
