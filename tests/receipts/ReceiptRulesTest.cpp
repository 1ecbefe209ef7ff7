/*
 * Feeds receipts to validateReceipt and checks which refusal comes back, if any. A refusal carries
 * the message, the allocation row to show and whether the serial box should get the focus; no
 * refusal means the receipt may be saved. The check looks at the typed fields and at the database,
 * so tests about serials and invoice balances first store receipts through ReceiptStore. Several
 * checks can fail at once, which makes their order part of the behaviour tested here.
 */
#include "ReceiptsFixture.h"

#include "receipts/ReceiptRules.h"
#include "receipts/ReceiptStore.h"

#include <functional>

using namespace kevra;
using namespace kevra::receipts;
using namespace kevra::test;

namespace {

// The messages are compared in full, so a change of wording in the rules has to be repeated here.
const QString kSerialNumeric = "Serial number must be a numeric figure.";
const QString kDuplicate = "This Serial No. already exists. Saving this would create duplicate values.";
const QString kBefore = "Transaction date cannot be before starting date of financial year.";
const QString kAfter = "Transaction date cannot be after ending date of financial year.";
const QString kCustomer = "Select a correct account from where payment has been received.";
const QString kBankAccount = "Select correct bank account.";
const QString kJob = "Select a correct job or leave it blank if you do not want to save a job reference.";
const QString kEmployee =
    "Select a correct employee or leave it blank if you do not want to save an employee reference.";
const QString kNoValue = "Transaction must have some value greater than 0.";
const QString kLimit = "An amount or total cannot be more than 999,999,999,999.99.";
const QString kNegativeLine = "An amount on a line cannot be negative.";

// Adds a short form of the check and a receipt with foreign invoices to the shared fixture.
class ReceiptRulesTest : public ReceiptsTest {
protected:
    // Turns the answer into plain text, with an empty string for an accepted receipt. Tests that
    // also care about the row or the focus call validateReceipt themselves.
    QString refusal(const ReceiptInput &in, const ReceiptKind &kind = BankReceiptKind())
    {
        const std::optional<ReceiptRefusal> r = validateReceipt(session().posting(), kind, in);
        return r ? r->text : QString();
    }
    ReceiptInput foreignRows()
    {
        // Omega's invoices 12 and 15 in rows 1 and 4 of Delta's receipt.
        ReceiptInput in = customerReceipt({});
        // The rows are set by index, which relies on customerReceipt giving at least six rows even
        // when no allocation is passed. Invoice 15 stands in indexes 3 and 5, so its first row and
        // the last foreign row differ.
        in.allocations[0] = allocation(12, "2026-07-01", kOmega, "10");
        in.allocations[2] = allocation(101, "2026-07-02", kDelta, "10");
        in.allocations[3] = allocation(15, "2026-07-03", kOmega, "10");
        in.allocations[5] = allocation(15, "2026-07-03", kOmega, "10");
        return in;
    }
};

TEST_F(ReceiptRulesTest, ChecksRunInOrderAndTheFirstFailureIsReported)
{
    // Each case breaks everything from its check on; fixing it reveals the next one.
    storeInvoice(101, "2026-07-02", kDelta, 1000);
    // The expected message belongs to the receipt as the earlier steps left it; fix is applied
    // after the comparison and leads to the next step.
    struct Step {
        QString expected;
        std::function<void(ReceiptInput &)> fix;
    };
    // Delta's own row for invoice 101 stays in to the end. Its 10.00 is exactly the stored 1000
    // cents, so the last step isn't refused for exceeding the balance.
    ReceiptInput in = foreignRows();
    in.voucher.docNo = "";
    in.voucher.date = QDate(2027, 7, 1);
    in.partyName.clear();
    in.voucher.accountName.clear();
    in.voucher.jobText = "Nothing like it";
    in.voucher.empText = "Nobody";
    // An empty serial and "12a" get the same message. The date goes from the day after the year's
    // end to the day before its start. Job and employee are cured by setting the id while the
    // unknown text stays, so it is the id that decides.
    const std::vector<Step> steps = {
        {kSerialNumeric, [](ReceiptInput &i) { i.voucher.docNo = "12a"; }},
        {kSerialNumeric, [](ReceiptInput &i) { i.voucher.docNo = "3"; }},
        {kAfter, [](ReceiptInput &i) { i.voucher.date = QDate(2026, 6, 30); }},
        {kBefore, [](ReceiptInput &i) { i.voucher.date = QDate(2026, 7, 1); }},
        {kCustomer, [](ReceiptInput &i) { i.partyName = kDeltaName; }},
        {kBankAccount, [](ReceiptInput &i) { i.voucher.accountName = kBankName; }},
        {kJob, [this](ReceiptInput &i) { i.voucher.jobId = jobId; }},
        {kEmployee, [this](ReceiptInput &i) { i.voucher.empId = empId; }},
        {"Sale Invoice No. 15 does not belong to Delta Traders.",
         [](ReceiptInput &i) { i.allocations[0] = i.allocations[3] = i.allocations[5] = AllocationRow{}; }},
        {QString(), [](ReceiptInput &) {}},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(refusal(in), s.expected);
        s.fix(in);
    }
    // The same receipt also passes as a cash receipt; with the account name cleared again, the
    // refusal speaks of a cash account instead of a bank account.
    EXPECT_EQ(refusal(in, CashReceiptKind()), QString());
    in.voucher.accountName.clear();
    EXPECT_EQ(refusal(in, CashReceiptKind()), "Select correct cash account.");
}

// The message and the row are chosen separately: the text names the last foreign invoice found,
// while the row is the first one that holds this invoice.
TEST_F(ReceiptRulesTest, AnotherCustomersInvoiceNamesTheLastAndPointsAtItsFirstRow)
{
    const std::optional<ReceiptRefusal> r = validateReceipt(session().posting(), BankReceiptKind(), foreignRows());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, "Sale Invoice No. 15 does not belong to Delta Traders.");
    // Index 3 is the first row with invoice 15; index 0 is foreign too but holds invoice 12, and
    // index 5 repeats 15.
    EXPECT_EQ(r->allocationRow, 3);
    EXPECT_FALSE(r->focusSerial);

