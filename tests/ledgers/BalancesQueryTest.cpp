// The balance queries of the trial balance, the customer balances and the cash and bank
// balances on the small book of BalancesFixture.
#include "BalancesFixture.h"
#include "ledgers/AccBalQuery.h"

using namespace kevra;
using namespace kevra::ledgers;
using namespace kevra::test;

namespace {

// The default dates span the whole year; a test passes its own to move the point where openings
// end and movements begin.
AccBalPeriod year(const char *from = "2026-07-01", const char *to = "2027-06-30")
{
    return {1, d(from), d(to)};
}

// Codes come back in the order the query delivers them, so comparing with a list checks the
// sorting as well as the membership.
QStringList codes(db::Recordset rows)
{
    QStringList out;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        out << rows.text("AccCode");
    return out;
}

// The row of an account, or fails.
int rowOf(const db::Recordset &rows, qint64 code)
{
    // Reads by row number through valueAt, so the recordset can stay const and its cursor is not
    // used.
    for (int r = 0; r < rows.recordCount(); ++r)
        if (rows.valueAt(r, "AccCode").toLongLong() == code)
            return r;
    // ADD_FAILURE marks the test as failed but lets it run on. The 0 returned next makes the
    // caller read the first row, so further mismatches after this message may only be its
    // consequence.
    ADD_FAILURE() << "no row for " << code;
    return 0;
}

// Goes through Money so that amounts compare as whole hundredths: 1,099.90 is 109990.
qint64 cents(const db::Recordset &rows, qint64 code, const char *column)
{
    return Money::fromDb(rows.valueAt(rowOf(rows, code), column)).cents();
}

} // namespace

TEST_F(BalancesTest, TrialBalanceDebitsEqualCreditsAndLeaveOutCancelledAndOtherYears)
{
    db::Recordset two = twoColumnBalances(db(), year(), AccBalSelection::all());
    EXPECT_EQ(codes(two), (QStringList{"10001001", "11001001", "12001002", "12002001", "21001001", "32001001",
                                       "40001001", "60001001"}));
    // Debits are cash 1099.90, bank 6000.00, Alpha 500.25, Gamma 120.00 and rent 350.10. Credits
    // are capital 6000.00, sales 2020.25 and supplier 50.00. Both come to 8070.25.
    const TwoColumnTotals t2 = sumTwoColumns(two);
    EXPECT_EQ(t2.debits.cents(), 807025);
    EXPECT_EQ(t2.credits.cents(), 807025);
    EXPECT_EQ(cents(two, kCash, "Debits"), 109990);
    // The side an account does not close on is null in this column, not zero; read as an amount
    // through Debits2, the empty side of sales below counts as 0.
    EXPECT_TRUE(two.valueAt(rowOf(two, kCash), "Credits").isNull());
    EXPECT_EQ(cents(two, kSales, "Credits"), 202025);
    EXPECT_EQ(cents(two, kSales, "Debits2"), 0);

    db::Recordset six = sixColumnBalances(db(), year(), AccBalSelection::all());
    // Beta, cleared within the year, is listed in the six-column form only.
    EXPECT_EQ(codes(six), (QStringList{"10001001", "11001001", "12001002", "12001003", "12002001", "21001001",
                                       "32001001", "40001001", "60001001"}));
    // Over the whole book the signed openings cancel out, and so do the closings. A selection of
    // accounts need not balance like this.
    const SixColumnTotals t6 = sumSixColumns(six);
    EXPECT_EQ(t6.odiff.cents(), 0);
    EXPECT_EQ(t6.cdiff.cents(), 0);
    EXPECT_EQ(t6.debits, t6.credits);
    // The opening-balance document lands in the opening columns.
    EXPECT_EQ(cents(six, kCash, "OBalance"), 100000);
    EXPECT_EQ(six.valueAt(rowOf(six, kCash), "OStatus").toString(), "Debit");
    // Opening 1000.00 plus 400.00 received less 300.10 paid gives the 1099.90 that the two-column
    // form shows for cash.
    EXPECT_EQ(cents(six, kCash, "Debits"), 40000);
    EXPECT_EQ(cents(six, kCash, "Credits"), 30010);
    EXPECT_EQ(cents(six, kCapital, "CBalance"), 600000);
    EXPECT_EQ(six.valueAt(rowOf(six, kCapital), "CStatus").toString(), "Credit");
    // ODiff carries the side in its sign, debit positive and credit negative, while the balance
    // columns hold the bare amount with the side in a status column. Capital is 600000 with
    // "Credit" there and -600000 here.
    EXPECT_EQ(cents(six, kCapital, "ODiff"), -600000);
}

