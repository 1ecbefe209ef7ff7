#include "receipts/ReceiptRules.h"

#include "common/db/AmountLimit.h"
#include "common/db/Connection.h"
#include "common/session/PostingContext.h"
#include "common/session/YearDates.h"
#include "payments/VoucherRules.h"
#include "sales/AdvanceBalance.h"
#include "sales/InvoiceBalance.h"

#include <algorithm>
#include <map>
#include <tuple>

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

// The first row (in grid order) with an amount below 0, the amount received included.
int firstNegativeRow(const ReceiptInput &in)
{
    for (int i = 0; i < int(in.allocations.size()); ++i) {
        const AllocationRow &r = in.allocations[size_t(i)];
        if (r.isBlank())
            continue;
        for (const std::optional<Money> &m : {r.payment, r.whTax, r.advAdj, r.discount, r.totPayment}) {
            if (m && m->isNegative())
                return i;
        }
    }
    return -1;
}

// The balance an invoice has without this receipt: a stored receipt being saved again must not
// count its own earlier allocation against it. An invoice no longer on the books has none.
Money balanceWithoutReceipt(const PostingContext &ctx, const ReceiptInput &in, const AllocationRow &row)
{
    const QDate date = QDate::fromString(row.invoiceDate, QStringLiteral("yyyy-MM-dd"));
    return sales::balanceWithout(ctx.conn, ctx.fyid, row.partyCode.value_or(0), *row.docNo, date,
                                 in.voucher.newRecord ? 0 : in.voucher.tranNo);
}

} // namespace

// The first invoice whose rows together credit it more than its balance; what is paid beyond
// an invoice belongs in the advance. A cancelled receipt settles nothing, so it cannot over-pay.
std::optional<ReceiptRefusal> overAllocation(const PostingContext &ctx, const ReceiptInput &in)
{
    if (in.mode != ReceiptMode::Customer || in.voucher.cancel)
        return std::nullopt;
    using Invoice = std::tuple<qint64, QString, qint64>; // number, date, customer
    std::map<Invoice, Money> credited;
    std::vector<std::pair<Invoice, int>> order; // each invoice with its first row
    for (int i = 0; i < int(in.allocations.size()); ++i) {
        const AllocationRow &r = in.allocations[size_t(i)];
        if (r.isBlank())
            continue;
        const Invoice key{*r.docNo, r.invoiceDate, r.partyCode.value_or(0)};
        if (credited.find(key) == credited.end())
            order.emplace_back(key, i);
        credited[key] += r.totPayment.value_or(Money());
    }
    for (const auto &[key, row] : order) {
        const Money balance = balanceWithoutReceipt(ctx, in, in.allocations[size_t(row)]);
        if (credited[key] > balance) {
            ReceiptRefusal r{QStringLiteral("Sale Invoice No. ") + QString::number(std::get<0>(key)) +
                             QStringLiteral(" has a balance of ") + formatTotal(balance) +
                             QStringLiteral(". The total credited to it cannot be more than its balance; receive the "
                                            "rest as Prepayment / Advance.")};
            r.allocationRow = row;
            return r;
        }
    }
    return std::nullopt;
}

namespace {

// The customer the stored receipt was saved for; 0 for a new receipt or a petty one.
qint64 storedParty(const PostingContext &ctx, qint64 tranNo)
{
    if (tranNo == 0)
        return 0;
    return ctx.conn.scalar(QStringLiteral("SELECT PartyCode FROM Transactions WHERE TranNo = ? AND FYID = ?"),
                           {tranNo, ctx.fyid})
        .toLongLong();
}

// The advance the receipt `tranNo` takes from the customer would leave the receipts that
// adjusted it short, `left` being the advance then: refused when below 0 and below what the
// customer has now.
std::optional<QString> takenAdvanceRefusal(const PostingContext &ctx, qint64 party, qint64 tranNo, Money left,
                                           const QString &what)
{
    if (!left.isNegative() || left >= sales::unallocatedAdvance(ctx.conn, ctx.fyid, party))
        return std::nullopt;
    return sales::advanceInUseText(sales::advanceAdjustments(ctx.conn, ctx.fyid, party, tranNo),
                                   sales::accountNameOf(ctx.conn, party),
                                   QStringLiteral("This receipt cannot be ") + what, -left);
}

int firstAdjustingRow(const ReceiptInput &in)
{
    for (int i = 0; i < int(in.allocations.size()); ++i) {
        const AllocationRow &r = in.allocations[size_t(i)];
        if (!r.isBlank() && r.advAdj.value_or(Money()) > Money())
            return i;
    }
    return -1;
}

} // namespace

