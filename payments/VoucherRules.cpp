/*
 * Decides whether a voucher may be saved and derives its serial and totals. validateVoucher walks
 * the kind's list of checks, asks `passes` about each and turns the first failure into a refusal
 * with its text. Only the uniqueness check and the serial proposal read the database; the other
 * checks work on the input and the session's year. The line helpers skip lines without an account,
 * as VoucherStore does when it writes, so what is checked is what gets posted.
 */
#include "payments/VoucherRules.h"

#include "common/db/AmountLimit.h"
#include "common/db/Connection.h"
#include "common/session/PostingContext.h"
#include "common/session/YearDates.h"
#include "payments/SerialClaim.h"

namespace kevra::payments {

std::optional<qint64> serialValue(const QString &typed)
{
    const QString t = typed.trimmed();
    // Eighteen nines still fit a qint64, so the conversion at the end cannot overflow; some
    // nineteen-digit numbers would not fit.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    for (const QChar c : t) {
        // Compares with the ASCII digits, so "-3", "12.5", "1 2" and digits of other scripts are
        // all refused.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return t.toLongLong();
}

qint64 proposeSerial(db::Connection &conn, int tranType, int fyid)
{
    const QVariant top = conn.scalar(QStringLiteral("SELECT MAX(DocNo) FROM Transactions WHERE TranType = ? AND FYID = ?"),
                                     {tranType, fyid});
    // MAX over no rows is NULL, which starts the year at 1. Serials 1, 2 and 7 give 8: gaps are
    // not refilled. Nothing is reserved here; VoucherStore::post claims the serial when it saves.
    return top.isNull() ? 1 : top.toLongLong() + 1;
}

bool serialTaken(db::Connection &conn, int tranType, int fyid, qint64 serial)
{
    return !conn.scalar(QStringLiteral("SELECT DocNo FROM Transactions WHERE DocNo = ? AND TranType = ? AND FYID = ? LIMIT 1"),
                        {serial, tranType, fyid})
                .isNull();
}

LineTotals lineTotals(const std::vector<PostingLine> &lines)
{
    LineTotals t;
    for (const PostingLine &l : lines) {
        // writeLines skips these lines too, so an amount typed beside an empty account counts in
        // neither the total nor the postings.
        if (l.accCode == 0)
            continue;
        t.debit += l.debit.value_or(Money());
        t.credit += l.credit.value_or(Money());
    }
    return t;
}

Money voucherTotal(const VoucherKind &kind, const std::vector<PostingLine> &lines)
{
    const LineTotals t = lineTotals(lines);
    // Payment lines of 300 and 200 in debit give 500, the amount writeBalancing then puts on the
    // credit side. The journal also takes this debit branch.
    return kind.balancing == BalancingSide::Debit ? t.credit : t.debit;
}

bool linesNotNegative(const std::vector<PostingLine> &lines)
{
    for (const PostingLine &l : lines) {
        if (l.accCode != 0 && (l.debit.value_or(Money()).isNegative() || l.credit.value_or(Money()).isNegative()))
            return false;
    }
    return true;
}

bool amountsWithinLimit(const std::vector<PostingLine> &lines)
{
    // Filtered first so that an amount on a line without an account cannot cause a refusal. The
    // two sides are then tested separately, each with its own total.
    std::vector<PostingLine> posted;
    for (const PostingLine &l : lines) {
        if (l.accCode != 0)
            posted.push_back(l);
    }
    return sumWithinLimit(posted, [](const PostingLine &l) { return l.debit.value_or(Money()); }) &&
           sumWithinLimit(posted, [](const PostingLine &l) { return l.credit.value_or(Money()); });
}

QString checkText(const VoucherKind &kind, VoucherCheck check)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new check without a text.
    switch (check) {
    case VoucherCheck::SerialNumeric: return QStringLiteral("Serial number must be a numeric figure.");
    case VoucherCheck::SerialUnique: return duplicateSerialText(kind.tranType);
    case VoucherCheck::DateNotBefore: return yearPlaceRefusalText(YearPlace::Before);
    case VoucherCheck::DateNotAfter: return yearPlaceRefusalText(YearPlace::After);
    case VoucherCheck::AccountChosen: return kind.accountRefusal;
    case VoucherCheck::JobMatches:
        return QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.");
    case VoucherCheck::EmployeeMatches:
        return QStringLiteral(
            "Select a correct employee or leave it blank if you do not want to save an employee reference.");
    case VoucherCheck::LinesNotNegative: return QStringLiteral("An amount on a line cannot be negative.");
    case VoucherCheck::AmountsWithinLimit: return amountLimitText();
    case VoucherCheck::TotalPositive: return QStringLiteral("Transaction must have some value greater than 0.");
    case VoucherCheck::TotalsBalance: return QStringLiteral("Totals of debits and credits must be equal.");
    }
    return {};
}

namespace {

bool passes(const PostingContext &ctx, const VoucherKind &kind, const VoucherInput &in, VoucherCheck check)
{
    switch (check) {
    case VoucherCheck::SerialNumeric: return serialValue(in.docNo).has_value();
    case VoucherCheck::SerialUnique: {
        // A serial that is not a number is left to the numeric check; it is never looked up.
        const std::optional<qint64> serial = serialValue(in.docNo);
        if (!serial)
            return true;
        // A stored document would find itself in the lookup. With stored serial 12, keeping 12
        // passes without a query, while changing it to 13 is looked up.
        if (!in.newRecord && *serial == in.storedDocNo)
            return true;
        return !serialTaken(ctx.conn, kind.tranType, ctx.fyid, *serial);
    }
    case VoucherCheck::DateNotBefore: return placeInYear(in.date, ctx.fyStart, ctx.fyEnd) != YearPlace::Before;
    case VoucherCheck::DateNotAfter: return placeInYear(in.date, ctx.fyStart, ctx.fyEnd) != YearPlace::After;
    // Both parts are needed: a code that names no account comes with an empty name, and the
    // posting stores code and name together.
    case VoucherCheck::AccountChosen: return in.accountCode != 0 && !in.accountName.isEmpty();
    // Text without an id matches no listed job. VoucherStore saves a missing id as 0, so without
    // this check the typed job would be dropped silently.
    case VoucherCheck::JobMatches: return in.jobText.isEmpty() || in.jobId.has_value();
    case VoucherCheck::EmployeeMatches: return in.empText.isEmpty() || in.empId.has_value();
    case VoucherCheck::LinesNotNegative: return linesNotNegative(in.lines);
    case VoucherCheck::AmountsWithinLimit: return amountsWithinLimit(in.lines);
    case VoucherCheck::TotalPositive: return voucherTotal(kind, in.lines) > Money();
    case VoucherCheck::TotalsBalance: {
        const LineTotals t = lineTotals(in.lines);
        return t.debit == t.credit;
    }
    }
    return true;
}

} // namespace

std::optional<SaveRefusal> validateVoucher(const PostingContext &ctx, const VoucherKind &kind, const VoucherInput &in)
{
    // Later checks are not run once one fails, so the user sees one refusal at a time and the
    // kind's order decides which.
    for (const VoucherCheck check : kind.checks) {
        if (!passes(ctx, kind, in, check))
            return SaveRefusal{check, checkText(kind, check), check == VoucherCheck::SerialUnique};
    }
    return std::nullopt;
}

} // namespace kevra::payments
