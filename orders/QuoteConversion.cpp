#include "orders/QuoteConversion.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/Platform.h"
#include "orders/SaleOrderStore.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleInvoiceStore.h"
#include "sales/SaleTotals.h"

namespace kevra::orders {

namespace {

// The stored quotation as a new document of another type: customer, terms, remarks, employee
// and lines (without their free details), dated today.
sales::SaleDocumentInput fromQuotation(Session &session, qint64 quotationTranNo)
{
    sales::SaleDocumentStore quotations(session, TranTypeQuotation);
    const std::optional<db::Recordset> h = quotations.loadHeader(quotationTranNo);
    if (!h)
        throw db::DbError(0, QStringLiteral("The quotation to convert no longer exists. It may have been deleted."));
    sales::SaleDocumentInput in;
    in.newRecord = true;
    in.date = ui::Today();
    in.terms = h->text(QStringLiteral("Nature"));
    in.desc = h->text(QStringLiteral("Desc"));
    in.partyCode = h->text(QStringLiteral("PartyCode2"));
    in.partyName = h->text(QStringLiteral("Text1"));
    in.partyAddress = h->text(QStringLiteral("Text2"));
    in.partyTel = h->text(QStringLiteral("Text3"));
    in.jobId = 0;
    const qint64 emp = h->integer(QStringLiteral("EmpID"));
    in.empId = emp;
    in.cancel = false;
    const db::Recordset lines = sales::SaleLinesOf(session.Kevraconn, quotationTranNo);
    for (int r = 0; r < lines.recordCount(); ++r) {
        sales::SaleLine l;
        l.serial = int(lines.valueAt(r, QStringLiteral("Serial")).toLongLong());
        l.itemName = lines.valueAt(r, QStringLiteral("ItemName")).toString();
        l.quantity = lines.valueAt(r, QStringLiteral("StockOut")).toDouble();
        l.unit = lines.valueAt(r, QStringLiteral("Unit")).toString();
        l.rate = Money::fromDb(lines.valueAt(r, QStringLiteral("Rate")));
        l.itemValue = Money::fromDb(lines.valueAt(r, QStringLiteral("ItemValue")));
        in.lines.push_back(l);
    }
    return in;
}

void markQuotation(Session &session, qint64 quotationTranNo, const char *column, const QString &mark)
{
    session.Kevraconn.exec(QStringLiteral("UPDATE Transactions SET %1 = ? WHERE TranNo = ?").arg(QLatin1String(column)),
                           {mark, quotationTranNo});
}

} // namespace

sales::SaleDocumentInput invoiceFromQuotation(Session &session, qint64 quotationTranNo)
{
    sales::SaleDocumentInput in = fromQuotation(session, quotationTranNo);
    in.docNo = QString::number(sales::SaleDocumentStore(session, TranTypeSaleInvoice).proposeSerial());
    in.incomeCode = QString::number(AccSales);
    in.incomeName = QStringLiteral("Sales");
    Money gross;
    for (const sales::SaleLine &l : in.lines)
        gross += l.itemValue;
    // Made wholly on credit: nothing discounted, nothing received, the whole total receivable,
    // even from the walk-in customer (whom the invoice screen makes pay in full).
    const sales::SaleTotals t =
        sales::computeSaleTotals(gross, QStringLiteral("0"), QStringLiteral("0"), /*walkIn=*/false);
    in.discount = t.discount;
    in.netTotal = t.net;
    in.received = t.received;
    in.balance = t.balance;
    in.netTotalText = sales::formatTotal(t.net);
    in.receivedText = sales::formatTotal(t.received);
    in.balanceText = sales::formatTotal(t.balance);
    return in;
}

ConvertedDocument convertQuotationToInvoice(Session &session, qint64 quotationTranNo)
{
    db::Transaction tx(session.Kevraconn);
    const sales::SaleDocumentInput in = invoiceFromQuotation(session, quotationTranNo);
    ConvertedDocument doc;
    doc.docNo = in.docNo.toLongLong();
    doc.tranNo = sales::postSaleInvoice(session, in);
    markQuotation(session, quotationTranNo, "Text11", QStringLiteral("Invoice No. ") + in.docNo);
    tx.commit();
    return doc;
}

ConvertedDocument convertQuotationToOrder(Session &session, qint64 quotationTranNo)
{
    db::Transaction tx(session.Kevraconn);
    sales::SaleDocumentInput in = fromQuotation(session, quotationTranNo);
    in.docNo = QString::number(proposeSaleOrderSerial(session));
    ConvertedDocument doc;
    doc.docNo = in.docNo.toLongLong();
    doc.tranNo = postSaleOrder(session, in);
    markQuotation(session, quotationTranNo, "Text9", QStringLiteral("Order No. ") + in.docNo);
    tx.commit();
    return doc;
}

} // namespace kevra::orders
