// YearClearing: empties the logged-in financial year so that it can be started again: every
// document of the year (cancelled ones, quotations, orders and the opening-balance header
// included, with their postings, item lines and receivable rows) and every receivable row of
// the year go, and a fresh opening-balance header is written, dated the day before the year's
// start as read at login. Other years, the chart and the year's own row stay. The clear is all
// or nothing: the year is never left without its header.
#pragma once

#include <QDate>

namespace kevra {
struct PostingContext;
}

namespace kevra::years {

// Clears the session's year in one transaction and returns the new header's TranNo. Throws
// db::DbError when a write fails; nothing is then changed.
qint64 clearYear(const PostingContext &ctx);

} // namespace kevra::years