std::optional<ReceiptRefusal> advanceShortfall(const PostingContext &ctx, const ReceiptInput &in)
{
    const qint64 self = in.voucher.newRecord ? 0 : in.voucher.tranNo;
    const qint64 party = in.mode == ReceiptMode::Customer ? in.partyCode() : 0;
    const qint64 before = storedParty(ctx, self);
    const bool counts = in.mode == ReceiptMode::Customer && !in.voucher.cancel;
    const QString what = in.voucher.cancel ? QStringLiteral("cancelled")
                         : party == before ? QStringLiteral("saved with a smaller advance")
                                           : QStringLiteral("saved for another customer or as a petty receipt");
    if (party != 0) {
        const Money others = sales::unallocatedAdvance(ctx.conn, ctx.fyid, party, self);
        const Money received = counts ? in.advance : Money();
        const Money adjusted = counts ? in.totals().advAdj : Money();
        const Money left = others + received - adjusted;
        if (left.isNegative() && left < sales::unallocatedAdvance(ctx.conn, ctx.fyid, party)) {
            // Others already adjusted more than they received: this receipt's own advance is
            // what they drew on. Otherwise this receipt adjusts more than there is.
            if (others.isNegative() && before == party)
                return ReceiptRefusal{*takenAdvanceRefusal(ctx, party, self, left, what)};
            ReceiptRefusal r{QStringLiteral("%1 has an advance of %2 available. The Advance Adjusted of this receipt, "
                                            "%3, cannot be more than that.")
                                 .arg(in.partyName.isEmpty() ? sales::accountNameOf(ctx.conn, party) : in.partyName,
                                      formatTotal(std::max(others + received, Money())), formatTotal(adjusted))};
            r.allocationRow = firstAdjustingRow(in);
            return r;
        }
    }
    if (before != 0 && before != party) {
        const Money left = sales::unallocatedAdvance(ctx.conn, ctx.fyid, before, self);
        if (std::optional<QString> text = takenAdvanceRefusal(ctx, before, self, left, what))
            return ReceiptRefusal{*text};
    }
    return std::nullopt;
}

std::optional<QString> advanceRefusalOnDelete(const PostingContext &ctx, qint64 tranNo)
{
    const qint64 party = storedParty(ctx, tranNo);
    if (party == 0)
        return std::nullopt;
    return takenAdvanceRefusal(ctx, party, tranNo, sales::unallocatedAdvance(ctx.conn, ctx.fyid, party, tranNo),
                               QStringLiteral("deleted"));
}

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
        if (!payments::linesNotNegative(v.lines))
            return refuse(VoucherCheck::LinesNotNegative);
        if (!payments::amountsWithinLimit(v.lines))
            return refuse(VoucherCheck::AmountsWithinLimit);
        // A total below 0 would post a credit to the cash or bank account as a negative debit.
        if (in.pettyTotal() <= Money())
            return refuse(VoucherCheck::TotalPositive);
        return advanceShortfall(ctx, in);
    }
    if (!in.advanceIsAmount)
        return ReceiptRefusal{QStringLiteral("Prepayment / Advance must be an amount.")};
    const std::optional<ReceiptTotals> totals = totalsWithinLimit(in);
    if (!totals)
        return ReceiptRefusal{amountLimitText()};
    // Judged on the amounts, so a pasted sign cannot get past the grid or the advance box.
    if (const int row = firstNegativeRow(in); row >= 0) {
        ReceiptRefusal r{QStringLiteral("The amounts of Sale Invoice No. ") +
                         QString::number(*in.allocations[size_t(row)].docNo) + QStringLiteral(" cannot be negative.")};
        r.allocationRow = row;
        return r;
    }
    if (in.advance.isNegative())
        return ReceiptRefusal{QStringLiteral("Prepayment / Advance cannot be negative.")};
    if (std::optional<ReceiptRefusal> refusal = overAllocation(ctx, in))
        return refusal;
    return advanceShortfall(ctx, in);
}

} // namespace kevra::receipts
