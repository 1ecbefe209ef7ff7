// OrderConversion: turns a saved sale order into a sale invoice (type 32), the one
// InvoiceConversion makes (the invoice save's checks, then the invoice's own posting: Dr
// customer, Cr sales, the order's lines without their details, the receivable row for the
// whole total), carrying the order's reference, job and employee, with the order's date as
// the reference date; it marks the order's Text10 with "Invoice No. " and the invoice's
// serial. The invoice is built from the order as stored, so whatever is typed on the screen
// after the save cannot leak into it. Everything is written in one transaction: a refusal or
// a failure leaves neither an invoice nor a mark.
//
// Usage (the order screen: the check before its save, then the deferred conversion):
//     if (auto r = invoiceConversionRefusal(ctx, invoiceFromOrder(ctx, shown))) ...
//     const ConvertedInvoice inv = orders::convertSaleOrderToInvoice(ctx, savedOrderTranNo);
//     if (!inv.refusal) session.OpenVoucherByTranType(TranTypeSaleInvoice, inv.tranNo);
#pragma once

#include "orders/InvoiceConversion.h"

namespace kevra {
struct PostingContext;
}

namespace kevra::orders {

inline const QString kSaleOrderName = QStringLiteral("sale order");
inline const QString kCancelledOrderRefusal =
    QStringLiteral("This sale order is cancelled. A cancelled sale order cannot be converted.");

// The invoice the order (as its screen holds or stored it) becomes.
sales::SaleDocumentInput invoiceFromOrder(const PostingContext &ctx, const sales::SaleDocumentInput &order);
// Writes the invoice and the order's mark; refuses a cancelled order and whatever
// InvoiceConversion refuses. Throws db::DbError when the order is not a stored order of the
// year or when a write fails (nothing is then stored).
// `agreed`: the invoice the user agreed to invoice the work again after (convertToInvoice).
ConvertedInvoice convertSaleOrderToInvoice(const PostingContext &ctx, qint64 orderTranNo,
                                           std::optional<qint64> agreed = {});

} // namespace kevra::orders
