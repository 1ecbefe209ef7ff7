/*
 * Turns an order's input into a header row and numbered item lines and writes both through
 * SaleDocumentStore. postSaleOrder drives the work: for a stored order it confirms the row and
 * claims its version, then it writes the header, writes the lines under the returned key and
 * commits. The stored amount and its words come from one saleOrderTotal result, so they agree.
 */
#include "orders/SaleOrderStore.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "payments/SerialClaim.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleTotals.h"

namespace kevra::orders {

namespace {
const QString kDate = QStringLiteral("yyyy-MM-dd");
const QString kMoment = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Works on copies and takes each serial from the size after the push, so rows A, blank, B come out
// as A with 1 and B with 2.
std::vector<sales::SaleLine> renumbered(const std::vector<sales::SaleLine> &lines)
{
    std::vector<sales::SaleLine> kept;
    for (const sales::SaleLine &l : lines) {
        if (l.itemName.isEmpty())
            continue;
        kept.push_back(l);
        kept.back().serial = int(kept.size());
    }
    return kept;
}
} // namespace

Money saleOrderTotal(const std::vector<sales::SaleLine> &lines)
{
    // Rounding happens once, on the sum: two lines of 0.50 give 1, whereas rounding each line
    // first would give 0.
    Money sum;
    for (const sales::SaleLine &l : lines)
        sum = sum + l.itemValue;
    return sales::roundToWholeEven(sum);
}

qint64 proposeSaleOrderSerial(const PostingContext &ctx)
{
    return sales::SaleDocumentStore(ctx, TranTypeSaleOrder).proposeSerial();
}

QVariantList saleOrderHeaderValues(const PostingContext &ctx, const sales::SaleDocumentInput &in, const QDateTime &now,
                                   Money balance)
{
    const qint64 serial = in.docNo.trimmed().toLongLong();
    const qint64 jobId = in.jobId.value_or(0);
    const qint64 empId = in.empId.value_or(0);
    const qint64 party = in.partyCode.trimmed().toLongLong();
    const Money total = saleOrderTotal(in.lines);
    const QString moment = now.toString(kMoment);
    // Values are matched to columns by position: 18 here, 9 blanks from the loop and 17 after it
    // make the 44. Adding or moving one shifts everything behind it.
    QVariantList v = {serial,    serial, in.date.toString(kDate), in.terms, empId,      jobId,
                      jobId,     in.desc, TranTypeSaleOrder,      in.d1,    in.d1Date,  QString(),
                      QString(), party,   party,                  in.partyName, in.partyAddress, in.partyTel};
    for (int i = 4; i <= 12; ++i)
        v << QString(); // Text4 to Text12
    v << 0.0 << 0.0 << 0 << 0 << 0 << 0 << 0 << total.toDb() << 0 << balance.toDb() << sales::storedWords(total) << ctx.fyid
      << ctx.user << moment << ctx.user << moment << (in.cancel ? 1 : 0);
    return v;
}

qint64 postSaleOrder(const PostingContext &ctx, const sales::SaleDocumentInput &in, Money balance)
{
    sales::SaleDocumentStore store(ctx, TranTypeSaleOrder);
    // The transaction opens before the existence check, so the check, the version claim and the
    // writes belong together. An exception leaves before commit.
    db::Transaction tx(ctx.conn);
    if (!in.newRecord && !store.loadHeader(in.tranNo))
        throw db::DbError(0, QStringLiteral("The order being saved no longer exists. It may have been deleted."));
    if (!in.newRecord)
        payments::claimVersion(ctx.conn, in.tranNo, in.storedVersion);
    // The value list holds blanks for Text4 to Text12, so naming Text9 and Text10 here is what
    // stops an update from wiping them.
    const qint64 tranNo = store.writeHeader(in.newRecord, in.tranNo, saleOrderHeaderValues(ctx, in, ctx.now(), balance),
                                            {QStringLiteral("Text9"), QStringLiteral("Text10")});
    store.writeLines(tranNo, renumbered(in.lines), in.jobId.value_or(0));
    tx.commit();
    return tranNo;
}

} // namespace kevra::orders
