#include "ReceiptsFixture.h"

#include "receipts/ReceiptRules.h"
#include "receipts/ReceiptStore.h"

#include <functional>

using namespace kevra;
using namespace kevra::receipts;
using namespace kevra::test;

namespace {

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

class ReceiptRulesTest : public ReceiptsTest {
protected:
    QString refusal(const ReceiptInput &in, const ReceiptKind &kind = BankReceiptKind())
    {
        const std::optional<ReceiptRefusal> r = validateReceipt(session().posting(), kind, in);
        return r ? r->text : QString();
    }
    ReceiptInput foreignRows()
    {
        // Omega's invoices 12 and 15 in rows 1 and 4 of Delta's receipt.
        ReceiptInput in = customerReceipt({});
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
    struct Step {
        QString expected;
        std::function<void(ReceiptInput &)> fix;
    };
    ReceiptInput in = foreignRows();
    in.voucher.docNo = "";
    in.voucher.date = QDate(2027, 7, 1);
    in.partyName.clear();
    in.voucher.accountName.clear();
    in.voucher.jobText = "Nothing like it";
    in.voucher.empText = "Nobody";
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
    EXPECT_EQ(refusal(in, CashReceiptKind()), QString());
    in.voucher.accountName.clear();
    EXPECT_EQ(refusal(in, CashReceiptKind()), "Select correct cash account.");
}

TEST_F(ReceiptRulesTest, AnotherCustomersInvoiceNamesTheLastAndPointsAtItsFirstRow)
{
    const std::optional<ReceiptRefusal> r = validateReceipt(session().posting(), BankReceiptKind(), foreignRows());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, "Sale Invoice No. 15 does not belong to Delta Traders.");
    EXPECT_EQ(r->allocationRow, 3);
    EXPECT_FALSE(r->focusSerial);

    // A customer code that names no account is refused first, whatever the rows hold; a petty
    // receipt does not look at them at all.
    ReceiptInput in = foreignRows();
    in.partyCodeText = "99";
    in.partyName.clear();
    EXPECT_EQ(refusal(in), kCustomer);
    in.mode = ReceiptMode::Petty;
    EXPECT_EQ(refusal(in), kNoValue);
}

TEST_F(ReceiptRulesTest, SerialMustBeFreeInTheTypeAndYearCancelledReceiptsIncluded)
{
    ReceiptStore bank(session().posting(), BankReceiptKind());
    ReceiptInput first = customerReceipt({}, "100");
    first.voucher.docNo = "4";
    first.voucher.cancel = true;
    const qint64 stored = bank.post(first);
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
    in.voucher.tranNo = stored;
    in.voucher.storedDocNo = 4;
    in.voucher.docNo = "4";
    EXPECT_EQ(refusal(in), QString());
    ReceiptInput second = customerReceipt({}, "1");
    second.voucher.docNo = "5";
    bank.post(second);
    in.voucher.docNo = "5";
    EXPECT_EQ(refusal(in), kDuplicate);
}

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
        {{"10", "-10"}, kNoValue},
        // A total below 0 would be a negative debit on the bank.
        {{"-0.01"}, kNoValue},
        {{"10", "-50"}, kNoValue},
        {{"0.01"}, QString()},
        {{"100", "-50"}, QString()}, // a negative line lowers a positive total
        {{"999999999999.99"}, QString()},
        {{"600000000000", "400000000000"}, kLimit},
        {{"1000000000000", "-1"}, kLimit},
    };
    for (const Case &c : cases) {
        const ReceiptInput petty = pettyReceipt(c.lines);
        EXPECT_EQ(refusal(petty), c.expected) << QStringList(c.lines).join(", ").toStdString();
    }
}

TEST_F(ReceiptRulesTest, CustomerReceiptCreditsNothingBelowZeroNorAboveTheCeiling)
{
    const QString negative = "The total credited to the customer cannot be negative.";
    struct Case {
        const char *what;
        std::vector<AllocationRow> rows;
        const char *advance;
        QString expected;
    } cases[] = {
        {"nothing credited", {}, "0", QString()},
        {"negative credited to an invoice", {allocation(101, "2026-07-02", kDelta, "-50")}, "0", negative},
        {"negative advance above the invoices",
         {allocation(101, "2026-07-02", kDelta, "50")}, "-60", negative},
        {"deductions above the credited total: received goes negative, credited does not",
         {allocation(101, "2026-07-02", kDelta, "50", "0", "0", "80")}, "0", QString()},
        {"advance above the ceiling", {}, "1000000000000", kLimit},
        {"advance and invoice above the ceiling together",
         {allocation(101, "2026-07-02", kDelta, "99999999")}, "999999999999", kLimit},
    };
    for (const Case &c : cases) {
        ReceiptInput in = customerReceipt(c.rows, c.advance);
        EXPECT_EQ(refusal(in), c.expected) << c.what;
    }
}

} // namespace
