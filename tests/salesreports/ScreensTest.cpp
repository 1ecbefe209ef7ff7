/*
 * Drives the report screens the way a user does, by ticking filters, clicking buttons and moving
 * through rows, and checks the grids, total boxes and messages that result. SetUp replaces the
 * clock with the member today and records in opened the vouchers that a screen asks for, so no
 * voucher screen is needed. A screen fills its grid as it opens, so documents have to be inserted
 * before it is built. The later tests show the screens and measure columns and boxes, which needs
 * the pending layout events handled first.
 */
#include "ReportsFixture.h"
#include "common/ui/GridColumns.h"
#include "common/ui/Platform.h"
#include "salesreports/ActivityScreens.h"
#include "salesreports/AgingDebtors.h"
#include "salesreports/ReportGrid.h"
#include "salesreports/SaleSummaryScreens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

using namespace kevra;
using namespace kevra::salesreports;

namespace {

class Screens : public test::ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        ui::PlatformHooks hooks;
        // The hook reads today at the time of the call, so a test can change the date between two
        // screens.
        hooks.now = [this] { return QDateTime(today, QTime(9, 0)); };
        previousHooks = ui::setPlatformHooks(hooks);
        // Takes the place of opening a voucher: the type and TranNo are noted, in the order of the
        // requests.
        session().openVoucherByTranTypeHandler = [this](int type, qint64 tranNo) { opened << qMakePair(type, tranNo); };
        db().exec("INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (2, 'North')");
        // Alps comes after Hills by number but before it by name, which lets a test tell how the
        // list is sorted.
        db().exec("INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (2, 'Hills', 2), (3, 'Alps', 2)");
        emp = addEmployee("Kamran", "Sales");
        addCustomer(12001002, "Alpha Traders", emp);
        addCustomer(12001003, "Beta Stores");
    }
    void TearDown() override
    {
        // The hook refers to this fixture object, so the previous hooks must be back before the
        // object goes away.
        ui::setPlatformHooks(previousHooks);
        ReportsTest::TearDown();
    }
    QDate today = QDate(2026, 12, 1);
    qint64 emp = 0;
    QList<QPair<int, qint64>> opened;
    ui::PlatformHooks previousHooks;
};

} // namespace

TEST_F(Screens, TickingEnablesAnOptionsInputsAndClearingMainRegionClearsSubRegion)
{
    SaleReport screen(session());
    ReportFilterFrame &f = *screen.Frame;
    EXPECT_FALSE(f.ACodeTxt->isEnabled());
    // The sub region's tick box is itself disabled as long as the main region is not ticked.
    EXPECT_FALSE(f.SelectionOpt[OptRegion2]->isEnabled());
    f.setTicked(OptCustomer, true);
    EXPECT_TRUE(f.ACodeTxt->isEnabled() && f.Acc->isEnabled());
    f.setTicked(OptRegion1, true);
    EXPECT_TRUE(f.SelectionOpt[OptRegion2]->isEnabled());
    f.setTicked(OptRegion2, true);
    EXPECT_TRUE(f.RegionList2->isEnabled());
    // The typed name matches North regardless of case, and the sub region list is filled with the
    // two regions under it.
    f.RegionList1->setEditText("north");
    EXPECT_EQ(f.RegionList2->count(), 2);
    EXPECT_EQ(f.RegionList2->itemText(0), "Alps");
    f.RegionList2->setEditText("Hills");
    // Clearing the main region must untick the sub region as well, or a filter would stay active
    // behind a disabled box.
    f.setTicked(OptRegion1, false);
    EXPECT_FALSE(f.SelectionOpt[OptRegion2]->isChecked());
    EXPECT_FALSE(f.SelectionOpt[OptRegion2]->isEnabled());
    EXPECT_FALSE(f.RegionList2->isEnabled());
    // A value left in a cleared option restricts nothing, and counts again once ticked.
    f.RegionList1->setEditText("Nowhere");
    // A main region that is not found leaves no sub regions to choose from, yet the text already
    // typed in the second list stays.
    EXPECT_EQ(f.RegionList2->count(), 0);
    EXPECT_EQ(f.RegionList2->currentText(), "Hills");
    EXPECT_FALSE(f.filters().has(OptRegion1));
}

