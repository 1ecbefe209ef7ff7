// ReceiptRules: the save checks of a receipt voucher, in their fixed order; the first that fails
// is the refusal the screen shows with the title "Cannot Save", and nothing is written:
//   serial numeric; serial unique in the type and year (a stored receipt may keep its own);
//   date not before / not after the logged-in year; the customer named (customer receipts);
//   the bank or cash account named; the job and the employee empty or listed; an allocation row
//   of another customer (customer receipts; the last such row is named, the grid goes to the
//   first row with its invoice); a petty receipt's lines not below 0, within the books' ceiling
//   and their total above 0; a customer receipt's amounts and totals within the ceiling, no
//   amount of a row (the amount received included) nor the advance below 0, and no invoice
//   credited, over every row that names it, more than its balance without this receipt (what is
//   paid beyond it is an advance; a cancelled receipt settles nothing and is not judged so).
#pragma once

#include "receipts/ReceiptInput.h"
#include "receipts/ReceiptKind.h"

#include <optional>

namespace kevra {
struct PostingContext;
}

namespace kevra::receipts {

struct ReceiptRefusal {
    QString text;
    bool focusSerial = false; // the duplicate serial sends the focus to the serial box
    int allocationRow = -1;   // the allocation row the grid moves to before the message
};

std::optional<ReceiptRefusal> validateReceipt(const PostingContext &ctx, const ReceiptKind &kind, const ReceiptInput &in);

// The advance check, after the invoices' and in the petty mode too: the Advance Adjusted of the
// rows together within the advance the customer has without this receipt's earlier
// adjustment (the advance it receives counts), and no advance other receipts adjusted taken
// away by cancelling this receipt, lowering its advance or moving it to another customer or
// to a petty receipt. A customer already short of advance (books kept before the check) is
// refused only a change that leaves it shorter. The save repeats it in its write transaction.
std::optional<ReceiptRefusal> advanceShortfall(const PostingContext &ctx, const ReceiptInput &in);

// Why the stored receipt `tranNo` cannot be deleted: other receipts adjusted the advance it
// received. Checked before the delete is asked for and again inside its transaction.
std::optional<QString> advanceRefusalOnDelete(const PostingContext &ctx, qint64 tranNo);

// The last of those checks alone: an invoice credited more than its balance. The save repeats
// it inside its write transaction, where another workstation's receipt can no longer slip in
// between the balance read and the write.
std::optional<ReceiptRefusal> overAllocation(const PostingContext &ctx, const ReceiptInput &in);

} // namespace kevra::receipts