TEST_F(BalancesTest, SixColumnPeriodSplitsOpeningAndMovementsAtTheFromDate)
{
    db::Recordset six = sixColumnBalances(db(), year("2026-07-11", "2026-08-31"), AccBalSelection::all());
    // Alpha: 500.25 Dr on opening, nothing in the period. Rent: 300.10 in the period... no:
    // the cash payment of 2026-07-15 and the journal of 2026-08-03 fall in the period.
    EXPECT_EQ(cents(six, kAlpha, "ODiff"), 50025);
    EXPECT_EQ(cents(six, kAlpha, "Debits"), 0);
    // Rent has no posting before the From date. A zero opening still names a side, and that side
    // is "Debit".
    EXPECT_EQ(cents(six, kRent, "ODiff"), 0);
    EXPECT_EQ(cents(six, kRent, "OBalance"), 0);
    EXPECT_EQ(six.valueAt(rowOf(six, kRent), "OStatus").toString(), "Debit");
    // 300.10 paid in cash plus 50.00 from the journal.
    EXPECT_EQ(cents(six, kRent, "Debits"), 35010);
    // Beta's later invoice and Gamma's journal are after the To date: neither is listed.
    EXPECT_FALSE(codes(six).contains("12002001"));
    EXPECT_FALSE(codes(six).contains("12001003"));
}

// Opening and closing are each taken up to their own date, so reversed dates are neither swapped
// nor refused. The 400.00 received on 09-02 lies in the opening but not in the closing, and comes
// out as a debit movement of -400.00.
TEST_F(BalancesTest, FromAfterToGivesNegativeMovementsAndOpeningsBeyondTheClosingDate)
{
    db::Recordset six = sixColumnBalances(db(), year("2026-09-05", "2026-07-31"), AccBalSelection::all());
    // Cash: opening to 2026-09-04 = 1000 - 300.10 + 400 = 1099.90; closing to 07-31 = 699.90.
    EXPECT_EQ(cents(six, kCash, "ODiff"), 109990);
    EXPECT_EQ(cents(six, kCash, "CDiff"), 69990);
    EXPECT_EQ(cents(six, kCash, "Debits"), -40000);
}

TEST_F(BalancesTest, SelectionsNarrowTheList)
{
    // Beta (12001003), back at zero, is in the six-column lists only.
    struct Case {
        const char *name;
        AccBalSelection sel;
        QStringList six, two;
    };
    // A range includes both of its end codes. Given in reverse it selects nothing; the ends are
    // not exchanged.
    const std::vector<Case> cases{
        {"main type", AccBalSelection::mainType(120), {"12001002", "12001003", "12002001"}, {"12001002", "12002001"}},
        {"sub type", AccBalSelection::subType(12002), {"12002001"}, {"12002001"}},
        {"range", AccBalSelection::range(11001001, 21001001),
         {"11001001", "12001002", "12001003", "12002001", "21001001"},
         {"11001001", "12001002", "12002001", "21001001"}},
        {"range reversed", AccBalSelection::range(21001001, 11001001), {}, {}},
        {"cash and bank", AccBalSelection::cashBank(), {"10001001", "11001001"}, {"10001001", "11001001"}},
        {"customers", AccBalSelection::customers(), {"12001002", "12001003", "12002001"}, {"12001002", "12002001"}},
    };
    // Each selection runs through both queries, because they must differ by the cleared account
    // alone.
    for (const Case &c : cases) {
        EXPECT_EQ(codes(sixColumnBalances(db(), year(), c.sel)), c.six) << c.name;
        EXPECT_EQ(codes(twoColumnBalances(db(), year(), c.sel)), c.two) << c.name;
    }
}

