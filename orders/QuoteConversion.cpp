#include "orders/QuoteConversion.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "common/session/YearDates.h"
#include "orders/SaleOrderStore.h"
#include "sales/SaleDocumentStore.h"

namespace kevra::orders {

namespace {

const QString kCancelledQuotation =
    QStringLiteral("This quotation is cancelled. A cancelled quotation cannot be converted.");

// The stored quotation as the document its screen saved.
sales::SaleDocumentInput storedQuotation(const PostingContext &ctx, qint64 quotationTranNo)
{
    const sales::SaleDocumentStore quotations(ctx, TranTypeQuotation);
    const std::optional<db::Recordset> h = quotations.loadHeader(quotationTranNo);
    if (!h)
        throw db::DbError(0, QStringLiteral("The quotation to convert no longer exists. It may have been deleted."));
    sales::SaleDocumentInput in;
    in.newRecord = false;
    in.tranNo = quotationTranNo;
    in.terms = h->text(QStringLiteral("Nature"));
    in.desc = h->text(QStringLiteral("Desc"));
    in.partyCode = h->text(QStringLiteral("PartyCode2"));
    in.partyName = h->text(QStringLiteral("Text1"));
    in.partyAddress = h->text(QStringLiteral("Text2"));
    in.partyTel = h->text(QStringLiteral("Text3"));
    in.empId = h->integer(QStringLiteral("EmpID"));
    in.cancel = h->flag(QStringLiteral("Cancel"));
    in.lines = quotations.loadLines(quotationTranNo);
    for (sales::SaleLine &l : in.lines)
        l.productSerials.clear(); // the line details stay with the quotation
    return in;
}

} // namespace

sales::SaleDocumentInput invoiceFromQuotation(const PostingContext &ctx, const sales::SaleDocumentInput &quotation)
{
    // A quotation's subject line and valid-till text are no invoice references; it has no job.
    sales::SaleDocumentInput source = quotation;
    source.d1.clear();
    source.d1Date.clear();
    source.jobId = 0;
    return convertedInvoice(ctx, source);
}

std::optional<SaleOrderRefusal> orderConversionRefusal(const PostingContext &ctx)
{
    // The order is dated today: outside the logged-in year it would be stored in a year that
    // does not hold its date.
    if (const std::optional<QString> refusal =
            datedTodayRefusal(QStringLiteral("sale order"), ctx.now().date(), ctx.fyStart, ctx.fyEnd))
        return SaleOrderRefusal{*refusal};
    return std::nullopt;
}

ConvertedInvoice convertQuotationToInvoice(const PostingContext &ctx, qint64 quotationTranNo,
                                           std::optional<qint64> agreed)
{
    // The quotation is read with the write lock held, so its cancel mark is the one stored now.
    db::Transaction tx(ctx.conn);
    const sales::SaleDocumentInput quotation = storedQuotation(ctx, quotationTranNo);
    const ConvertedInvoice done = convertToInvoice(ctx, quotation, invoiceFromQuotation(ctx, quotation),
                                                   kCancelledQuotation, InvoiceMark::Quotation, agreed);
    tx.commit();
    return done;
}

ConvertedDocument convertQuotationToOrder(const PostingContext &ctx, qint64 quotationTranNo)
{
    ConvertedDocument doc;
    doc.refusal = orderConversionRefusal(ctx);
    if (doc.refusal)
        return doc;
    db::Transaction tx(ctx.conn);
    sales::SaleDocumentInput in = storedQuotation(ctx, quotationTranNo);
    in.newRecord = true;
    in.tranNo = 0;
    in.cancel = false;
    in.date = ctx.now().date();
    in.docNo = QString::number(proposeSaleOrderSerial(ctx));
    doc.docNo = in.docNo.toLongLong();
    // Unlike an order saved on its screen, the converted order owes its whole total.
    doc.tranNo = postSaleOrder(ctx, in, saleOrderTotal(in.lines));
    ctx.conn.update(QStringLiteral("Transactions"), {QStringLiteral("Text9")}, {QStringLiteral("Order No. ") + in.docNo},
                    QStringLiteral("TranNo = ?"), {quotationTranNo});
    tx.commit();
    return doc;
}

} // namespace kevra::orders
