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
// Usage (each source builds the document it converts, stored or as its screen is about to save it):
//     if (auto made = invoiceMadeFrom(ctx, sourceTranNo, InvoiceMark::Order))
//         ask reconversionQuestion(kOrderName, *made), default No ...
//     sales::SaleDocumentInput inv = convertedInvoice(ctx, source);
//     if (auto r = invoiceConversionRefusal(ctx, inv)) ...             // refused, nothing written
//     ConvertedInvoice done = convertToInvoice(ctx, stored, inv, kCancelledText, InvoiceMark::Order);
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
};

// Where the source document keeps the "Invoice No. n" mark.
enum class InvoiceMark { Quotation, Order };

// The serial of the invoice the stored source was converted into, read from its mark; nothing
// when it carries none (a new document, or one never converted).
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
// tranNo) with `cancelledText`, checks `invoice` again and, when it passes, posts it and marks
// the source. A refusal writes nothing; throws db::DbError when a write fails (nothing is then
// stored).
ConvertedInvoice convertToInvoice(const PostingContext &ctx, const sales::SaleDocumentInput &source,
                                  const sales::SaleDocumentInput &invoice, const QString &cancelledText,
                                  InvoiceMark mark);

} // namespace kevra::orders
