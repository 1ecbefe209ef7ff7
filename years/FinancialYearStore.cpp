/*
 * Checks and stores financial years for the dialog. A save is meant to pass validateYear, which
 * looks at the input alone, then checkYearDates, which compares it with the database, and then
 * saveYear, which repeats neither check. Refusals come back as values holding text and title,
 * while failed writes are thrown. Dates travel to and from the database as ISO text.
 */
#include "years/FinancialYearStore.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "years/OpeningHeader.h"

namespace kevra::years {

namespace {
// Year, month and day at fixed width make text order equal date order, which the SQL comparisons
// and the MIN and MAX in checkYearDates rely on.
const QString kIsoDate = QStringLiteral("yyyy-MM-dd");
}

// The result need not be unique: a year within 2024 gives "2024-24", and so does another one
// within 2024. The number, not this text, identifies a year.
QString yearAbbreviation(const QDate &start, const QDate &end)
{
    return start.toString(QStringLiteral("yyyy")) + QLatin1Char('-') + end.toString(QStringLiteral("yy"));
}

// Equal dates are refused too, so a year spans at least two days. The range check also catches
// number 0, which is what the dialog's empty number field turns into.
std::optional<YearRefusal> validateYear(const YearInput &in)
{
    if (!in.start.isValid() || !in.end.isValid() || in.end <= in.start)
        return YearRefusal{QStringLiteral("The ending date should be greater than the beginning date."),
                           QStringLiteral("Invalid Date")};
    if (in.fyid < 1 || in.fyid > MaxFinancialYearId)
        return YearRefusal{QStringLiteral("The financial year number must lie between 1 and 255."),
                           QStringLiteral("Financial Years")};
    return std::nullopt;
}

// The year's own row is excluded, so a saved year can be changed without clashing with itself.
std::optional<YearRefusal> checkYearDates(db::Connection &conn, const YearInput &in)
{
    const QString shown = QStringLiteral("dd-MM-yyyy");
    const QString title = QStringLiteral("Invalid Date");
    // Two spans overlap when each starts no later than the other ends, hence the crossed binding:
    // the new end against the stored start, the new start against the stored end. Both ends are
    // inclusive. Beside a year ending 2024-06-30, a start on that day clashes and one on
    // 2024-07-01 fits.
    const db::Recordset other = conn.query(
        QStringLiteral("SELECT Abbreviation, FinancialYearStart, FinancialYearEnd FROM FinancialYear "
                       "WHERE FYID <> ? AND FinancialYearStart <= ? AND FinancialYearEnd >= ? "
                       "ORDER BY FinancialYearStart LIMIT 1"),
        {in.fyid, in.end.toString(kIsoDate), in.start.toString(kIsoDate)});
    if (other.recordCount() > 0) {
        const auto date = [&](int column) {
            return QDate::fromString(other.valueAt(0, column).toString(), kIsoDate).toString(shown);
        };
        return YearRefusal{QStringLiteral("These dates overlap the financial year %1 (%2 to %3). A date can belong "
                                          "to one financial year only.")
                               .arg(other.valueAt(0, 0).toString(), date(1), date(2)),
                           title};
    }
    // Served by the year index (FYID, Cancel, TranDate).
    const db::Recordset span = conn.query(
        QStringLiteral("SELECT MIN(TranDate), MAX(TranDate) FROM Transactions WHERE FYID = ? AND TranType <> ?"),
        {in.fyid, int(TranTypeOpeningBalance)});
    // A year without documents gives NULL for both, which parses to an invalid date and skips the
    // check below. Cancelled documents count here, as the query does not filter them out.
    const QDate first = QDate::fromString(span.valueAt(0, 0).toString(), kIsoDate);
    const QDate last = QDate::fromString(span.valueAt(0, 1).toString(), kIsoDate);
    if (first.isValid() && (first < in.start || last > in.end))
        return YearRefusal{QStringLiteral("This financial year has transactions dated from %1 to %2. Its dates "
                                          "must include them.")
                               .arg(first.toString(shown), last.toString(shown)),
                           title};
    return std::nullopt;
}

// An empty table gives NULL, read as 0, so the first number is 1. Gaps are not refilled: with 1
// and 3 in use the answer is 4. A highest number of 254 still gives 255. Nothing is reserved until
// the year is saved.
std::variant<int, YearRefusal> nextYearId(db::Connection &conn)
{
    const qint64 highest = conn.scalar(QStringLiteral("SELECT MAX(FYID) FROM FinancialYear")).toLongLong();
    if (highest >= MaxFinancialYearId)
        return YearRefusal{QStringLiteral("No more financial years can be added: the last year number, 255, is "
                                          "already in use."),
                           QStringLiteral("Cannot Add")};
    return int(highest + 1);
}

// Years that share an abbreviation are ordered by number, which keeps the list stable between
// loads.
std::vector<FinancialYearRow> financialYears(db::Connection &conn)
{
    const db::Recordset rs = conn.query(QStringLiteral(
        "SELECT FYID, FinancialYearStart, FinancialYearEnd, Abbreviation FROM FinancialYear ORDER BY Abbreviation, FYID"));
    std::vector<FinancialYearRow> rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
        rows.push_back({int(rs.valueAt(r, 0).toLongLong()), QDate::fromString(rs.valueAt(r, 1).toString(), kIsoDate),
                        QDate::fromString(rs.valueAt(r, 2).toString(), kIsoDate), rs.valueAt(r, 3).toString()});
    }
    return rows;
}

// The time is read once and the abbreviation is worked out again from the dates, so the stored
// text does not depend on what the dialog shows.
void saveYear(const PostingContext &ctx, const YearInput &in)
{
    db::Connection &conn = ctx.conn;
    const QDateTime now = ctx.now();
    const QStringList columns = {"FYID", "FinancialYearStart", "FinancialYearEnd", "Abbreviation"};
    const QVariantList values = {in.fyid, in.start.toString(kIsoDate), in.end.toString(kIsoDate),
                                 yearAbbreviation(in.start, in.end)};
    db::Transaction tx(conn);
    if (in.newYear) {
        conn.insert(QStringLiteral("FinancialYear"), columns, values);
        insertOpeningHeader(conn, in.fyid, in.start, ctx.user, now);
    } else {
        // The number must match exactly one row. If the year has vanished, the throw comes before
        // its header is touched and before the commit.
        if (conn.update(QStringLiteral("FinancialYear"), columns, values, QStringLiteral("FYID = ?"), {in.fyid}) != 1)
            throw db::DbError(0, QStringLiteral("The financial year being saved no longer exists."));
        rewriteOpeningHeader(conn, in.fyid, in.start, ctx.user, now);
    }
    tx.commit();
}

} // namespace kevra::years
