// The trial balance, customer balances and cash and bank balances screens driven through their
// controls on the small book of BalancesFixture.
#include "BalancesFixture.h"
#include "common/session/Codes.h"
#include "ledgers/AccBalances.h"
#include "ledgers/CashBalances.h"
#include "ledgers/CustomerBalances.h"
#include "ledgers/DrillDownGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kevra;
using namespace kevra::ledgers;
using namespace kevra::test;

namespace {

// Column 0 of these grids holds the account code. The rows are read in the order shown, so the
// comparisons check the sorting too.
QStringList gridCodes(DrillDownGrid *grid)
{
    QStringList out;
    for (int r = 0; r < grid->gridModel()->rowCount(); ++r)
        out << grid->gridModel()->cellText(r, 0);
    return out;
}

} // namespace

// The screen has two forms: TrialOpt[1], the two-column list it opens with, and TrialOpt[0], the
// six-column list. Each has its own grid and its own block of totals.
TEST_F(BalancesTest, TrialBalanceOpensWithBothFormsComputedForTheYearToDate)
{
    AccBalances screen(session());
    EXPECT_EQ(screen.windowTitle(), "Trial Balance");
    EXPECT_EQ(screen.BalDt[0]->date(), d("2026-07-01"));
    // The fixture's today stands in for the current date, which keeps the expected dates fixed.
    EXPECT_EQ(screen.BalDt[1]->date(), today);
    EXPECT_TRUE(screen.TrialOpt[1]->isChecked());
    EXPECT_FALSE(screen.DetailGrid2->isHidden());
    EXPECT_EQ(screen.DetailGrid, nullptr); // made when its form is first shown
    // Eight accounts, since the two-column form leaves out Beta, which closes at zero.
    EXPECT_EQ(gridCodes(screen.DetailGrid2).size(), 8);
    EXPECT_EQ(screen.TDr->text(), "8070.25");
    EXPECT_EQ(screen.TCr->text(), "8070.25");
    EXPECT_EQ(screen.DetailGrid2->gridModel()->cellText(0, 2), "1099.90");

    screen.TrialOpt[0]->click();
    // The checks below use this pointer, so the test has to stop here if the grid was not made.
    ASSERT_NE(screen.DetailGrid, nullptr);
    EXPECT_EQ(screen.TtlLbl->text(), "Totals " + session().CurrencySymbol);
    // Grid and totals must change over together, or the totals shown would belong to the other
    // form.
    EXPECT_TRUE(screen.DetailGrid2->isHidden());
    EXPECT_FALSE(screen.DetailGrid->isHidden());
    EXPECT_FALSE(screen.LedgerTotals->isHidden());
    EXPECT_TRUE(screen.LedgerTotals2->isHidden());
    EXPECT_EQ(screen.OpenBalance->text(), "0.00  Debit ");
    EXPECT_EQ(screen.CloseBalance->text(), "0.00  Debit ");
    EXPECT_EQ(screen.TotalDr->text(), screen.TotalCr->text());
}

TEST_F(BalancesTest, TrialBalanceOutsideTheYearEndsOnTheYearsLastDay)
{
    // Set before the screen is built, because its starting dates are checked as soon as it opens.
    today = d("2027-08-01");
    AccBalances screen(session());
    EXPECT_EQ(screen.BalDt[0]->date(), d("2026-07-01"));
    EXPECT_EQ(screen.BalDt[1]->date(), d("2027-06-30"));
}

