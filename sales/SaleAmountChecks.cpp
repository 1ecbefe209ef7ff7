/*
 * Decides whether a sale document's amounts stay within the ceiling, by summing its named lines,
 * rounding that sum and testing the panel's figures.
 */
#include "sales/SaleAmountChecks.h"

#include "common/db/AmountLimit.h"
#include "sales/SaleTotals.h"

namespace kevra::sales {

std::optional<Money> linesTotalWithinLimit(const std::vector<SaleLine> &lines)
{
    std::vector<SaleLine> kept;
    for (const SaleLine &l : lines) {
        if (!l.itemName.isEmpty())
            kept.push_back(l);
    }
    const std::optional<Money> sum = sumWithinLimit(kept, [](const SaleLine &l) { return l.itemValue; });
    if (!sum)
        return std::nullopt;
    // Rounding can lift a sum over the ceiling, so the rounded total is tested again.
    const Money total = roundToWholeEven(*sum);
    return withinAmountLimit(total) ? std::optional<Money>(total) : std::nullopt;
}

bool saleAmountsWithinLimit(const SaleDocumentInput &in)
{
    return linesTotalWithinLimit(in.lines) && withinAmountLimit({in.discount, in.netTotal, in.received, in.balance});
}

} // namespace kevra::sales
