// SaleOrderRules: the save checks of a sale order (type 93), in their fixed order; the first
// that fails is the refusal the screen shows with the title "Cannot Save", and nothing is
// written. Only the duplicate serial sends the focus back to the serial box. The lines are only
// checked against the books' ceiling: an order without lines, or with a zero or negative total,
// is saved.
#pragma once

#include "sales/SaleDocumentInput.h"

#include <optional>

namespace kevra {
struct PostingContext;
}

namespace kevra::orders {

struct SaleOrderRefusal {
    QString text;
    bool focusSerial = false;
};

// Runs the checks against the session's year and its stored orders. A stored order keeps its
// own serial whenever the serial box holds its number ("05" is serial 5).
std::optional<SaleOrderRefusal> validateSaleOrder(const PostingContext &ctx, const sales::SaleDocumentInput &in);

} // namespace kevra::orders
