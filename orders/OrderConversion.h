// OrderConversion: turns a saved sale order into a sale invoice (type 32) that posts exactly
// like an invoice entered by hand with nothing received (SaleInvoiceStore: Dr customer, Cr
// sales, the order's lines without their details, the receivable row for the whole total),
// dated today, numbered one above the year's last invoice, and marks the order's Text10 with
// "Invoice No. " and the invoice's serial. The invoice is built from the order as stored, so
// whatever is typed on the screen after the save cannot leak into it. Everything is written in
// one transaction: a failure leaves neither an invoice nor a mark.
//
// Usage (the order screen's deferred conversion, one second after the save):
//     const ConvertedInvoice inv = orders::convertSaleOrderToInvoice(session, savedOrderTranNo);
//     session.OpenVoucherByTranType(TranTypeSaleInvoice, inv.tranNo);
#pragma once

#include "sales/SaleDocumentInput.h"

#include <QtGlobal>

namespace kevra {
class Session;
}

namespace kevra::orders {

inline const QString kCancelledOrderRefusal =
    QStringLiteral("This sale order is cancelled. A cancelled sale order cannot be converted.");

struct ConvertedInvoice {
    qint64 tranNo = 0;
    qint64 docNo = 0;
};

// The invoice as the invoice store takes it, built from the stored order.
sales::SaleDocumentInput invoiceFromOrder(Session &session, qint64 orderTranNo);
// Writes the invoice and the order's mark. Throws db::DbError when the order is not a stored
// order of the year, when it is cancelled, or when a write fails (nothing is then stored).
ConvertedInvoice convertSaleOrderToInvoice(Session &session, qint64 orderTranNo);

} // namespace kevra::orders
