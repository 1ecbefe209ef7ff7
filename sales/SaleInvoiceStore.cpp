/*
 * Turns the invoice read from the screen into header values, postings and a receivable row, and
 * stores them through SaleDocumentStore. The three builders touch no tables; postSaleInvoice does
 * the reading and writing in a single transaction. Inside it, the checks that depend on stored
 * data come before the header is written: that the invoice exists, its version, the documents
 * crediting it and the credit limit. A check that fails throws, so the commit is never reached.
 */
#include "sales/SaleInvoiceStore.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "common/text/NumberText.h"
#include "payments/SerialClaim.h"
#include "sales/InvoiceBalance.h"
#include "sales/SaleTotals.h"

namespace kevra::sales {

namespace {
const QString kDate = QStringLiteral("yyyy-MM-dd");
const QString kMoment = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// With the write lock held: a stored invoice that receipts or credit notes credit keeps them
// covered. It is not cancelled, keeps its serial, date and customer (the receivable they name),
// and its own balance (net total less received) stays at least what they credit.
void refuseCutBelowCredits(const PostingContext &ctx, const SaleDocumentInput &in)
{
    const std::optional<StoredInvoiceCredits> stored = storedInvoiceCredits(ctx.conn, in.tranNo);
    if (!stored || stored->credits.documents.empty())
        return;
    // Tested apart from the amounts, because a cancelled invoice can still show a balance large
    // enough to pass the test below.
    if (in.cancel)
        throw payments::SaveRefused(creditedInvoiceText(*stored, false));
    const bool sameReceivable = in.docNo.trimmed().toLongLong() == stored->docNo &&
                                in.date.toString(kDate) == stored->tranDate &&
                                in.partyCode.trimmed().toLongLong() == stored->partyCode;
    // Equality passes. With credits of 300, a net total of 1000 and 700 received leave exactly 300
    // and are saved; 701 received would leave 299 and is refused.
    if (!sameReceivable || in.netTotal - in.received < stored->credits.total)
        throw payments::SaveRefused(creditedInvoiceText(*stored, true));
}

// A condition on an amount reads the leading number of its box.
bool above0(const QString &boxText)
{
    return text::leadingNumber(boxText) > 0;
}
} // namespace

// For a net total of 1000 with 400 received and 600 open, cash is debited 400, the customer is
// debited 1000 and credited 400, and income is credited 1000: 1400 on each side. Paid in full,
// only cash and income remain, at 1000 each.
std::vector<SalePosting> saleInvoicePostings(const SaleDocumentInput &in)
{
    const QString summary = LineSummary(in.lines);
    const qint64 customer = in.partyCode.toLongLong();
    // The box texts decide which postings exist, while the amounts come from the Money fields, so
    // the two must show the same figures for the sides to balance.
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
    // Written without a condition, so an invoice of zero still has one posting.
    p.push_back({in.incomeCode.toLongLong(), in.incomeName, in.partyName + QStringLiteral(" - ") + summary, {},
                 in.netTotal});
    return p;
}

std::optional<AgingRow> saleInvoiceAgingRow(const SaleDocumentInput &in, int fyid)
{
    // nullopt makes writeAgingRow leave no receivable for the invoice.
    if (in.cancel)
        return std::nullopt;
    AgingRow r;
    r.docNo = r.docNo2 = in.docNo.toLongLong();
    r.tranDate = r.tranDate2 = in.date;
    r.partyCode = in.partyCode.toLongLong();
    r.tranType = TranTypeSaleInvoice;
    // The net total already has the discount taken off, so the row's own discount stays at its
    // default.
    r.trAmount = in.netTotal;
    r.payment = in.received;
    r.totPayment = in.received;
    r.fyid = fyid;
    return r;
}

QVariantList saleInvoiceHeaderValues(const PostingContext &ctx, const SaleDocumentInput &in, const QDateTime &now)
{
    const qint64 serial = in.docNo.toLongLong();
    // A missing job or employee is stored as 0, not as Null.
    const qint64 jobId = in.jobId.value_or(0);
    const qint64 empId = in.empId.value_or(0);
    const QString moment = now.toString(kMoment);
    // 18 values here, 9 blank texts and 17 more below make the 44. They are matched by position,
    // so one added or moved shifts every column after it.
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
    // Without this test, an update of a deleted invoice would match no header and the lines and
    // postings would be written without one.
    if (!in.newRecord && !store.loadHeader(in.tranNo))
        throw db::DbError(0, QStringLiteral("The invoice being saved no longer exists. It may have been deleted."));
    if (!in.newRecord) {
        payments::claimVersion(ctx.conn, in.tranNo, in.storedVersion);
        refuseCutBelowCredits(ctx, in);
    }
    // Skipped once the user has agreed; otherwise the answer Yes would only raise the same
    // question again.
    if (in.creditLimitCheck == SaleDocumentInput::CreditLimit::Ask) {
        // The customer's balance and limit as they stand with the write lock held.
        SaleDocumentInput now = in;
        const qint64 customer = in.partyCode.trimmed().toLongLong();
        // The fresh figure still contains this invoice's stored balance, which
        // creditLimitQuestionDue takes out. With 900 fresh, 200 stored, 500 now and a limit of
        // 1000, the result is 1200 and the save stops.
        now.partyBalance = store.partyBalance(customer).dif;
        now.creditLimit = Money::fromDb(
            ctx.conn.scalar(QStringLiteral("SELECT CreditLimit FROM AccLevel3 WHERE AccCode = ?"), {customer}));
        if (creditLimitQuestionDue(now))
            throw CreditLimitReached();
    }
    // saleInvoiceHeaderValues supplies a blank Text10, so an update that did not keep the column
    // would wipe the stored text.
    const qint64 tranNo = store.writeHeader(in.newRecord, in.tranNo, saleInvoiceHeaderValues(ctx, in, ctx.now()),
                                            {QStringLiteral("Text10")});
    store.writeLines(tranNo, in.lines, in.jobId.value_or(0));
    store.writePostings(tranNo, saleInvoicePostings(in));
    store.writeAgingRow(tranNo, saleInvoiceAgingRow(in, ctx.fyid));
    tx.commit();
    return tranNo;
}

} // namespace kevra::sales