TEST_F(BalancesTest, CustomerFiltersApplyTogether)
{
    // Each case starts from the plain customer selection and sets just the filters it names, so
    // the untouched ones do not narrow the list.
    auto withFilter = [](std::function<void(AccBalSelection &)> set) {
        AccBalSelection s = AccBalSelection::customers();
        set(s);
        return s;
    };
    struct Case {
        const char *name;
        AccBalSelection sel;
        QStringList expected;
    };
    // The department matches whatever its letter case, and "%" finds nothing, so it is compared as
    // a plain name and not as a pattern. In the last case Gamma has the type but not the
    // department, which shows that filters are joined with "and".
    const std::vector<Case> cases{
        {"department", withFilter([](AccBalSelection &s) { s.department = "sales"; }), {"12001002"}},
        {"unknown department", withFilter([](AccBalSelection &s) { s.department = "%"; }), {}},
        {"employee", withFilter([this](AccBalSelection &s) { s.empId = salesEmp; }), {"12001002"}},
        {"sector", withFilter([this](AccBalSelection &s) { s.sectorId = retailSector; }), {"12001002"}},
        {"general sector", withFilter([](AccBalSelection &s) { s.sectorId = 1; }), {"12001003", "12002001"}},
        {"region and sub region",
         withFilter([this](AccBalSelection &s) { s.region1Id = northRegion; s.region2Id = northSub; }), {"12001002"}},
        {"customer type", withFilter([](AccBalSelection &s) { s.level2Id = 12002; }), {"12002001"}},
        {"type and department", withFilter([](AccBalSelection &s) { s.level2Id = 12002; s.department = "Sales"; }), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(codes(sixColumnBalances(db(), year(), c.sel)), c.expected) << c.name;
    // Case 0 is the department filter written as "sales"; the row still gives the name as stored,
    // "Sales".
    db::Recordset rows = sixColumnBalances(db(), year(), cases[0].sel);
    rows.moveFirst();
    EXPECT_EQ(rows.text("Department"), "Sales");
    EXPECT_EQ(rows.integer("EmpID"), salesEmp);
}

TEST_F(BalancesTest, AccountClearedWithinThePeriodIsListedAndCountsInTheTotals)
{
    // Beta: 400.00 invoiced and 400.00 received within the year, closing at zero.
    db::Recordset rows = sixColumnBalances(db(), year(), AccBalSelection::customers());
    ASSERT_TRUE(codes(rows).contains("12001003"));
    EXPECT_EQ(cents(rows, kBeta, "Debits"), 40000);
    EXPECT_EQ(cents(rows, kBeta, "Credits"), 40000);
    EXPECT_EQ(cents(rows, kBeta, "CBalance"), 0);
    EXPECT_EQ(rows.valueAt(rowOf(rows, kBeta), "CStatus").toString(), "Debit");
    const SixColumnTotals t = sumSixColumns(rows);
    // Alpha 1500.25, Beta 400.00 and Gamma 120.00. Against credits of 1400.00 this leaves 620.25,
    // and Beta adds equally to both sides.
    EXPECT_EQ(t.debits.cents(), 150025 + 40000 + 12000);
    EXPECT_EQ(t.credits.cents(), 100000 + 40000);
    EXPECT_EQ(balanceTotalText(t.cdiff), "620.25  Debit ");

    // Beta opened the period with 400.00 and was cleared within it.
    db::Recordset later = sixColumnBalances(db(), year("2026-09-02", "2027-06-30"), AccBalSelection::customers());
    // The invoice of 09-01 is before the From date and becomes the opening; the receipt of 09-02
    // is on the From date itself and counts as a movement.
    EXPECT_EQ(cents(later, kBeta, "ODiff"), 40000);
    EXPECT_EQ(cents(later, kBeta, "Credits"), 40000);
    EXPECT_EQ(cents(later, kBeta, "CDiff"), 0);
    // Before Beta moved at all it is not listed.
    EXPECT_FALSE(codes(sixColumnBalances(db(), year("2026-07-01", "2026-08-31"), AccBalSelection::customers()))
                     .contains("12001003"));
}

TEST_F(BalancesTest, TotalTextsNameTheSideAndBracketNegatives)
{
    EXPECT_EQ(balanceTotalText(Money()), "0.00  Debit ");
    // The two sides are spaced differently: two blanks before "Debit" and one after it, a single
    // blank before "Credit". Neither text groups thousands.
    EXPECT_EQ(balanceTotalText(Money::fromCents(-123450)), "1234.50 Credit ");
    // A total without a side shows a negative in brackets after a leading blank.
    EXPECT_EQ(totalText(Money::fromCents(-40000)), " (400.00)");
    EXPECT_EQ(totalText(Money::fromCents(123456789)), "1234567.89");
}

TEST_F(BalancesTest, CashAndBankOverdraftReadsCredit)
{
    // Paying 7000.00 out of a bank balance of 6000.00 leaves it 1000.00 overdrawn. The amount
    // stays positive and the status turns to "Credit".
    post(28, 1, "2026-10-01", {{kSupplier, 700000, {}}, {kBank, {}, 700000}});
    db::Recordset rows = sixColumnBalances(db(), year(), AccBalSelection::cashBank());
    EXPECT_EQ(cents(rows, kBank, "CBalance"), 100000);
    EXPECT_EQ(rows.valueAt(rowOf(rows, kBank), "CStatus").toString(), "Credit");
    // Cash of 1099.90 less the overdraft of 1000.00.
    EXPECT_EQ(balanceTotalText(sumSixColumns(rows).cdiff), "99.90  Debit ");
}

TEST_F(BalancesTest, GroupTotalsCoverEveryAccountOfTheType)
{
    db::Recordset types = mainTypeTotals(db(), year(), AccBalSelection::all());
    // Every main type with accounts, also one whose accounts are all at zero.
    QStringList ids;
    for (types.moveFirst(); !types.eof(); types.moveNext())
        ids << types.text("TypeID");
    EXPECT_EQ(ids, (QStringList{"100", "110", "120", "140", "210", "320", "400", "600"}));
    // The loop above ended past the last row, so the cursor goes back to the start before the
    // search.
    types.moveFirst();
    ASSERT_TRUE(types.find("TypeID", 120));
    // Alpha 500.25, Beta 0.00 and Gamma 120.00.
    EXPECT_EQ(Money::fromDb(types.value("TBalance")).cents(), 62025);
    EXPECT_EQ(types.text("TStatus"), "Debit");

    // The selection also limits what is added up: the main type 120 now totals Gamma's 120.00 and
    // not the 620.25 of the whole type.
    db::Recordset one = mainTypeTotals(db(), year(), AccBalSelection::subType(12002));
    ASSERT_EQ(one.recordCount(), 1);
    one.moveFirst();
    EXPECT_EQ(one.integer("TypeID"), 120);
    EXPECT_EQ(Money::fromDb(one.value("TBalance")).cents(), 12000);

    db::Recordset subs = subTypeTotals(db(), year(), AccBalSelection::mainType(120));
    ASSERT_EQ(subs.recordCount(), 2);
    subs.moveFirst();
    EXPECT_EQ(subs.integer("Level2ID"), 12001);
    // The sub type 12001 holds Alpha with 500.25 and Beta at zero.
    EXPECT_EQ(Money::fromDb(subs.value("TDiff")).cents(), 50025);
}
