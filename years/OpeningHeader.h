// OpeningHeader: every financial year owns one opening-balance header, the Transactions row of
// type 11 whose postings are the year's opening balances and whose AgingDr rows are its opening
// invoices. This unit knows its template (DocNo 1, dated the day before the year starts,
// "Opening Balance", every other column at its blank value) and finds, writes and rewrites it.
// The writers run inside the caller's transaction.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QVariantList>

#include <optional>

namespace kevra::db {
class Connection;
}

namespace kevra::years {

inline const char *const OpeningHeaderDesc = "Opening Balance";

// The 44 header values of the template in the insert column order (payments::headerInsertColumns).
QVariantList openingHeaderValues(int fyid, const QDate &yearStart, int user, const QDateTime &now);

// The year's header: the first type-11 row of the year in DocNo order, or nothing.
std::optional<qint64> findOpeningHeader(db::Connection &conn, int fyid);

// Inserts a new header for the year and returns its TranNo.
qint64 insertOpeningHeader(db::Connection &conn, int fyid, const QDate &yearStart, int user, const QDateTime &now);

// Sets the year's header back to the template (42 columns: its creator and creation time stay),
// dated by the year's start; inserts one when the year has none. Returns the header's TranNo.
qint64 rewriteOpeningHeader(db::Connection &conn, int fyid, const QDate &yearStart, int user, const QDateTime &now);

} // namespace kevra::years
