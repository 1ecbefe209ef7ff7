/*
 * Carries the balances and open invoices of one financial year into the opening header of the
 * next, and clears a year afterwards, checking the rows left in the database. SetUp posts a full
 * set of year 1 documents and adds year 2, whose opening header number is kept in target. Most
 * tests then call carryForward() and read the new lines back through targetLines(), in serial
 * order. The failure tests use temporary triggers to break a write part way and expect the tables
 * as they were before.
 */
#include "YearsFixture.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "years/CarryForward.h"
#include "years/FinancialYearStore.h"
#include "years/YearClearing.h"

using namespace kevra;
using namespace kevra::years;
using namespace kevra::test;

namespace {

// Year 1 of a small business: opening balances with an opening invoice, a sale partly paid at
// sale, a sale settled by a cash receipt, a cancelled sale and a cancelled receipt (both to be
// ignored), rent paid from the bank, a staff advance given and returned, and a cent of expense.
class CarryForwardTest : public YearsTest {
protected:
    void SetUp() override
    {
        YearsTest::SetUp();
        const qint64 ob = header(1);
        // The customer's opening debit of 555.55 equals the opening invoice added next, so the
        // ledger and the invoices agree from the start.
        addPostings(ob, {{kCash, 100000, {}}, {kCustomer, 55555, {}}, {kCapital, {}, 155555}});
        addAging(ob, TranTypeOpeningBalance, 1, {{77, "2026-05-10", 55555, 0}});
        // The customer is debited the full 1000.00 and credited the 400.00 paid at once, while the
        // single invoice row holds both amounts. Ledger and invoice both leave 600.00 open.
        document(1, TranTypeSaleInvoice, 1, "2026-08-01",
                 {{kCash, 40000, {}}, {kCustomer, 100000, {}}, {kCustomer, {}, 40000}, {kSales, {}, 100000}},
                 {{1, "2026-08-01", 100000, 40000}});
        document(1, TranTypeSaleInvoice, 2, "2026-08-05", {{kCustomer, 25010, {}}, {kSales, {}, 25010}},
                 {{2, "2026-08-05", 25010, 0}});
        // The receipt's invoice row has no amount of its own. It names invoice 2 by number and
        // date and brings 250.10 received, which settles that invoice in full.
        document(1, TranTypeCashReceipt, 1, "2026-08-20", {{kCash, 25010, {}}, {kCustomer, {}, 25010}},
                 {{2, "2026-08-05", 0, 25010}});
        document(1, TranTypeSaleInvoice, 3, "2026-08-06", {{kCustomer, 99900, {}}, {kSales, {}, 99900}},
                 {{3, "2026-08-06", 99900, 0}}, true);
        document(1, TranTypeCashReceipt, 2, "2026-08-21", {{kCash, 10000, {}}, {kCustomer, {}, 10000}},
                 {{1, "2026-08-01", 0, 10000}}, true);
        document(1, TranTypeBankPayment, 1, "2026-09-01", {{kExpense, 30033, {}}, {kBank, {}, 30033}});
        // The advance goes out and comes back, which leaves an account with postings but a zero
        // balance. The single cent of expense would be lost by any rounding to whole units.
        document(1, TranTypeGeneralJournal, 1, "2026-09-02",
                 {{kAdvance, 5000, {}}, {kCash, {}, 5000}, {kCash, 5000, {}}, {kAdvance, {}, 5000},
                  {kExpense, 1, {}}, {kCash, {}, 1}});
        target = addSecondYear();
    }

    db::Recordset targetLines()
    {
        return db().query("SELECT AccCode, AccName, \"Desc\", Debit, Credit, Balance, Status FROM SubTransactions "
                          "WHERE TranNo = ? ORDER BY Serial",
                          {target});
    }

