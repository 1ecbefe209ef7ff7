// CreditNotePosting: writes a credit note (type 35) whole, in one transaction, or not at all: its
// header in Transactions (44 columns on insert, 42 on update, the new key read from the insert),
// its item lines in stockflow (numbered 1..n in grid order), its postings in SubTransactions
// and its receivable row in AgingDr. Postings and the receivable row are deleted and written
// again on every save, so they always follow the note as last saved; a cancelled note keeps its
// postings (the header's mark hides them from every reader) but has no receivable row.
//
// The postings mirror the sale invoice's: the income account is debited with the net total,
// the customer credited with it, and what is paid back in cash is debited back to the customer
// and credited to cash, so the customer's account falls by the balance only:
//   1 always                        Dr income     net total
//   2 amount paid > 0, balance > 0  Dr customer   amount paid
//   3 amount paid > 0               Cr cash       amount paid
//   4 balance > 0                   Cr customer   net total
//
// The receivable row is keyed on the credited invoice (its number and date as typed on the note,
// the note's customer, the year), so under the invoice balance rule it takes the note's balance
// off that invoice; the cash refunded leaves the invoice's balance unchanged.
#pragma once

#include "sales/SaleDocumentInput.h"
#include "sales/SaleDocumentStore.h"

#include <QDateTime>
#include <QVariantList>
#include <optional>
#include <vector>

namespace kevra {
struct PostingContext;
}

namespace kevra::sales {

// The 44 header values in SaleDocumentStore::headerColumns() order.
QVariantList creditNoteHeaderValues(const PostingContext &ctx, const SaleDocumentInput &in, const QDateTime &now);
// The postings of a note, in writing order.
std::vector<SalePosting> creditNotePostings(const SaleDocumentInput &in);
// The note's receivable row; nothing while it is cancelled.
std::optional<AgingRow> creditNoteAgingRow(const SaleDocumentInput &in, int fyid);

// Writes the note and returns its TranNo. Throws db::DbError when a write fails (nothing is
// then stored) or when the stored note being saved no longer exists. Run only after
// validateCreditNote passed.
qint64 postCreditNote(const PostingContext &ctx, const SaleDocumentInput &in);

} // namespace kevra::sales
