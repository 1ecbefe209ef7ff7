#include "sales/SaleInvoiceStore.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "common/text/NumberText.h"
#include "sales/SaleTotals.h"

namespace kevra::sales {

namespace {
const QString kDate = QStringLiteral("yyyy-MM-dd");
const QString kMoment = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A condition on an amount reads the leading number of its box.
bool above0(const QString &boxText)
{
    return text::leadingNumber(boxText) > 0;
}
} // namespace

std::vector<SalePosting> saleInvoicePostings(const SaleDocumentInput &in)
{
    const QString summary = LineSummary(in.lines);
    const qint64 customer = in.partyCode.toLongLong();
    const bool received = above0(in.receivedText);
    const bool balance = above0(in.balanceText);
    std::vector<SalePosting> p;
    if (received)
        p.push_back({AccCashInHand, QStringLiteral("Cash in Hand"),
                     in.partyName + QStringLiteral(" - Invoice No ") + in.docNo.trimmed(), in.received, {}});
    if (balance)
        p.push_back({customer, in.partyName, summary, in.netTotal, {}});
    if (received && balance)
        p.push_back({customer, in.partyName, summary, {}, in.received});
    p.push_back({in.incomeCode.toLongLong(), in.incomeName, in.partyName + QStringLiteral(" - ") + summary, {},
                 in.netTotal});
    return p;
}

std::optional<AgingRow> saleInvoiceAgingRow(const SaleDocumentInput &in, int fyid)
{
    if (in.cancel)
        return std::nullopt;
    AgingRow r;
    r.docNo = r.docNo2 = in.docNo.toLongLong();
    r.tranDate = r.tranDate2 = in.date;
    r.partyCode = in.partyCode.toLongLong();
    r.tranType = TranTypeSaleInvoice;
    r.trAmount = in.netTotal;
    r.payment = in.received;
    r.totPayment = in.received;
    r.fyid = fyid;
    return r;
}

QVariantList saleInvoiceHeaderValues(const PostingContext &ctx, const SaleDocumentInput &in, const QDateTime &now)
{
    const qint64 serial = in.docNo.toLongLong();
    const qint64 jobId = in.jobId.value_or(0);
    const qint64 empId = in.empId.value_or(0);
    const QString moment = now.toString(kMoment);
    QVariantList v = {serial, serial, in.date.toString(kDate), in.terms, empId, jobId, jobId, in.desc,
                      TranTypeSaleInvoice, in.d1, in.d1Date, in.d2, in.d2Date, in.incomeCode.toLongLong(),
                      in.partyCode.toLongLong(), in.partyName, in.partyAddress, in.partyTel};
    for (int i = 4; i <= 12; ++i)
        v << QString(); // Text4 to Text12
    v << 0.0 << 0.0 << in.discount.toDb() << 0 << 0 << 0 << 0 << in.netTotal.toDb() << in.received.toDb()
      << in.balance.toDb() << storedWords(in.netTotal) << ctx.fyid << ctx.user << moment
      << ctx.user << moment << (in.cancel ? 1 : 0);
    return v;
}

qint64 postSaleInvoice(const PostingContext &ctx, const SaleDocumentInput &in)
{
    SaleDocumentStore store(ctx, TranTypeSaleInvoice);
    db::Transaction tx(ctx.conn);
    if (!in.newRecord && !store.loadHeader(in.tranNo))
        throw db::DbError(0, QStringLiteral("The invoice being saved no longer exists. It may have been deleted."));
    const qint64 tranNo = store.writeHeader(in.newRecord, in.tranNo, saleInvoiceHeaderValues(ctx, in, ctx.now()),
                                            {QStringLiteral("Text10")});
    store.writeLines(tranNo, in.lines, in.jobId.value_or(0));
    store.writePostings(tranNo, saleInvoicePostings(in));
    store.writeAgingRow(tranNo, saleInvoiceAgingRow(in, ctx.fyid));
    tx.commit();
    return tranNo;
}

} // namespace kevra::sales
