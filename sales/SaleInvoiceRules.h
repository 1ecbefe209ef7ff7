// SaleInvoiceRules: the save checks of the sale invoice (type 32), run in their fixed order on
// the invoice as the screen reads it; the first that fails is the refusal the screen shows with
// the title "Cannot Save", and nothing is written. Only the duplicate serial sends the focus
// back to the serial box. After the checks, the credit-limit question is due when the
// customer's balance after saving would exceed the customer's limit (equal passes).
#pragma once

#include "sales/SaleDocumentInput.h"

#include <optional>

namespace kevra {
struct PostingContext;
}

namespace kevra::sales {

struct SaleInvoiceRefusal {
    QString text;
    bool focusSerial = false;
};

inline const QString kCreditLimitTitle = QStringLiteral("Credit Limit Increase");
inline const QString kCreditLimitQuestion =
    QStringLiteral("This will increase the balance of party from assigned credit limit. Do you want to continue?");

// Runs the checks against the session's year and its stored invoices.
std::optional<SaleInvoiceRefusal> validateSaleInvoice(const PostingContext &ctx, const SaleDocumentInput &in);

// The customer's balance once the invoice is saved: a new invoice adds its balance to the
// customer's; a stored one replaces its stored balance by the one on screen, unless it is given
// another customer, whose balance never held it.
Money balanceAfterSaving(const SaleDocumentInput &in);
// The credit-limit question is due: the balance box is not "0.00", the customer has a limit,
// and the balance after saving is above it.
bool creditLimitQuestionDue(const SaleDocumentInput &in);

} // namespace kevra::sales
