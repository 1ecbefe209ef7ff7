// SaleInvoiceStore: writes a sale invoice (type 32) whole, in one transaction, or not at all:
// its header in Transactions (44 columns on insert, the key read from the insert; an update
// keeps UserAdded, TimeAdded and Text10), its item lines in stockflow (Serial 1..n, blank lines
// dropped), its postings in SubTransactions and its receivable row in AgingDr. Postings and
// the receivable row are deleted and written again on every save; a cancelled invoice keeps
// its postings (the header's mark hides them) but has no receivable row.
//
// Postings, in this order:
//   1 received > 0                  Dr cash in hand  received   "name - Invoice No serial"
//   2 balance > 0                   Dr customer      net total  line summary
//   3 received > 0 and balance > 0  Cr customer      received   line summary
//   4 always                        Cr income        net total  "name - " line summary
// so the customer's account moves by the balance only, and an invoice paid in full (always so
// for the walk-in customer) never touches it.
#pragma once

#include "payments/SerialClaim.h"
#include "sales/SaleDocumentInput.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleInvoiceRules.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace kevra {
struct PostingContext;
}

namespace kevra::sales {

// The postings of an invoice, in writing order.
std::vector<SalePosting> saleInvoicePostings(const SaleDocumentInput &in);
// The invoice's receivable row; nothing while it is cancelled.
std::optional<AgingRow> saleInvoiceAgingRow(const SaleDocumentInput &in, int fyid);
// The 44 header values in SaleDocumentStore::headerColumns() order.
QVariantList saleInvoiceHeaderValues(const PostingContext &ctx, const SaleDocumentInput &in, const QDateTime &now);

// Thrown by the save of an invoice whose credit-limit question became due since the screen's
// checks (another workstation raised the customer's balance or lowered the limit) and was not
// asked: nothing is written; the screen asks it and saves again on Yes.
class CreditLimitReached : public payments::SaveRefused {
public:
    CreditLimitReached() : payments::SaveRefused(kCreditLimitQuestion) {}
};

// Writes the invoice and returns its TranNo. Throws db::DbError when a write fails (nothing is
// then stored) or when the stored invoice being saved no longer exists; payments::SaveRefused
// when it was changed on another workstation since it was opened, or receipts or credit notes
// credit more than it would leave (or it is cancelled or given another serial, date or
// customer while they credit it); CreditLimitReached as above. Run only after
// validateSaleInvoice passed.
qint64 postSaleInvoice(const PostingContext &ctx, const SaleDocumentInput &in);

} // namespace kevra::sales
