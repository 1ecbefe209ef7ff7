/*
 * Clicks the print buttons of the sale, realisation, receipts and aging screens and checks the
 * pages that would be previewed. The preview hook puts a copy of each laid-out report into
 * layouts, and named() reads one field's texts from the newest, so a check belongs between its own
 * click and the next. Tests store their documents before they build a screen, as some screens show
 * their totals as soon as they exist. Amounts are stored in cents and print with two decimals. The
 * fixed day decides both the headings without a period and the age of a debt.
 */
#include "ReportsFixture.h"
#include "common/report/Preview.h"
#include "common/ui/Platform.h"
#include "salesreports/ActivityScreens.h"
#include "salesreports/AgingDebtors.h"
#include "salesreports/ReportParts.h"
#include "salesreports/SaleSummaryScreens.h"
#include "support/LayoutChecks.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace kevra;
using namespace kevra::salesreports;

namespace {

// Used for the clock and for the dates of the debts, so ages stay the same whenever the tests run:
// 45 days back is 17 October 2026.
const QDate kToday(2026, 12, 1);

// Collects the print-outs of one test. Both hooks are global state, so their former values are
// kept here and put back in TearDown.
class Printouts : public test::ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        ui::PlatformHooks hooks;
        hooks.now = [] { return QDateTime(kToday, QTime(9, 30)); };
        previousHooks = ui::setPlatformHooks(hooks);
        // The hook gets only a reference, so push_back keeps a copy that can be read after the
        // click has returned.
        previousPreview = report::SetPreviewHook([this](const report::Layout &l) { layouts.push_back(l); });
        addCustomer(12001002, "Alpha Traders");
        addCustomer(12001003, "Beta Stores");
    }
    void TearDown() override
    {
        // The preview hook captures this fixture and must not outlive it.
        report::SetPreviewHook(previousPreview);
        ui::setPlatformHooks(previousHooks);
        ReportsTest::TearDown();
    }
    // The texts of the items of one name, page after page.
    QStringList named(const QString &name) const
    {
        // Needs at least one layout, as back() on an empty vector is undefined; hence the size
        // checks before it is first used. Empty texts are kept, so the lists of two columns match
        // row by row.
        QStringList out;
        for (const report::Page &p : layouts.back().pages)
            for (const report::PlacedItem &i : p.items)
                if (i.name == name)
                    out << i.text;
        return out;
    }
    std::vector<report::Layout> layouts;
    ui::PlatformHooks previousHooks;
    report::PreviewHook previousPreview;
};

} // namespace

TEST_F(Printouts, SalePurchGroupsByKindWithUnsignedLinesAndNetsOnlyInTheFooter)
{
    // The last two numbers are net and discount in cents, and the gross is their sum: the second
    // invoice is 1,500.00 + 50.00 = 1,550.00. Type 32 prints as SI and type 35 as CN.
    addSale(32, 1, "2026-08-01", 12001002, "Alpha Traders", 200000, 0);
    addSale(32, 2, "2026-08-02", 12001003, "Beta Stores", 150000, 5000);
    addSale(35, 1, "2026-08-03", 12001002, "Alpha Traders", 10000, 1000);
    SaleReport screen(session());
    screen.Frame->setTicked(OptPeriod, true);
    screen.Frame->DateFrom->setDate(QDate(2026, 8, 1));
    screen.Frame->DateTo->setDate(QDate(2026, 8, 31));
    QTest::mouseClick(screen.Frame->PrintBttn, Qt::LeftButton);
    ASSERT_EQ(layouts.size(), 1u);
    // Printing leaves a number in the session: 3 from this screen, 4 from the aging screen.
    EXPECT_EQ(session().SaleOrPurchase, 3);
    const QStringList texts = layouts[0].texts();
    EXPECT_EQ(named("ReportLabel"), QStringList{"Sale Report"});
    EXPECT_EQ(named("ReportDate"), QStringList{"For The Period From  August 01, 2026  To  August 31, 2026"});
    EXPECT_EQ(named("TypeName"), (QStringList{"SALES INVOICES", "SALE RETURNS"}));
    EXPECT_EQ(named("TranRefShort"), (QStringList{"SI 1", "SI 2", "CN 1"}));
    // The credit note prints as a plain 110.00; its group heading tells that it is a return.
    EXPECT_EQ(named("TrGross"), (QStringList{"2,000.00", "1,550.00", "110.00"}));
    EXPECT_EQ(named("SumTrAmount"), (QStringList{"3,500.00", "100.00"}));
    EXPECT_EQ(named("Label4").first(), "-- Gross Total  " + session().CurrencySymbol);
    // The footer subtracts the returns: 2,000.00 + 1,550.00 - 110.00 = 3,440.00 gross, and
    // 3,500.00 - 100.00 = 3,400.00 net.
    EXPECT_EQ(named("SumTotGross"), QStringList{"3,440.00"});
    EXPECT_EQ(named("SumTotAmount"), QStringList{"3,400.00"});
    EXPECT_EQ(named("PrintByLbl"), QStringList{"Printed By: " + session().UName});
    EXPECT_TRUE(texts.contains("Page  1  of  1"));
    // The grid shows the same selection as the print-out.
    EXPECT_EQ(screen.TIn->text(), "3,400.00");
}

