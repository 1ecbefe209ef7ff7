// SaleSummary: the rows of the two sale summaries. The invoice-wise summary lists every sale
// invoice (32) and credit note (35) of the logged-in year that is not cancelled and passes the
// filters, one row per document with its gross, discount and net amounts, credit notes
// negated; the customer-wise summary totals the same documents per customer and stored name
// and address. The print-outs get the same documents grouped by kind (invoices, returns).
//
// Amount columns are cents. Each query is one statement; the chosen values are bound.
#pragma once

#include "common/db/Money.h"
#include "common/db/Recordset.h"
#include "common/report/ReportData.h"
#include "salesreports/ReportFilters.h"

namespace kevra::db {
class Connection;
}

namespace kevra::salesreports {

// One row per document, by date then serial: TranNo, TranType, TranDate, TranRefShort, D1,
// Nature, Text1, EmpName, Department, Level2ID, Region1ID, Region2ID, SectorID, the unsigned
// TrAmount, Discount, TrGross and the signed TotAmount, TotDiscount, TotGross.
db::Recordset SaleSummaryRows(db::Connection &conn, int fyid, const ReportFilters &filters);

// One row per customer code, stored name, address, Text4 and Text5, by stored name:
// PartyCode2, Text1, Text2, Text4, Text5, TotInvoices (credit notes included), the unsigned
// TotIncAmount and TtlDiscount, and the signed TotTrAmount, TotDiscount and TotGross.
db::Recordset PartySummaryRows(db::Connection &conn, int fyid, const ReportFilters &filters);

// The print-outs' rows: the two kinds (TranType, TypeName "SALES INVOICES" / "SALE RETURNS")
// with the documents, or the customer groups split by kind, related on TranType.
report::ReportData SaleSummaryPrintData(db::Connection &conn, int fyid, const ReportFilters &filters);
report::ReportData PartySummaryPrintData(db::Connection &conn, int fyid, const ReportFilters &filters);

// Sums of a column of cents over every row of a recordset, on a clone so that the caller's
// current row stays where it is; a Null counts 0.
Money SumColumn(const db::Recordset &rows, const QString &column);
qint64 SumCount(const db::Recordset &rows, const QString &column);

// The totals-box formats of the report screens.
inline const QString TotalFormat = QStringLiteral("#,##0.00; (#,##0.00)");
QString TotalText(Money amount);          // TotalFormat
QString CountText(qint64 count);          // "#,##0; (#,##0)"

} // namespace kevra::salesreports
