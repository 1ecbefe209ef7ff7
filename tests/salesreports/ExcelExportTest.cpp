/*
 * Clicks the Excel button of the sale summary screens and reads the finished workbook back cell by
 * cell. The openFile hook takes the place of opening the file: it moves the workbook into a
 * temporary folder and notes its path in opened, which the tests then read. Rows 1 to 4 hold
 * title, period, filters and headings, so the data starts in row 5 and the totals stand two rows
 * below the last record. The expected figures rest on the two documents stored in SetUp and on its
 * fixed clock.
 */
#include "ReportsFixture.h"
#include "SheetCells.h"
#include "common/ui/Platform.h"
#include "support/WorkbookParts.h"
#include "salesreports/SaleSummaryScreens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kevra;
using namespace kevra::salesreports;

namespace {

// Holds one invoice and one credit note of the same customer. The paths in opened are in the order
// of the exports, so opened[0] stays the first workbook after a second export.
class ExcelExport : public test::ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        ui::PlatformHooks hooks;
        // The clock is fixed because a report without a period is headed with today's date.
        hooks.now = [] { return QDateTime(QDate(2026, 12, 1), QTime(10, 0)); };
        hooks.openFile = [this](const QString &path) {
            // Each export is a workbook of its own.
            const QString kept = dir.filePath(QStringLiteral("book%1.xlsx").arg(opened.size() + 1));
            // The file is moved under a numbered name, book1.xlsx and then book2.xlsx, so that a
            // later export can't overwrite it before it is read.
            QFile::rename(path, kept);
            opened << kept;
            return true;
        };
        previousHooks = ui::setPlatformHooks(hooks);
        addCustomer(12001002, "Alpha Traders");
        // Amounts are in cents: 123450 is a net of 1,234.50 and 5000 a discount of 50.00, which
        // makes the gross 1,284.50.
        addSale(32, 1, "2026-08-01", 12001002, "Alpha Traders", 123450, 5000, addEmployee("Sara Khan"));
        // The credit note names no employee, which the filter test depends on, and its later date
        // lets a period leave it out.
        addSale(35, 1, "2026-08-20", 12001002, "Alpha Traders", 1000000, 0);
    }
    void TearDown() override
    {
        // The openFile hook captures this fixture, so it must be gone before the fixture is
        // destroyed.
        ui::setPlatformHooks(previousHooks);
        ReportsTest::TearDown();
    }
    QTemporaryDir dir;
    QStringList opened;
    ui::PlatformHooks previousHooks;
};

} // namespace

// The workbook reads like the screen: a sheet named after the report, the filters that made it,
// the screen's columns (the employee too), every figure in one money format, and the totals
// under the screen's caption.
TEST_F(ExcelExport, InvoiceWiseSheetHoldsTitleHeadingsSignedRowsAndTheScreensTotals)
{
    SaleReport screen(session());
    QTest::mouseClick(screen.Frame->ExcelBttn, Qt::LeftButton);
    // Stops the test here if nothing was exported, as first() needs a list that isn't empty.
    ASSERT_EQ(opened.size(), 1);
    const test::SheetCells cells = test::ReadSheet(opened.first());
    EXPECT_EQ(test::FirstSheetName(opened.first()), "Sale Report");
    EXPECT_EQ(cells.value("A1"), "SALE REPORT");
    EXPECT_EQ(cells.value("A2"), "For The Period Ended On  December 01, 2026");
    EXPECT_EQ(cells.value("A3"), "Filters: none");
    EXPECT_TRUE(cells.bold.contains("A1") && cells.bold.contains("A2") && cells.bold.contains("G4"));
    EXPECT_EQ((QStringList{cells.value("A4"), cells.value("B4"), cells.value("C4"), cells.value("D4"),
                           cells.value("E4"), cells.value("F4"), cells.value("G4")}),
              (QStringList{"Invoice No", "Date", "Party Name", "Employee", "Gross Total", "Discount", "Net Total"}));
    EXPECT_EQ(cells.value("A5"), "SI 1");
    EXPECT_EQ(cells.types.value("B5"), "n"); // a date, stored as Excel's day number
    // 46235 is 1 August 2026 in Excel's count, in which 1 January 2026 is 46023.
    EXPECT_EQ(cells.value("B5"), "46235");
    EXPECT_EQ(cells.value("D5"), "Sara Khan");
    EXPECT_EQ(cells.value("D5"), screen.Model->index(0, 3).data().toString());
    // The cell holds the bare number; the two decimals come from the cell format checked below.
    EXPECT_EQ(cells.value("E5"), "1284.5");
    EXPECT_EQ(cells.value("G5"), "1234.5");
    EXPECT_EQ(cells.value("A6"), "CN 1");
    EXPECT_EQ(cells.value("E6"), "-10000");
    // Two rows below the last: the screen's caption, and the totals boxes' texts, read by Excel
    // as numbers, as if typed.
    EXPECT_FALSE(cells.values.contains("E7"));
    EXPECT_EQ(cells.value("A8"), "Totals");
    // 1,284.50 less the credit note's 10,000.00. The totals are compared as numbers, so the way
    // their text is written doesn't matter.
    EXPECT_EQ(cells.value("E8").toDouble(), -8715.5);
    EXPECT_EQ(cells.value("F8").toDouble(), 50.0);
    EXPECT_EQ(cells.value("G8").toDouble(), Money::parse(screen.TIn->text())->toDouble());
    EXPECT_TRUE(cells.bold.contains("A8") && cells.bold.contains("G8"));
    const QHash<QString, QString> formats = test::CellNumberFormats(opened.first());
    for (const char *figure : {"E5", "F5", "G5", "E6", "G6", "E8", "F8", "G8"})
        EXPECT_EQ(formats.value(figure), "#,##0.00") << figure;
    // The wait picture must not stay up after the export.
    EXPECT_TRUE(screen.WaitPic->isHidden());
}

