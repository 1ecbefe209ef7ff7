#include "sales/SaleInvoiceRules.h"

#include "common/db/AmountLimit.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "common/session/YearDates.h"
#include "common/text/NumberText.h"
#include "payments/SerialClaim.h"
#include "payments/VoucherRules.h"
#include "sales/SaleAmountChecks.h"

namespace kevra::sales {

namespace {
const QString kZeroBalance = QStringLiteral("0.00");
} // namespace

std::optional<SaleInvoiceRefusal> validateSaleInvoice(const PostingContext &ctx, const SaleDocumentInput &in)
{
    const std::optional<qint64> serial = payments::serialValue(in.docNo);
    if (serial && payments::serialTaken(ctx.conn, TranTypeSaleInvoice, ctx.fyid, *serial) &&
        (in.newRecord || *serial != in.storedDocNo))
        return SaleInvoiceRefusal{payments::duplicateSerialText(TranTypeSaleInvoice), true};
    if (const auto refusal = yearDateRefusal(in.date, ctx.fyStart, ctx.fyEnd))
        return SaleInvoiceRefusal{*refusal};
    if (!serial)
        return SaleInvoiceRefusal{QStringLiteral("Serial number must be a numeric figure.")};
    if (in.incomeName.isEmpty())
        return SaleInvoiceRefusal{QStringLiteral("Select a correct income account.")};
    if (in.partyName.isEmpty())
        return SaleInvoiceRefusal{QStringLiteral("Select a correct customer. You may select Account Code '12001001' "
                                                 "for a Walk-in (Cash) Customer.")};
    if (in.partyCode == QString::number(AccWalkInCustomer) && in.balanceText != kZeroBalance)
        return SaleInvoiceRefusal{QStringLiteral("Select a correct customer to give debit for balance amount. Debit "
                                                 "cannot be given to a Walk-in (Cash) Customer.")};
    if (!in.jobText.isEmpty() && !in.jobId)
        return SaleInvoiceRefusal{QStringLiteral("Select a correct job or leave it blank if you do not want to save a "
                                                 "job reference.")};
    if (!in.empText.isEmpty() && !in.empId)
        return SaleInvoiceRefusal{QStringLiteral("Select a correct employee or leave it blank if you do not want to "
                                                 "save an employee reference.")};
    if (!in.discountIsAmount)
        return SaleInvoiceRefusal{QStringLiteral("Discount must be an amount.")};
    if (!in.receivedIsAmount)
        return SaleInvoiceRefusal{QStringLiteral("Amount received must be an amount.")};
    if (!saleAmountsWithinLimit(in))
        return SaleInvoiceRefusal{amountLimitText()};
    // A discount above the gross total leaves a net total below 0, which would post a credit to
    // income with nothing to balance it; it is the discount that is wrong, so it is named.
    if (in.netTotal.isNegative())
        return SaleInvoiceRefusal{kDiscountAboveTotal};
    // The texts read only their leading number, so the amounts judge as well.
    if (text::leadingNumber(in.netTotalText) < text::leadingNumber(in.receivedText) || in.netTotal < in.received)
        return SaleInvoiceRefusal{QStringLiteral("Amount received cannot be greater then the total receivable.")};
    // Judged on the amounts, so a pasted sign cannot get past the boxes' filters.
    if (in.discount.isNegative())
        return SaleInvoiceRefusal{QStringLiteral("Discount cannot be negative.")};
    if (in.received.isNegative())
        return SaleInvoiceRefusal{QStringLiteral("Amount received cannot be negative.")};
    return std::nullopt;
}

Money balanceAfterSaving(const SaleDocumentInput &in)
{
    // The stored balance is in the customer's figure only while the invoice keeps its customer.
    const bool sameCustomer = !in.newRecord && in.partyCode.toLongLong() == in.storedPartyCode;
    return in.partyBalance - (sameCustomer ? in.storedBalance : Money()) + in.balance;
}

bool creditLimitQuestionDue(const SaleDocumentInput &in)
{
    if (in.balanceText == kZeroBalance || in.creditLimit <= Money())
        return false;
    return balanceAfterSaving(in) > in.creditLimit;
}

} // namespace kevra::sales
