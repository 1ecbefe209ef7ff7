/*
 * Checks the receivable queries: the aging of open invoices, and the realisation of invoices by
 * invoice, by customer and by settling document. The tests write invoices, receipts and credit
 * notes through the fixture, which ties a receivable row to its document, and expect rows with the
 * same invoice number, date and customer to be netted together. Aging is given a fixed day, so
 * ages do not depend on the clock. Amounts are written in cents.
 */
#include "ReportsFixture.h"
#include "salesreports/Receivables.h"
#include "salesreports/SaleSummary.h"

using namespace kevra;
using namespace kevra::salesreports;

namespace {

// With this day even the oldest generated invoice, 91 days back, is dated 2026-09-01 and so
// belongs to the year that the tests query.
const QDate kToday(2026, 12, 1);

class Receivables : public test::ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        manager = addEmployee("Kamran");
        addCustomer(12001002, "Alpha Traders", manager);
        addCustomer(12001003, "Beta Stores");
    }
    // A negative age gives a date in the future: daysAgo(-3) is 2026-12-04.
    static QString daysAgo(int days) { return kToday.addDays(-days).toString("yyyy-MM-dd"); }
    // A receipt (38) settling part of an invoice.
    qint64 receipt(qint64 no, const QString &date, qint64 invNo, const QString &invDate, qint64 party,
                   qint64 pay, qint64 wh = 0, qint64 adv = 0, qint64 disc = 0, bool cancel = false)
    {
        test::Doc d;
        d.type = 38;
        d.docNo = no;
        d.date = date;
        d.partyCode = party;
        d.cancel = cancel;
        // docNo and date name the invoice being settled, while addSettling takes the receipt's own
        // number, date and customer from d. totPayment includes the deductions, since they reduce
        // the balance as cash does: 30000 + 2000 + 1000 + 500 settles 33500.
        return addSettling(d, {.docNo = invNo, .date = invDate, .date2 = {}, .payment = pay, .whTax = wh, .advAdj = adv,
                               .discount = disc, .totPayment = pay + wh + adv + disc});
    }
    // A credit note against an invoice: its net total, less what was refunded in cash.
    void creditNote(qint64 no, const QString &date, qint64 invNo, const QString &invDate, qint64 party,
                    qint64 net, qint64 refund)
    {
        test::Doc d;
        d.type = 35;
        d.docNo = no;
        d.date = date;
        d.partyCode2 = party;
        d.trAmount = net;
        // The refund is a negative payment. With net 30000 and refund 10000 the row holds a return
        // of 30000, a payment of -10000 and a settled total of 20000, so the invoice's balance
        // falls by 20000.
        addSettling(d, {.docNo = invNo, .date = invDate, .date2 = {}, .ret = net, .payment = -refund, .totPayment = net - refund});
    }
    qint64 manager = 0;
};

} // namespace

TEST_F(Receivables, AgingPutsEachBalanceIntoOneBucketOfEachSetWithBoundsInTheLowerBucket)
{
    // age -> index of the 10-day bucket (0..3) and of the 30-day bucket (4..7)
    const std::vector<std::tuple<int, int, int>> cases = {
        {-3, 0, 4}, {0, 0, 4}, {10, 0, 4}, {11, 1, 4}, {20, 1, 4}, {21, 2, 4}, {30, 2, 4},
        {31, 3, 5}, {60, 3, 5}, {61, 3, 6}, {90, 3, 6}, {91, 3, 7}};
    qint64 no = 1;
    // Adding the age to the amount makes each amount unique, so a balance in the wrong bucket or
    // row is recognised: age -3 gives 997 and age 91 gives 1091.
    for (const auto &[age, b10, b30] : cases)
        addInvoice(no++, daysAgo(age), 12001002, 1000 + age);
    db::Recordset rows = AgingRows(db(), 1, {}, kToday);
    ASSERT_EQ(rows.recordCount(), int(cases.size()));
    // Oldest first.
    for (int i = int(cases.size()) - 1, row = 0; i >= 0; --i, ++row) {
        const auto &[age, b10, b30] = cases[size_t(i)];
        rows.setPosition(row);
        EXPECT_EQ(rows.integer("DaysPast"), age);
        for (int b = 0; b < 8; ++b) {
            // The two buckets that apply hold the full balance; the other six must be null or
            // invalid, and a zero there fails the test.
            const QVariant v = rows.value(QLatin1String(AgingBucketColumns[size_t(b)]));
            if (b == b10 || b == b30)
                EXPECT_EQ(v.toLongLong(), 1000 + age) << "age " << age << " bucket " << b;
            else
                EXPECT_FALSE(v.isValid() && !v.isNull()) << "age " << age << " bucket " << b;
        }
    }
    const AgingTotals totals = SumAging(rows);
    // Ages -3, 0 and 10 share the first bucket, so an invoice dated after today counts as not
    // older than ten days.
    EXPECT_EQ(totals.buckets[0], Money::fromCents(997 + 1000 + 1010));
    EXPECT_EQ(totals.buckets[7], Money::fromCents(1091));
    // Each set of four must add up to the balance by itself. The sets split the same money in two
    // ways, so a sum over eight buckets would count it twice.
    Money tenDay, thirtyDay;
    for (int b = 0; b < 4; ++b) {
        tenDay += totals.buckets[size_t(b)];
        thirtyDay += totals.buckets[size_t(b + 4)];
    }
    EXPECT_EQ(tenDay, totals.balance);
    EXPECT_EQ(thirtyDay, totals.balance);
}

