/*
 * Checks the sale summary by document and by customer name, together with the helpers that sum and
 * format its columns. SetUp creates two customers that differ in type, sector and both regions,
 * and two employees of different departments, so that a filter on any of these has something to
 * keep and something to drop. Credit notes are stored with positive amounts, and the tests expect
 * the queries to turn them negative. Rows that must stay out are seeded too.
 */
#include "ReportsFixture.h"
#include "salesreports/SaleSummary.h"

using namespace kevra;
using namespace kevra::salesreports;

namespace {

class SaleSummary : public test::ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12002, 'Export Buyers', 120)");
        db().exec("INSERT INTO bizsectors (SectorID, SectorName) VALUES (2, 'Textile')");
        db().exec("INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (2, 'North')");
        db().exec("INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (2, 'Hills', 2)");
        ali = addEmployee("Ali", "Sales");
        sara = addEmployee("Sara", "Recovery");
        addCustomer(12001002, "Alpha Traders", 0);
        // The trailing arguments are customer type, sector, main region and sub region, each set
        // to its second value; Alpha Traders keeps the defaults.
        addCustomer(12002001, "Beta Stores", 0, 12002, 2, 2, 2);
        addSale(32, 1, "2026-08-01", 12001002, "Alpha Traders", 100000, 5000, ali);
        addSale(32, 2, "2026-08-15", 12002001, "Beta Stores", 250055, 0, sara);
        // The credit note has no employee, so an employee or department filter drops it although
        // its customer has other sales.
        addSale(35, 1, "2026-08-20", 12001002, "Alpha Traders", 10000, 1000, 0);
        addSale(32, 3, "2026-08-21", 12001002, "Alpha Traders", 99900, 0, ali, /*cancel*/ true);
        addSale(32, 4, "2026-08-22", 12001002, "Alpha Traders", 77700, 0, ali, false, /*fyid*/ 2);
        // Receipts share the table with sales, so the query has to select by type to leave this
        // one out.
        test::Doc receipt;
        receipt.type = 38;
        receipt.partyCode = 12001002;
        receipt.trAmount = 5000;
        addDoc(receipt);
    }
    QStringList refs(const ReportFilters &f)
    {
        QStringList out;
        db::Recordset rows = SaleSummaryRows(db(), 1, f);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            out << rows.text("TranRefShort");
        return out;
    }
    qint64 ali = 0, sara = 0;
};

} // namespace

TEST_F(SaleSummary, ListsTheYearsUncancelledInvoicesAndCreditNotesWithCreditNotesNegated)
{
    db::Recordset rows = SaleSummaryRows(db(), 1, {});
    ASSERT_EQ(rows.recordCount(), 3);
    EXPECT_EQ(rows.text("TranRefShort"), "SI 1");
    EXPECT_EQ(rows.text("EmpName"), "Ali");
    rows.moveLast();
    EXPECT_EQ(rows.text("TranRefShort"), "CN 1");
    // The note holds 10000 net and a discount of 1000, which makes a gross of 11000 before the
    // sign is turned.
    EXPECT_EQ(rows.integer("TotGross"), -11000);
    EXPECT_EQ(rows.integer("TotDiscount"), -1000);
    EXPECT_EQ(rows.integer("TotAmount"), -10000);
    EXPECT_EQ(rows.integer("TrGross"), 11000); // the print-out's unsigned amounts
    EXPECT_EQ(SumColumn(rows, "TotGross"), Money::fromCents(105000 + 250055 - 11000));
    // 5000 of SI 1 less 1000 of the credit note.
    EXPECT_EQ(SumColumn(rows, "TotDiscount"), Money::fromCents(4000));
    EXPECT_EQ(SumColumn(rows, "TotAmount"), Money::fromCents(340055));
    EXPECT_EQ(rows.position(), 2); // the totals leave the caller's row alone
    EXPECT_EQ(TotalText(Money::fromCents(340055)), "3,400.55");
    // A negative total stands in brackets with a leading blank.
    EXPECT_EQ(TotalText(Money::fromCents(-123450)), " (1,234.50)");
    EXPECT_EQ(CountText(1234), "1,234");
}