    qint64 target = 0;
};

TEST_F(CarryForwardTest, BalancesProfitAndPendingInvoicesAreCarriedInExactCents)
{
    // Cash is 1000.00 + 400.00 + 250.10 - 50.00 + 50.00 - 0.01 = 1,650.09. Profit is sales of
    // 1,250.10 less expenses of 300.34, which gives 949.76. Sales and expense get no line of their
    // own: they reach the new year only through the profit and loss account.
    const CarryForwardResult result = carryForward(db(), 1, 2, target);
    const db::Recordset lines = targetLines();
    ASSERT_EQ(lines.recordCount(), 6);
    const struct {
        qint64 code;
        std::optional<qint64> debit, credit;
    } expected[] = {
        {kCash, 165009, {}},   {kBank, {}, 30033},    {kCustomer, 115555, {}},
        {kAdvance, 0, {}},     {kCapital, {}, 155555}, {kProfitLoss, {}, 94976},
    };
    for (int r = 0; r < 6; ++r) {
        const auto &e = expected[r];
        EXPECT_EQ(lines.valueAt(r, "AccCode").toLongLong(), e.code) << r;
        const QVariant debit = lines.valueAt(r, "Debit"), credit = lines.valueAt(r, "Credit");
        // Null and zero are different results here. The settled advance has a debit of 0 and a
        // null credit, so comparing numbers alone would not tell an empty side from a zero one.
        EXPECT_EQ(debit.isNull(), !e.debit) << r;
        EXPECT_EQ(credit.isNull(), !e.credit) << r;
        if (e.debit) {
            EXPECT_EQ(debit.toLongLong(), *e.debit) << r;
        }
        if (e.credit) {
            EXPECT_EQ(credit.toLongLong(), *e.credit) << r;
        }
        EXPECT_EQ(lines.valueAt(r, "Desc").toString(), "") << r;
        EXPECT_EQ(lines.valueAt(r, "Balance").toLongLong(), 0) << r;
    }
    EXPECT_EQ(lines.valueAt(5, "AccName").toString(), "Accumulated Profit & Loss");
    EXPECT_EQ(lines.valueAt(1, "AccName").toString(), "City Bank");
    // A balanced year carries balanced lines.
    EXPECT_EQ(sumOf(target, "Debit"), 280564);
    // Debits are 1,650.09 + 0.00 + 1,155.55 and credits 300.33 + 1,555.55 + 949.76; both come to
    // 2,805.64.
    EXPECT_EQ(sumOf(target, "Credit"), 280564);

    // The opening invoice of 555.55 and the rest of invoice 1 (1000.00 - 400.00), by date.
    const db::Recordset inv = db().query(
        "SELECT DocNo, DocNo2, TranDate, TranDate2, PartyCode, TranType, TrAmount, \"Return\", Payment, WHTax, AdvAdj, "
        "Discount, TotPayment, FYID FROM AgingDr WHERE TranNo = ? ORDER BY Serial",
        {target});
    // Invoice 2 is settled and invoice 3 cancelled, so neither appears. The two amounts left,
    // 555.55 and 600.00, add up to the customer's carried 1,155.55.
    ASSERT_EQ(inv.recordCount(), 2);
    EXPECT_EQ(inv.valueAt(0, "DocNo").toLongLong(), 77);
    EXPECT_EQ(inv.valueAt(0, "TrAmount").toLongLong(), 55555);
    EXPECT_EQ(inv.valueAt(1, "DocNo").toLongLong(), 1);
    EXPECT_EQ(inv.valueAt(1, "DocNo2").toLongLong(), 1);
    EXPECT_EQ(inv.valueAt(1, "TranDate").toString(), "2026-08-01");
    EXPECT_EQ(inv.valueAt(1, "TranDate2").toString(), "2026-08-01");
    EXPECT_EQ(inv.valueAt(1, "PartyCode").toLongLong(), kCustomer);
    EXPECT_EQ(inv.valueAt(1, "TranType").toInt(), 11);
    // Only the open rest is carried, as a new amount with nothing received against it; the paid
    // 400.00 stays behind in year 1.
    EXPECT_EQ(inv.valueAt(1, "TrAmount").toLongLong(), 60000);
    EXPECT_EQ(inv.valueAt(1, "FYID").toInt(), 2);
    for (const char *zero : {"Return", "Payment", "WHTax", "AdvAdj", "Discount", "TotPayment"})
        EXPECT_EQ(inv.valueAt(1, zero).toLongLong(), 0) << zero;
    // The customer's carried balance is made of its carried invoices.
    EXPECT_EQ(result.invoices.size(), 2u);
    EXPECT_EQ(result.lines.size(), 6u);
}

TEST_F(CarryForwardTest, ASecondImportAppendsEverythingAgain)
{
    carryForward(db(), 1, 2, target);
    // carryForward() neither replaces nor detects an earlier import: 6 lines become 12 and 2
    // invoices become 4. A caller that wants a single import has to see to that itself.
    carryForward(db(), 1, 2, target);
    EXPECT_EQ(targetLines().recordCount(), 12);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {target}), 4);
    EXPECT_EQ(sumOf(target, "Debit"), sumOf(target, "Credit"));
}