TEST_F(ExcelExport, InvoiceWiseSheetNamesTheFiltersThatMadeIt)
{
    // The employee is ticked before the customer, yet the filter line names the customer first: it
    // doesn't follow the order of ticking.
    SaleReport screen(session());
    screen.Frame->setTicked(OptEmployee, true);
    screen.Frame->EmployeeList->setEditText("Sara Khan");
    screen.Frame->setTicked(OptCustomer, true);
    screen.Frame->ACodeTxt->setText("12001002");
    screen.Frame->Acc->setText("Alpha Traders");
    QTest::mouseClick(screen.Frame->ExcelBttn, Qt::LeftButton);
    // An invalid filter stops the export with a message box, so the last box's text tells why no
    // workbook came.
    ASSERT_EQ(opened.size(), 1) << boxes.lastText().toStdString();
    const test::SheetCells cells = test::ReadSheet(opened.first());
    EXPECT_EQ(cells.value("A3"), "Filters: Customer: 12001002 Alpha Traders; Employee: Sara Khan");
    EXPECT_EQ(cells.value("A5"), "SI 1");
    EXPECT_FALSE(cells.values.contains("A6")); // the credit note was made by no employee
}

TEST_F(ExcelExport, PartySheetUsesThePeriodOfTheOptionsAsTheyStandNow)
{
    SaleReportParty screen(session());
    // The options change after the screen is built and no refresh is asked for, so the export must
    // read them itself. The ten days take in the invoice of 1 August and leave out the credit note
    // of 20 August.
    screen.Frame->setTicked(OptPeriod, true);
    screen.Frame->DateFrom->setDate(QDate(2026, 8, 1));
    screen.Frame->DateTo->setDate(QDate(2026, 8, 10));
    QTest::mouseClick(screen.Frame->ExcelBttn, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    const test::SheetCells cells = test::ReadSheet(opened.first());
    EXPECT_EQ(test::FirstSheetName(opened.first()), "Party Sale Summary");
    EXPECT_EQ(cells.value("A1"), "PARTY SALE SUMMARY");
    EXPECT_EQ(cells.value("A2"), "For The Period From  August 01, 2026  To  August 10, 2026");
    EXPECT_EQ(cells.value("A3"), "Filters: none"); // the period is the heading's
    EXPECT_EQ(cells.value("A7"), "Totals");
    EXPECT_EQ(cells.value("G4"), "Net Total");
    EXPECT_EQ(cells.value("A5"), "12001002");
    EXPECT_EQ(cells.value("C5"), "Mall Road");
    EXPECT_EQ(cells.value("D5"), "1");
    EXPECT_EQ(cells.value("G5"), "1234.5");
    EXPECT_FALSE(cells.values.contains("A6"));
    EXPECT_EQ(cells.value("D7"), "1");
    EXPECT_EQ(cells.value("G7").toDouble(), 1234.5);
    // The grid was refilled from the options before the export.
    EXPECT_EQ(screen.Model->rowCount(), 1);
}

TEST_F(ExcelExport, EmptySelectionWritesHeadingsOnlyAndEachExportIsANewWorkbook)
{
    // A period that starts after it ends selects nothing and is no error: the workbook is still
    // written.
    SaleReport screen(session());
    screen.Frame->setTicked(OptPeriod, true);
    screen.Frame->DateFrom->setDate(QDate(2026, 9, 1));
    screen.Frame->DateTo->setDate(QDate(2026, 8, 1));
    QTest::mouseClick(screen.Frame->ExcelBttn, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    const test::SheetCells cells = test::ReadSheet(opened.first());
    EXPECT_EQ(cells.value("G4"), "Net Total");
    // Dropping the one column letter leaves the row number, G4 giving 4. Nothing may stand below
    // the headings, not even the totals caption.
    for (const QString &ref : cells.values.keys())
        EXPECT_LT(ref.mid(1).toInt(), 5) << ref.toStdString();
    screen.Frame->setTicked(OptPeriod, false);
    QTest::mouseClick(screen.Frame->ExcelBttn, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(test::ReadSheet(opened[1]).value("A6"), "CN 1");
    // The first workbook is read again after the second export, to show that it kept its empty
    // content.
    EXPECT_FALSE(test::ReadSheet(opened[0]).values.contains("A5"));
}

TEST_F(ExcelExport, InvalidFilterStopsTheExportWithItsMessage)
{
    SaleReport screen(session());
    // The customer filter is ticked with no customer entered, so the click must end in the message
    // and write no file.
    screen.Frame->setTicked(OptCustomer, true);
    QTest::mouseClick(screen.Frame->ExcelBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Select a valid party to view report");
    EXPECT_TRUE(opened.isEmpty());
}