    // A customer code that names no account is refused first, whatever the rows hold; a petty
    // receipt does not look at them at all.
    ReceiptInput in = foreignRows();
    in.partyCodeText = "99";
    in.partyName.clear();
    EXPECT_EQ(refusal(in), kCustomer);
    in.mode = ReceiptMode::Petty;
    // The petty receipt has no lines, so its total of zero is what gets refused, although the
    // customer is still wrong and the foreign rows are still there.
    EXPECT_EQ(refusal(in), kNoValue);
}

// A serial is taken within one receipt type and one financial year. Each part of that rule is
// tried with a serial that is used just outside it.
TEST_F(ReceiptRulesTest, SerialMustBeFreeInTheTypeAndYearCancelledReceiptsIncluded)
{
    ReceiptStore bank(session().posting(), BankReceiptKind());
    ReceiptInput first = customerReceipt({}, "100");
    first.voucher.docNo = "4";
    // Cancelling a receipt doesn't free its serial, so 4 is refused below.
    first.voucher.cancel = true;
    const qint64 stored = bank.post(first);
    // Serial 9 is in use for the same type but in year 2, written by SQL because post would store
    // it in the session's own year.
    db().exec("INSERT INTO Transactions (DocNo, TranDate, TranType, FYID) VALUES (9, '2025-08-01', 38, 2)");

    ReceiptInput in = customerReceipt({}, "100");
    in.voucher.docNo = "4";
    const std::optional<ReceiptRefusal> r = validateReceipt(session().posting(), BankReceiptKind(), in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, kDuplicate);
    EXPECT_TRUE(r->focusSerial);
    EXPECT_EQ(refusal(in, CashReceiptKind()), QString()); // the cash receipts number on their own
    in.voucher.docNo = "9";                              // another year's serial
    EXPECT_EQ(refusal(in), QString());

    // The stored receipt keeps its own serial, but cannot take another's.
    in.voucher.newRecord = false;
    // With the receipt marked as stored under serial 4, finding 4 in the table is no longer a
    // duplicate, since it is its own row.
    in.voucher.tranNo = stored;
    in.voucher.storedDocNo = 4;
    in.voucher.docNo = "4";
    EXPECT_EQ(refusal(in), QString());
    ReceiptInput second = customerReceipt({}, "1");
    second.voucher.docNo = "5";
    bank.post(second);
    in.voucher.docNo = "5";
    // Being a stored receipt excuses its own serial and no other: 5 belongs to the second receipt.
    EXPECT_EQ(refusal(in), kDuplicate);
}