TEST_F(Screens, FilterChecksReportOnlyTheFirstFailureInTheirOrder)
{
    SaleReport screen(session());
    screen.show();
    ReportFilterFrame &f = *screen.Frame;
    for (FilterOption o : {OptCustomer, OptEmployee, OptCustomerType, OptSector, OptDepartment, OptRegion1})
        f.setTicked(o, true);
    // Ticked after the loop, since its box is enabled only once the main region is ticked.
    f.setTicked(OptRegion2, true);
    // One expected failure: the input at fault, the text that makes it valid, and the messages for
    // viewing and printing under their shared title.
    struct Step {
        QWidget *input;
        QString setText;
        QString view, print, title;
    };
    // The steps follow the order in which the frame checks its inputs. Each one repairs its own
    // input and so uncovers the next failure, which means that a change in the order of the checks
    // has to be repeated here.
    const std::vector<Step> steps = {
        {f.SubList, "General Customers", "Select a valid customer type to view report",
         "Select a valid customer type to view report", "Invalid Customer Type"},
        {f.ACodeTxt, "12001002", "Select a valid party to view report", "Select a valid party to print report",
         "Invalid Party"},
        {f.RegionList1, "North", "Select a valid region to view report", "Select a valid region to view report",
         "Invalid Region"},
        {f.RegionList2, "Alps", "Select a valid region to view report", "Select a valid region to view report",
         "Invalid Region"},
        {f.SectorList, "General", "Select a valid sector to view report", "Select a valid sector to view report",
         "Invalid Sector"},
        {f.EmpDeptt, "sales", "Select a valid department to view report", "Select a valid department to view report",
         "Invalid Department"},
        {f.EmployeeList, "Kamran", "Select a valid employee to view report", "Select a valid employee to print report",
         "Invalid Employee"},
    };
    for (const Step &s : steps) {
        boxes.clear();
        // The argument selects the wording: false for viewing, true for printing. They differ for
        // the party and the employee.
        EXPECT_FALSE(f.ValidateReportFilters(false));
        EXPECT_FALSE(f.ValidateReportFilters(true));
        // Two calls give two boxes, although in the early steps several inputs are invalid at
        // once.
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_EQ(boxes.texts(), (QStringList{s.view, s.print}));
        EXPECT_EQ(boxes.lastTitle(), s.title);
        EXPECT_EQ(screen.focusWidget(), s.input) << s.title.toStdString();
        // The customer code is the one plain line edit among the steps; the others are combo
        // boxes, where the text has to be set through the list.
        if (auto *list = qobject_cast<QComboBox *>(s.input))
            list->setEditText(s.setText);
        else
            static_cast<QLineEdit *>(s.input)->setText(s.setText);
    }
    boxes.clear();
    EXPECT_TRUE(f.ValidateReportFilters(false));
    EXPECT_EQ(boxes.count(), 0);
    const ReportFilters values = f.filters();
    EXPECT_EQ(values.customerCode, 12001002);
    // Alps was inserted as number 3, so the name was looked up and not the position in the list.
    EXPECT_EQ(values.region2Id, 3);
    // Typed as "sales", returned in the spelling stored with the employee.
    EXPECT_EQ(values.department, "Sales");
    EXPECT_EQ(values.employeeId, emp);
    EXPECT_EQ(values.customerTypeId, 12001);
}

TEST_F(Screens, PeriodStartsOnTodayInsideTheYearElseOnTheYearsBounds)
{
    SaleReport inside(session());
    EXPECT_EQ(inside.Frame->DateFrom->date(), today);
    EXPECT_EQ(inside.Frame->DateTo->date(), today);
    // This day is past the end of the year on 2027-06-30, so the next screen cannot start on it
    // and takes the year's first and last day.
    today = QDate(2027, 8, 1);
    ReceiptReport outside(session());
    EXPECT_EQ(outside.Frame->DateFrom->date(), QDate(2026, 7, 1));
    EXPECT_EQ(outside.Frame->DateTo->date(), QDate(2027, 6, 30));
    EXPECT_FALSE(outside.Frame->DateFrom->isEnabled());
}