TEST_F(Receivables, AgingListsOnlyPendingInvoicesOfTheYearUnderTheBalanceRule)
{
    addInvoice(1, daysAgo(5), 12001002, 100000, 40000);              // 600.00 open
    addInvoice(2, daysAgo(5), 12001002, 50000, 50000);               // paid at sale
    // Its balance becomes 50000 - 60000 = -10000, and a negative balance is not pending.
    addInvoice(3, daysAgo(5), 12001002, 50000);
    receipt(1, daysAgo(1), 3, daysAgo(5), 12001002, 60000);          // overpaid
    addInvoice(4, daysAgo(5), 12001002, 70000, 0, /*cancel*/ true);
    addInvoice(5, daysAgo(5), 12001002, 70000, 0, false, 0, /*fyid*/ 2);
    addInvoice(6, daysAgo(40), 12001003, 30000);
    receipt(2, daysAgo(1), 6, daysAgo(40), 12001003, 10000, 0, 0, 0, /*cancel*/ true); // does not count
    creditNote(1, daysAgo(2), 1, daysAgo(5), 12001002, 30000, 10000); // takes 200.00 off invoice 1
    // An opening invoice of the year, written by the year's opening-balance header.
    const qint64 header = db().scalar("SELECT TranNo FROM Transactions WHERE TranType = 11 AND FYID = 1").toLongLong();
    // An opening invoice has no document of its own. Its receivable row points at the header's
    // TranNo and carries its own number, date and customer.
    test::AgingRow open;
    open.tranNo = header;
    open.type = 11;
    open.docNo = 77;
    open.date = "2026-06-20";
    open.party = 12001003;
    open.trAmount = 12345;
    addAging(open);

    db::Recordset rows = AgingRows(db(), 1, {}, kToday);
    QStringList seen;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        seen << rows.text("DocNo") + ":" + rows.text("BalAmt") + ":" + rows.text("TrAmounts");
    // The order is by age: 77 is dated 2026-06-20, 6 is 40 days old and 1 is 5 days old. Invoice 1
    // is left with 100000 - 40000 paid at sale - 20000 credited = 40000.
    EXPECT_EQ(seen, (QStringList{"77:12345:12345", "6:30000:30000", "1:40000:100000"}));

    AgingFilters one;
    one.oneCustomer = true;
    one.customerCode = 12001003;
    EXPECT_EQ(AgingRows(db(), 1, one, kToday).recordCount(), 2);
    AgingFilters managed;
    managed.byEmployee = true;
    managed.employeeId = manager; // the account manager of Alpha, not an invoice's employee
    rows = AgingRows(db(), 1, managed, kToday);
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.text("AccName"), "Alpha Traders");
    // Year 3 has no invoices here, so this also shows that SumAging gives zero for an empty
    // recordset.
    EXPECT_EQ(SumAging(AgingRows(db(), 3, {}, kToday)).balance, Money());
}

TEST_F(Receivables, SameNumberOnOtherDateOrCustomerIsAnotherInvoice)
{
    addInvoice(9, daysAgo(3), 12001002, 1000);
    // Opening invoices numbered 9 too, of another date or another customer.
    const qint64 header = db().scalar("SELECT TranNo FROM Transactions WHERE TranType = 11 AND FYID = 1").toLongLong();
    // The first shares the customer but not the date, the second the date but not the customer, so
    // each differs from invoice 9 in just one part of the key.
    for (const auto &[date, party, amount] :
         {std::tuple{daysAgo(4), 12001002, 2000}, std::tuple{daysAgo(3), 12001003, 4000}}) {
        test::AgingRow r;
        r.tranNo = header;
        r.type = 11;
        r.docNo = 9;
        r.date = date;
        r.party = party;
        r.trAmount = amount;
        addAging(r);
    }
    // It matches the first invoice alone, leaving 1000 - 500 = 500. A match by number only would
    // merge the three or take the 500 off the wrong one.
    receipt(1, daysAgo(1), 9, daysAgo(3), 12001002, 500);
    db::Recordset rows = AgingRows(db(), 1, {}, kToday);
    ASSERT_EQ(rows.recordCount(), 3);
    EXPECT_EQ(SumAging(rows).balance, Money::fromCents(500 + 2000 + 4000));
}

