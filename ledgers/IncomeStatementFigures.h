// IncomeStatementFigures: the income statement of the logged-in year for a period: every main
// type of the natures under the income-statement heads (FS 3 and 4) with Diff, credits minus
// debits of its postings of the year's uncancelled documents within the period (0 without
// any), so income is positive and expenses negative; heads, natures and types as the printed
// IncStatement groups them. A period without a first day has no lower bound, so the year's
// opening-balance document counts.
#pragma once

#include "common/db/Money.h"
#include "common/report/ReportData.h"
#include "common/session/Codes.h"

#include <QDate>
#include <array>
#include <optional>

namespace kevra::db { class Connection; }

namespace kevra::ledgers {

inline constexpr std::array<int, 2> IncomeStatementFsIds{StatementIncome, StatementExpenses};

struct IncomePeriod {
    int fyid = 0;
    std::optional<QDate> from; // on or after
    std::optional<QDate> to;   // on or before
};

// Main types with TypeID, Type, NatureID and Diff (cents), ordered by TypeID.
db::Recordset incomeStatementTypes(db::Connection &conn, const IncomePeriod &period);
// Heads (FS 3, 4) -> natures -> main types.
report::ReportData incomeStatementRows(db::Connection &conn, const IncomePeriod &period);
// The net result over the types of heads 3 and 4 (a positive result is a profit).
Money netProfit(db::Connection &conn, const IncomePeriod &period);

} // namespace kevra::ledgers
