#include "orders/OrderConversion.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/Platform.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleInvoiceStore.h"
#include "sales/SaleLineModel.h"
#include "sales/SaleTotals.h"

namespace kevra::orders {

sales::SaleDocumentInput invoiceFromOrder(Session &session, qint64 orderTranNo)
{
    const sales::SaleDocumentStore orders(session, TranTypeSaleOrder);
    const std::optional<db::Recordset> h = orders.loadHeader(orderTranNo);
    if (!h)
        throw db::DbError(0, QStringLiteral("The sale order no longer exists. It may have been deleted."));
    if (h->flag(QStringLiteral("Cancel")))
        throw db::DbError(0, kCancelledOrderRefusal);

    sales::SaleLineModel model;
    model.load(sales::SaleLinesOf(session.Kevraconn, orderTranNo));
    std::vector<sales::SaleLine> lines = model.linesToSave();
    for (sales::SaleLine &l : lines)
        l.productSerials.clear(); // the line details stay with the order

    const Money total = Money::fromDb(h->value(QStringLiteral("TrAmount")));
    sales::SaleDocumentInput in;
    in.newRecord = true;
    in.docNo = QString::number(sales::SaleDocumentStore(session, TranTypeSaleInvoice).proposeSerial());
    in.date = ui::Today();
    in.terms = h->text(QStringLiteral("Nature"));
    in.desc = h->text(QStringLiteral("Desc"));
    in.d1 = h->text(QStringLiteral("D1"));
    in.d1Date = QDate::fromString(h->text(QStringLiteral("TranDate")), QStringLiteral("yyyy-MM-dd"))
                    .toString(QStringLiteral("dd-MM-yyyy"));
    in.incomeCode = QString::number(AccSales);
    in.incomeName = QStringLiteral("Sales");
    in.partyCode = h->text(QStringLiteral("PartyCode"));
    in.partyName = h->text(QStringLiteral("Text1"));
    in.partyAddress = h->text(QStringLiteral("Text2"));
    in.partyTel = h->text(QStringLiteral("Text3"));
    in.jobId = h->integer(QStringLiteral("JobIDFrom"));
    in.empId = h->integer(QStringLiteral("EmpID"));
    in.netTotal = total;
    in.balance = total;
    in.netTotalText = sales::formatTotal(total);
    in.receivedText = sales::formatTotal(Money());
    in.balanceText = sales::formatTotal(total);
    in.lines = std::move(lines);
    return in;
}

ConvertedInvoice convertSaleOrderToInvoice(Session &session, qint64 orderTranNo)
{
    db::Transaction tx(session.Kevraconn);
    const sales::SaleDocumentInput in = invoiceFromOrder(session, orderTranNo);
    ConvertedInvoice inv;
    inv.docNo = in.docNo.toLongLong();
    inv.tranNo = sales::postSaleInvoice(session, in);
    session.Kevraconn.update(QStringLiteral("Transactions"), {QStringLiteral("Text10")},
                             {QStringLiteral("Invoice No. ") + in.docNo}, QStringLiteral("TranNo = ?"), {orderTranNo});
    tx.commit();
    return inv;
}

} // namespace kevra::orders
