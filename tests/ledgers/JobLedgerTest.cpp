// The job ledger: which postings belong to a job, the running result, the screen and its
// print-out.
#include "LedgerFixture.h"

#include "common/session/Codes.h"
#include "ledgers/DrillDownGrid.h"
#include "ledgers/JobLedgers.h"
#include "ledgers/LedgerQuery.h"
#include "support/PlacedItems.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace kevra;
using namespace kevra::ledgers;
using kevra::test::itemNamed;
using kevra::test::DocOptions;

namespace {

constexpr qint64 kCash = AccCashInHand;    // nature 10: never listed
constexpr qint64 kSales = AccSales;        // income, nature 40
constexpr qint64 kExpense = AccDiscountGiven; // expenses, nature 60

// Every test starts from the same two jobs. Job 1 has three postings that must be listed and the
// rest of the book must stay out, so one wrongly admitted row changes the rows or the totals.
class JobLedgerTest : public kevra::test::LedgerTest {
protected:
    void SetUp() override
    {
        // The base goes first: it logs in the session whose database takes the inserts below.
        LedgerTest::SetUp();
        const qint64 emp = db().insert("Employees", {"EmpName"}, {"Bilal"});
        job1 = db().insert("Jobs", {"JobNo", "JobDate", "JobDesc", "CustomerName", "EstimatedCost", "ValueofWork", "InchargeID"},
                           {101, "2026-07-01", "Roof repair", "Zahid & Co", "5000", "8000", emp});
        // Inserted second but numbered lower, so a list in insertion order would fail the screen
        // test. InchargeID 0 matches no employee, which leaves the in-charge box blank.
        job2 = db().insert("Jobs", {"JobNo", "JobDate", "JobDesc", "CustomerName", "InchargeID", "Status"},
                           {100, "2026-07-01", "Fence", "Nadia", 0, 1});
        // Job 1: income 800.00, expenses 300.25 and 600.00.
        post(TranTypeSaleInvoice, 1, "2026-07-10", {{kCash, 80000, {}, "cash"}, {kSales, {}, 80000, "invoice"}},
             DocOptions{false, 1, job1});
        // Dated before the invoice but posted after it, so the expected rows prove date order, not
        // posting order.
        post(TranTypeCashPayment, 1, "2026-07-05", {{kExpense, 30025, {}, "material"}, {kCash, {}, 30025}},
             DocOptions{false, 1, job1});
        post(TranTypeGeneralJournal, 1, "2026-08-01", {{kExpense, 60000, {}, "labour"}, {kCash, {}, 60000}},
             DocOptions{false, 1, job1});
        // Never listed: cancelled, another year, another job, zero amounts.
        post(TranTypeCashPayment, 2, "2026-07-06", {{kExpense, 11111, {}, "cancelled"}}, DocOptions{true, 1, job1});
        // Shares type and DocNo with the listed payment of 5 July; only the year and date tell
        // them apart.
        post(TranTypeCashPayment, 1, "2027-07-06", {{kExpense, 22222, {}, "next year"}}, DocOptions{false, 2, job1});
        post(TranTypeCashPayment, 3, "2026-07-07", {{kExpense, 33333, {}, "other job"}}, DocOptions{false, 1, job2});
        post(TranTypeCashPayment, 4, "2026-07-08", {{kExpense, 0, {}, "zero"}}, DocOptions{false, 1, job1});
    }
    qint64 job1 = 0, job2 = 0;
};

} // namespace

TEST_F(JobLedgerTest, ListsIncomeAndExpensePostingsOfTheJobWithTheRunningResult)
{
    const JobLedgerResult r = LoadJobLedger(db(), job1, 1);
    QStringList rows;
    // The result is const, so the cursor moves on a clone.
    db::Recordset rs = r.JobLedgerQry.clone();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows << QStringLiteral("%1|%2|%3|%4").arg(rs.text("Desc"), rs.text("AccName"), rs.text("TranRefShort"), rs.text("Balance"));
    // Balance is in cents, credit less debit, so income raises it: 0 - 30025 = -30025, + 80000 =
    // 49975, - 60000 = -10025. The cash side of each document gives no row.
    EXPECT_EQ(rows, (QStringList{"material|Discount Given to Parties|CPV 1|-30025", "invoice|Sales|SI 1|49975",
                                 "labour|Discount Given to Parties|JV 1|-10025"}));
    EXPECT_EQ(r.TotalDr(), "900.25");
    EXPECT_EQ(r.TotalCr(), "800.00");
    // 800.00 less 900.25 is a loss of 100.25, and a negative result reads in parentheses.
    EXPECT_EQ(r.Balance(), "(100.25)");
    // An unknown job gives an empty recordset, not an error.
    EXPECT_EQ(LoadJobLedger(db(), 999, 1).JobLedgerQry.recordCount(), 0);
}

