#include "orders/OrderConversion.h"

#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "sales/SaleDocumentStore.h"

namespace kevra::orders {

namespace {

// The stored order as the document its screen saved.
sales::SaleDocumentInput storedOrder(const PostingContext &ctx, qint64 orderTranNo)
{
    const sales::SaleDocumentStore orders(ctx, TranTypeSaleOrder);
    const std::optional<db::Recordset> h = orders.loadHeader(orderTranNo);
    if (!h)
        throw db::DbError(0, QStringLiteral("The sale order no longer exists. It may have been deleted."));
    sales::SaleDocumentInput in;
    in.newRecord = false;
    in.tranNo = orderTranNo;
    in.date = QDate::fromString(h->text(QStringLiteral("TranDate")), QStringLiteral("yyyy-MM-dd"));
    in.terms = h->text(QStringLiteral("Nature"));
    in.desc = h->text(QStringLiteral("Desc"));
    in.d1 = h->text(QStringLiteral("D1"));
    in.partyCode = h->text(QStringLiteral("PartyCode"));
    in.partyName = h->text(QStringLiteral("Text1"));
    in.partyAddress = h->text(QStringLiteral("Text2"));
    in.partyTel = h->text(QStringLiteral("Text3"));
    in.jobId = h->integer(QStringLiteral("JobIDFrom"));
    in.empId = h->integer(QStringLiteral("EmpID"));
    in.cancel = h->flag(QStringLiteral("Cancel"));
    in.lines = orders.loadLines(orderTranNo);
    return in;
}

} // namespace

sales::SaleDocumentInput invoiceFromOrder(const PostingContext &ctx, const sales::SaleDocumentInput &order)
{
    // The invoice's order reference is the customer's order reference, dated with the order.
    sales::SaleDocumentInput source = order;
    source.d1Date = order.date.toString(QStringLiteral("dd-MM-yyyy"));
    return convertedInvoice(ctx, source);
}

ConvertedInvoice convertSaleOrderToInvoice(const PostingContext &ctx, qint64 orderTranNo, std::optional<qint64> agreed)
{
    // The order is read with the write lock held, so its cancel mark is the one stored now.
    db::Transaction tx(ctx.conn);
    const sales::SaleDocumentInput order = storedOrder(ctx, orderTranNo);
    const ConvertedInvoice done = convertToInvoice(ctx, order, invoiceFromOrder(ctx, order), kCancelledOrderRefusal,
                                                   InvoiceMark::Order, agreed);
    tx.commit();
    return done;
}

} // namespace kevra::orders
