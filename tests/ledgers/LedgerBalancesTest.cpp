// The account ledger's rows and balances: which postings are listed, in which order, and the
// running, opening and closing balances to the cent.
#include "LedgerFixture.h"

#include "common/db/Money.h"
#include "common/session/Codes.h"
#include "ledgers/LedgerQuery.h"

using namespace kevra;
using namespace kevra::ledgers;
using kevra::test::DocOptions;

namespace {

constexpr qint64 kCash = AccCashInHand;
constexpr qint64 kSales = AccSales;

class LedgerBalances : public kevra::test::LedgerTest {
protected:
    LedgerResult load(qint64 acc, std::optional<std::pair<QDate, QDate>> period = std::nullopt)
    {
        LedgerRequest r{acc, 1, bool(period), period ? period->first : QDate(), period ? period->second : QDate()};
        return LoadAccountLedger(db(), r);
    }
    // (description, debit, credit, balance, status) of every row.
    static QStringList rows(const LedgerResult &r)
    {
        QStringList out;
        db::Recordset rs = r.LedgerQry.clone();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(rs.text("Desc"), rs.text("Debit"), rs.text("Credit"), rs.text("Balance"), rs.text("Status"));
        return out;
    }
    // A book for the cash account: opening 1000.00 Dr, then receipts and payments, with postings
    // that must never show.
    void book()
    {
        addLines(openingTranNo(), {{kCash, 100000, {}, "ob"}});
        post(TranTypeCashReceipt, 1, "2026-07-05", {{kCash, 25010, {}, "r1"}, {kSales, {}, 25010}});
        post(TranTypeCashPayment, 1, "2026-08-01", {{kCash, {}, 130020, "p1"}, {kSales, 130020, {}}});
        post(TranTypeCashReceipt, 2, "2026-08-01", {{kCash, 4990, {}, "r2"}, {kSales, {}, 4990}});
        post(TranTypeCashReceipt, 3, "2026-09-10", {{kCash, 1, {}, "r3"}});
        // Never listed: cancelled, another year, both sides Null or 0.
        post(TranTypeCashReceipt, 4, "2026-07-20", {{kCash, 99999, {}, "cancelled"}}, DocOptions{true});
        post(TranTypeCashReceipt, 1, "2027-07-20", {{kCash, 77777, {}, "next year"}}, DocOptions{false, 2});
        post(TranTypeGeneralJournal, 1, "2026-07-25", {{kCash, {}, {}, "null"}, {kCash, 0, 0, "zero"}});
    }
};

} // namespace

TEST_F(LedgerBalances, WholeYearRunsFromZeroOverTheYearsUncancelledPostings)
{
    book();
    const LedgerResult r = load(kCash);
    EXPECT_EQ(rows(r), (QStringList{"ob|100000||100000|Debit", "r1|25010||125010|Debit", "p1||130020|5010|Credit",
                                    "r2|4990||20|Credit", "r3|1||19|Credit"}));
    EXPECT_FALSE(r.hasOpening);
    EXPECT_EQ(r.OBLbl1(), "");
    EXPECT_EQ(r.OBLbl2(), "");
    EXPECT_EQ(r.TotalDr(), "1300.01");
    EXPECT_EQ(r.TotalCr(), "1300.20");
    EXPECT_EQ(r.closing, Money::fromCents(-19));
    EXPECT_EQ(r.Balance(), "0.19");
    EXPECT_EQ(r.Status(), "Credit");
}

TEST_F(LedgerBalances, PeriodCarriesTheEarlierPostingsForwardAndIncludesBothEnds)
{
    book();
    const LedgerResult r = load(kCash, std::make_pair(QDate(2026, 7, 5), QDate(2026, 8, 1)));
    EXPECT_TRUE(r.hasOpening);
    // Only the opening-balance document lies before 5 July; the cancelled one is ignored.
    EXPECT_EQ(r.OBLbl1(), "Balance Brought Forward  ");
    EXPECT_EQ(r.OBLbl2(), "1000.00");
    EXPECT_EQ(r.OBLbl3(), "Debit");
    EXPECT_EQ(rows(r), (QStringList{"r1|25010||125010|Debit", "p1||130020|5010|Credit", "r2|4990||20|Credit"}));
    EXPECT_EQ(r.TotalDr(), "300.00");
    EXPECT_EQ(r.TotalCr(), "1300.20");
    EXPECT_EQ(r.Balance(), "0.20");

    const LedgerResult later = load(kCash, std::make_pair(QDate(2026, 9, 1), QDate(2027, 6, 30)));
    EXPECT_EQ(later.OBLbl2(), "0.20");
    EXPECT_EQ(later.OBLbl3(), "Credit");
    EXPECT_EQ(rows(later), (QStringList{"r3|1||19|Credit"}));
}

