// The printed ledgers (account, multi-account, job), the day book and the financial statements
// with long account names and narrations and the largest amounts: names and narrations grow and
// push the next lines down, no amount loses a digit, nothing prints over anything else, and the
// totals show negatives as the lines do. References carry eight-digit serials ("CRV 99999998"),
// and running balances and totals reach 15 integer digits.
#include "common/report/Layout.h"
#include "ledgers/AccLedger.h"
#include "ledgers/AccLedgerMulti.h"
#include "ledgers/BalSheet.h"
#include "ledgers/GJ.h"
#include "ledgers/IncStatement.h"
#include "ledgers/JobLedger.h"
#include "support/Fixtures.h"
#include "support/LayoutChecks.h"
#include "support/PlacedItems.h"

namespace kevra::test {
namespace {

const QString kLongName = QStringLiteral("Advance to Zeta Corporation of Advanced Printing, Packaging and Allied Industries");
const QString kLongNarration = QStringLiteral(
    "Received against invoices 101, 102 and 117 by cheque 004512 of the National Bank, Mall Road branch, "
    "less withholding tax deducted at source and the discount allowed for early payment");
const qlonglong kLargest = 99999999999999; // 999,999,999,999.99
// A running balance, a heading's balance or a total of many documents: 15 integer digits.
const qlonglong kLargestTotal = 99999999999999999; // 999,999,999,999,999.99

class PrintedLedgers : public SessionTest {};

// The first two placed items of that name on page 1: the first printed whole on more lines than
// one, the second starting below it.
void expectGrownAndPushing(const report::Layout &l, const QString &name, const QString &text)
{
    std::vector<const report::PlacedItem *> items;
    for (const report::PlacedItem &item : l.pages.at(0).items)
        if (item.name == name)
            items.push_back(&item);
    ASSERT_GE(items.size(), 2u) << name.toStdString();
    EXPECT_EQ(items[0]->lines.join(' '), text) << name.toStdString();
    EXPECT_GT(items[0]->lines.size(), 1) << name.toStdString();
    EXPECT_GT(items[1]->rect.top(), items[0]->rect.bottom()) << name.toStdString();
}

TEST_F(PrintedLedgers, AccountLedgerGrowsLongNarrationsAndFitsTheLargestAmounts)
{
    std::vector<db::Recordset::Row> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back({QDate(2026, 8, 1 + i % 28), QStringLiteral("CRV %1").arg(99999999 - i),
                        i % 3 == 0 ? kLongNarration : QStringLiteral("Cash sale"), qlonglong(1000000), QVariant(),
                        i % 2 ? -kLargest : -kLargestTotal, QStringLiteral("Credit")});
    ledgers::AccLedgerInput in;
    in.code = "12001001";
    in.name = kLongName;
    in.from = QDate(2026, 7, 1);
    in.to = QDate(2027, 6, 30);
    in.obText = "Balance Brought Forward  ";
    in.obAmount = "999999999999999.99";
    in.obSide = "Credit";
    in.balance = "999999999999999.99";
    in.status = "Credit";
    in.rows = db::Recordset({"trandate", "tranrefshort", "desc", "debit", "credit", "balance", "status"}, rows);
    ledgers::AccLedger printout(session(), std::move(in));
    const report::Layout l = report::LayOut(printout.report(), QDate(2026, 12, 14));
    ASSERT_GT(l.pages.size(), 1u);
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
    // Every narration is printed whole, and the line after a long one starts below it.
    std::vector<const report::PlacedItem *> narrations;
    for (const report::PlacedItem &item : l.pages[0].items)
        if (item.name == "Text1")
            narrations.push_back(&item);
    ASSERT_GE(narrations.size(), 2u);
    EXPECT_EQ(narrations[0]->lines.join(' '), kLongNarration);
    EXPECT_GT(narrations[0]->lines.size(), 1);
    EXPECT_GT(narrations[1]->rect.top(), narrations[0]->rect.bottom());
    // A reference of a prefix and an eight-digit serial prints on one line.
    EXPECT_EQ(itemNamed(l.pages[0], "Text2").lines, QStringList{"CRV 99999999"});
    EXPECT_EQ(itemNamed(l.pages.back(), "Total1").text, "999,999,999,999,999.99");
}

TEST_F(PrintedLedgers, DayBookGrowsLongNamesAndShowsANegativeTotalInBrackets)
{
    std::vector<db::Recordset::Row> rows = {
        {"CRV 99999998", QDate(2026, 8, 1), qlonglong(12001001), kLongName, kLongNarration, kLargest, QVariant()},
        {"CRV 99999998", QDate(2026, 8, 1), qlonglong(10001001), "Cash in Hand", "Cash sale", QVariant(), kLargest},
        {"JV-2", QDate(2026, 8, 2), qlonglong(10001001), "Cash in Hand", "Reversal", QVariant(), qlonglong(-50000)},
    };
    const db::Recordset data({"TranRefShort", "TranDate", "AccCode", "AccName", "Desc", "Debit", "Credit"}, rows);
    report::Report r;
    ledgers::defineGJ(r, session(), QDate(2026, 8, 1), QDate(2026, 8, 31), data);
    const report::Layout l = report::LayOut(r, QDate(2026, 12, 14));
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
    const report::Page &p = l.pages.at(0);
    EXPECT_EQ(itemNamed(p, "Text4").lines.join(' '), kLongName);
    EXPECT_EQ(itemNamed(p, "Text1").lines.join(' '), kLongNarration);
    EXPECT_EQ(itemNamed(p, "Text2").lines.join(' '), "CRV 99999998");

    // The credit total of a day whose credits net below zero reads as the grid shows it.
    const db::Recordset reversal({"TranRefShort", "TranDate", "AccCode", "AccName", "Desc", "Debit", "Credit"},
                                 {rows[2]});
    report::Report alone;
    ledgers::defineGJ(alone, session(), QDate(2026, 8, 2), QDate(2026, 8, 2), reversal);
    EXPECT_EQ(itemNamed(report::LayOut(alone, QDate(2026, 12, 14)).pages.back(), "Function2").text, "(500.00)");
}

TEST_F(PrintedLedgers, JobLedgerGrowsItsNamesAndNarrationsAndFitsTheLargestAmounts)
{
    std::vector<db::Recordset::Row> rows;
    for (int i = 0; i < 50; ++i)
        rows.push_back({QDate(2026, 8, 1 + i % 28), QStringLiteral("SI %1").arg(100000 + i), qlonglong(40001001),
                        i % 2 == 0 ? kLongName : QStringLiteral("Sales"),
                        i % 3 == 0 ? kLongNarration : QStringLiteral("invoice"), kLargest / 50, kLargest / 50, -kLargest});
    ledgers::JobLedgerInput in;
    in.job = QStringLiteral("101 (Repaint the shop front of the Mall Road branch and replace its signboard lights)");
    in.balance = QStringLiteral("(999999999999.99)");
    in.rows = db::Recordset({"trandate", "TranRefShort", "AccCode", "AccName", "desc", "debit", "credit", "balance"}, rows);
    ledgers::JobLedger printout(session(), std::move(in));
    const report::Layout l = report::LayOut(printout.report(), QDate(2026, 12, 14));
    ASSERT_GT(l.pages.size(), 1u);
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
    expectGrownAndPushing(l, "Text2", kLongName);
    expectGrownAndPushing(l, "Text1", kLongNarration);
    EXPECT_EQ(itemNamed(l.pages.back(), "Total1").text, "(999999999999.99)");
}

TEST_F(PrintedLedgers, MultiLedgerGrowsNamesAndNarrationsAndFitsTheLargestAmounts)
{
    // The stored balances are absolute, their side beside them.
    const db::Recordset accounts({"AccCode", "AccountName", "OpBalance", "OpStatus", "ClBalance", "ClStatus"},
                                 {{qlonglong(12001001), kLongName, kLargestTotal, "Credit", kLargestTotal, "Credit"},
                                  {qlonglong(12001002), "Cash in Hand", kLargestTotal, "Debit", kLargestTotal, "Debit"}});
    std::vector<db::Recordset::Row> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back({qlonglong(i + 1), QDate(2026, 8, 1 + i % 28), QStringLiteral("BRV %1").arg(99999999 - i),
                        qlonglong(i < 20 ? 12001001 : 12001002), i % 3 == 0 ? kLongNarration : QStringLiteral("Cash sale"),
                        qlonglong(49999999999999), qlonglong(49999999999999), i % 2 ? kLargest : kLargestTotal,
                        i % 2 ? "Credit" : "Debit", qlonglong(1)});
    const db::Recordset postings(
        {"TranNo", "TranDate", "TranRefShort", "AccCode", "Desc", "Debit", "Credit", "Balance", "Status", "Serial"}, rows);
    for (const bool period : {false, true}) {
        ledgers::AccLedgerMultiInput in;
        in.period = period;
        in.from = QDate(2026, 7, 1);
        in.to = QDate(2027, 6, 30);
        in.data = {accounts.clone(), postings.clone()};
        ledgers::AccLedgerMulti printout(session(), std::move(in));
        const report::Layout l = report::LayOut(printout.report(), QDate(2026, 12, 14));
        EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "") << "period " << period;
        expectGrownAndPushing(l, "Text1", kLongNarration);
        // The long account name takes more lines and the period caption stands below it.
        const report::PlacedItem &name = itemNamed(l.pages.at(0), "Text8");
        EXPECT_EQ(name.lines.join(' '), kLongName);
        EXPECT_GT(itemNamed(l.pages.at(0), "DateLbl").rect.top(), name.rect.bottom());
    }
}

// Both statements: a head, a nature and main types with long names, the largest amounts
// in every line and total (whole units: "(1,000,000,000,000)").
TEST_F(PrintedLedgers, StatementsGrowLongNamesAndFitTheLargestAmounts)
{
    const QString longHead = QStringLiteral("Assets, Properties and Other Resources Held by the Business at the Close");
    const QString longNature = QStringLiteral("Current Assets, Short Term Investments and Other Receivables Due Within a Year");
    struct Case {
        const char *name;
        const char *amount; // the column of the amount in the types' rows
        void (*define)(report::Report &, const Session &, const QString &, report::ReportData);
    };
    const Case cases[] = {{"balance sheet", "Balance", ledgers::defineBalSheet},
                          {"income statement", "Diff", ledgers::defineIncStatement}};
    for (const Case &c : cases) {
        report::ReportData data(db::Recordset({"FSID", "FSType"}, {{qlonglong(1), longHead}, {qlonglong(2), "Liabilities"}}));
        data.relate(db::Recordset({"FSID", "NatureID", "AccNatureTop"},
                                  {{qlonglong(1), qlonglong(10), longNature}, {qlonglong(2), qlonglong(20), "Capital"}}),
                    QStringLiteral("FSID"), QStringLiteral("FSID"));
        data.relate(db::Recordset({"NatureID", "TypeID", "Type", QString::fromLatin1(c.amount)},
                                  {{qlonglong(10), qlonglong(100), kLongName, -kLargest},
                                   {qlonglong(10), qlonglong(110), "Banks", -kLargest},
                                   {qlonglong(20), qlonglong(300), kLongName, kLargest}}),
                    QStringLiteral("NatureID"), QStringLiteral("NatureID"));
        report::Report r;
        c.define(r, session(), QStringLiteral("As On  December 14, 2026"), std::move(data));
        const report::Layout l = report::LayOut(r, QDate(2026, 12, 14));
        EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "") << c.name;
        expectGrownAndPushing(l, "Text3", kLongName);
        EXPECT_TRUE(l.texts().contains("(1,000,000,000,000)")) << c.name;
    }
}

} // namespace
} // namespace kevra::test
