/*
 * Turns typed cells and pending invoices into allocation rows, and rows into the totals and texts
 * of a receipt. Typed text passes allocationAmount or withholdingRate, an invoice goes through
 * fullAllocation and rowForInvoice, and receiptTotals sums the rows for amountsNote to word. No
 * state is kept between calls, and only recalcPayment changes what it is given.
 */
#include "receipts/Allocation.h"

#include "common/db/AmountLimit.h"
#include "common/db/AmountText.h"
#include "receipts/ReceiptKind.h"

#include <cmath>

namespace kevra::receipts {

std::optional<Money> allocationAmount(const QString &typed)
{
    const std::optional<Money> amount = Money::parse(typed);
    if (!amount || amount->cents() > MaxAllocationAmountCents || !withinAmountLimit(*amount))
        return std::nullopt;
    return amount;
}

std::optional<double> withholdingRate(const QString &typed)
{
    const std::optional<double> rate = parseQuantity(typed);
    if (!rate || *rate > MaxWithholdingRate)
        return std::nullopt;
    return rate;
}

Money withholdingTax(double ratePercent, Money totalCredited)
{
    // The rate as millionths of a percent, so the product is exact for any typed rate.
    if (!(std::fabs(ratePercent) < 1e12))
        throw MoneyOverflow();
    // The check above keeps the product below 1e18, which llround can return, and its negated form
    // also stops NaN.
    const __int128 micro = static_cast<__int128>(std::llround(ratePercent * 1e6));
    // 5% of 250.00 is 5,000,000 x 25,000 = 1.25e11, which over 1e10 is 12.5 units.
    const __int128 numerator = micro * totalCredited.cents(); // units x 1e10
    const __int128 denominator = static_cast<__int128>(10000000000LL);
    const bool negative = numerator < 0;
    const __int128 n = negative ? -numerator : numerator;
    __int128 units = n / denominator;
    const __int128 rest = n % denominator;
    // A half goes up only from an odd unit: 12.5 stays 12, 13.5 becomes 14. The sign is already
    // off, so -12.5 likewise gives -12.
    if (rest * 2 > denominator || (rest * 2 == denominator && units % 2 != 0))
        ++units;
    // Tested before the step back to cents, since units x 100 must fit in 64 bits.
    if (units > INT64_MAX / 100)
        throw MoneyOverflow();
    const qint64 cents = static_cast<qint64>(units) * 100;
    return Money::fromCents(negative ? -cents : cents);
}

// Sets payment even when every cell is empty, giving zero, and has no floor, so larger deductions
// make it negative. 5000.00 less tax of 250.00 gives 4750.00.
void recalcPayment(AllocationRow &row)
{
    const auto v = [](const std::optional<Money> &m) { return m.value_or(Money()); };
    row.payment = v(row.totPayment) - v(row.whTax) - v(row.advAdj) - v(row.discount);
}

// Tests payment as it stands, so recalcPayment has to run first after a cell changes.
bool rowWithinLimit(const AllocationRow &row)
{
    const auto v = [](const std::optional<Money> &m) { return m.value_or(Money()); };
    return withinAmountLimit({v(row.payment), v(row.whTax), v(row.advAdj), v(row.discount), v(row.totPayment)});
}

sales::InvoiceAllocation fullAllocation(const sales::InvoiceBalanceRow &invoice)
{
    sales::InvoiceAllocation a;
    a.docNo = invoice.docNo;
    a.tranDate = invoice.tranDate;
    a.payment = invoice.balance();
    a.totPayment = invoice.balance();
    a.partyCode = invoice.partyCode;
    return a;
}

// keptRate is only stored: the tax comes from the allocation, not from the rate. serial stays 0.
AllocationRow rowForInvoice(const sales::InvoiceAllocation &allocation, std::optional<double> keptRate)
{
    AllocationRow row;
    row.docNo = allocation.docNo;
    row.invoiceDate = allocation.tranDate.toString(QStringLiteral("yyyy-MM-dd"));
    row.partyCode = allocation.partyCode;
    row.payment = allocation.payment;
    row.whTax = allocation.whTax;
    row.advAdj = allocation.advAdj;
    row.discount = allocation.discount;
    row.totPayment = allocation.totPayment;
    row.rate = keptRate;
    return row;
}

// The pointer leads into pending and holds only while that vector is unchanged.
const sales::InvoiceBalanceRow *findPendingInvoice(const std::vector<sales::InvoiceBalanceRow> &pending, qint64 docNo)
{
    for (const sales::InvoiceBalanceRow &invoice : pending) {
        if (invoice.docNo == docNo)
            return &invoice;
    }
    return nullptr;
}

ReceiptTotals receiptTotals(const std::vector<AllocationRow> &rows, Money advance)
{
    ReceiptTotals t;
    t.advance = advance;
    // The advance counts in both sums, so with recalculated rows they differ by the deductions
    // alone: advance 100.00 and a row of 5000.00 with tax 250.00 give received 4850.00 and
    // credited 5100.00.
    t.received = advance;
    t.credited = advance;
    for (const AllocationRow &r : rows) {
        t.received += r.payment.value_or(Money());
        t.whTax += r.whTax.value_or(Money());
        t.advAdj += r.advAdj.value_or(Money());
        t.discount += r.discount.value_or(Money());
        t.credited += r.totPayment.value_or(Money());
    }
    return t;
}

QString formatTotal(Money amount)
{
    if (amount.isNegative())
        return QStringLiteral(" (") + amount.abs().toString() + QLatin1Char(')');
    return amount.toString();
}

QString invoiceList(const std::vector<AllocationRow> &rows)
{
    QString list;
    for (const AllocationRow &r : rows) {
        // The separator follows the last number too, and a number on two rows is listed twice.
        if (r.docNo)
            list += QString::number(*r.docNo) + QStringLiteral(", ");
    }
    return list;
}

// The received amount is named even at zero, and it alone can show in parentheses, as a deduction
// must be above zero to appear.
QString amountsNote(const ReceiptKind &kind, const ReceiptTotals &totals)
{
    // "Rs." is the note's own fixed text, whatever the currency; a deduction of zero or below is
    // not named.
    QString note = kind.amountsNotePrefix + formatTotal(totals.received);
    if (totals.whTax > Money())
        note += QStringLiteral(", WHT Rs.") + formatTotal(totals.whTax);
    if (totals.advAdj > Money())
        note += QStringLiteral(", Adv. Adj. Rs.") + formatTotal(totals.advAdj);
    if (totals.discount > Money())
        note += QStringLiteral(", Disc. Rs.") + formatTotal(totals.discount);
    return note;
}

} // namespace kevra::receipts
