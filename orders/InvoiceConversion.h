// InvoiceConversion: the sale invoice (type 32) that "Convert Invoice" makes of a quotation or a
// sale order, and the one rule book it goes through. The invoice is the one the invoice screen
// would hold for the same customer and lines: dated today, numbered one above the year's last
// invoice, on the sales account, nothing discounted or received, the whole total owed. Before
// anything is written it passes the invoice save's own checks (validateSaleInvoice: serial,
// date inside the logged-in year, customer, the walk-in customer paying in full, totals), and
// its customer must be a customer account; it is then posted by the invoice's own store
// (postSaleInvoice), so a converted invoice is row for row an invoice saved on its screen.
// The new-invoice right is the caller's to check (it shows its own "Not Allowed" box), and so
// is the question before a source that already made an invoice makes another.
//
// The work of a quotation and of the order made from it is one: an invoice made from either
// counts for both. The conversion looks at the marks again with the write lock held, so of two
// workstations converting one source at once, the second finds the first one's invoice and
// makes none unless its user agreed to another invoice after that one.
//
// Usage (each source builds the document it converts, stored or as its screen is about to save it):
//     std::optional<qint64> made = invoiceMadeFrom(ctx, sourceTranNo, InvoiceMark::Order);
//     if (made) ask reconversionQuestion(kOrderName, *made), default No ...
//     sales::SaleDocumentInput inv = convertedInvoice(ctx, source);
//     if (auto r = invoiceConversionRefusal(ctx, inv)) ...             // refused, nothing written
//     ConvertedInvoice done = convertToInvoice(ctx, stored, inv, kCancelledText, InvoiceMark::Order, made);
//     if (done.madeMeanwhile) ask again about *done.madeMeanwhile, and convert again with it
#pragma once

#include "sales/SaleDocumentInput.h"
#include "sales/SaleInvoiceRules.h"

#include <optional>

namespace kevra {
struct PostingContext;
}

namespace kevra::orders {

// "Select a correct customer.": the source's customer code is no customer account.
inline const QString kNotACustomer = QStringLiteral("Select a correct customer.");

struct ConvertedInvoice {
    qint64 tranNo = 0; // 0 when refused
    qint64 docNo = 0;
    std::optional<sales::SaleInvoiceRefusal> refusal; // set: nothing was written
    // Set: nothing was written, as the work was invoiced (this serial) by another workstation
    // since the user was asked.
    std::optional<qint64> madeMeanwhile;
};

// Where the source document keeps the "Invoice No. n" mark.
enum class InvoiceMark { Quotation, Order };

// The serial of the invoice the stored source's work was converted into, read from its own mark
// or, when it has none, from the other end of the chain: for a quotation, the mark of the order
// made from it; for an order, the mark of the quotation it was made from (both of the source's
// year). Nothing when none carries one (a new document, or work never invoiced).
std::optional<qint64> invoiceMadeFrom(const PostingContext &ctx, qint64 sourceTranNo, InvoiceMark mark);
// "This <source> was converted into invoice <n>. Make another invoice from it?"
QString reconversionQuestion(const QString &source, qint64 invoiceDocNo);

// The invoice made of `source`: its customer (code, name, address, telephone), terms, remarks,
// references (d1, d1Date), job, employee and lines (without their free details); the rest as
// a new credit invoice of today.
sales::SaleDocumentInput convertedInvoice(const PostingContext &ctx, const sales::SaleDocumentInput &source);

// The first check the invoice fails: the invoice save's own, then the customer account.
std::optional<sales::SaleInvoiceRefusal> invoiceConversionRefusal(const PostingContext &ctx,
                                                                  const sales::SaleDocumentInput &invoice);

// In one transaction: refuses a cancelled `source` (a stored quotation or order, its key in
// tranNo) with `cancelledText`, checks `invoice` again, makes nothing when the work has an
// invoice other than `agreed` (the one the user agreed to invoice again; none when no question
// was asked) and, when it passes, posts it and marks the source. A refusal writes nothing;
// throws db::DbError when a write fails (nothing is then stored).
ConvertedInvoice convertToInvoice(const PostingContext &ctx, const sales::SaleDocumentInput &source,
                                  const sales::SaleDocumentInput &invoice, const QString &cancelledText,
                                  InvoiceMark mark, std::optional<qint64> agreed = {});

} // namespace kevra::orders