TEST_F(BalancesTest, TrialBalanceRefusesIncompleteSelectionsAndKeepsTheLists)
{
    struct Case {
        const char *name;
        std::function<void(AccBalances &)> choose;
        QString text, title;
    };
    // Each case leaves one choice missing and expects the message for that choice. In the range
    // cases the start is asked for before the end.
    const std::vector<Case> cases{
        {"unknown main type",
         [](AccBalances &s) {
             s.SelectOpt->click();
             s.Acc->setEditText("Nothing like it");
         },
         "Select main account type to view balances.", "Select Main Account Type"},
        {"sub type not chosen",
         [](AccBalances &s) {
             s.SelectOpt->click();
             s.Acc->setEditText("Customers (Current Assets)");
             // The sub type is ticked and chosen under Customers first, so that there is a valid
             // choice for the change of main type to clear.
             s.SubTypeOpt->click();
             s.SubList->setEditText("General Customers");
             // Changing the main type clears the chosen sub type.
             s.Acc->setEditText("Bank (Current Assets)");
         },
         "Select sub account type to view balances.", "Select Sub Account Type"},
        {"range without start",
         [](AccBalances &s) { s.RangeOpt->click(); },
         "Select account code to start from.", "Select Account Code"},
        {"range without end",
         [](AccBalances &s) {
             s.RangeOpt->click();
             s.CodeFrom->setText("10001001");
         },
         "Select account code to end at.", "Select Account Code"},
    };
    // The account list is loaded before the screens open, as in the other tests here that type
    // account codes.
    session().AccListRst.load(db());
    for (const Case &c : cases) {
        // A new screen for each case, so that no option or text carries over from the one before.
        AccBalances screen(session());
        c.choose(screen);
        // Cleared after the choices are made, so the text and title read below come from pressing
        // View.
        boxes.clear();
        screen.ViewBttn->click();
        EXPECT_EQ(boxes.lastText(), c.text) << c.name;
        EXPECT_EQ(boxes.lastTitle(), c.title) << c.name;
        // A refused View must leave the eight rows of the opening list in place and its button
        // usable again.
        EXPECT_EQ(gridCodes(screen.DetailGrid2).size(), 8) << c.name;
        EXPECT_TRUE(screen.ViewBttn->isEnabled()) << c.name;
    }
    AccBalances screen(session());
    screen.SelectOpt->click();
    boxes.clear();
    // Printing makes the same check as viewing, worded with "print", and lays out no pages when it
    // refuses.
    screen.PrintBttn->click();
    EXPECT_EQ(boxes.lastText(), "Select main account type to print balances.");
    EXPECT_TRUE(layouts.empty());
}

TEST_F(BalancesTest, TrialBalanceViewsAMainTypeASubTypeAndARange)
{
    session().AccListRst.load(db());
    AccBalances screen(session());
    screen.SelectOpt->click();
    // The typed name is matched without regard to letter case.
    screen.Acc->setEditText("customers (current assets)");
    screen.ViewBttn->click();
    EXPECT_EQ(gridCodes(screen.DetailGrid2), (QStringList{"12001002", "12002001"}));

    screen.SubTypeOpt->click();
    screen.SubList->setEditText("Export Buyers");
    screen.ViewBttn->click();
    EXPECT_EQ(gridCodes(screen.DetailGrid2), (QStringList{"12002001"}));
    EXPECT_EQ(screen.TDr->text(), "120.00");

    // Choosing a range takes the main type out of use and unticks the sub type, so the earlier
    // choice cannot narrow the range.
    screen.RangeOpt->click();
    EXPECT_FALSE(screen.Acc->isEnabled());
    EXPECT_FALSE(screen.SubTypeOpt->isChecked());
    screen.CodeFrom->setText("10001001");
    screen.CodeTo->setText("11001001");
    // Typing a code fills in the account's name beside it.
    EXPECT_EQ(screen.AccFrom->text(), "Cash in Hand");
    screen.ViewBttn->click();
    EXPECT_EQ(gridCodes(screen.DetailGrid2), (QStringList{"10001001", "11001001"}));
    // Cash and bank both close on the debit side, so the credit column adds up to zero.
    EXPECT_EQ(screen.TCr->text(), "0.00");
}

