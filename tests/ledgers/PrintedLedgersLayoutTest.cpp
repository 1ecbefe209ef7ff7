// The printed account ledger and day book with long account names and narrations and the
// largest amounts: names and narrations grow and push the next lines down, no amount loses a
// digit, nothing prints over anything else, and the totals show negatives as the lines do.
#include "common/report/Layout.h"
#include "ledgers/AccLedger.h"
#include "ledgers/GJ.h"
#include "support/Fixtures.h"
#include "support/LayoutChecks.h"

namespace kevra::test {
namespace {

const QString kLongName = QStringLiteral("Advance to Zeta Corporation of Advanced Printing, Packaging and Allied Industries");
const QString kLongNarration = QStringLiteral(
    "Received against invoices 101, 102 and 117 by cheque 004512 of the National Bank, Mall Road branch, "
    "less withholding tax deducted at source and the discount allowed for early payment");
const qlonglong kLargest = 99999999999999; // 999,999,999,999.99

class PrintedLedgers : public SessionTest {};

TEST_F(PrintedLedgers, AccountLedgerGrowsLongNarrationsAndFitsTheLargestAmounts)
{
    std::vector<db::Recordset::Row> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back({QDate(2026, 8, 1 + i % 28), QStringLiteral("BRV-%1").arg(i + 1),
                        i % 3 == 0 ? kLongNarration : QStringLiteral("Cash sale"), qlonglong(1000000), QVariant(),
                        -kLargest, QStringLiteral("Credit")});
    ledgers::AccLedgerInput in;
    in.code = "12001001";
    in.name = kLongName;
    in.from = QDate(2026, 7, 1);
    in.to = QDate(2027, 6, 30);
    in.obText = "Balance Brought Forward  ";
    in.obAmount = "999999999999.99";
    in.obSide = "Credit";
    in.balance = "999999999999.99";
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
}

TEST_F(PrintedLedgers, DayBookGrowsLongNamesAndShowsANegativeTotalInBrackets)
{
    std::vector<db::Recordset::Row> rows = {
        {"JV-1", QDate(2026, 8, 1), qlonglong(12001001), kLongName, kLongNarration, kLargest, QVariant()},
        {"JV-1", QDate(2026, 8, 1), qlonglong(10001001), "Cash in Hand", "Cash sale", QVariant(), kLargest},
        {"JV-2", QDate(2026, 8, 2), qlonglong(10001001), "Cash in Hand", "Reversal", QVariant(), qlonglong(-50000)},
    };
    const db::Recordset data({"TranRefShort", "TranDate", "AccCode", "AccName", "Desc", "Debit", "Credit"}, rows);
    report::Report r;
    ledgers::defineGJ(r, session(), QDate(2026, 8, 1), QDate(2026, 8, 31), data);
    const report::Layout l = report::LayOut(r, QDate(2026, 12, 14));
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
    const report::Page &p = l.pages.at(0);
    EXPECT_EQ(p.find("Text4")->lines.join(' '), kLongName);
    EXPECT_EQ(p.find("Text1")->lines.join(' '), kLongNarration);

    // The credit total of a day whose credits net below zero reads as the grid shows it.
    const db::Recordset reversal({"TranRefShort", "TranDate", "AccCode", "AccName", "Desc", "Debit", "Credit"},
                                 {rows[2]});
    report::Report alone;
    ledgers::defineGJ(alone, session(), QDate(2026, 8, 2), QDate(2026, 8, 2), reversal);
    EXPECT_EQ(report::LayOut(alone, QDate(2026, 12, 14)).pages.back().find("Function2")->text, "(500.00)");
}

} // namespace
} // namespace kevra::test
