/*
 * Turns a credit note's input into header values, item lines, postings and a receivable row, and
 * saves them together. The value builders touch no database; the posting function opens the
 * transaction, checks the stored note and the invoice's balance, then writes the header first
 * because its key ties the other rows to the note. Blank grid rows are dropped the same way for
 * the stored lines and for the summary in the postings, so the two agree.
 */
#include "sales/CreditNotePosting.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "payments/SerialClaim.h"
#include "payments/VoucherRules.h"
#include "sales/CreditNoteRules.h"
#include "sales/SaleTotals.h"

namespace kevra::sales {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kMomentFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

qint64 numberOf(const QString &text)
{
    // Text that does not parse becomes 0. For the note's serial and the invoice number,
    // validateCreditNote has already refused such text.
    return payments::serialValue(text).value_or(0);
}

// The rows that are stored as item lines: those with a description, numbered 1..n.
std::vector<SaleLine> keptLines(const std::vector<SaleLine> &grid)
{
    std::vector<SaleLine> lines;
    for (const SaleLine &l : grid) {
        if (l.itemName.isEmpty())
            continue;
        lines.push_back(l);
        // The row is added before it is numbered, so the size is already its serial: rows A,
        // blank, B are stored as 1 and 2, with no gap.
        lines.back().serial = int(lines.size());
    }
    return lines;
}

} // namespace

QVariantList creditNoteHeaderValues(const PostingContext &ctx, const SaleDocumentInput &in, const QDateTime &now)
{
    const qint64 serial = numberOf(in.docNo);
    const qint64 job = in.jobId.value_or(0);
    const QString moment = now.toString(kMomentFormat);
    const QString empty;
    // Values are matched to columns by position alone, so the repeated serial, job, user and
    // moment and the blank fillers must all stay; adding or dropping one shifts everything after
    // it.
    QVariantList v;
    v << serial << serial << in.date.toString(kDateFormat) << in.terms << in.empId.value_or(0) << job << job
      << in.desc << int(TranTypeSaleReturn) << in.d1.trimmed() << in.d1Date << empty << empty
      << numberOf(in.incomeCode) << numberOf(in.partyCode) << in.partyName << in.partyAddress << in.partyTel;
    for (int i = 4; i <= 12; ++i)
        v << empty;
    v << 0.0 << 0.0 << in.discount.toDb();
    for (int i = 0; i < 4; ++i) // Tax1, Tax2, AdditionalTax, Carriage
        v << qlonglong(0);
    v << in.netTotal.toDb() << in.received.toDb() << in.balance.toDb() << storedWords(in.netTotal)
      << ctx.fyid << ctx.user << moment << ctx.user << moment << int(in.cancel ? 1 : 0);
    return v;
}

std::vector<SalePosting> creditNotePostings(const SaleDocumentInput &in)
{
    const QString summary = LineSummary(keptLines(in.lines));
    const qint64 customer = numberOf(in.partyCode);
    const bool paid = in.received > Money();
    const bool owed = in.balance > Money();
    std::vector<SalePosting> p;
    p.push_back({numberOf(in.incomeCode),
                 in.incomeName,
                 in.partyName + QStringLiteral(" - ") + summary,
                 in.netTotal,
                 {}});
    // With a net total of 1000, 300 paid and a balance of 700, income 1000 and customer 300 are
    // debited, cash 300 and customer 1000 credited: 1300 on each side, and the customer falls by
    // 700. Paid in full, the customer gets no posting and income is balanced by cash alone.
    if (paid && owed)
        p.push_back({customer, in.partyName, summary, in.received, {}});
    if (paid)
        p.push_back({AccCashInHand,
                     QStringLiteral("Cash in Hand"),
                     in.partyName + QStringLiteral(" - Invoice No ") + QString::number(numberOf(in.docNo)) +
                         QStringLiteral("/") + in.d1.trimmed(),
                     {},
                     in.received});
    if (owed)
        p.push_back({customer, in.partyName, summary, {}, in.netTotal});
    return p;
}

std::optional<AgingRow> creditNoteAgingRow(const SaleDocumentInput &in, int fyid)
{
    if (in.cancel)
        return std::nullopt;
    AgingRow row;
    row.docNo = numberOf(in.d1);
    row.docNo2 = numberOf(in.docNo);
    // The date is parsed in the same format creditBeyondInvoice uses, so the row lands on the
    // invoice whose balance was checked.
    row.tranDate = QDate::fromString(in.d1Date, kDateFormat);
    row.tranDate2 = in.date;
    row.partyCode = numberOf(in.partyCode);
    row.tranType = TranTypeSaleReturn;
    row.returnAmount = in.netTotal;
    // The refund is negative because it offsets the return: a return of 1000 with 300 refunded is
    // stored as 1000 and -300, with a total of 700.
    row.payment = -in.received;
    row.totPayment = in.balance;
    row.fyid = fyid;
    return row;
}

qint64 postCreditNote(const PostingContext &ctx, const SaleDocumentInput &in)
{
    const SaleDocumentStore store(ctx, TranTypeSaleReturn);
    db::Transaction tx(ctx.conn);
    // The header is looked up before the version is claimed, so a deleted note is reported as
    // deleted. A new note has no stored row and skips both steps.
    if (!in.newRecord && !store.loadHeader(in.tranNo))
        throw db::DbError(
            0, QStringLiteral("The credit note being saved no longer exists. It may have been deleted."));
    if (!in.newRecord)
        payments::claimVersion(ctx.conn, in.tranNo, in.storedVersion);
    // Checked again with the write lock held: another workstation's receipt or credit note
    // saved since the screen's checks has changed the invoice's balance.
    if (const std::optional<CreditNoteRefusal> r = creditBeyondInvoice(ctx, in))
        throw payments::SaveRefused(r->text);
    const qint64 tranNo = store.writeHeader(in.newRecord, in.tranNo, creditNoteHeaderValues(ctx, in, ctx.now()));
    store.writeLines(tranNo, keptLines(in.lines), in.jobId.value_or(0));
    store.writePostings(tranNo, creditNotePostings(in));
    store.writeAgingRow(tranNo, creditNoteAgingRow(in, ctx.fyid));
    tx.commit();
    return tranNo;
}

} // namespace kevra::sales