TEST_F(CarryForwardTest, TwoInvoiceRowsOfOneInvoiceAreCarriedOnce)
{
    // A second row of invoice 1 (same number, date and customer), here an opening invoice of
    // the year: one invoice of 1500.00 less 400.00 received.
    addAging(header(1), TranTypeOpeningBalance, 1, {{1, "2026-08-01", 50000, 0}});
    const auto invoices = pendingInvoices(db(), 1);
    ASSERT_EQ(invoices.size(), 2u);
    // The opening invoice 77 of May comes first by date, so the merged invoice is at index 1.
    EXPECT_EQ(invoices[1].docNo, 1);
    EXPECT_EQ(invoices[1].balance, Money::fromCents(110000));
}

TEST_F(CarryForwardTest, ALossIsANegativeCreditAndAYearWithoutIncomeOrExpenseLeavesBothSidesEmpty)
{
    document(1, TranTypeBankPayment, 2, "2026-09-03", {{kExpense, 100000, {}}, {kBank, {}, 100000}});
    // The extra 1,000.00 of expense turns the profit of 949.76 into -50.24; a loss is returned as
    // a negative amount, not as a separate kind of result.
    EXPECT_EQ(profitOrLoss(db(), 1), Money::fromCents(94976 - 100000));

    saveYear(session().posting(), {3, QDate(2028, 7, 1), QDate(2029, 6, 30), true});
    document(3, TranTypeGeneralJournal, 1, "2028-08-01", {{kCash, 1000, {}}, {kCapital, {}, 1000}});
    // Year 3 touches only cash and capital. Having no income or expense postings gives no value at
    // all, which differs from a result of zero.
    EXPECT_FALSE(profitOrLoss(db(), 3).has_value());
    // The source year may be later than the target year. The profit and loss line is still
    // written, after cash and capital, with both sides null.
    carryForward(db(), 3, 2, target);
    const db::Recordset lines = targetLines();
    ASSERT_EQ(lines.recordCount(), 3);
    EXPECT_EQ(lines.valueAt(0, "AccCode").toLongLong(), kCash);
    EXPECT_EQ(lines.valueAt(2, "AccCode").toLongLong(), kProfitLoss);
    EXPECT_TRUE(lines.valueAt(2, "Debit").isNull());
    EXPECT_TRUE(lines.valueAt(2, "Credit").isNull());
}

TEST_F(CarryForwardTest, TheProfitAndLossAccountIsCreatedWhenMissing)
{
    db().exec("DELETE FROM AccLevel3 WHERE AccCode = ?", {kProfitLoss});
    // The return value tells whether the account was created, so the second call, which finds it
    // in place, gives false.
    EXPECT_TRUE(ensureProfitLossAccount(db()));
    EXPECT_FALSE(ensureProfitLossAccount(db()));
    const db::Recordset a = db().query("SELECT * FROM AccLevel3 WHERE AccCode = ?", {kProfitLoss});
    ASSERT_EQ(a.recordCount(), 1);
    EXPECT_EQ(a.text("AccName"), "Accumulated Profit & Loss");
    EXPECT_EQ(a.integer("Level1ID"), 320);
    EXPECT_EQ(a.integer("Level2ID"), 32001);
    EXPECT_EQ(a.integer("CreditLimit"), 0);
    EXPECT_TRUE(a.flag("Default"));

    db().exec("DELETE FROM AccLevel3 WHERE AccCode = ?", {kProfitLoss});
    // carryForward() adds the missing account by itself, so callers need not call
    // ensureProfitLossAccount() first.
    carryForward(db(), 1, 2, target);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = ?", {kProfitLoss}), 1);
}