TEST_F(JobLedgerTest, ScreenShowsTheJobAndItsLedgerOnlyOnDisplay)
{
    JobLedgers screen(session());
    ASSERT_EQ(screen.JobList->count(), 2);
    EXPECT_EQ(screen.JobList->itemText(0), "100 (Fence)"); // by job number, completed ones too
    // With nothing preselected, both buttons below meet the case of no chosen job.
    EXPECT_EQ(screen.JobList->currentIndex(), -1);

    screen.ViewBttn->click();
    EXPECT_EQ(boxes.lastText(), "Select a valid job to view ledger.");
    EXPECT_EQ(boxes.lastTitle(), "Select Job");
    screen.PrintBttn->click();
    // Both refusals have the same text, so only the count proves that Print raised a box of its
    // own.
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.lastText(), "Select a valid job to view ledger.");
    EXPECT_TRUE(layouts.empty());

    // Index 1 is job 101, since the list runs by job number.
    screen.JobList->setCurrentIndex(1);
    EXPECT_EQ(screen.JobTxt[0]->text(), "Zahid & Co");
    EXPECT_EQ(screen.JobTxt[1]->text(), "Bilal");
    EXPECT_EQ(screen.JobTxt[2]->text(), "5000");
    EXPECT_EQ(screen.JobTxt[3]->text(), "8000");
    EXPECT_EQ(screen.LedgerGrid->gridModel()->rowCount(), 0);
    screen.ViewBttn->click();
    EXPECT_EQ(screen.LedgerGrid->gridModel()->rowCount(), 3);
    // Column 7 is the running result; the first row is the payment of 5 July.
    EXPECT_EQ(screen.LedgerGrid->gridModel()->cellText(0, 7), "(300.25)");
    EXPECT_EQ(screen.Balance->text(), "(100.25)");

    // Another job's details show at once; the rows wait for the next Display.
    screen.JobList->setCurrentIndex(0);
    EXPECT_EQ(screen.JobTxt[0]->text(), "Nadia");
    EXPECT_EQ(screen.JobTxt[1]->text(), "");
    // These are still job 1's three rows, as job 2 has just one posting in the year.
    EXPECT_EQ(screen.LedgerGrid->gridModel()->rowCount(), 3);

    // A double click opens the row's document.
    screen.LedgerGrid->selectRow(1);
    // Row 1 in date order is the invoice, so the recorded call must carry the sale invoice type.
    screen.LedgerGrid_DblClick();
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_EQ(drills[0].type, TranTypeSaleInvoice);
}

TEST_F(JobLedgerTest, EachTotalStandsUnderItsColumn)
{
    JobLedgers screen(session());
    screen.resize(1200, 600);
    screen.show();
    screen.JobList->setCurrentIndex(1);
    screen.ViewBttn->click();
    // Lets pending layout and resize events run, so that the positions measured below are final.
    QCoreApplication::processEvents();
    ASSERT_EQ(screen.LedgerGrid->gridModel()->rowCount(), 3);
    const std::pair<QLineEdit *, int> totals[] = {{screen.TotalDr, 5}, {screen.TotalCr, 6}, {screen.Balance, 7}};
    for (const auto &[box, column] : totals)
        EXPECT_EQ(test::OffItsColumn(box, screen.LedgerGrid, column).toStdString(), "");
}

TEST_F(JobLedgerTest, PrintOutIsLandscapeWithTheScreensResultText)
{
    session().BizName = "Kevra Traders";
    JobLedgers screen(session());
    screen.JobList->setCurrentIndex(1);
    // Print is clicked without Display before it, so the print-out must load the ledger itself.
    screen.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 1u);
    const report::Layout &l = layouts[0];
    EXPECT_EQ(l.caption, "Job Ledger");
    EXPECT_GT(l.page.width, l.page.height);
    const report::Page &p = l.pages[0];
    EXPECT_EQ(itemNamed(p, "CoName").text, "Kevra Traders");
    EXPECT_EQ(itemNamed(p, "LedgerAcc").text, "Job Ledger -- 101 (Roof repair)");
    EXPECT_EQ(itemNamed(p, "TtlLbl").text, "Totals  Rs.");
    EXPECT_EQ(itemNamed(p, "Function1").text, "900.25");
    EXPECT_EQ(itemNamed(p, "Total1").text, "(100.25)");
    EXPECT_EQ(itemNamed(p, "PrintByLbl").text, "");
    // The first row's running result, in the same parentheses as on the grid.
    EXPECT_TRUE(p.texts().contains("(300.25)"));
}
