// The trial balance's Excel export, read back from the written workbook.
#include "BalancesFixture.h"
#include "LedgerFixture.h"
#include "ledgers/AccBalances.h"
#include "ledgers/ExcelExport.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

using namespace kevra;
using namespace kevra::ledgers;
using namespace kevra::test;

namespace {

// Adds to the balance book a hook that records the path of each exported workbook, so a test can
// read the file back. The files stay on disk until TearDown.
class BalancesExcel : public BalancesTest {
protected:
    void SetUp() override
    {
        BalancesTest::SetUp();
        // The written workbook is kept here instead of being opened.
        previous = ui::setPlatformHooks({});
        // Setting empty hooks above was only a way to get the current ones back. Starting from
        // that copy keeps the base fixture's clock, so today remains 2026-12-31 and the exported
        // dates are stable.
        ui::PlatformHooks hooks = previous;
        hooks.openFile = [this](const QString &path) {
            written << path;
            return true;
        };
        ui::setPlatformHooks(hooks);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the base fixture's hooks come back first, and its
        // own TearDown then restores those from before it.
        ui::setPlatformHooks(previous);
        for (const QString &p : written)
            QFile::remove(p);
        BalancesTest::TearDown();
    }
    ui::PlatformHooks previous;
    QStringList written;
};

} // namespace

TEST_F(BalancesExcel, SixColumnWorkbookHoldsBothDatesRowsAndTheScreensTotals)
{
    AccBalances screen(session());
    screen.TrialOpt[0]->click();
    screen.ExcelBttn->click();
    ASSERT_EQ(written.size(), 1);
    const XlsxCells cells = ReadXlsx(written[0]);
    EXPECT_EQ(cells.at("A1"), "Trial Balance");
    EXPECT_EQ(cells.at("A2"), "From July 01, 2026 To December 31, 2026");
    EXPECT_TRUE(cells.blue.contains("A1"));
    EXPECT_EQ(cells.at("C4"), "Opening Balance");
    EXPECT_EQ(cells.at("H4"), "Status");
    EXPECT_EQ(cells.at("A5"), "10001001");
    // The nine accounts fill rows 5 to 13 in code order, from 10001001 to Rent at 60001001. Row 14
    // is blank and row 15 holds the totals.
    EXPECT_EQ(cells.at("B13"), "Rent");
    EXPECT_TRUE(cells.at("A14").isEmpty());
    // Opening and closing totals are numbers with their side in the next cell, as on the rows.
    EXPECT_EQ(cells.at("C15"), "0");
    // Opening debits of 1000.00 and 5000.00 equal the capital of 6000.00, so the total is 0, and a
    // zero total has the side Debit.
    EXPECT_EQ(cells.at("D15"), "Debit");
    EXPECT_EQ(cells.at("E15"), screen.TotalDr->text());
    EXPECT_EQ(cells.at("G15"), "0");
    EXPECT_EQ(cells.at("H15"), "Debit");
    EXPECT_EQ(cells.figuresAsText(), QStringList());

    // A credit total is its amount with "Credit" beside it.
    screen.SelectOpt->click();
    screen.Acc->setEditText("Capital & Reserves (Capital & Reserves)");
    screen.ExcelBttn->click();
    ASSERT_EQ(written.size(), 2);
    const XlsxCells capital = ReadXlsx(written[1]);
    EXPECT_EQ(capital.at("A5"), "32001001");
    // Capital has no movement after its opening credit of 600000 cents, so opening and closing are
    // both 6000. With a single account in row 5, the totals move up to row 7.
    EXPECT_EQ(capital.at("C7"), "6000");
    EXPECT_EQ(capital.at("D7"), "Credit");
    EXPECT_EQ(capital.at("G7"), "6000");
    EXPECT_EQ(capital.at("H7"), "Credit");
    EXPECT_EQ(capital.figuresAsText(), QStringList());
    EXPECT_TRUE(cells.bold.contains("E15"));
    EXPECT_TRUE(screen.ExcelBttn->isEnabled());
}

TEST_F(BalancesExcel, TwoColumnWorkbookNamesOnlyTheEndDateAndAnIncompleteSelectionWritesNothing)
{
    AccBalances screen(session());
    screen.ExcelBttn->click();
    ASSERT_EQ(written.size(), 1);
    const XlsxCells cells = ReadXlsx(written[0]);
    EXPECT_EQ(cells.at("A2"), "As On December 31, 2026");
    EXPECT_EQ(cells.at("D4"), "Credit");
    // Debits are 1099.90 + 6000.00 + 500.25 + 120.00 + 350.10 and credits 6000.00 + 2020.25 +
    // 50.00; both come to 8070.25.
    EXPECT_EQ(cells.at("C14"), "8070.25");
    EXPECT_EQ(cells.at("D14"), "8070.25");
    EXPECT_EQ(cells.figuresAsText(), QStringList());

    screen.RangeOpt->click();
    screen.ExcelBttn->click();
    EXPECT_EQ(boxes.lastText(), "Select account code to start from.");
    // Still the one file from the first click: the refused export never reached the openFile hook.
    EXPECT_EQ(written.size(), 1);
}
