#include "orders/InvoiceConversion.h"

#include "common/db/Connection.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "common/session/YearDates.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleInvoiceStore.h"
#include "sales/SaleTotals.h"

namespace kevra::orders {

namespace {
const QString kInvoiceMarkPrefix = QStringLiteral("Invoice No. ");
const QString kOrderMarkPrefix = QStringLiteral("Order No. ");

QString markColumn(InvoiceMark mark)
{
    return mark == InvoiceMark::Quotation ? QStringLiteral("Text11") : QStringLiteral("Text10");
}


std::optional<qint64> markedNumber(const QVariant &mark, const QString &prefix)
{
    const QString text = mark.toString();
    if (!text.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const qint64 docNo = text.mid(prefix.size()).toLongLong(&ok);
    return ok ? std::optional<qint64>(docNo) : std::nullopt;
}
} // namespace

std::optional<qint64> invoiceMadeFrom(const PostingContext &ctx, qint64 sourceTranNo, InvoiceMark mark)
{
    if (sourceTranNo == 0)
        return std::nullopt;
    const db::Recordset h = ctx.conn.query(
        QStringLiteral("SELECT Text11, Text10, Text9, DocNo, FYID FROM Transactions WHERE TranNo = ?"), {sourceTranNo});
    if (h.recordCount() == 0)
        return std::nullopt;
    const bool quotation = mark == InvoiceMark::Quotation;
    if (const std::optional<qint64> own = markedNumber(h.valueAt(0, quotation ? 0 : 1), kInvoiceMarkPrefix))
        return own;
    const QVariant fyid = h.valueAt(0, 4);
    if (quotation) {
        // The order the quotation became, by the serial its mark names (served by the serial index).
        const std::optional<qint64> order = markedNumber(h.valueAt(0, 2), kOrderMarkPrefix);
        if (!order)
            return std::nullopt;
        return markedNumber(ctx.conn.scalar(QStringLiteral("SELECT Text10 FROM Transactions WHERE TranType = ? AND "
                                                           "FYID = ? AND DocNo = ? ORDER BY TranNo LIMIT 1"),
                                            {int(TranTypeSaleOrder), fyid, *order}),
                            kInvoiceMarkPrefix);
    }
    // The quotation the order was made from: the one whose mark names the order's serial.
    const QString orderMark = kOrderMarkPrefix + QString::number(h.valueAt(0, 3).toLongLong());
    const db::Recordset quotes = ctx.conn.query(
        QStringLiteral("SELECT Text11 FROM Transactions WHERE TranType = ? AND FYID = ? AND Text9 = ? ORDER BY TranNo"),
        {int(TranTypeQuotation), fyid, orderMark});
    for (int r = 0; r < quotes.recordCount(); ++r) {
        if (const std::optional<qint64> made = markedNumber(quotes.valueAt(r, 0), kInvoiceMarkPrefix))
            return made;
    }
    return std::nullopt;
}

QString reconversionQuestion(const QString &source, qint64 invoiceDocNo)
{
    return QStringLiteral("This %1 was converted into invoice %2. Make another invoice from it?")
        .arg(source)
        .arg(invoiceDocNo);
}

sales::SaleDocumentInput convertedInvoice(const PostingContext &ctx, const sales::SaleDocumentInput &source)
{
    sales::SaleDocumentInput in;
    in.newRecord = true;
    in.docNo = QString::number(sales::SaleDocumentStore(ctx, TranTypeSaleInvoice).proposeSerial());
    in.date = ctx.now().date();
    in.terms = source.terms;
    in.desc = source.desc;
    in.d1 = source.d1;
    in.d1Date = source.d1Date;
    in.incomeCode = QString::number(AccSales);
    in.incomeName = QStringLiteral("Sales");
    in.partyCode = source.partyCode;
    in.partyName = source.partyName;
    in.partyAddress = source.partyAddress;
    in.partyTel = source.partyTel;
    in.jobId = source.jobId.value_or(0);
    in.empId = source.empId.value_or(0);
    in.lines = source.lines;
    for (sales::SaleLine &l : in.lines)
        l.productSerials.clear(); // the line details stay with the source
    Money gross;
    for (const sales::SaleLine &l : in.lines)
        gross += l.itemValue;
    // On credit: nothing discounted, nothing received, the whole total owed. The walk-in
    // customer is not made to pay in full here, so the invoice's own walk-in check refuses it.
    const sales::SaleTotals t = sales::computeSaleTotals(gross, QStringLiteral("0"), QStringLiteral("0"), false);
    in.setTotals(t);
    return in;
}

std::optional<sales::SaleInvoiceRefusal> invoiceConversionRefusal(const PostingContext &ctx,
                                                                  const sales::SaleDocumentInput &invoice)
{
    // A converted invoice is dated today, not with its source: the date refused is none the user
    // typed, so the refusal says which it is.
    if (const std::optional<QString> r = datedTodayRefusal(QStringLiteral("invoice"), invoice.date, ctx.fyStart, ctx.fyEnd))
        return sales::SaleInvoiceRefusal{*r};
    if (std::optional<sales::SaleInvoiceRefusal> r = sales::validateSaleInvoice(ctx, invoice))
        return r;
    // The invoice screen takes any account typed as its customer; a converted invoice would
    // leave a receivable on an account that is no customer's, so only customers pass.
    const QVariant type = ctx.conn.scalar(QStringLiteral("SELECT Level1ID FROM AccLevel3 WHERE AccCode = ?"),
                                          {invoice.partyCode.trimmed().toLongLong()});
    if (!type.isValid() || type.toInt() != MainTypeCustomers)
        return sales::SaleInvoiceRefusal{kNotACustomer};
    return std::nullopt;
}

ConvertedInvoice convertToInvoice(const PostingContext &ctx, const sales::SaleDocumentInput &source,
                                  const sales::SaleDocumentInput &invoice, const QString &cancelledText,
                                  InvoiceMark mark, std::optional<qint64> agreed)
{
    ConvertedInvoice done;
    if (source.cancel) {
        done.refusal = sales::SaleInvoiceRefusal{cancelledText};
        return done;
    }
    db::Transaction tx(ctx.conn);
    // Read with the write lock held: an invoice another workstation made since the question.
    if (const std::optional<qint64> made = invoiceMadeFrom(ctx, source.tranNo, mark); made && made != agreed) {
        done.madeMeanwhile = made;
        return done;
    }
    done.refusal = invoiceConversionRefusal(ctx, invoice);
    if (done.refusal)
        return done;
    done.docNo = invoice.docNo.toLongLong();
    done.tranNo = sales::postSaleInvoice(ctx, invoice);
    ctx.conn.update(QStringLiteral("Transactions"), {markColumn(mark)}, {kInvoiceMarkPrefix + invoice.docNo},
                    QStringLiteral("TranNo = ?"), {source.tranNo});
    tx.commit();
    return done;
}

} // namespace kevra::orders
