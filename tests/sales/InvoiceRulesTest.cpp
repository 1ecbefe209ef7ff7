// The sale invoice's save checks in their order, and the credit-limit question.
#include "InvoiceFixture.h"

#include "common/session/Codes.h"
#include "sales/SaleInvoiceRules.h"
#include "sales/SaleLineModel.h"

#include <functional>
#include <vector>

namespace kevra::test {
namespace {

using sales::SaleDocumentInput;

// Runs the save checks on invoice inputs and compares the refusal, if there is one, with the exact
// message expected. Most tests start from a valid input made by invoice(), change what they are
// about and pass it to refusal(). Invoices are posted first where a check depends on stored
// serials. The credit-limit question is a separate function that gives yes or no, so its test
// fills the input fields directly and never goes through refusal().
class InvoiceRulesTest : public InvoiceTest {
protected:
    // Reduces the validator's result to its message, with nullopt meaning that the invoice may be
    // saved. Other details of the result are lost here, so a test that needs focusSerial calls the
    // validator itself.
    std::optional<QString> refusal(const SaleDocumentInput &in)
    {
        const auto r = sales::validateSaleInvoice(session().posting(), in);
        return r ? std::optional<QString>(r->text) : std::nullopt;
    }
};

// The messages are compared in full, so a change of wording in the rules has to be made here too.
const QString kDuplicate =
    QStringLiteral("This Serial No. already exists in Sale Invoices. Saving this would create duplicate values.");
const QString kBefore = QStringLiteral("Transaction date cannot be before starting date of financial year.");
const QString kAfter = QStringLiteral("Transaction date cannot be after ending date of financial year.");
const QString kNumeric = QStringLiteral("Serial number must be a numeric figure.");
const QString kIncome = QStringLiteral("Select a correct income account.");
const QString kCustomer =
    QStringLiteral("Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer.");
const QString kWalkIn = QStringLiteral("Select a correct customer to give debit for balance amount. Debit cannot be "
                                       "given to a Walk-in (Cash) Customer.");
const QString kJob =
    QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.");
const QString kEmployee =
    QStringLiteral("Select a correct employee or leave it blank if you do not want to save an employee reference.");
const QString kReceived = QStringLiteral("Amount received cannot be greater then the total receivable.");

TEST_F(InvoiceRulesTest, ChecksRefuseInTheirOrder)
{
    // Takes serial 5, so that the first case meets a duplicate. The inputs below start from serial
    // 6, which is free.
    post(invoice("5", {{"Design", "1", "100"}}));
    using Edit = std::function<void(SaleDocumentInput &)>;
    // Each case breaks one or two rules of a valid invoice. Where two are broken, the expected
    // message belongs to the check that comes first, and this is what fixes the order: duplicate,
    // date and serial, then income account before customer, and job before employee.
    struct Case {
        const char *what;
        Edit edit;
        QString expected;
    } cases[] = {
        {"duplicate beats a bad date", [](auto &in) { in.docNo = "5"; in.date = QDate(2026, 6, 30); }, kDuplicate},
        {"date before the year beats an empty serial", [](auto &in) { in.docNo = ""; in.date = QDate(2026, 6, 30); },
         kBefore},
        {"date after the year", [](auto &in) { in.docNo = "x"; in.date = QDate(2027, 7, 1); }, kAfter},
        {"empty serial", [](auto &in) { in.docNo = ""; }, kNumeric},
        {"serial with letters", [](auto &in) { in.docNo = "12a"; }, kNumeric},
        // A sign makes no serial, not even a taken one.
        {"serial with a plus", [](auto &in) { in.docNo = "+5"; }, kNumeric},
        {"serial with a minus", [](auto &in) { in.docNo = "-5"; }, kNumeric},
        {"serial with a sign and a blank", [](auto &in) { in.docNo = " -6"; }, kNumeric},
        {"no income account beats no customer", [](auto &in) { in.incomeName = ""; in.partyName = ""; }, kIncome},
        {"no customer", [](auto &in) { in.partyName = ""; }, kCustomer},
        {"walk-in on credit", [](auto &in) { in.partyCode = "12001001"; in.balanceText = "100.00"; }, kWalkIn},
        {"unlisted job beats unlisted employee", [](auto &in) { in.jobText = "9 (Gone)"; in.empText = "Nobody"; }, kJob},
        {"unlisted employee", [](auto &in) { in.empText = "Nobody"; }, kEmployee},
        {"received above the net total",
         [](auto &in) { in.netTotalText = "1000.00"; in.receivedText = "1500.00"; }, kReceived},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new input for each case keeps one case's faults out of the next.
        SaleDocumentInput in = invoice("6", {{"Design", "1", "100"}});
        c.edit(in);
        EXPECT_EQ(refusal(in), std::optional<QString>(c.expected));
    }
    // The unedited invoice passes, so each refusal above was caused by its edit.
    EXPECT_EQ(refusal(invoice("6", {{"Design", "1", "100"}})), std::nullopt);
}

TEST_F(InvoiceRulesTest, StoredInvoiceMayKeepItsSerialButNotTakeAnothers)
{
    post(invoice("5", {{"Design", "1", "100"}}));
    const qint64 six = post(invoice("6", {{"Design", "1", "100"}}));
    SaleDocumentInput in = invoice("6", {{"Design", "1", "100"}});
    // These three fields describe a stored invoice opened for editing. They let serial 6 pass
    // although the database already holds it, since the record that holds it is this one.
    in.newRecord = false;
    in.tranNo = six;
    in.storedDocNo = 6;
    EXPECT_EQ(refusal(in), std::nullopt);
    in.docNo = "5";
    // Called directly because refusal() would drop the focusSerial flag checked below.
    const auto r = sales::validateSaleInvoice(session().posting(), in);
    // The result is dereferenced next, so the test has to stop if there was no refusal.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, kDuplicate);
    EXPECT_TRUE(r->focusSerial);
    // Serials of another year or of credit notes do not count.
    db().exec("UPDATE Transactions SET FYID = 2 WHERE DocNo = 5");
    // The input still asks for serial 5, refused a moment ago. It passes now because the invoice
    // holding that serial has moved to year 2.
    EXPECT_EQ(refusal(in), std::nullopt);
}

TEST_F(InvoiceRulesTest, DiscountAboveTheGrossTotalIsRefused)
{
    // The net total is shown in parentheses; saved, it would credit income with a negative
    // amount and debit nothing. The refusal names the discount, whoever the customer.
    for (const qint64 party : {kDelta, qint64(AccWalkInCustomer)}) {
        SCOPED_TRACE(party);
        const SaleDocumentInput in = invoice("6", {{"Design", "1", "100"}}, "150", "0", party);
        // 100 less a discount of 150 leaves -50. Without a negative net total the case would not
        // test what it is meant to.
        ASSERT_TRUE(in.netTotal.isNegative());
        EXPECT_EQ(refusal(in), std::optional<QString>("Discount cannot be greater than the total."));
    }
    // The amount received keeps its own words, a discount within the total or not.
    EXPECT_EQ(refusal(invoice("6", {{"Design", "1", "100"}}, "50", "60")), std::optional<QString>(kReceived));
    // A discount of the whole total leaves a zero invoice, which is no fault.
    EXPECT_EQ(refusal(invoice("6", {{"Design", "1", "100"}}, "100", "0")), std::nullopt);
}

TEST_F(InvoiceRulesTest, NegativeDiscountOrReceivedIsRefused)
{
    const QString discount = QStringLiteral("Discount cannot be negative.");
    const QString received = QStringLiteral("Amount received cannot be negative.");
    // With both amounts negative, the discount is named first. Parentheses count as a minus sign,
    // so "(5.00)" is refused like "-5". The last case receives 95 on a net total of 100 - 5 = 95:
    // receiving exactly the net total is allowed.
    struct Case {
        const char *discount, *received;
        std::optional<QString> expected;
    } cases[] = {
        {"-5", "0", discount},   {"0", "-100", received}, {"-5", "-100", discount},
        {"(5.00)", "0", discount}, {"0", "0", std::nullopt}, {"5", "95", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.discount << " / " << c.received);
        EXPECT_EQ(refusal(invoice("6", {{"Design", "1", "100"}}, c.discount, c.received)), c.expected);
    }
}

// The ceiling applies to the exact sum and also to the total rounded to whole units. For example,
// 999,999,990,000 + 9,999.60 is below the ceiling by itself but rounds to 1,000,000,000,000 and is
// refused, while 9,999.49 in its place rounds down and passes. Ten lines of 99999999 x 99999999
// come to about 9,999,999,800,000,001,000 cents, more than a signed 64-bit integer can hold, and
// still have to give the same message.
TEST_F(InvoiceRulesTest, LinesAndTotalsAboveTheCeilingAreRefused)
{
    const QString limit = QStringLiteral("An amount or total cannot be more than 999,999,999,999.99.");
    struct Case {
        const char *what;
        std::vector<ItemLine> lines;
        const char *discount;
        std::optional<QString> expected;
    } cases[] = {
        // 999,999,990,000 + 9,999.49: the whole-unit total is 999,999,999,999.00
        {"largest allowed", {{"Big", "99999999", "10000"}, {"Rest", "1", "9999.49"}}, "0", std::nullopt},
        {"sum one cent above", {{"Big", "99999999", "10000"}, {"Rest", "1", "10000.00"}}, "0", limit},
        // 999,999,999,999.60 fits, its whole-unit total does not
        {"total rounded above", {{"Big", "99999999", "10000"}, {"Rest", "1", "9999.60"}}, "0", limit},
        {"one line above, discounted below", {{"Big", "99999999", "99999999"}}, "99999999", limit},
        // Ten of the largest lines the grid allows overflow cents; refused, never wrapped.
        {"beyond cents", std::vector<ItemLine>(10, ItemLine{"Max", "99999999", "99999999"}), "0", limit},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Built without lines; they come from the grid's own model below, so quantity and rate
        // pass through the same code as typed ones.
        SaleDocumentInput in = invoice("6", {}, c.discount);
        sales::SaleLineModel model;
        // The rows have to exist before the loop asks for their indexes.
        model.PadGridRows(int(c.lines.size()));
        for (int row = 0; row < int(c.lines.size()); ++row) {
            // The description goes in first, as on the screen, where a quantity is not accepted on
            // a line without one.
            model.setData(model.index(row, sales::ColDescription), c.lines[size_t(row)].name);
            model.setData(model.index(row, sales::ColQuantity), c.lines[size_t(row)].quantity);
            model.setData(model.index(row, sales::ColRate), c.lines[size_t(row)].rate);
        }
        in.lines = model.linesToSave();
        EXPECT_EQ(refusal(in), c.expected);
    }
}

TEST_F(InvoiceRulesTest, LargestAllowedTotalIsStoredWithItsWords)
{
    SaleDocumentInput in = invoice("6", {{"Big", "99999999", "10000"}, {"Rest", "1", "9999.49"}});
    // The lines add up to 999,999,999,999.49 and the net total drops the 49 hundredths, because
    // totals are kept in whole units.
    ASSERT_EQ(in.netTotal, m("999999999999"));
    ASSERT_EQ(refusal(in), std::nullopt);
    const qint64 tranNo = post(in);
    // Amounts are stored in hundredths, so 999,999,999,999.00 becomes 99999999999900.
    EXPECT_EQ(count("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}), 99999999999900);
    EXPECT_EQ(db().scalar("SELECT WordsAmt FROM Transactions WHERE TranNo = ?", {tranNo}).toString(),
              "nine hundred ninety-nine billion, nine hundred ninety-nine million, nine hundred ninety-nine "
              "thousand, nine hundred ninety-nine and 00/100 only.");
}

TEST_F(InvoiceRulesTest, WalkInPaidInFullAndListedReferencesPass)
{
    SaleDocumentInput in = invoice("1", {{"Print", "1", "500"}}, "0", "0", AccWalkInCustomer);
    // The received amount was passed as 0, yet nothing is left owing: the input for a walk-in
    // customer is made as paid in full. A balance here would be refused, since a walk-in customer
    // gets no credit.
    EXPECT_EQ(in.balanceText, "0.00");
    // The job and the employee are each given as the listed text together with the matching id.
    in.jobText = "7 (Brochure)";
    in.jobId = jobId;
    in.empText = "Sara Khan";
    in.empId = empId;
    EXPECT_EQ(refusal(in), std::nullopt);
}

TEST_F(InvoiceRulesTest, CreditLimitQuestionWhenTheBalanceWouldExceedTheLimit)
{
    // The question is due when the customer's balance, less what this invoice already contributed
    // to it, plus the invoice's new balance, is above the limit. In the fifth case 8000 - 3000 +
    // 5500 = 10500 is above 10000, so it is asked. Reaching the limit exactly does not ask, nor
    // does a limit of 0 or an invoice with nothing owed.
    struct Case {
        bool newRecord;
        const char *limit, *partyBalance, *storedBalance, *balance;
        bool asked;
        bool otherCustomer = false; // a stored invoice given another customer
    } cases[] = {
        {true, "0", "8000", "0", "3000", false},       // no limit: never asked
        {true, "10000", "8000", "0", "3000", true},    // 11000 above 10000
        {true, "10000", "8000", "0", "2000", false},   // 10000 equals the limit
        {false, "10000", "8000", "3000", "3500", false}, // 8500
        {false, "10000", "8000", "3000", "5500", true},  // 10500
        {true, "10000", "20000", "0", "0", false},     // nothing owed on this invoice
        // The new customer's figure never held this invoice: nothing is taken off it.
        {false, "10000", "8000", "3000", "3500", true, true}, // 11500
        {false, "10000", "5000", "3000", "5000", false, true}, // 10000
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.partyBalance << " " << c.balance);
        SaleDocumentInput in;
        in.partyCode = "12001002";
        // 0 stands for a new invoice with no stored customer. A code other than partyCode means
        // that the stored balance belongs to somebody else and must not be subtracted.
        in.storedPartyCode = c.newRecord ? 0 : c.otherCustomer ? 12001003 : 12001002;
        in.newRecord = c.newRecord;
        in.creditLimit = m(c.limit);
        in.partyBalance = m(c.partyBalance);
        in.storedBalance = m(c.storedBalance);
        in.balance = m(c.balance);
        // The text is derived from the amount so that the two cannot disagree.
        in.balanceText = in.balance.toString();
        EXPECT_EQ(sales::creditLimitQuestionDue(in), c.asked);
    }
}

} // namespace
} // namespace kevra::test