// Either form shown after a View holds that View's rows, whichever form was shown at the View.
TEST_F(BalancesTest, TrialBalanceFormsShowTheLastViewsRowsWhenSwitched)
{
    session().AccListRst.load(db());
    AccBalances screen(session());
    const QStringList all = gridCodes(screen.DetailGrid2);
    screen.RangeOpt->click();
    screen.CodeFrom->setText("10001001");
    screen.CodeTo->setText("11001001");
    screen.ViewBttn->click();
    // This grid is made at this click, after the View, and has to start with the range and not
    // with the full list.
    screen.TrialOpt[0]->click();
    EXPECT_EQ(gridCodes(screen.DetailGrid), (QStringList{"10001001", "11001001"}));

    screen.AllOpt->click();
    screen.ViewBttn->click();
    // Compared with the query's own row count and not with the saved list, because the six-column
    // form also holds the cleared account.
    EXPECT_EQ(gridCodes(screen.DetailGrid).size(), screen.BalancesQry.recordCount());
    screen.TrialOpt[1]->click();
    EXPECT_EQ(gridCodes(screen.DetailGrid2), all);
    screen.TrialOpt[0]->click();
    EXPECT_EQ(gridCodes(screen.DetailGrid).size(), screen.BalancesQry.recordCount());
    // Guards against both sides of the comparison above still holding the two rows of the range.
    EXPECT_GT(screen.BalancesQry.recordCount(), 2);
}

TEST_F(BalancesTest, TrialBalanceDoubleClickOpensTheLedgerOfTheRowOnlyWithRightAndRow)
{
    AccBalances screen(session());
    // Row 1 is the bank account, the second row of the opening list.
    screen.DetailGrid2->selectRow(1);
    screen.DetailGrid2_DblClick();
    EXPECT_EQ(ledgersOpened, (QStringList{"11001001"}));

    loginOperator(2);
    setRight(RightAccountLedgers, 2, true);
    AccBalances refused(session());
    // A row is selected here, so the refusal comes from the right and not from a missing row.
    refused.DetailGrid2->selectRow(0);
    refused.DetailGrid2_DblClick();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    // Still the one ledger opened from the first screen.
    EXPECT_EQ(ledgersOpened.size(), 1);

    // An empty list asks nothing, not even the right.
    refused.RangeOpt->click();
    boxes.clear();
    // This To date is before the opening balances of 2026-06-30, so no account has a balance and
    // the list comes out empty.
    refused.BalDt[1]->setDate(d("2026-06-01"));
    refused.SelectOpt->click();
    refused.AllOpt->click();
    refused.ViewBttn->click();
    ASSERT_EQ(refused.DetailGrid2->gridModel()->rowCount(), 0);
    refused.DetailGrid2_DblClick();
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BalancesTest, CustomerBalancesListCustomersAndApplyTheTickedFilters)
{
    CustomerBalances screen(session());
    EXPECT_EQ(screen.windowTitle(), "Customer Balances");
    // Beta appears although it closes at zero: this screen uses the six-column rows.
    EXPECT_EQ(gridCodes(screen.DetailGrid), (QStringList{"12001002", "12001003", "12002001"}));
    EXPECT_EQ(screen.CloseBalance->text(), "620.25  Debit ");
    // Invoices of 1500.25 and 400.00 and the journal of 120.00.
    EXPECT_EQ(screen.TotalDr->text(), "2020.25");
    EXPECT_EQ(screen.TtlLbl->text(), "Totals " + session().CurrencySymbol);

    screen.SelectionOpt[5]->click();
    EXPECT_TRUE(screen.EmpDeptt->isEnabled());
    screen.EmpDeptt->setEditText("Sales");
    screen.ViewBttn->click();
    EXPECT_EQ(gridCodes(screen.DetailGrid), (QStringList{"12001002"}));

    // The department stays ticked, so the region and sub region chosen next narrow the list
    // together with it.
    screen.SelectionOpt[6]->click();
    EXPECT_TRUE(screen.SelectionOpt[7]->isEnabled());
    screen.RegionList1->setEditText("North");
    // The sub region box can be used only once the region box is ticked, so the region comes
    // first.
    screen.SelectionOpt[7]->click();
    screen.RegionList2->setEditText("Hills");
    screen.ViewBttn->click();
    EXPECT_EQ(gridCodes(screen.DetailGrid), (QStringList{"12001002"}));
    // Clearing the region clears and disables the sub region.
    screen.SelectionOpt[6]->click();
    EXPECT_FALSE(screen.SelectionOpt[7]->isChecked());
    EXPECT_FALSE(screen.SelectionOpt[7]->isEnabled());
    EXPECT_FALSE(screen.RegionList2->isEnabled());
}

