#include "sales/CreditNoteRules.h"

#include "common/db/AmountLimit.h"
#include "common/db/Connection.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "common/session/YearDates.h"
#include "payments/VoucherRules.h"
#include "sales/InvoiceBalance.h"
#include "sales/SaleAmountChecks.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleTotals.h"

namespace kevra::sales {

namespace {

// Another credit note of the year, cancelled ones included, already has the typed serial. A
// serial that is not a number is left to the numeric check and never looked up; a stored note
// keeping its own serial passes.
bool duplicateSerial(const PostingContext &ctx, const SaleDocumentInput &in)
{
    const std::optional<qint64> serial = payments::serialValue(in.docNo);
    if (!serial)
        return false;
    if (!in.newRecord && *serial == in.storedDocNo)
        return false;
    return SaleDocumentStore(ctx, TranTypeSaleReturn).serialTaken(*serial, in.newRecord ? 0 : in.tranNo);
}

CreditNoteRefusal refusal(const char *text)
{
    return {QString::fromUtf8(text), false};
}

} // namespace

std::optional<CreditNoteRefusal> validateCreditNote(const PostingContext &ctx, const SaleDocumentInput &in)
{
    if (duplicateSerial(ctx, in))
        return CreditNoteRefusal{
            QStringLiteral("This Serial No. already exists. Saving this would create duplicate values."),
            true};
    if (const auto dateRefusal = yearDateRefusal(in.date, ctx.fyStart, ctx.fyEnd))
        return CreditNoteRefusal{*dateRefusal};
    if (!payments::serialValue(in.docNo))
        return refusal("Serial number must be a numeric figure.");
    // The invoice number becomes the receivable row's invoice key, so it must be a whole number.
    if (!payments::serialValue(in.d1))
        return refusal("Sale invoice number must be a numeric figure.");
    if (in.incomeName.isEmpty())
        return refusal("Select a correct income account.");
    if (in.partyName.isEmpty())
        return refusal("Select a correct customer. You may select Account Code '12001001' for a Walk-in "
                       "(Cash) Customer.");
    if (isWalkInCustomer(in.partyCode) && !in.balance.isZero())
        return refusal("Select a correct customer to give credit for balance amount. Credit cannot be given "
                       "to a Walk-in "
                       "(Cash) Customer.");
    if (!in.jobText.isEmpty() && !in.jobId)
        return refusal("Select a correct job or leave it blank if you do not want to save a job reference.");
    if (!in.empText.isEmpty() && !in.empId)
        return refusal(
            "Select a correct employee or leave it blank if you do not want to save an employee reference.");
    if (!in.discountIsAmount)
        return refusal("Discount must be an amount.");
    if (!in.receivedIsAmount)
        return refusal("Amount paid must be an amount.");
    if (!saleAmountsWithinLimit(in))
        return CreditNoteRefusal{amountLimitText(), false};
    // A discount above the gross total leaves a net total below 0, which would post a debit with
    // nothing to balance it; it is the discount that is wrong, so it is named.
    if (in.netTotal.isNegative())
        return CreditNoteRefusal{kDiscountAboveTotal, false};
    if (in.netTotal < in.received)
        return refusal("Amount paid cannot be greater then the total payable.");
    // Judged on the amounts, so a pasted sign cannot get past the boxes' filters.
    if (in.discount.isNegative())
        return refusal("Discount cannot be negative.");
    if (in.received.isNegative())
        return refusal("Amount paid cannot be negative.");
    return creditBeyondInvoice(ctx, in);
}

std::optional<CreditNoteRefusal> creditBeyondInvoice(const PostingContext &ctx, const SaleDocumentInput &in)
{
    if (in.cancel || in.balance <= Money())
        return std::nullopt;
    const qint64 invoiceNo = payments::serialValue(in.d1).value_or(0);
    const Money available =
        balanceWithout(ctx.conn, ctx.fyid, payments::serialValue(in.partyCode).value_or(0), invoiceNo,
                       QDate::fromString(in.d1Date, QStringLiteral("yyyy-MM-dd")), in.newRecord ? 0 : in.tranNo);
    if (in.balance <= available)
        return std::nullopt;
    return CreditNoteRefusal{QStringLiteral("Sale Invoice No. ") + QString::number(invoiceNo) +
                             QStringLiteral(" has a balance of ") + formatTotal(available) +
                             QStringLiteral(". The balance of the credit note cannot be more than the balance of its "
                                            "invoice; refund the rest as Amount Paid.")};
}

std::optional<QDate> creditedInvoiceDate(const PostingContext &ctx, const QString &invoiceNo)
{
    const std::optional<qint64> number = payments::serialValue(invoiceNo);
    if (!number)
        return std::nullopt;
    // "+Cancel" leaves the year's documents by date aside: the serial index finds the invoice.
    const QVariant date = ctx.conn.scalar(
        QStringLiteral(
            "SELECT TranDate FROM Transactions WHERE DocNo = ? AND TranType IN (?, ?) AND FYID = ? "
            "AND +Cancel = 0 ORDER BY TranNo LIMIT 1"),
        {*number, int(TranTypeSalesTaxInvoice), int(TranTypeSaleInvoice), ctx.fyid});
    const QDate d = QDate::fromString(date.toString(), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

} // namespace kevra::sales
