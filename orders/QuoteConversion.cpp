#include "orders/QuoteConversion.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/Platform.h"
#include "orders/SaleOrderStore.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleLineModel.h"

namespace kevra::orders {

namespace {

const QString kCancelledQuotation =
    QStringLiteral("This quotation is cancelled. A cancelled quotation cannot be converted.");

// The stored quotation as the document its screen saved.
sales::SaleDocumentInput storedQuotation(Session &session, qint64 quotationTranNo)
{
    const sales::SaleDocumentStore quotations(session.posting(), TranTypeQuotation);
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
    sales::SaleLineModel model;
    model.load(sales::SaleLinesOf(session.Kevraconn, quotationTranNo));
    in.lines = model.linesToSave();
    for (sales::SaleLine &l : in.lines)
        l.productSerials.clear(); // the line details stay with the quotation
    return in;
}

} // namespace

sales::SaleDocumentInput invoiceFromQuotation(Session &session, const sales::SaleDocumentInput &quotation)
{
    // A quotation's subject line and valid-till text are no invoice references; it has no job.
    sales::SaleDocumentInput source = quotation;
    source.d1.clear();
    source.d1Date.clear();
    source.jobId = 0;
    return convertedInvoice(session, source);
}

ConvertedInvoice convertQuotationToInvoice(Session &session, qint64 quotationTranNo)
{
    const sales::SaleDocumentInput quotation = storedQuotation(session, quotationTranNo);
    return convertToInvoice(session, quotation, invoiceFromQuotation(session, quotation), kCancelledQuotation,
                            InvoiceMark::Quotation);
}

ConvertedDocument convertQuotationToOrder(Session &session, qint64 quotationTranNo)
{
    db::Transaction tx(session.Kevraconn);
    sales::SaleDocumentInput in = storedQuotation(session, quotationTranNo);
    in.newRecord = true;
    in.tranNo = 0;
    in.cancel = false;
    in.date = ui::Today();
    in.docNo = QString::number(proposeSaleOrderSerial(session.posting()));
    ConvertedDocument doc;
    doc.docNo = in.docNo.toLongLong();
    // Unlike an order saved on its screen, the converted order owes its whole total.
    doc.tranNo = postSaleOrder(session.posting(), in, saleOrderTotal(in.lines));
    session.Kevraconn.update(QStringLiteral("Transactions"), {QStringLiteral("Text9")},
                             {QStringLiteral("Order No. ") + in.docNo}, QStringLiteral("TranNo = ?"),
                             {quotationTranNo});
    tx.commit();
    return doc;
}

} // namespace kevra::orders