TEST_F(Receivables, RealisationByInvoiceSumsReceiptsAndCreditNotesAndListsTheirDocuments)
{
    // The date is part of what identifies an invoice, so the receipts and the credit note below
    // have to repeat it.
    const QString inv = "2026-08-01";
    addInvoice(1, inv, 12001002, 100000, 40000);
    receipt(5, "2026-08-10", 1, inv, 12001002, 30000, 2000, 1000, 500);
    creditNote(2, "2026-08-12", 1, inv, 12001002, 30000, 10000);
    // It does leave a receivable row, unlike the cancelled invoice further down, so the query has
    // to look at the document's cancel mark.
    receipt(6, "2026-08-11", 1, inv, 12001002, 5000, 0, 0, 0, /*cancel*/ true);
    addInvoice(2, "2026-08-02", 12001003, 20000);
    addInvoice(3, "2026-08-03", 12001003, 20000, 0, /*cancel*/ true);

    db::Recordset rows = RealisationByInvoice(db(), 1, {});
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.integer("TrAmounts"), 100000);
    EXPECT_EQ(rows.integer("Returns"), 30000);
    // Cash at sale and the receipt's cash, less the cash refunded with the credit note: 60000.
    EXPECT_EQ(rows.integer("Payments"), 40000 + 30000 - 10000);
    EXPECT_EQ(rows.integer("WHTaxs"), 2000);
    EXPECT_EQ(rows.integer("AdvAdjs"), 1000);
    EXPECT_EQ(rows.integer("Discounts"), 500);
    // The receipt settles 33500 with its deductions and the credit note 20000 after its refund.
    // The sum of 93500 leaves 100000 - 93500 = 6500 open.
    EXPECT_EQ(rows.integer("TotPayments"), 40000 + 33500 + 20000);
    EXPECT_EQ(rows.integer("BalAmt"), 6500);
    // The row keeps the invoice's type although rows of types 38 and 35 are summed into it.
    EXPECT_EQ(rows.integer("TranType"), 32);
    // 6500 of the first invoice and the whole 20000 of the second.
    EXPECT_EQ(TotalText(SumColumn(rows, "BalAmt")), "265.00");

    db::Recordset detail = RealisationDetail(db(), 1, 1, inv, 12001002);
    QStringList docs;
    for (detail.moveFirst(); !detail.eof(); detail.moveNext())
        docs << detail.text("Name") + "/" + detail.text("DocRef");
    // The documents come by date, and the cancelled BRV 6 of 2026-08-11 would stand between the
    // last two.
    EXPECT_EQ(docs, (QStringList{"Sale Invoice/SI 1", "Bank Receipt Voucher/BRV 5", "Credit Note/CN 2"}));
    // The detail adds up to the invoice row.
    EXPECT_EQ(SumColumn(detail, "TotPayment"), Money::fromCents(93500));
    EXPECT_EQ(SumColumn(detail, "Return"), Money::fromCents(30000));

    ReportFilters f;
    f.tick(OptCustomerType).customerTypeId = 12001;
    EXPECT_EQ(RealisationByInvoice(db(), 1, f).recordCount(), 2);
    // No customer was added under this type, so a known document set turns empty through the
    // filter alone.
    f.customerTypeId = 12002;
    EXPECT_EQ(RealisationByInvoice(db(), 1, f).recordCount(), 0);
    ReportFilters period;
    period.tick(OptPeriod);
    period.dateFrom = period.dateTo = QDate(2026, 8, 1); // a receipt after the period still counts
    rows = RealisationByInvoice(db(), 1, period);
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.integer("BalAmt"), 6500);
}

TEST_F(Receivables, RealisationByCustomerTakesThePeriodOnTheWritingDocument)
{
    const QString inv = "2026-08-01";
    // The invoice is from August and its settlements from September, so a September period
    // separates the two.
    addInvoice(1, inv, 12001002, 100000, 40000);
    receipt(5, "2026-09-10", 1, inv, 12001002, 30000, 2000, 1000, 500);
    creditNote(2, "2026-09-12", 1, inv, 12001002, 30000, 10000);
    addInvoice(2, "2026-09-02", 12001003, 20000);

    db::Recordset rows = RealisationByCustomer(db(), 1, {});
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.text("AccName"), "Alpha Traders");
    // The name comes from the customer's account manager; the invoice itself was stored without an
    // employee.
    EXPECT_EQ(rows.text("EmpName"), "Kamran");
    EXPECT_EQ(rows.integer("TotPayments"), 93500);
    EXPECT_EQ(rows.integer("TotBalance"), 6500);
    rows.moveNext();
    EXPECT_EQ(rows.text("EmpName"), "");

    ReportFilters sept;
    sept.tick(OptPeriod);
    sept.dateFrom = QDate(2026, 9, 1);
    sept.dateTo = QDate(2026, 9, 30);
    rows = RealisationByCustomer(db(), 1, sept);
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.integer("TrAmounts"), 0); // the invoice lies before the period
    EXPECT_EQ(rows.integer("Returns"), 30000);
    EXPECT_EQ(rows.integer("TotPayments"), 53500);
    // Without the invoice amount only the settlements of the month remain: 0 - (33500 + 20000).
    EXPECT_EQ(rows.integer("TotBalance"), -53500);

    ReportFilters managed;
    managed.tick(OptEmployee).employeeId = manager;
    EXPECT_EQ(RealisationByCustomer(db(), 1, managed).recordCount(), 1);
    ReportFilters other;
    other.tick(OptCustomer).customerCode = 10001001; // an account that is no customer
    EXPECT_EQ(RealisationByCustomer(db(), 1, other).recordCount(), 0);
}