TEST_F(Screens, SaleReportOpensTheDocumentOfTheRowItsDoubleClickedOn)
{
    test::Doc cn;
    cn.type = 35;
    cn.partyCode2 = 12001002;
    cn.text1 = "Alpha Traders";
    cn.trAmount = 500;
    const qint64 tranNo = addDoc(cn);
    SaleReport screen(session());
    // The handler is called directly and works on the current row, so the row is made current
    // first.
    screen.DetailGrid->setCurrentIndex(screen.Model->index(0, 0));
    screen.DetailGrid_DblClick();
    EXPECT_EQ(opened, (QList<QPair<int, qint64>>{{35, tranNo}}));
    // The same -500 cents reads with a leading blank in the total box and without one in the grid
    // cell.
    EXPECT_EQ(screen.TIn->text(), " (5.00)");
    EXPECT_EQ(screen.Model->text(0, 6), "(5.00)");

    screen.Frame->setTicked(OptCustomer, true);
    screen.Frame->ACodeTxt->setText("12001003");
    QTest::mouseClick(screen.Frame->ViewBttn, Qt::LeftButton);
    EXPECT_EQ(screen.Model->rowCount(), 0);
    EXPECT_EQ(screen.TGr->text(), "0.00");
    // With no row left there is no document to open, and the record must stay at one entry.
    screen.DetailGrid_DblClick();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(Screens, AgingSwitchesBucketSetsWithoutQueryingAndChecksItsFilters)
{
    // Counted from 2026-12-01 the invoices are 11 and 91 days old, so they fall into different
    // buckets in both sets.
    addInvoice(1, "2026-11-20", 12001002, 10000);
    addInvoice(2, "2026-09-01", 12001003, 20000);
    AgingDebtors screen(session());
    screen.show();
    EXPECT_EQ(screen.Model->rowCount(), 2);
    // Grid columns 6 to 9 are the 10-day buckets and 10 to 13 the 30-day ones; the boxes T[0] to
    // T[3] and T[4] to T[7] follow the same split, with the balance in T[8].
    EXPECT_FALSE(screen.Grid->isColumnHidden(6));
    EXPECT_TRUE(screen.Grid->isColumnHidden(10));
    EXPECT_TRUE(screen.T[0]->isVisible());
    EXPECT_FALSE(screen.T[4]->isVisible());
    // The statement counter shows that a switch merely hides and shows columns: it must not move
    // during the click.
    const qint64 queries = db().preparedCount();
    screen.GapOpt[1]->click();
    EXPECT_EQ(db().preparedCount(), queries);
    EXPECT_TRUE(screen.Grid->isColumnHidden(6));
    EXPECT_FALSE(screen.Grid->isColumnHidden(10));
    EXPECT_FALSE(screen.T[0]->isVisible());
    EXPECT_TRUE(screen.T[4]->isVisible());
    // Eleven days belong to the first 30-day bucket and 91 days to the last.
    EXPECT_EQ(screen.T[4]->text(), "100.00");
    EXPECT_EQ(screen.T[7]->text(), "200.00");

    screen.SelectOpt->click();
    screen.ACodeTxt->setText("99999999");
    QTest::mouseClick(screen.ViewBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Select a valid customer to view aging.");
    EXPECT_EQ(boxes.lastTitle(), "Select Customer");
    EXPECT_EQ(screen.Model->rowCount(), 2); // the previous rows stay
    screen.ACodeTxt->setText("12001003");
    QTest::mouseClick(screen.ViewBttn, Qt::LeftButton);
    EXPECT_EQ(screen.Model->rowCount(), 1);
    EXPECT_EQ(screen.T[8]->text(), "200.00");

    screen.AllOpt->click();
    screen.SelectionOpt1->setChecked(true);
    // The employee list is still empty, so the check has to stop the print with its own wording.
    QTest::mouseClick(screen.PrintBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Select a valid employee to print report");
    EXPECT_EQ(boxes.lastTitle(), "Select Employee");
    screen.EmployeeList->setEditText("Kamran");
    QTest::mouseClick(screen.ViewBttn, Qt::LeftButton);
    ASSERT_EQ(screen.Model->rowCount(), 1);
    EXPECT_EQ(screen.Model->text(0, 1), "Alpha Traders"); // the account manager's customers
}

TEST_F(Screens, RealisationDetailFollowsTheCurrentInvoiceAndOpensItsDocuments)
{
    const qint64 inv1 = addInvoice(1, "2026-08-01", 12001002, 100000, 10000);
    addInvoice(2, "2026-08-05", 12001003, 20000);
    test::Doc rc;
    rc.type = 39;
    rc.docNo = 7;
    rc.date = "2026-08-09";
    rc.partyCode = 12001003;
    // The row must repeat the number and date of invoice 2, since the detail finds the settlements
    // of an invoice by them.
    const qint64 receipt = addSettling(rc, {.docNo = 2, .date = "2026-08-05", .date2 = {}, .payment = 5000, .totPayment = 5000});

    SaleActivityReportInvoice screen(session());
    ASSERT_EQ(screen.Model->rowCount(), 2);
    // The first invoice is current from the start, and with no settlement its detail is just the
    // invoice itself.
    EXPECT_EQ(screen.DetailModel->rowCount(), 1);
    EXPECT_EQ(screen.InvTxt2->text(), "1,000.00");
    // 1,000.00 - 100.00 of the first invoice and 200.00 - 50.00 of the second.
    EXPECT_EQ(screen.BalTxt->text(), "1,050.00");
    screen.DetailGrid2_DblClick();
    EXPECT_EQ(opened, (QList<QPair<int, qint64>>{{32, inv1}}));

    // Making another invoice current is enough to read its detail; no button is involved.
    screen.DetailGrid->setCurrentIndex(screen.Model->index(1, 0));
    ASSERT_EQ(screen.DetailModel->rowCount(), 2);
    EXPECT_EQ(screen.DetailModel->text(1, 0), "Cash Receipt Voucher");
    EXPECT_EQ(screen.RecTxt2->text(), "50.00");
    // Row 0 of the detail is the invoice and row 1 the receipt, so the double click has to open a
    // type 39 document this time.
    screen.DetailGrid2->setCurrentIndex(screen.DetailModel->index(1, 0));
    screen.DetailGrid2_DblClick();
    EXPECT_EQ(opened.last(), qMakePair(39, receipt));

    // A refill without rows empties the detail and its totals too.
    screen.Frame->setTicked(OptCustomer, true);
    // No invoice belongs to this account, so the refill succeeds but finds nothing.
    screen.Frame->ACodeTxt->setText("10001001");
    QTest::mouseClick(screen.Frame->ViewBttn, Qt::LeftButton);
    EXPECT_EQ(screen.Model->rowCount(), 0);
    EXPECT_EQ(screen.InvTxt->text(), "0.00");
    EXPECT_EQ(screen.DetailModel->rowCount(), 0);
    for (QLineEdit *box : {screen.InvTxt2, screen.RecTxt2, screen.RetTxt2, screen.WHTxt2, screen.AdvTxt2,
                           screen.DisTxt2})
        EXPECT_EQ(box->text(), "0.00") << box->objectName().toStdString();
    // A row remembered from the previous detail would open a third document here.
    screen.DetailGrid2_DblClick();
    EXPECT_EQ(opened.size(), 2);

    // Rows again: the detail follows the first invoice.
    screen.Frame->setTicked(OptCustomer, false);
    QTest::mouseClick(screen.Frame->ViewBttn, Qt::LeftButton);
    EXPECT_EQ(screen.DetailModel->rowCount(), 1);
    EXPECT_EQ(screen.InvTxt2->text(), "1,000.00");
}

TEST_F(Screens, ReceiptReportOpensReceiptsOnly)
{
    test::Doc rc;
    rc.type = 38;
    rc.docNo = 3;
    rc.partyCode = 12001002;
    rc.text1 = "Alpha Traders";
    rc.received = 100;
    const qint64 receipt = addDoc(rc);
    ReceiptReport screen(session());
    EXPECT_EQ(screen.windowTitle(), "Receovery / Receipt Report");
    EXPECT_EQ(screen.Label5->text(), "Recovery / Receipt Report");
    // No row is selected beforehand: the first one is current once the screen is open.
    screen.DetailGrid_DblClick();
    EXPECT_EQ(opened, (QList<QPair<int, qint64>>{{38, receipt}}));
}

TEST_F(Screens, ReportScreensTellAFailedReadAndStayUsable)
{
    addInvoice(1, "2026-11-20", 12001002, 10000);
    addInvoice(2, "2026-09-01", 12001003, 20000);
    // open builds a screen that the loop then owns, and buttons lists those that make it read the
    // database again.
    struct Case {
        const char *name;
        std::function<QWidget *()> open;
        std::function<std::vector<QPushButton *>(QWidget *)> buttons;
    };
    auto frameButtons = [](QWidget *w) {
        // The cast holds for the five screens built on ReportScreen. The aging screen has no such
        // frame and brings its own list of buttons below.
        ReportFilterFrame *f = static_cast<ReportScreen *>(w)->Frame;
        std::vector<QPushButton *> out{f->ViewBttn, f->PrintBttn};
        // Some screens have no Excel button and leave this pointer null.
        if (f->ExcelBttn)
            out.push_back(f->ExcelBttn);
        return out;
    };
    const Case cases[] = {
        {"sale summary", [&] { return new SaleReport(session()); }, frameButtons},
        {"party summary", [&] { return new SaleReportParty(session()); }, frameButtons},
        {"realisation by invoice", [&] { return new SaleActivityReportInvoice(session()); }, frameButtons},
        {"realisation by customer", [&] { return new SaleActivityReportParty(session()); }, frameButtons},
        {"receipts", [&] { return new ReceiptReport(session()); }, frameButtons},
        {"aging", [&] { return new AgingDebtors(session()); },
         [](QWidget *w) {
             auto *s = static_cast<AgingDebtors *>(w);
             return std::vector<QPushButton *>{s->ViewBttn, s->PrintBttn};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is opened while the table still exists, so its first read succeeds and the
        // clicks alone meet the failure.
        std::unique_ptr<QWidget> screen(c.open());
        // Renaming the table makes the reads fail inside the database without damaging any rows.
        db().exec("ALTER TABLE Transactions RENAME TO TransactionsGone");
        for (QPushButton *button : c.buttons(screen.get())) {
            SCOPED_TRACE(button->text().toStdString());
            // Cleared per button, so that a message left by the previous click cannot pass for
            // this one's.
            boxes.clear();
            // The failure has to end in a message box. An exception must not leave a click
            // handler, as Qt does not support one passing through its event handling.
            EXPECT_NO_THROW(button->click());
            EXPECT_TRUE(boxes.lastText().contains("no such table")) << boxes.lastText().toStdString();
            EXPECT_EQ(boxes.lastTitle(), screen->windowTitle());
        }
        // The next case reads the table while its screen opens, so the name has to be back by
        // then.
        db().exec("ALTER TABLE TransactionsGone RENAME TO Transactions");
    }

    // The realisation screen reads an invoice's detail when the invoice becomes current.
    SaleActivityReportInvoice screen(session());
    ASSERT_EQ(screen.Model->rowCount(), 2);
    db().exec("ALTER TABLE Transactions RENAME TO TransactionsGone");
    boxes.clear();
    EXPECT_NO_THROW(screen.DetailGrid->setCurrentIndex(screen.Model->index(1, 0)));
    EXPECT_TRUE(boxes.lastText().contains("no such table")) << boxes.lastText().toStdString();
    db().exec("ALTER TABLE TransactionsGone RENAME TO Transactions");
    // The next move reads again.
    screen.DetailGrid->setCurrentIndex(screen.Model->index(0, 0));
    screen.DetailGrid->setCurrentIndex(screen.Model->index(1, 0));
    EXPECT_EQ(screen.DetailModel->rowCount(), 1);
}

TEST_F(Screens, EveryTotalBoxShowsTheLargestTotalWholeAndNoneCoversAnother)
{
    std::vector<std::unique_ptr<QWidget>> screens;
    screens.emplace_back(new SaleReport(session()));
    screens.emplace_back(new SaleReportParty(session()));
    screens.emplace_back(new SaleActivityReportInvoice(session()));
    screens.emplace_back(new SaleActivityReportParty(session()));
    screens.emplace_back(new ReceiptReport(session()));
    // A second pointer for the clicks at the end; the vector owns the screen and keeps it alive
    // until the test is over.
    auto *aging = new AgingDebtors(session());
    screens.emplace_back(aging);
    // The negative form is the widest, as it adds the blank and the brackets to twelve digits with
    // separators.
    const QString largest = QStringLiteral(" (999,999,999,999.99)");
    auto check = [&](QWidget *screen) {
        for (TotalsStrip *strip : screen->findChildren<TotalsStrip *>()) {
            SCOPED_TRACE(strip->objectName().toStdString());
            // Every total at its largest first: a column widened for one moves the columns
            // that share the room left, and the boxes with them.
            for (QLineEdit *box : strip->findChildren<QLineEdit *>())
                if (box->isVisible())
                    box->setText(largest);
            // Boxes already passed in this strip. Each new box is compared with them, so every
            // pair of visible boxes is tested once.
            std::vector<QRect> shown;
            for (QLineEdit *box : strip->findChildren<QLineEdit *>()) {
                if (!box->isVisible())
                    continue;
                SCOPED_TRACE(box->objectName().toStdString());
                // What remains for text once the frame on both sides and a further 4 pixels are
                // taken off the width.
                const int room = box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
                EXPECT_GE(room, box->fontMetrics().horizontalAdvance(largest));
                for (const QRect &other : shown)
                    EXPECT_FALSE(other.intersects(box->geometry()));
                shown.push_back(box->geometry());
            }
            // Without a visible box the loop above would have checked nothing and still passed.
            EXPECT_FALSE(shown.empty());
        }
    };
    for (const auto &screen : screens) {
        SCOPED_TRACE(screen->windowTitle().toStdString());
        screen->show();
        // Showing a window only queues part of the layout work; the sizes are final after the
        // events are handled.
        QCoreApplication::processEvents();
        check(screen.get());
    }
    aging->GapOpt[1]->click(); // the other four buckets come into view
    QCoreApplication::processEvents();
    check(aging);
}

// Money totals read alike on the sale summaries and the activity reports, in thousands as the
// other totals of the program are: the summaries had them, the activity reports did not.
TEST_F(Screens, EveryMoneyTotalIsShownInThousands)
{
    // The two invoices are 1,500.00 and 987,654.32, both large enough to need a separator.
    addInvoice(1, "2026-11-20", 12001002, 150000);
    addInvoice(2, "2026-11-25", 12001003, 98765432);
    std::vector<std::unique_ptr<QWidget>> screens;
    screens.emplace_back(new SaleReport(session()));
    screens.emplace_back(new SaleReportParty(session()));
    screens.emplace_back(new SaleActivityReportInvoice(session()));
    screens.emplace_back(new SaleActivityReportParty(session()));
    for (const auto &screen : screens) {
        SCOPED_TRACE(screen->windowTitle().toStdString());
        int large = 0;
        for (TotalsStrip *strip : screen->findChildren<TotalsStrip *>())
            for (QLineEdit *box : strip->findChildren<QLineEdit *>()) {
                const QString total = box->text().trimmed();
                // Boxes without a decimal point, such as counts, are passed over, and so are
                // totals below 1,000.00, which have no thousands to separate.
                if (!total.contains(QLatin1Char('.')) || Money::parseOrZero(total).cents() < 100000)
                    continue;
                ++large;
                EXPECT_TRUE(total.contains(QLatin1Char(','))) << box->objectName().toStdString() << " " << total.toStdString();
            }
        // Makes sure that the screen showed at least one large total, so the check above did not
        // pass by skipping everything.
        EXPECT_GE(large, 1);
    }
}

// Amount columns are as wide as the amounts and totals they show, not as the largest amount the
// book allows, so that a book of ordinary amounts is not pushed off the window; every amount and
// total still reads whole.
TEST_F(Screens, AmountColumnsAreAsWideAsTheAmountsAndTotalsTheyShow)
{
    addInvoice(1, "2026-11-20", 12001002, 150000);
    addInvoice(2, "2026-11-25", 12001003, 98765432);
    std::vector<std::unique_ptr<QWidget>> screens;
    screens.emplace_back(new SaleActivityReportParty(session()));
    screens.emplace_back(new AgingDebtors(session()));
    for (const auto &screen : screens) {
        SCOPED_TRACE(screen->windowTitle().toStdString());
        // A fixed window size keeps the room that the columns share the same from run to run.
        screen->resize(1300, 600);
        screen->show();
        QCoreApplication::processEvents();
        auto *grid = screen->findChild<QTableView *>();
        auto *model = qobject_cast<ReportGridModel *>(grid->model());
        ASSERT_TRUE(grid && model);
        // The width that a typical amount needs in this grid. The amounts here are shorter, so a
        // column as wide as this was not fitted to its contents.
        const int ceiling = ui::cellTextWidth(grid, ui::TypicalAmount);
        int amounts = 0;
        for (int c = 0; c < model->columnCount(); ++c) {
            // Hidden columns are left out because the aging grid keeps the bucket set that is not
            // chosen.
            if (!model->columns()[size_t(c)].money || grid->isColumnHidden(c))
                continue;
            ++amounts;
            SCOPED_TRACE(model->columns()[size_t(c)].caption.toStdString());
            EXPECT_LT(grid->columnWidth(c), ceiling);
            // The lower limit: however narrow the column is, the text of each row must fit into
            // it.
            for (int r = 0; r < model->rowCount(); ++r)
                EXPECT_LE(ui::cellTextWidth(grid, model->text(r, c)), grid->columnWidth(c));
        }
        EXPECT_GE(amounts, 5);
        for (QLineEdit *box : screen->findChildren<QLineEdit *>()) {
            // Read-only boxes with text are the totals; inputs for filters can be edited and are
            // passed over.
            if (box->isVisible() && box->isReadOnly() && !box->text().isEmpty()) {
                EXPECT_GE(box->width(), ui::boxWidthFor(box, box->text())) << box->objectName().toStdString();
            }
        }
    }
}

TEST_F(Screens, AgingShowsEitherBucketSetBesideTheInvoiceAmountAndInView)
{
    addInvoice(1, "2026-11-20", 12001002, 10000);
    addInvoice(2, "2026-09-01", 12001003, 20000);
    AgingDebtors screen(session());
    screen.resize(1300, 600);
    screen.show();
    // Mouse clicks and column positions are reliable only when the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // The screen opens with the 10-day set, so this order switches there and back and then once
    // more, to catch widths that are right only the first time.
    for (QRadioButton *gap : {screen.GapOpt[1], screen.GapOpt[0], screen.GapOpt[1]}) {
        QTest::mouseClick(gap, Qt::LeftButton);
        QCoreApplication::processEvents();
        const bool thirty = gap == screen.GapOpt[1];
        SCOPED_TRACE(thirty ? "30-day set" : "10-day set");
        // Index of the first bucket column in the chosen set; three more follow it.
        const int first = thirty ? 10 : 6;
        // The bucket columns follow the invoice amount with no gap, and the balance ends in view.
        EXPECT_EQ(screen.Grid->columnViewportPosition(first),
                  screen.Grid->columnViewportPosition(5) + screen.Grid->columnWidth(5));
        // Column 14 is the balance. Its right edge must not pass the visible part of the grid, or
        // the user would have to scroll to see it.
        EXPECT_LE(screen.Grid->columnViewportPosition(14) + screen.Grid->columnWidth(14),
                  screen.Grid->viewport()->width());
        // A set could also fit by being squeezed, so its four columns must keep a usable width.
        for (int c = first; c < first + 4; ++c)
            EXPECT_GT(screen.Grid->columnWidth(c), 40) << c;
    }
}
