// BalanceSheetFigures: the figures of the balance sheet for the logged-in year, up to a day or
// for every posting of the year: the balance of every main type whose nature belongs to
// statement 1 (shown as debits minus credits) or 2 (credits minus debits), and the period's
// profit (credits minus debits over the accounts of the income-statement heads, 3 and above),
// filed under nature 30 as the type ProfitRowTypeId. They are written into the work table
// TempBS, emptied and refilled in one transaction, and read back as statement, nature and
// type levels for the printed BalSheet.
#pragma once

#include "common/db/Money.h"
#include "common/report/ReportData.h"

#include <QDate>
#include <optional>

namespace kevra::db { class Connection; }

namespace kevra::ledgers {

inline constexpr int ProfitRowTypeId = 9999;
inline constexpr int ProfitRowNatureId = 30;
inline constexpr int FsBalanceSheetDebitSide = 1;
inline constexpr int FsBalanceSheetCreditSide = 2;
inline const QString ProfitRowCaption = QStringLiteral("Profit / (Loss) For The Period");

// The period's profit (positive) or loss (negative); 0 when nothing qualifies. Without a day,
// every posting of the year counts; with one, the postings dated on or before it.
Money periodProfit(db::Connection &conn, int fyid, std::optional<QDate> onDate);

// Empties TempBS and refills it with the profit row first and then one row per balance-sheet
// main type in TypeID order, all in one transaction, and returns the rows as the report reads
// them, taken inside that transaction: a preview run meanwhile from another computer on the same
// file cannot mix its rows into these.
report::ReportData fillTempBS(db::Connection &conn, int fyid, std::optional<QDate> onDate);

// The rows of TempBS under statements 1 and 2 and their natures, as the report prints them.
report::ReportData balanceSheetRows(db::Connection &conn);

} // namespace kevra::ledgers
