#include "receipts/ReceiptRules.h"

#include "common/db/AmountLimit.h"
#include "common/session/PostingContext.h"
#include "common/session/YearDates.h"
#include "payments/VoucherRules.h"

namespace kevra::receipts {

using payments::VoucherCheck;

Money ReceiptInput::pettyTotal() const
{
    return payments::lineTotals(voucher.lines).credit;
}

namespace {

// The last row (in grid order) naming an invoice of a customer other than the receipt's.
std::optional<qint64> invoiceOfAnotherCustomer(const ReceiptInput &in)
{
    std::optional<qint64> found;
    const std::optional<qint64> customer = payments::serialValue(in.partyCodeText);
    for (const AllocationRow &r : in.allocations) {
        if (r.isBlank() || !r.partyCode)
            continue;
        if (!customer || *r.partyCode != *customer)
            found = r.docNo;
    }
    return found;
}

int firstRowOf(const ReceiptInput &in, qint64 docNo)
{
    for (int i = 0; i < int(in.allocations.size()); ++i) {
        if (in.allocations[size_t(i)].docNo == docNo)
            return i;
    }
    return -1;
}

// The receipt's totals when every row's amounts, the advance and each total lie within the
// books' ceiling; nothing otherwise.
std::optional<ReceiptTotals> totalsWithinLimit(const ReceiptInput &in)
{
    if (!withinAmountLimit(in.advance))
        return std::nullopt;
    for (const AllocationRow &r : in.allocations) {
        if (!rowWithinLimit(r))
            return std::nullopt;
    }
    try {
        const ReceiptTotals t = in.totals();
        if (!withinAmountLimit({t.received, t.whTax, t.advAdj, t.discount, t.credited}))
            return std::nullopt;
        return t;
    } catch (const MoneyOverflow &) {
        return std::nullopt;
    }
}

} // namespace

std::optional<ReceiptRefusal> validateReceipt(const PostingContext &ctx, const ReceiptKind &kind, const ReceiptInput &in)
{
    const payments::VoucherKind &vk = kind.voucher;
    const payments::VoucherInput &v = in.voucher;
    const auto refuse = [&vk](VoucherCheck check) { return ReceiptRefusal{payments::checkText(vk, check)}; };
    const bool customer = in.mode == ReceiptMode::Customer;

    const std::optional<qint64> serial = payments::serialValue(v.docNo);
    if (!serial)
        return refuse(VoucherCheck::SerialNumeric);
    const bool ownSerial = !v.newRecord && *serial == v.storedDocNo;
    if (!ownSerial && payments::serialTaken(ctx.conn, vk.tranType, ctx.fyid, *serial)) {
        ReceiptRefusal r = refuse(VoucherCheck::SerialUnique);
        r.focusSerial = true;
        return r;
    }
    // Noted now, reported only after the other field checks.
    std::optional<qint64> foreignInvoice;
    if (customer)
        foreignInvoice = invoiceOfAnotherCustomer(in);
    switch (placeInYear(v.date, ctx.fyStart, ctx.fyEnd)) {
    case YearPlace::Before: return refuse(VoucherCheck::DateNotBefore);
    case YearPlace::After: return refuse(VoucherCheck::DateNotAfter);
    case YearPlace::Inside: break;
    }
    if (customer && in.partyName.isEmpty())
        return ReceiptRefusal{QStringLiteral("Select a correct account from where payment has been received.")};
    if (v.accountName.isEmpty())
        return refuse(VoucherCheck::AccountChosen);
    if (!v.jobText.isEmpty() && !v.jobId)
        return refuse(VoucherCheck::JobMatches);
    if (!v.empText.isEmpty() && !v.empId)
        return refuse(VoucherCheck::EmployeeMatches);
    if (foreignInvoice) {
        ReceiptRefusal r{QStringLiteral("Sale Invoice No. ") + QString::number(*foreignInvoice) +
                         QStringLiteral(" does not belong to ") + in.partyName + QLatin1Char('.')};
        r.allocationRow = firstRowOf(in, *foreignInvoice);
        return r;
    }
    if (!customer) {
        if (!payments::amountsWithinLimit(v.lines))
            return refuse(VoucherCheck::AmountsWithinLimit);
        // A total below 0 would post a credit to the cash or bank account as a negative debit.
        if (in.pettyTotal() <= Money())
            return refuse(VoucherCheck::TotalPositive);
        return std::nullopt;
    }
    const std::optional<ReceiptTotals> totals = totalsWithinLimit(in);
    if (!totals)
        return ReceiptRefusal{amountLimitText()};
    if (totals->credited.isNegative())
        return ReceiptRefusal{QStringLiteral("The total credited to the customer cannot be negative.")};
    return std::nullopt;
}

} // namespace kevra::receipts