TEST_F(SaleSummary, EachTickedOptionRestrictsOnItsOwnColumn)
{
    // The name is printed when a case fails, and set changes a filter object that starts with
    // nothing ticked.
    struct Case {
        const char *name;
        std::function<void(ReportFilters &)> set;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"customer", [](ReportFilters &f) { f.tick(OptCustomer).customerCode = 12001002; }, {"SI 1", "CN 1"}},
        {"employee", [this](ReportFilters &f) { f.tick(OptEmployee).employeeId = sara; }, {"SI 2"}},
        {"customer type", [](ReportFilters &f) { f.tick(OptCustomerType).customerTypeId = 12002; }, {"SI 2"}},
        {"period inclusive", [](ReportFilters &f) {
             f.tick(OptPeriod);
             f.dateFrom = QDate(2026, 8, 15);
             f.dateTo = QDate(2026, 8, 20);
         }, {"SI 2", "CN 1"}},
        {"inverted period", [](ReportFilters &f) {
             // The bounds are not swapped when they are the wrong way round; such a period matches
             // nothing.
             f.tick(OptPeriod);
             f.dateFrom = QDate(2026, 9, 1);
             f.dateTo = QDate(2026, 8, 1);
         }, {}},
        {"sector", [](ReportFilters &f) { f.tick(OptSector).sectorId = 2; }, {"SI 2"}},
        {"department ignores case", [](ReportFilters &f) { f.tick(OptDepartment).department = "SALES"; }, {"SI 1"}},
        {"department is literal", [](ReportFilters &f) { f.tick(OptDepartment).department = "%"; }, {}},
        {"main region", [](ReportFilters &f) { f.tick(OptRegion1).region1Id = 1; }, {"SI 1", "CN 1"}},
        {"sub region", [](ReportFilters &f) { f.tick(OptRegion2).region2Id = 2; }, {"SI 2"}},
        {"unticked option with a value", [](ReportFilters &f) { f.customerCode = 12002001; }, {"SI 1", "SI 2", "CN 1"}},
    };
    for (const Case &c : cases) {
        // A new object per case keeps an option ticked by one case from narrowing the next.
        ReportFilters f;
        c.set(f);
        EXPECT_EQ(refs(f), c.expected) << c.name;
    }
}

TEST_F(SaleSummary, PartySummaryCountsEveryDocumentPerStoredNameAndNetsCreditNotes)
{
    // The code of Alpha Traders under another stored name, which has to form a group of its own.
    addSale(32, 5, "2026-08-25", 12001002, "Alpha Traders (Old)", 20000, 0, 0);
    db::Recordset rows = PartySummaryRows(db(), 1, {});
    ASSERT_EQ(rows.recordCount(), 3);
    // By stored name, not by code.
    EXPECT_EQ(rows.text("Text1"), "Alpha Traders");
    // The credit note raises the number of documents while it lowers the amounts: two documents,
    // but 100000 - 10000 = 90000.
    EXPECT_EQ(rows.integer("TotInvoices"), 2);
    EXPECT_EQ(rows.integer("TotTrAmount"), 90000);
    EXPECT_EQ(rows.integer("TotDiscount"), 4000);
    // 105000 of SI 1 less 11000 of the credit note.
    EXPECT_EQ(rows.integer("TotGross"), 94000);
    rows.moveNext();
    EXPECT_EQ(rows.text("Text1"), "Alpha Traders (Old)");
    EXPECT_EQ(rows.text("PartyCode2"), "12001002");
    rows.moveNext();
    EXPECT_EQ(rows.text("Text1"), "Beta Stores");
    // Two documents of Alpha Traders and one under each of the other two names.
    EXPECT_EQ(SumCount(rows, "TotInvoices"), 4);
    EXPECT_EQ(SumColumn(rows, "TotTrAmount"), Money::fromCents(90000 + 20000 + 250055));
}

TEST_F(SaleSummary, CustomerWithOnlyCreditNotesShowsNegativeSums)
{
    ReportFilters f;
    f.tick(OptPeriod);
    // The credit note is the sole document of this day, so the group has no invoice to offset it.
    f.dateFrom = f.dateTo = QDate(2026, 8, 20);
    db::Recordset rows = PartySummaryRows(db(), 1, f);
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.integer("TotGross"), -11000);
    EXPECT_EQ(rows.integer("TotTrAmount"), -10000);
    // This sum keeps the credit note's amount positive, unlike the two above.
    EXPECT_EQ(rows.integer("TotIncAmount"), 10000);
}

TEST_F(SaleSummary, EmptySelectionGivesNoRowsAndZeroTotals)
{
    // Year 3 has no documents here; sums and counts over the empty result must come out as zero.
    db::Recordset rows = SaleSummaryRows(db(), 3, {});
    EXPECT_EQ(rows.recordCount(), 0);
    EXPECT_EQ(TotalText(SumColumn(rows, "TotGross")), "0.00");
    EXPECT_EQ(CountText(SumCount(PartySummaryRows(db(), 3, {}), "TotInvoices")), "0");
}
