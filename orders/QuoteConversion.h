// QuoteConversion: turns a saved quotation into a sale invoice (type 32) or a sale order
// (type 93) for the same customer and lines, and marks the quotation with the new document's
// serial ("Invoice No. n" in Text11, "Order No. n" in Text9). Each conversion writes the new
// document and the mark in one transaction: the document is made whole or not at all.
//
// The invoice is the one the invoice screen would post for the same customer and lines, dated
// today, on the sales account, without job, references or discount, nothing typed as received:
// its postings and receivable row come from the invoice's own posting (SaleInvoiceStore), so it
// is indistinguishable from an invoice entered by hand. The order is written by the order's own
// save (SaleOrderStore) with an empty order reference and delivery date, which the order
// screen asks for on its first save there. Line details (ProductSerials) are not carried over.
//
// Usage (the quotation screen's conversion timers):
//     ConvertedDocument doc = convertQuotationToInvoice(session, quotationTranNo);
//     session.OpenVoucherByTranType(TranTypeSaleInvoice, doc.tranNo);
#pragma once

#include "sales/SaleDocumentInput.h"

namespace kevra {
class Session;
}

namespace kevra::orders {

struct ConvertedDocument {
    qint64 tranNo = 0;
    qint64 docNo = 0;
};

// The invoice the invoice screen would hold for the stored quotation (new, serial proposed).
// Throws db::DbError when the quotation is not a stored quotation of the logged-in year.
sales::SaleDocumentInput invoiceFromQuotation(Session &session, qint64 quotationTranNo);

// Throw db::DbError when a write fails (nothing is then stored) or the quotation is gone.
ConvertedDocument convertQuotationToInvoice(Session &session, qint64 quotationTranNo);
ConvertedDocument convertQuotationToOrder(Session &session, qint64 quotationTranNo);

} // namespace kevra::orders