TEST_F(Printouts, EmptySelectionsPrintTheirHeadingsWithZeroSumsAndPrintingTwiceWorks)
{
    // No sale is stored, yet both groups must print their headings. The second click on the same
    // screen must give a second full layout, and that is the one named() reads.
    SaleReport summary(session());
    QTest::mouseClick(summary.Frame->PrintBttn, Qt::LeftButton);
    QTest::mouseClick(summary.Frame->PrintBttn, Qt::LeftButton);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(named("TypeName"), (QStringList{"SALES INVOICES", "SALE RETURNS"}));
    EXPECT_TRUE(named("TranRefShort").isEmpty());
    EXPECT_EQ(named("SumTotAmount"), QStringList{"0.00"});

    AgingDebtors aging(session());
    QTest::mouseClick(aging.PrintBttn, Qt::LeftButton);
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_TRUE(named("accname").isEmpty());
    // Joining the three lists also checks that each sum prints exactly once; a missing one would
    // shorten the list.
    EXPECT_EQ(named("T1") + named("T4") + named("Function2"), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_TRUE(layouts.back().texts().contains("Invoice Amount"));
}

// One customer with sales and a return takes two lines, one for each kind.
TEST_F(Printouts, SalePurchPartySplitsEachCustomerByKind)
{
    addSale(32, 1, "2026-08-01", 12001002, "Alpha Traders", 200000, 0);
    addSale(32, 2, "2026-08-02", 12001002, "Alpha Traders", 100000, 2000);
    addSale(35, 1, "2026-08-03", 12001002, "Alpha Traders", 10000, 1000);
    SaleReportParty screen(session());
    QTest::mouseClick(screen.Frame->PrintBttn, Qt::LeftButton);
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(named("ReportLabel"), QStringList{"Sale Report - Party Summary"});
    EXPECT_EQ(named("ReportDate"), QStringList{"For The Period Ended On  December 01, 2026"});
    EXPECT_EQ(named("Text1"), (QStringList{"Alpha Traders", "Alpha Traders"}));
    EXPECT_EQ(named("TotInvoices"), (QStringList{"2", "1"}));
    EXPECT_EQ(named("TotIncAmount"), (QStringList{"3,000.00", "100.00"}));
    // The amounts are netted, 3,000.00 - 100.00, but the documents are not: the screen counts two
    // invoices and one credit note as 3.
    EXPECT_EQ(named("SumTotTrAmount"), QStringList{"2,900.00"});
    EXPECT_EQ(screen.TotInv->text(), "3");
}

TEST_F(Printouts, AgingReportsPrintTheScreensRowsAndCopyTheVisibleBucketTotals)
{
    // The ages of 5 and 45 days are chosen to land in different buckets under both groupings.
    addInvoice(1, kToday.addDays(-5).toString("yyyy-MM-dd"), 12001002, 123450);
    addInvoice(2, kToday.addDays(-45).toString("yyyy-MM-dd"), 12001003, 50000);
    AgingDebtors screen(session());
    // The first box is the 0-10 day bucket and the last the sum of 1,234.50 and 500.00. The screen
    // writes them without the thousands separators of the print-out.
    EXPECT_EQ(screen.T[0]->text(), "1234.50");
    EXPECT_EQ(screen.T[8]->text(), "1734.50");
    QTest::mouseClick(screen.PrintBttn, Qt::LeftButton);
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(session().SaleOrPurchase, 4);
    // This reference holds only until the next print, because push_back may move the stored
    // layouts. It is last used before the second click.
    const report::Layout &ten = layouts.back();
    EXPECT_GT(ten.page.width, ten.page.height); // landscape
    EXPECT_EQ(named("ReportLabel"), QStringList{"Accounts Receivables Aging"});
    // The older debt comes first, although it was stored second and its customer comes later in
    // the alphabet.
    EXPECT_EQ(named("accname"), (QStringList{"Beta Stores", "Alpha Traders"}));
    EXPECT_EQ(named("DaysPast"), (QStringList{"45", "5"}));
    // A bucket without an amount prints empty in a row, while an empty total prints 0.00.
    EXPECT_EQ(named("010days"), (QStringList{"", "1,234.50"}));
    EXPECT_EQ(named("above30days"), (QStringList{"500.00", ""}));
    EXPECT_EQ(named("T1"), QStringList{"1,234.50"});
    EXPECT_EQ(named("T4"), QStringList{"500.00"});
    EXPECT_EQ(named("Function2"), QStringList{"1,734.50"});
    EXPECT_EQ(named("Function6"), QStringList{"1,734.50"});
    EXPECT_TRUE(ten.texts().contains("0-10 Days"));

    // Switching to steps of thirty days moves the 45-day debt from the last bucket to the second,
    // 31-60 days; the 5-day debt stays in the first.
    screen.GapOpt[1]->click();
    QTest::mouseClick(screen.PrintBttn, Qt::LeftButton);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_TRUE(layouts.back().texts().contains("31-60 Days"));
    EXPECT_FALSE(layouts.back().texts().contains("0-10 Days"));
    EXPECT_EQ(named("T1"), QStringList{"1,234.50"});
    EXPECT_EQ(named("T2"), QStringList{"500.00"});
    EXPECT_EQ(named("T4"), QStringList{"0.00"});
}

TEST_F(Printouts, RealisationReportsAreHeadedWithTheTickedPeriod)
{
    // An invoice of 1,000.00 with 250.00 received, which leaves the balance of 750.00.
    addInvoice(1, "2026-08-01", 12001002, 100000, 25000);
    SaleActivityReportInvoice screen(session());
    screen.Frame->setTicked(OptPeriod, true);
    // Both ends of the period count: a period of the single day 1 August still finds the invoice
    // of that day.
    screen.Frame->DateFrom->setDate(QDate(2026, 8, 1));
    screen.Frame->DateTo->setDate(QDate(2026, 8, 1));
    QTest::mouseClick(screen.Frame->PrintBttn, Qt::LeftButton);
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(named("ReportDate"), QStringList{"For The Period From  August 01, 2026  To  August 01, 2026"});
    EXPECT_EQ(named("ReportLabel"), QStringList{"Sale Activity Report - Invoice Wise"});
    EXPECT_EQ(named("BalAmt"), QStringList{"750.00"});
    EXPECT_EQ(named("SumBalAmt"), QStringList{"750.00"});
    EXPECT_EQ(named("TLbl"), QStringList{"Totals  " + session().CurrencySymbol});

    SaleActivityReportParty party(session());
    // No period is ticked on this screen, so its heading falls back to the fixed day; the one
    // ticked on the other screen has no effect here.
    QTest::mouseClick(party.Frame->PrintBttn, Qt::LeftButton);
    EXPECT_EQ(named("ReportLabel"), QStringList{"Sale Activity Report - Party Wise"});
    EXPECT_EQ(named("ReportDate"), QStringList{"For The Period Ended On  December 01, 2026"});
    EXPECT_EQ(named("totbalance"), QStringList{"750.00"});
    EXPECT_EQ(named("Sumtotpayments"), QStringList{"250.00"});
    // The same screen is printed again, so its heading must come from the options at the time of
    // the click.
    party.Frame->setTicked(OptPeriod, true);
    party.Frame->DateFrom->setDate(QDate(2026, 7, 1));
    party.Frame->DateTo->setDate(QDate(2026, 9, 30));
    QTest::mouseClick(party.Frame->PrintBttn, Qt::LeftButton);
    EXPECT_EQ(named("ReportDate"), QStringList{"For The Period From  July 01, 2026  To  September 30, 2026"});
}

TEST_F(Printouts, ReceiptsReportIsHeadedWithTheTickedPeriod)
{
    test::Doc r;
    // A document of type 39 prints with the reference CRV.
    r.type = 39;
    r.docNo = 4;
    r.date = "2026-08-05";
    r.partyCode = 12001002;
    r.text1 = "Alpha Traders";
    r.text2 = "Cash in Hand";
    r.received = 123456789;
    addDoc(r);
    ReceiptReport screen(session());
    // Read before a period is ticked: the new screen already shows the receipt, 123456789 cents.
    EXPECT_EQ(screen.TRec->text(), "1,234,567.89");
    screen.Frame->setTicked(OptPeriod, true);
    screen.Frame->DateFrom->setDate(QDate(2026, 8, 1));
    screen.Frame->DateTo->setDate(QDate(2026, 8, 31));
    QTest::mouseClick(screen.Frame->PrintBttn, Qt::LeftButton);
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(named("ReportDate"), QStringList{"For The Period From  August 01, 2026  To  August 31, 2026"});
    EXPECT_EQ(named("TranRefShort"), QStringList{"CRV 4"});
    // The date prints as day, month and two-digit year.
    EXPECT_EQ(named("trandate"), QStringList{"05-08-26"});
    EXPECT_EQ(named("SumReceived"), QStringList{"1,234,567.89"});
    EXPECT_EQ(named("TLbl"), QStringList{"Total  " + session().CurrencySymbol});
}

// Fills the reports with the widest content and puts them through the same layout checks. The name
// must be long enough to wrap, or the check on its line count fails.
TEST_F(Printouts, LongNamesAndTheLargestAmountsPrintWholeAndNothingPrintsOverAnything)
{
    const qint64 largest = 99999999999999; // 999,999,999,999.99
    const QString longName = "Zeta Corporation of Advanced Printing, Packaging and Allied Industries (Private) Limited";
    const qint64 emp = addEmployee("Muhammad Abdul Rehman Siddiqui, Regional Sales Manager (North)");
    addCustomer(12001004, longName, emp);
    const QString recent = kToday.addDays(-5).toString("yyyy-MM-dd");
    test::Doc sale;
    sale.docNo = 123456;
    sale.date = recent;
    sale.partyCode2 = 12001004;
    sale.text1 = longName;
    // Net and discount are split so that the gross comes to exactly the largest amount and doesn't
    // pass it.
    sale.trAmount = largest - 100000;
    sale.discount = 100000;
    sale.empId = emp;
    test::AgingRow owed;
    // The aging row takes the number that addDoc returns, so the sale has to be stored first.
    owed.tranNo = addDoc(sale);
    owed.docNo = sale.docNo;
    owed.date = recent;
    owed.party = 12001004;
    owed.trAmount = largest;
    addAging(owed);
    test::Doc receipt;
    receipt.type = 38;
    receipt.docNo = 654321;
    receipt.date = recent;
    receipt.partyCode = 12001004;
    receipt.text1 = longName;
    receipt.text2 = "City Bank of the Punjab, Mall Road Branch, Current Account No. 0045-1200-7789";
    receipt.d1 = "0045120045120045";
    receipt.received = receipt.carriage = receipt.additionalTax = largest;
    // A negative of the same size, because parentheses make the printed amount wider still.
    receipt.discount = -largest;
    receipt.empId = emp;
    addDoc(receipt);

    // The screens are built after the documents are stored, and they must outlive the cases, whose
    // functions hold them by reference.
    SaleReport summary(session());
    SaleReportParty partySummary(session());
    SaleActivityReportInvoice byInvoice(session());
    SaleActivityReportParty byCustomer(session());
    ReceiptReport receipts(session());
    AgingDebtors aging(session());
    // Lists what differs between the reports: how to print, which field holds the customer's name,
    // and whether the distance to the band's end is checked as well.
    struct Case {
        const char *what;
        std::function<void()> print;
        QString nameField;
        bool clearOfBandEnd = false; // the last column keeps the band's margin
    };
    const std::vector<Case> cases = {
        {"sale summary", [&] { QTest::mouseClick(summary.Frame->PrintBttn, Qt::LeftButton); }, "Text1"},
        {"party summary", [&] { QTest::mouseClick(partySummary.Frame->PrintBttn, Qt::LeftButton); }, "Text1"},
        {"realisation by invoice", [&] { QTest::mouseClick(byInvoice.Frame->PrintBttn, Qt::LeftButton); }, "accname"},
        {"realisation by customer", [&] { QTest::mouseClick(byCustomer.Frame->PrintBttn, Qt::LeftButton); }, "accname"},
        {"receipts", [&] { QTest::mouseClick(receipts.Frame->PrintBttn, Qt::LeftButton); }, "text1", true},
        {"aging by tens", [&] { QTest::mouseClick(aging.PrintBttn, Qt::LeftButton); }, "accname", true},
        {"aging by thirties",
         [&] {
             // Both aging cases share one screen, and this click changes its grouping for good, so
             // the case by tens has to run first.
             aging.GapOpt[1]->click();
             QTest::mouseClick(aging.PrintBttn, Qt::LeftButton);
         },
         "accname", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with an empty list, so that the size check proves this very click
        // printed once.
        layouts.clear();
        c.print();
        ASSERT_EQ(layouts.size(), 1u);
        const report::Layout &l = layouts.back();
        // The faults are joined into one text, so a failure shows what they are and not just that
        // there were some.
        EXPECT_EQ(test::LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
        const report::PlacedItem *name = l.pages.at(0).find(c.nameField);
        ASSERT_TRUE(name);
        // The wrapped lines joined with spaces must give back the full name, which shows that no
        // word was cut; more than one line shows that it did wrap.
        EXPECT_EQ(name->lines.join(' '), longName);
        EXPECT_GT(name->lines.size(), 1);
        EXPECT_TRUE(l.texts().contains("999,999,999,999.99") || l.texts().contains("(999,999,999,999.99)"));
        if (!c.clearOfBandEnd)
            continue;
        // The headings, the rows and the totals end the band's margin short of its right end,
        // as the first column starts that far into it: none stands flush against the end.
        const report::PlacedItem *band = l.pages.at(0).find(QStringLiteral("Shape1"));
        ASSERT_TRUE(band);
        // Left plus width is the edge itself, where QRect::right() would be one unit less.
        const int bandRight = band->rect.left() + band->rect.width();
        int columns = 0;
        for (const report::PlacedItem &i : l.pages.at(0).items) {
            // Only texts are measured; the band is a shape that reaches its own end and would fail
            // the check.
            const bool text = i.kind == report::Item::Kind::Label || i.kind == report::Item::Kind::Field
                              || i.kind == report::Item::Kind::Sum;
            if (!text || i.text.isEmpty()
                || !QStringList{"Section2", "Section1", "Section5"}.contains(i.section))
                continue;
            ++columns;
            EXPECT_LE(i.rect.left() + i.rect.width(), bandRight - BandMargin) << i.name.toStdString();
        }
        // Guards against an empty pass: if the sections were renamed, the loop would measure
        // nothing and find no fault.
        EXPECT_GE(columns, 10);
    }
}