TEST_F(CarryForwardTest, SourceYearChoiceIsChecked)
{
    // A returned text is the reason for refusal; no value means the year can be used.
    EXPECT_EQ(validateSourceYear(std::nullopt, 2), "Select correct financial year.");
    EXPECT_EQ(validateSourceYear(2, 2), "Opening balances cannot be imported to the same financial year.");
    EXPECT_FALSE(validateSourceYear(1, 2).has_value());
}

TEST_F(CarryForwardTest, AFailurePartWayWritesNothing)
{
    db().exec("CREATE TEMP TRIGGER no_invoices BEFORE INSERT ON AgingDr BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The trigger lets ledger lines in but refuses invoice rows. Finding no lines afterwards shows
    // that both kinds of row are written together or not at all.
    EXPECT_THROW(carryForward(db(), 1, 2, target), db::DbError);
    EXPECT_EQ(targetLines().recordCount(), 0);
    // A header that is not the target year's is refused.
    db().exec("DROP TRIGGER no_invoices");
    // The target header belongs to year 2 but year 1 is named as the target, so the call must
    // throw before any line is left under that header.
    EXPECT_THROW(carryForward(db(), 2, 1, target), db::DbError);
    EXPECT_EQ(targetLines().recordCount(), 0);
}

// Clearing a year after carrying it forward.
TEST_F(CarryForwardTest, ClearingAYearLeavesOnlyAFreshHeaderAndOtherYearsUntouched)
{
    carryForward(db(), 1, 2, target);
    // Counted before the clearing, so the later comparison shows that the lines of year 2 were
    // left alone.
    const qint64 otherLines = count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {target});
    const qint64 oldHeader = header(1);
    // The year to clear is not passed: it comes from the session's posting context, which here is
    // year 1. The call returns the number of the header it writes.
    const qint64 newHeader = clearYear(session().posting());

    const db::Recordset year = db().query("SELECT TranNo, DocNo, TranDate, TranType, \"Desc\" FROM Transactions "
                                          "WHERE FYID = 1");
    ASSERT_EQ(year.recordCount(), 1);
    EXPECT_EQ(year.integer("TranNo"), newHeader);
    // A higher number shows that the old header was replaced by a new row, not emptied and used
    // again.
    EXPECT_GT(newHeader, oldHeader);
    EXPECT_EQ(year.integer("DocNo"), 1);
    EXPECT_EQ(year.text("TranDate"), "2026-06-30");
    EXPECT_EQ(year.integer("TranType"), 11);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE FYID = 1"), 0);
    // Lines have no year of their own and belong to one through their header, so lines left
    // without a header would show up here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo NOT IN (SELECT TranNo FROM Transactions)"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {newHeader}), 0);

    EXPECT_EQ(header(2), target);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {target}), otherLines);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE FYID = 2"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FinancialYear"), 2);
}

TEST_F(CarryForwardTest, ClearingDatesTheHeaderByTheStartReadAtLogin)
{
    db().exec("UPDATE FinancialYear SET FinancialYearStart = '2026-08-01' WHERE FYID = 1");
    // The stored start now says August 1, which would date the header July 31. June 30 shows that
    // clearYear() uses the start held in the session, July 1.
    clearYear(session().posting());
    EXPECT_EQ(db().scalar("SELECT TranDate FROM Transactions WHERE FYID = 1").toString(), "2026-06-30");
}

TEST_F(CarryForwardTest, AFailedClearChangesNothing)
{
    const qint64 before = count("SELECT COUNT(*) FROM Transactions WHERE FYID = 1");
    db().exec("CREATE TEMP TRIGGER no_headers BEFORE INSERT ON Transactions BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The clearing needs a new header and the trigger refuses it, so whatever was deleted by then
    // has to come back.
    EXPECT_THROW(clearYear(session().posting()), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE FYID = 1"), before);
    // The six rows are the opening invoice, three sales and two receipts; the cancelled documents
    // keep their rows too.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE FYID = 1"), 6);
}

} // namespace
