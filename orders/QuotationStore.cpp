/*
 * Checks a quotation and stores it as a sale document of type TranTypeQuotation through
 * sales::SaleDocumentStore. validateQuotation writes nothing and reports the first check that
 * fails; saveQuotation does not repeat those checks, so a caller has to validate first. The save
 * builds the header row from the input and writes it and the lines in one transaction. The total
 * is worked out from the lines, not passed in.
 */
#include "orders/QuotationStore.h"

#include "common/db/AmountLimit.h"
#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "common/session/YearDates.h"
#include "sales/SaleAmountChecks.h"
#include "payments/SerialClaim.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleTotals.h"

namespace kevra::orders {

namespace {
const QString kDate = QStringLiteral("yyyy-MM-dd");
const QString kMoment = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Surrounding spaces are ignored, so " 42 " gives 42. Empty text, "12a", "4.5" and numbers beyond
// 64 bits give nothing; zero and negative numbers pass.
std::optional<qint64> serialOf(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (t.isEmpty() || !ok)
        return std::nullopt;
    return n;
}
} // namespace

// Rounds once, after adding: three lines of 10.40 make 31.20 and so 31, where rounding each line
// first would make 30.
Money quotationTotal(const std::vector<sales::SaleLine> &lines)
{
    Money sum;
    for (const sales::SaleLine &l : lines)
        sum += l.itemValue;
    return sales::roundToWholeEven(sum);
}

std::optional<QuotationRefusal> validateQuotation(const PostingContext &ctx, const QuotationInput &in)
{
    const std::optional<qint64> serial = serialOf(in.docNo);
    if (!serial)
        return QuotationRefusal{QStringLiteral("Serial number must be a numeric figure.")};
    sales::SaleDocumentStore store(ctx, TranTypeQuotation);
    // A stored quotation keeping its own serial passes; any other holder of the serial refuses.
    if (store.serialTaken(*serial, in.newRecord ? 0 : in.tranNo))
        return QuotationRefusal{QStringLiteral("This Serial No. already exists. Saving this would create duplicate values."),
                                true};
    if (const auto refusal = yearDateRefusal(in.date, ctx.fyStart, ctx.fyEnd))
        return QuotationRefusal{*refusal};
    if (in.partyName.isEmpty())
        return QuotationRefusal{QStringLiteral("Select a correct customer.")};
    // Refuses a typed name that led to no employee id. With both empty the check passes and the
    // header stores 0.
    if (!in.empText.isEmpty() && !in.empId)
        return QuotationRefusal{QStringLiteral("Select a correct employee or leave it blank if you do not want to save "
                                               "an employee reference.")};
    if (!sales::linesTotalWithinLimit(in.lines))
        return QuotationRefusal{amountLimitText()};
    return std::nullopt;
}

// The list is positional: 18 + 5 + 4 + 17 values make the 44, so adding or dropping one shifts
// every later value into the wrong column.
QVariantList quotationHeaderValues(const PostingContext &ctx, const QuotationInput &in, const QDateTime &now)
{
    // Relies on validateQuotation having accepted the text, since toLongLong returns 0 for text
    // that is not a number.
    const qint64 serial = in.docNo.trimmed().toLongLong();
    const Money total = quotationTotal(in.lines);
    const QString moment = now.toString(kMoment);
    // The customer code is stored as typed; a box left empty stores 0 (no customer account).
    const qint64 party = in.partyCode.trimmed().toLongLong();
    QVariantList v = {serial, serial, in.date.toString(kDate), in.terms, in.empId.value_or(0), 0, 0, in.desc,
                      TranTypeQuotation, in.d1, in.d1Date, QString(), QString(), party, party, in.partyName,
                      in.partyAddress, in.partyTel};
    v << QString() << QString() << in.contact << QString() << in.conditions; // Text4 to Text8
    v << QString() << QString() << QString() << QString();                   // Text9 to Text12
    v << 0.0 << 0.0 << 0 << 0 << 0 << 0 << 0 << total.toDb() << 0 << 0 << sales::storedWords(total) << ctx.fyid
      << ctx.user << moment << ctx.user << moment << (in.cancel ? 1 : 0);
    return v;
}

qint64 saveQuotation(const PostingContext &ctx, const QuotationInput &in)
{
    sales::SaleDocumentStore store(ctx, TranTypeQuotation);
    db::Transaction tx(ctx.conn);
    if (!in.newRecord && !store.loadHeader(in.tranNo))
        throw db::DbError(0, QStringLiteral("The quotation being saved no longer exists. It may have been deleted."));
    if (!in.newRecord)
        payments::claimVersion(ctx.conn, in.tranNo, in.storedVersion);
    // The conversion marks and the creation stamp survive every later save.
    const qint64 tranNo =
        store.writeHeader(in.newRecord, in.tranNo, quotationHeaderValues(ctx, in, ctx.now()),
                          {QStringLiteral("Text9"), QStringLiteral("Text10"), QStringLiteral("Text11")});
    // Uses the number writeHeader returned, because a new quotation has no valid in.tranNo to file
    // its lines under.
    store.writeLines(tranNo, in.lines, 0);
    tx.commit();
    return tranNo;
}

QString defaultQuotationTerms(const PostingContext &ctx)
{
    return ctx.conn.scalar(QStringLiteral("SELECT termsquote FROM businessinfo LIMIT 1")).toString();
}

// There is no WHERE, so the text goes into every row of businessinfo, and the LIMIT 1 read finds
// it whichever row it gets.
void setDefaultQuotationTerms(const PostingContext &ctx, const QString &terms)
{
    ctx.conn.exec(QStringLiteral("UPDATE businessinfo SET termsquote = ?"), {terms});
}

} // namespace kevra::orders
