// SaleSummaryExcel: the sheets of the sale summaries' Excel exports, for the shared export of the
// report screens (ledgers/ExcelExport), named after the report: the title in A1, the period line
// in A2, the filters that made it in A3, the headings in row 4, one sheet row per grid row from
// row 5 with the screen's columns (texts as text, dates as dates, amounts as numbers, credit
// notes negative) and the screen's totals under their caption two rows below the last.
#pragma once

#include "common/db/Recordset.h"
#include "ledgers/ExcelExport.h"

namespace kevra::salesreports {

enum class SummaryKind { Invoices, Parties };

// rows: SaleSummaryRows or PartySummaryRows; filters: the filter block's chosenFilters();
// totals: the totals boxes' texts, left to right.
ledgers::ExcelSheet SummarySheet(SummaryKind kind, const db::Recordset &rows, const QString &period,
                                 const QString &filters, const QStringList &totals);

} // namespace kevra::salesreports
