// QuoteConversion: turns a saved quotation into a sale invoice (type 32) or a sale order
// (type 93) for the same customer and lines, and marks the quotation with the new document's
// serial ("Invoice No. n" in Text11, "Order No. n" in Text9). Each conversion writes the new
// document and the mark in one transaction: the document is made whole or not at all.
//
// The invoice is the one InvoiceConversion makes (the invoice save's checks, then the
// invoice's own posting), without job or references; a refused one writes nothing. The order
// is written by the order's own save (SaleOrderStore) with an empty order reference and
// delivery date, which the order screen asks for on its first save there, and owes the
// quotation's whole total (Balance). Both are dated today, so both are refused, with the
// date words of every save, while today lies outside the logged-in year. Line details
// (ProductSerials) are not carried over.
//
// Usage (the quotation screen: the checks before its save, then the conversion timers):
//     if (auto r = invoiceConversionRefusal(ctx, invoiceFromQuotation(ctx, shown))) ...
//     if (auto r = orderConversionRefusal(ctx)) ...
//     ConvertedInvoice inv = convertQuotationToInvoice(ctx, quotationTranNo);
//     if (!inv.refusal) session.OpenVoucherByTranType(TranTypeSaleInvoice, inv.tranNo);
#pragma once

#include "orders/InvoiceConversion.h"
#include "orders/SaleOrderRules.h"

namespace kevra {
struct PostingContext;
}

namespace kevra::orders {

inline const QString kQuotationName = QStringLiteral("quotation");

struct ConvertedDocument {
    qint64 tranNo = 0; // 0 when refused
    qint64 docNo = 0;
    std::optional<SaleOrderRefusal> refusal; // set: nothing was written
};

// The invoice the quotation (as its screen holds or stored it) becomes.
sales::SaleDocumentInput invoiceFromQuotation(const PostingContext &ctx, const sales::SaleDocumentInput &quotation);
// Why an order made today cannot be stored in the logged-in year, or nothing.
std::optional<SaleOrderRefusal> orderConversionRefusal(const PostingContext &ctx);

// Throw db::DbError when a write fails (nothing is then stored) or the quotation is gone. The
// invoice conversion refuses a cancelled quotation and whatever InvoiceConversion refuses; the
// order conversion refuses what orderConversionRefusal does.
// `agreed`: the invoice the user agreed to invoice the work again after (convertToInvoice).
ConvertedInvoice convertQuotationToInvoice(const PostingContext &ctx, qint64 quotationTranNo,
                                           std::optional<qint64> agreed = {});
ConvertedDocument convertQuotationToOrder(const PostingContext &ctx, qint64 quotationTranNo);

} // namespace kevra::orders
