// CreditNoteRules: the save checks of the credit note (type 35), run in their fixed order on the
// note as the screen reads it; the first that fails is the refusal the screen shows with the
// title "Cannot Save", and nothing is written. Only the duplicate serial sends the focus back
// to the serial box.
//
// A credit note has no credit-limit question: it lowers the customer's balance. Its balance (net
// total less the Amount Paid refunded) comes off the invoice it names, so it can be no more than
// that invoice's balance without the note; an invoice that is not on the books has none, so a
// note against it must refund all. The save checks that again inside its write transaction.
// Beside the checks, the look-up of the credited invoice's date.
#pragma once

#include "sales/SaleDocumentInput.h"

#include <optional>

namespace kevra {
struct PostingContext;
}

namespace kevra::sales {

struct CreditNoteRefusal {
    QString text;
    bool focusSerial = false;
};

// Runs the checks against the session's year and its stored credit notes.
std::optional<CreditNoteRefusal> validateCreditNote(const PostingContext &ctx, const SaleDocumentInput &in);

// The last of those checks alone: the note's balance above the balance of the invoice it names
// (without the note). A cancelled note credits nothing and passes.
std::optional<CreditNoteRefusal> creditBeyondInvoice(const PostingContext &ctx, const SaleDocumentInput &in);

// The date of the uncancelled sale invoice (type 31 or 32) of the year that the typed invoice
// number names, the first one stored when several share it; nothing when the text is no number
// or names none. Leaving the note's "Invoice No." box fills its date picker with it.
std::optional<QDate> creditedInvoiceDate(const PostingContext &ctx, const QString &invoiceNo);

} // namespace kevra::sales