// The first and the last day of the year are both accepted. An empty customer receipt may be
// saved, whereas a petty receipt needs a total above zero.
TEST_F(ReceiptRulesTest, YearBoundsAreInclusiveAndAPettyReceiptNeedsATotal)
{
    ReceiptInput in = customerReceipt({});
    for (const QDate d : {QDate(2026, 7, 1), QDate(2027, 6, 30)}) {
        in.voucher.date = d;
        EXPECT_EQ(refusal(in), QString()) << d.toString().toStdString(); // no invoice, no advance: saved
    }
    struct Case {
        std::initializer_list<QString> lines;
        QString expected;
    } cases[] = {
        {{"10", "0"}, QString()},
        {{"0", "0"}, kNoValue},
        // A negative line would post a debit to the account it credits, whatever the total.
        {{"-0.01"}, kNegativeLine},
        {{"10", "-10"}, kNegativeLine},
        {{"100", "-50"}, kNegativeLine},
        {{"0.01"}, QString()},
        {{"999999999999.99"}, QString()},
        {{"600000000000", "400000000000"}, kLimit},
        {{"1000000000000", "1"}, kLimit},
        {{"1000000000000", "-1"}, kNegativeLine},
    };
    for (const Case &c : cases) {
        const ReceiptInput petty = pettyReceipt(c.lines);
        // The amounts are printed on failure, as the cases have no names.
        EXPECT_EQ(refusal(petty), c.expected) << QStringList(c.lines).join(", ").toStdString();
    }
}

// Each amount of a customer receipt is tried below zero in turn, then the ceiling, for the advance
// alone and together with an invoice.
TEST_F(ReceiptRulesTest, CustomerReceiptTakesNoAmountBelowZeroNorAboveTheCeiling)
{
    // The invoice is 100,000,000.00, large enough for the last case to credit 99,999,999 within
    // its balance, so that it is the ceiling and not the balance that refuses it.
    storeInvoice(101, "2026-07-02", kDelta, 10000000000);
    // An advance Delta paid earlier, for the rows that adjust some.
    ReceiptInput advance = customerReceipt({}, "10");
    // Takes a serial out of the way of the receipts checked below.
    advance.voucher.docNo = "9";
    ReceiptStore(session().posting(), BankReceiptKind()).post(advance);
    const QString negative = "The amounts of Sale Invoice No. 101 cannot be negative.";
    struct Case {
        const char *what;
        std::vector<AllocationRow> rows;
        const char *advance;
        QString expected;
        // Left at -1 for refusals that concern no row, such as a negative advance or a total that
        // is too large.
        int row = -1; // the row the grid goes to
    } cases[] = {
        {"nothing credited", {}, "0", QString()},
        {"an invoice paid in part with every deduction", {allocation(101, "2026-07-02", kDelta, "50", "1", "2", "3")},
         "0", QString()},
        {"negative credited", {allocation(101, "2026-07-02", kDelta, "-50")}, "0", negative, 0},
        {"negative tax", {allocation(101, "2026-07-02", kDelta, "50", "-1")}, "0", negative, 0},
        {"negative advance adjusted", {{}, allocation(101, "2026-07-02", kDelta, "50", "0", "-1")}, "0", negative, 1},
        {"negative discount", {allocation(101, "2026-07-02", kDelta, "50", "0", "0", "-1")}, "0", negative, 0},
        {"deductions above the credited total: the amount received goes negative",
         {allocation(101, "2026-07-02", kDelta, "50", "0", "0", "80")}, "0", negative, 0},
        {"negative advance", {allocation(101, "2026-07-02", kDelta, "50")}, "-0.01",
         "Prepayment / Advance cannot be negative."},
        {"advance above the ceiling", {}, "1000000000000", kLimit},
        {"advance and invoice above the ceiling together",
         {allocation(101, "2026-07-02", kDelta, "99999999")}, "999999999999", kLimit},
    };
    for (const Case &c : cases) {
        ReceiptInput in = customerReceipt(c.rows, c.advance);
        const std::optional<ReceiptRefusal> r = validateReceipt(session().posting(), BankReceiptKind(), in);
        EXPECT_EQ(r ? r->text : QString(), c.expected) << c.what;
        EXPECT_EQ(r ? r->allocationRow : -1, c.row) << c.what;
    }
}

