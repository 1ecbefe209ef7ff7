// DailyJournalQuery: the day book's rows: every posting line with a non-zero debit or credit of
// every document of the logged-in year dated within a range (both days included), cancelled
// documents too (their Cancel is 1; the screen marks them "Cancelled" and counts them), and
// only documents whose type has a TranType row. Columns: TranNo, TranDate, TranType,
// TranRefLong ("Bank Payment Voucher No. 12"), TranRefShort ("BPV 12"), AccCode, AccName (as
// stored with the posting), Desc, Debit, Credit (cents or Null), FYID, Cancel, and CancelMark
// ("Cancelled" or empty, as the grid shows it).
//
// Order: by date, then by the short reference as text (so "BPV 10" comes before "BPV 9"), then
// debit lines before credit lines, each from the largest amount down.
#pragma once

#include "common/db/Money.h"
#include "common/db/Recordset.h"

#include <QDate>

namespace kevra::db { class Connection; }

namespace kevra::ledgers {

db::Recordset dayBookRows(db::Connection &conn, int fyid, const QDate &from, const QDate &to);

struct DayBookTotals {
    Money debit, credit;
};
// Every listed line counts, cancelled or not.
DayBookTotals sumDayBook(const db::Recordset &rows);

} // namespace kevra::ledgers
