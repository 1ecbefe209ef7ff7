/*
 * Checks the arithmetic, parsing and wording behind a receipt's invoice rows, without a database
 * or a screen. Most tests pass hand-built rows or typed text straight to the free functions; one
 * sends rates through an AllocationModel, as a grid edit would. The results are compared as exact
 * Money or exact text, so a change in rounding or spacing fails here.
 */
#include "receipts/Allocation.h"
#include "receipts/AllocationModel.h"
#include "receipts/ReceiptKind.h"

#include <gtest/gtest.h>

using namespace kevra;
using namespace kevra::receipts;

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid amount.
Money m(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

TEST(AllocationRules, WithholdingTaxRoundsToWholeUnitsWithHalvesToEven)
{
    struct Case {
        double rate;
        const char *credited;
        const char *tax;
    };
    // 10% of 25 is 2.5 and goes down to 2, while 10% of 15 is 1.5 and goes up to 2: a half goes to
    // the even unit. Negative halves follow the same rule, so -3.5 becomes -4.
    const Case cases[] = {
        {10, "25", "2.00"},  {10, "15", "2.00"},   {5, "1030", "52.00"}, {5, "1010", "50.00"},
        {100, "12.50", "12.00"}, {7.5, "1000", "75.00"}, {0.1, "10", "0.00"}, {10, "-25", "-2.00"},
        {10, "-35", "-4.00"}, {3, "3333.33", "100.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(withholdingTax(c.rate, m(c.credited)), m(c.tax)) << c.rate << "% of " << c.credited;
}

TEST(AllocationRules, TypedAmountsStayWithinTheCeilingAndRatesHaveAnUpperBound)
{
    // The books' ceiling, as every amount cell has it.
    EXPECT_EQ(allocationAmount("999,999,999,999.99"), m("999999999999.99"));
    // One cent above the ceiling, so the limit itself is still accepted and nothing beyond it is.
    EXPECT_FALSE(allocationAmount("1000000000000"));
    EXPECT_EQ(allocationAmount("-500"), m("-500"));
    // No amount below the books' lowest is taken, so no sum of a receipt can overflow.
    EXPECT_EQ(allocationAmount("-999,999,999,999.99"), m("-999999999999.99"));
    EXPECT_FALSE(allocationAmount("-1000000000000"));
    EXPECT_FALSE(allocationAmount("-92233720368547758.07"));
    EXPECT_FALSE(allocationAmount("12a"));
    EXPECT_FALSE(allocationAmount(""));
    // 100 is included in the upper bound. Negative rates have no such bound here, which is why the
    // next test needs the tax itself to be limited.
    EXPECT_EQ(withholdingRate("100"), 100.0);
    EXPECT_FALSE(withholdingRate("100.01"));
    EXPECT_EQ(withholdingRate("-5"), -5.0);
    EXPECT_FALSE(withholdingRate("ten"));
}

TEST(AllocationRules, RatesThatGiveATaxBeyondTheCeilingAreRefusedByTheGrid)
{
    // The tax would be about -1e21, which must throw rather than wrap into a believable amount.
    EXPECT_THROW(withholdingTax(-1e15, m("99999999")), MoneyOverflow);
    EXPECT_THROW(withholdingTax(-1e300, m("1")), MoneyOverflow);

    AllocationModel model(QStringLiteral("Amount Received"));
    model.PadGridRows(2);
    sales::InvoiceAllocation invoice;
    invoice.docNo = 101;
    invoice.payment = invoice.totPayment = m("99999999");
    model.writeInvoice(0, invoice);
    struct Case {
        const char *rate;
        bool taken;
    } cases[] = {
        {"-1000000000000000", false}, // beyond the range of cents
        {"-10000000", false},         // a tax of -9,999,999,900,000: beyond the ceiling
        {"-100000", true},            // -99,999,999,000
        {"10", true},
    };
    // The cases share one row, and the refused rates come first: the row must still be within its
    // limit after a refusal, not only after an accepted edit.
    for (const Case &c : cases) {
        EXPECT_EQ(model.setData(model.index(0, ColRate), QString::fromLatin1(c.rate)), c.taken) << c.rate;
        EXPECT_TRUE(rowWithinLimit(model.rows()[0])) << c.rate;
    }
    // 10% of 99,999,999 is 9,999,999.9, which rounds to the whole unit.
    EXPECT_EQ(model.rows()[0].whTax, m("10000000"));
}

TEST(AllocationRules, ReceivedIsCreditedLessDeductionsAndTotalsIncludeTheAdvance)
{
    AllocationRow a;
    a.docNo = 101;
    a.totPayment = m("3000");
    a.whTax = m("150");
    a.discount = m("100.25");
    recalcPayment(a); // advance adjusted empty counts 0
    EXPECT_EQ(a.payment, m("2749.75"));

    AllocationRow b;
    b.docNo = 102;
    b.totPayment = m("100");
    b.advAdj = m("250");
    // 100 less 250 stays at -150; the received amount is not held at zero.
    recalcPayment(b);
    EXPECT_EQ(b.payment, m("-150"));

    // The blank row between the two must add nothing. The advance of 500 raises both sides:
    // received is 2749.75 - 150 + 500, credited is 3000 + 100 + 500.
    const ReceiptTotals t = receiptTotals({a, AllocationRow{}, b}, m("500"));
    EXPECT_EQ(t.received, m("3099.75"));
    EXPECT_EQ(t.whTax, m("150"));
    EXPECT_EQ(t.advAdj, m("250"));
    EXPECT_EQ(t.discount, m("100.25"));
    EXPECT_EQ(t.credited, m("3600"));
    EXPECT_EQ(t.received + t.whTax + t.advAdj + t.discount, t.credited);
    EXPECT_EQ(formatTotal(m("-150")), " (150.00)");
    EXPECT_EQ(formatTotal(m("0")), "0.00");
}

TEST(AllocationRules, InvoiceListAndAmountsNoteNameOnlyWhatThereIs)
{
    AllocationRow a, b;
    a.docNo = 101;
    b.docNo = 102;
    // The blank row is skipped, and each number is followed by a comma and a space, the last one
    // included.
    EXPECT_EQ(invoiceList({a, AllocationRow{}, b}), "101, 102, ");
    EXPECT_EQ(invoiceList({AllocationRow{}}), "");

    ReceiptTotals t;
    t.received = m("4750");
    t.whTax = m("250");
    EXPECT_EQ(amountsNote(BankReceiptKind(), t), "Chq Rec Rs.4750.00, WHT Rs.250.00");
    // A negative tax is left out of the note, just as the zero adjustment and discount were above.
    t.whTax = m("-1");
    t.advAdj = m("10");
    t.discount = m("5.5");
    EXPECT_EQ(amountsNote(CashReceiptKind(), t), "Cash Rec Rs.4750.00, Adv. Adj. Rs.10.00, Disc. Rs.5.50");
}

} // namespace