// What counts against an invoice's balance is the total credited to it, summed over its rows and
// taken before deductions. The advance isn't counted.
TEST_F(ReceiptRulesTest, NoInvoiceIsCreditedMoreThanItsBalance)
{
    storeInvoice(101, "2026-07-02", kDelta, 100000);
    storeInvoice(102, "2026-07-05", kDelta, 50000);
    // An earlier receipt paid 300.00 of invoice 101: 700.00 is left.
    const qint64 earlier = ReceiptStore(session().posting(), BankReceiptKind())
                               .post(customerReceipt({allocation(101, "2026-07-02", kDelta, "300")}));
    // The message quotes what is still open, 1000.00 - 300.00, and not the invoice's amount.
    const QString over101 = "Sale Invoice No. 101 has a balance of 700.00. The total credited to it cannot be more than "
                            "its balance; receive the rest as Prepayment / Advance.";
    struct Case {
        const char *what;
        std::vector<AllocationRow> rows;
        QString expected;
        int row = -1;
    } cases[] = {
        {"the whole balance", {allocation(101, "2026-07-02", kDelta, "700")}, QString()},
        {"the balance less deductions, the rest as an advance",
         {allocation(101, "2026-07-02", kDelta, "700", "35", "10", "5")}, QString()},
        {"one cent over", {allocation(101, "2026-07-02", kDelta, "700.01")}, over101, 0},
        {"two rows that are over together",
         {allocation(102, "2026-07-05", kDelta, "100"), allocation(101, "2026-07-02", kDelta, "500"), {},
          allocation(101, "2026-07-02", kDelta, "300")},
         over101, 1},
        {"the other invoice over, named with its own balance",
         {allocation(101, "2026-07-02", kDelta, "700"), allocation(102, "2026-07-05", kDelta, "1000")},
         "Sale Invoice No. 102 has a balance of 500.00. The total credited to it cannot be more than its balance; "
         "receive the rest as Prepayment / Advance.",
         1},
    };
    for (const Case &c : cases) {
        // The advance of 250 goes with each case, including those that credit the whole balance,
        // so it is shown not to use up an invoice.
        ReceiptInput in = customerReceipt(c.rows, "250");
        // Serial 1 is held by the earlier receipt and would be refused first as a duplicate.
        in.voucher.docNo = "2";
        const std::optional<ReceiptRefusal> r = validateReceipt(session().posting(), BankReceiptKind(), in);
        EXPECT_EQ(r ? r->text : QString(), c.expected) << c.what;
        EXPECT_EQ(r ? r->allocationRow : -1, c.row) << c.what;
    }

    // The earlier receipt saved again may keep, or raise to the whole invoice, its own 300.00.
    ReceiptInput again = customerReceipt({allocation(101, "2026-07-02", kDelta, "300")});
    again.voucher.newRecord = false;
    // A stored receipt's own allocation is left out of the balance it is judged by: 700.00 + its
    // 300.00 gives 1000.00, so 1000 passes and 1000.01 doesn't.
    again.voucher.tranNo = earlier;
    again.voucher.storedDocNo = 1;
    EXPECT_EQ(refusal(again), QString());
    again.allocations[0] = allocation(101, "2026-07-02", kDelta, "1000");
    EXPECT_EQ(refusal(again), QString());
    again.allocations[0] = allocation(101, "2026-07-02", kDelta, "1000.01");
    EXPECT_EQ(refusal(again), "Sale Invoice No. 101 has a balance of 1000.00. The total credited to it cannot be more "
                              "than its balance; receive the rest as Prepayment / Advance.");
    // Saved as cancelled, it settles nothing and is not judged against the balance.
    again.voucher.cancel = true;
    EXPECT_EQ(refusal(again), QString());
}

} // namespace
