// SalePurch and SalePurchParty: the printed sale summaries. Both print the year's invoices and
// credit notes grouped by kind ("SALES INVOICES", "SALE RETURNS"): SalePurch one line per
// document, SalePurchParty one line per customer and stored name. Lines and group subtotals are
// unsigned; only the report footer nets the credit notes against the invoices.
#pragma once

#include "common/report/Report.h"

class QWidget;

namespace kevra {
class Session;
}

namespace kevra::salesreports {

// The reports as laid out for their rows (from SaleSummaryPrintData / PartySummaryPrintData).
void DefineSalePurch(report::Report &r, const Session &session, const QString &dateLine);
void DefineSalePurchParty(report::Report &r, const Session &session, const QString &dateLine);

// Shows the report modally with its rows; the rows are released when the preview closes.
void ShowSalePurch(Session &session, report::ReportData rows, const QString &dateLine, QWidget *parent);
void ShowSalePurchParty(Session &session, report::ReportData rows, const QString &dateLine, QWidget *parent);

} // namespace kevra::salesreports
