/*
 * Tests one order's input against the posting context and returns the first refusal, or nullopt
 * when the order may be saved. The serial is parsed first because the duplicate test needs its
 * number; the date, customer reference, customer, job, employee and line total follow.
 */
#include "orders/SaleOrderRules.h"

#include "common/db/AmountLimit.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "common/session/YearDates.h"
#include "payments/VoucherRules.h"
#include "sales/SaleAmountChecks.h"

namespace kevra::orders {

std::optional<SaleOrderRefusal> validateSaleOrder(const PostingContext &ctx, const sales::SaleDocumentInput &in)
{
    const std::optional<qint64> serial = payments::serialValue(in.docNo);
    if (!serial)
        return SaleOrderRefusal{QStringLiteral("Serial number must be a numeric figure.")};
    // An order being edited finds its own serial taken, so a taken number is refused only for a
    // new record or a changed serial: order 7 may keep 7 but may not move to a taken 8.
    if (payments::serialTaken(ctx.conn, TranTypeSaleOrder, ctx.fyid, *serial) &&
        (in.newRecord || *serial != in.storedDocNo))
        return SaleOrderRefusal{QStringLiteral("This Serial No. already exists. Saving this would create duplicate "
                                               "values."),
                                true};
    if (const auto refusal = yearDateRefusal(in.date, ctx.fyStart, ctx.fyEnd))
        return SaleOrderRefusal{*refusal};
    if (in.d1.isEmpty())
        return SaleOrderRefusal{QStringLiteral("Select a correct sale order customer reference no.")};
    if (in.partyName.isEmpty())
        return SaleOrderRefusal{QStringLiteral("Select a correct customer.")};
    // Text without an id is a typed name that stands for no known job. An empty box passes, and
    // the store then writes job 0; the employee check below works the same way.
    if (!in.jobText.isEmpty() && !in.jobId)
        return SaleOrderRefusal{QStringLiteral("Select a correct job or leave it blank if you do not want to save a "
                                               "job reference.")};
    if (!in.empText.isEmpty() && !in.empId)
        return SaleOrderRefusal{QStringLiteral("Select a correct employee or leave it blank if you do not want to "
                                               "save an employee reference.")};
    // Negative lines pass (a returned quantity); their total reads "minus ..." in words.
    if (!sales::linesTotalWithinLimit(in.lines))
        return SaleOrderRefusal{amountLimitText()};
    return std::nullopt;
}

} // namespace kevra::orders