TEST_F(LedgerBalances, PeriodWithoutEarlierPostingsOrReversedDatesHasNoOpeningOrNoRows)
{
    post(TranTypeCashReceipt, 1, "2026-07-05", {{kCash, 1050, {}, "r1"}});
    const LedgerResult none = load(kCash, std::make_pair(QDate(2026, 7, 1), QDate(2026, 7, 31)));
    EXPECT_FALSE(none.hasOpening);
    EXPECT_EQ(none.OBLbl3(), "");
    EXPECT_EQ(rows(none), (QStringList{"r1|1050||1050|Debit"}));

    // First date after the second: no rows, the closing amount is the opening one, no side.
    const LedgerResult reversed = load(kCash, std::make_pair(QDate(2026, 8, 1), QDate(2026, 7, 1)));
    EXPECT_EQ(reversed.LedgerQry.recordCount(), 0);
    EXPECT_EQ(reversed.OBLbl2(), "10.50");
    EXPECT_EQ(reversed.TotalDr(), "0.00");
    EXPECT_EQ(reversed.Balance(), "10.50");
    EXPECT_EQ(reversed.Status(), "");
}

TEST_F(LedgerBalances, ZeroRunningBalanceReadsDebit)
{
    post(TranTypeCashReceipt, 1, "2026-07-05", {{kCash, {}, 1234, "out"}});
    post(TranTypeCashReceipt, 2, "2026-07-06", {{kCash, 1234, {}, "in"}});
    EXPECT_EQ(rows(load(kCash)), (QStringList{"out||1234|1234|Credit", "in|1234||0|Debit"}));
    // An opening balance of exactly 0 still shows its line.
    const LedgerResult r = load(kCash, std::make_pair(QDate(2026, 8, 1), QDate(2026, 8, 31)));
    EXPECT_EQ(r.OBLbl2(), "0.00");
    EXPECT_EQ(r.OBLbl3(), "Debit");
}

TEST_F(LedgerBalances, SameDayPostingsFollowTheDocumentThenTheLineOrder)
{
    // The older document's lines were written last (an edit re-posts them): they still come
    // first, and within a document the lines keep their order.
    const qint64 older = header(TranTypeGeneralJournal, 1, "2026-07-10");
    const qint64 newer = header(TranTypeGeneralJournal, 2, "2026-07-10");
    addLines(newer, {{kCash, 300, {}, "newer"}});
    addLines(older, {{kCash, 100, {}, "older a"}, {kCash, {}, 50, "older b"}});
    post(TranTypeGeneralJournal, 3, "2026-07-09", {{kCash, 7, {}, "earlier day"}});
    EXPECT_EQ(rows(load(kCash)), (QStringList{"earlier day|7||7|Debit", "older a|100||107|Debit",
                                              "older b||50|57|Debit", "newer|300||357|Debit"}));
}

TEST_F(LedgerBalances, RowsCarryTheirDocumentReferences)
{
    const qint64 n = post(TranTypeBankPayment, 42, "2026-07-10", {{kCash, {}, 500, "chq"}}, DocOptions{false, 1, 0, "CHQ-9"});
    db::Recordset rs = load(kCash).LedgerQry;
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.integer("TranNo"), n);
    EXPECT_EQ(rs.integer("TranType"), 28);
    EXPECT_EQ(rs.text("TranRefShort"), "BPV 42");
    EXPECT_EQ(rs.text("TranRefLong"), "Bank Payment Voucher No. 42");
    EXPECT_EQ(rs.text("d1"), "CHQ-9");
    // Nothing of the running balance reaches the database.
    EXPECT_TRUE(db().scalar("SELECT Balance FROM SubTransactions WHERE TranNo = ?", {n}).isNull());
}
