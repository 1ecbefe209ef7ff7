// The balance sheet's work table and the income statement's figures on the small book of
// BalancesFixture: the two sides of the balance sheet agree with the period's profit.
#include "BalancesFixture.h"
#include "ledgers/BalanceSheetFigures.h"
#include "ledgers/IncomeStatementFigures.h"

using namespace kevra;
using namespace kevra::ledgers;
using namespace kevra::test;

namespace {

struct SideTotals {
    qint64 debitSide = 0, creditSide = 0;
};

// Adds TempBS by the statement its nature belongs to.
SideTotals sides(db::Connection &c)
{
    SideTotals t;
    db::Recordset rows = c.query("SELECT n.FSID, b.Balance FROM TempBS b JOIN FSNature n ON n.NatureID = b.NatureID");
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        (rows.integer("FSID") == 1 ? t.debitSide : t.creditSide) += rows.integer("Balance");
    return t;
}

qint64 tempBS(db::Connection &c, int typeId)
{
    return c.scalar("SELECT Balance FROM TempBS WHERE TypeID = ?", {typeId}).toLongLong();
}

} // namespace

TEST_F(BalancesTest, BalanceSheetSidesAgreeWithThePeriodsProfit)
{
    fillTempBS(db(), 1, std::nullopt);
    EXPECT_EQ(periodProfit(db(), 1, std::nullopt).cents(), 202025 - 35010);
    const SideTotals all = sides(db());
    EXPECT_EQ(all.debitSide, 109990 + 600000 + 50025 + 12000);
    EXPECT_EQ(all.creditSide, all.debitSide);
    EXPECT_EQ(tempBS(db(), ProfitRowTypeId), 167015);
    EXPECT_EQ(tempBS(db(), 210), 5000);  // credit side: credits minus debits
    EXPECT_EQ(tempBS(db(), 100), 109990); // debit side: debits minus credits

    // On a day: postings after it count neither in the balances nor in the profit.
    fillTempBS(db(), 1, d("2026-07-31"));
    EXPECT_EQ(periodProfit(db(), 1, d("2026-07-31")).cents(), 150025 - 30010);
    const SideTotals july = sides(db());
    EXPECT_EQ(july.debitSide, 69990 + 600000 + 50025);
    EXPECT_EQ(july.creditSide, july.debitSide);
    // The chosen day itself counts.
    EXPECT_EQ(periodProfit(db(), 1, d("2026-07-15")).cents(), 150025 - 30010);
    EXPECT_EQ(periodProfit(db(), 1, d("2026-07-14")).cents(), 150025);
}

TEST_F(BalancesTest, TempBSHoldsTheProfitRowFirstAndEveryBalanceSheetTypeOnce)
{
    fillTempBS(db(), 1, std::nullopt);
    fillTempBS(db(), 1, std::nullopt); // a second preview replaces the first one's rows
    db::Recordset rows = db().query("SELECT TypeID, NatureID, Type FROM TempBS ORDER BY rowid");
    QStringList ids;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        ids << rows.text("TypeID");
    EXPECT_EQ(ids, (QStringList{"9999", "100", "110", "120", "130", "140", "210", "220", "320"}));
    rows.moveFirst();
    EXPECT_EQ(rows.integer("NatureID"), 30);
    EXPECT_EQ(rows.text("Type"), "Profit / (Loss) For The Period");
}

// The figures shown again leave the table as it is (no write on every preview), and a table
// that differs from them in any way is written anew.
TEST_F(BalancesTest, TheSameFiguresLeaveTempBSAsItWasAndAnyDifferenceRewritesIt)
{
    const QString contents = QStringLiteral(
        "SELECT group_concat(TypeID || '/' || IFNULL(NatureID, '-') || '/' || IFNULL(Type, '-') || '/' ||"
        " IFNULL(Balance, '-'), ';') FROM (SELECT * FROM TempBS ORDER BY TypeID, NatureID)");
    const QString rowids = QStringLiteral("SELECT group_concat(rowid) FROM TempBS");
    fillTempBS(db(), 1, std::nullopt);
    const QString filled = db().scalar(contents).toString(), written = db().scalar(rowids).toString();
    fillTempBS(db(), 1, std::nullopt);
    EXPECT_EQ(db().scalar(rowids).toString(), written);

    const char *changes[] = {
        "UPDATE TempBS SET Balance = Balance + 1 WHERE TypeID = 100",
        "UPDATE TempBS SET Type = 'Other' WHERE TypeID = 210",
        "UPDATE TempBS SET NatureID = NULL WHERE TypeID = 9999",
        "UPDATE TempBS SET Balance = NULL WHERE TypeID = 320",
        "DELETE FROM TempBS WHERE TypeID = 320",
        "INSERT INTO TempBS (TypeID, NatureID, Type, Balance) VALUES (100, 10, 'Extra', 0)",
    };
    for (const char *change : changes) {
        SCOPED_TRACE(change);
        db().exec(QString::fromLatin1(change));
        fillTempBS(db(), 1, std::nullopt);
        EXPECT_EQ(db().scalar(contents).toString(), filled);
    }
}

TEST_F(BalancesTest, EmptyYearGivesZerosOnBothSides)
{
    fillTempBS(db(), 7, std::nullopt);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM TempBS").toInt(), 9);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM TempBS WHERE Balance <> 0").toInt(), 0);
    EXPECT_EQ(netProfit(db(), {7, {}, {}}).cents(), 0);
}

TEST_F(BalancesTest, BalanceSheetReadsBackByStatementNatureAndType)
{
    fillTempBS(db(), 1, std::nullopt);
    const report::ReportData rows = balanceSheetRows(db());
    ASSERT_EQ(rows.topRows().size(), 2u);
    // Under the credit side, nature 30 ends with the profit row.
    const std::vector<int> natures = rows.childRows(1, 1);
    int capital = -1;
    for (int n : natures)
        if (rows.rows(1).valueAt(n, "NatureID").toInt() == 30)
            capital = n;
    ASSERT_GE(capital, 0);
    const std::vector<int> types = rows.childRows(2, capital);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(rows.rows(2).valueAt(types.back(), "TypeID").toInt(), ProfitRowTypeId);
}

TEST_F(BalancesTest, IncomeStatementShowsCreditsMinusDebitsPerTypeWithinThePeriod)
{
    struct Case {
        const char *name;
        IncomePeriod period;
        qint64 income, operating, net;
    };
    const std::vector<Case> cases{
        {"to date", {1, {}, {}}, 202025, -35010, 167015},
        {"up to a day", {1, {}, d("2026-07-15")}, 150025, -30010, 120015},
        {"one day", {1, d("2026-07-15"), d("2026-07-15")}, 0, -30010, -30010},
        {"period", {1, d("2026-08-01"), d("2026-09-30")}, 52000, -5000, 47000},
        {"outside the year", {1, d("2025-01-01"), d("2025-12-31")}, 0, 0, 0},
    };
    for (const Case &c : cases) {
        db::Recordset types = incomeStatementTypes(db(), c.period);
        ASSERT_TRUE(types.find("TypeID", 400)) << c.name;
        EXPECT_EQ(types.integer("Diff"), c.income) << c.name;
        types.moveFirst();
        ASSERT_TRUE(types.find("TypeID", 600)) << c.name;
        EXPECT_EQ(types.integer("Diff"), c.operating) << c.name;
        EXPECT_EQ(netProfit(db(), c.period).cents(), c.net) << c.name;
    }
}