TEST_F(BalancesTest, CustomerBalancesReportOnlyTheFirstFailingFilter)
{
    CustomerBalances screen(session());
    // The boxes are ticked in a mixed order, which shows that the order of the messages does not
    // follow the order of the clicks.
    for (int box : {1, 4, 5, 0})
        screen.SelectionOpt[box]->click();
    screen.ViewBttn->click();
    EXPECT_EQ(boxes.lastText(), "Select a valid customer type to view report");
    EXPECT_EQ(boxes.count(), 1);
    screen.SubList->setEditText("Export Buyers");
    // With the customer type now valid, the check moves on and stops at the sector.
    screen.ViewBttn->click();
    EXPECT_EQ(boxes.lastText(), "Select a valid sector to view report");
    screen.SectorList->setEditText("Retail");
    // Sector and department are both valid from here, which leaves the employee as the filter that
    // fails.
    screen.EmpDeptt->setEditText("Sales");
    boxes.clear();
    screen.PrintBttn->click();
    EXPECT_EQ(boxes.lastText(), "Select a valid employee to print report");
    EXPECT_EQ(boxes.lastTitle(), "Invalid Employee");
    EXPECT_TRUE(layouts.empty());
}

// The cash screen checks the right first and refuses even when its list is empty, whereas the
// trial balance stays silent on an empty list.
TEST_F(BalancesTest, BalanceScreensCheckTheLedgerRightBeforeTheRow)
{
    loginOperator(2);
    setRight(RightAccountLedgers, 2, true);
    today = d("2026-06-01"); // nothing before the year: empty lists
    CashBalances screen(session());
    screen.BalDt[0]->setDate(d("2026-06-01"));
    screen.BalDt[1]->setDate(d("2026-06-01"));
    screen.ViewBttn->click();
    ASSERT_EQ(screen.DetailGrid->gridModel()->rowCount(), 0);
    EXPECT_EQ(screen.OpenBalance->text(), "0.00  Debit ");
    EXPECT_EQ(screen.TotalDr->text(), "0.00");
    screen.DetailGrid_DblClick();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    EXPECT_TRUE(ledgersOpened.isEmpty());
}

TEST_F(BalancesTest, CashBalancesListCashBeforeBankAndOpenTheLedger)
{
    CashBalances screen(session());
    EXPECT_EQ(screen.windowTitle(), "Cash & Bank Balances -- Liquidity Report");
    EXPECT_EQ(gridCodes(screen.DetailGrid), (QStringList{"10001001", "11001001"}));
    // The opening balances, dated the day before the year, open the period.
    EXPECT_EQ(screen.OpenBalance->text(), "6000.00  Debit ");
    // Cash 1099.90 and bank 6000.00.
    EXPECT_EQ(screen.CloseBalance->text(), "7099.90  Debit ");
    screen.BalDt[0]->setDate(d("2026-07-11"));
    screen.ViewBttn->click();
    // The 1000.00 that came into the bank before 07-11 now belongs to the opening and no longer to
    // the movements.
    EXPECT_EQ(screen.OpenBalance->text(), "7000.00  Debit ");
    // The rent paid on 07-15 is the one credit left in the period.
    EXPECT_EQ(screen.TotalCr->text(), "300.10");
    screen.DetailGrid->selectRow(0);
    screen.DetailGrid_DblClick();
    EXPECT_EQ(ledgersOpened, (QStringList{"10001001"}));
}
