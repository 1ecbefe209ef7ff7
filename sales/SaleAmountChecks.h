// SaleAmountChecks: the amount checks every sale document runs at save (invoice, credit note,
// quotation, order). Each line's amount, the sum of the lines, the whole-unit total the document
// stores and the totals panel's amounts must lie within the books' ceiling (AmountLimit.h), so
// the header, its words and every report that adds the lines stay exact; amountLimitText() is
// the refusal. The lines are judged from their own amounts, not from the total boxes, so a panel
// that could not show a figure cannot slip a document through.
#pragma once

#include "sales/SaleDocumentInput.h"

#include <optional>
#include <vector>

namespace kevra::sales {

// The lines' total brought to whole units (what quotations and orders store), when the lines,
// their sum and that total lie within the ceiling; nothing otherwise.
std::optional<Money> linesTotalWithinLimit(const std::vector<SaleLine> &lines);
// The lines as above, and the discount, net total, amount received and balance of the panel.
bool saleAmountsWithinLimit(const SaleDocumentInput &in);

// The refusal of a discount above the document's total (a net total below 0), on the invoice and
// the credit note alike.
inline const QString kDiscountAboveTotal = QStringLiteral("Discount cannot be greater than the total.");

} // namespace kevra::sales
