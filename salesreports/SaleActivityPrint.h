// SaleActivityInvoice, SaleActivityParty and RecReport: the printed sale realisation reports
// (by invoice, by customer) and the printed receipts report, each one line per row of its
// screen's grid with the column sums in the report footer, on a landscape page.
#pragma once

#include "common/db/Recordset.h"
#include "common/report/Report.h"

class QWidget;

namespace kevra {
class Session;
}

namespace kevra::salesreports {

enum class ActivityReport { Invoice, Party, Receipts };

// dateLine: the period line under the title.
void DefineActivityReport(report::Report &r, ActivityReport which, const Session &session, const QString &dateLine);

// Prints the screen's rows (a second cursor over them: the screen keeps its own).
void ShowActivityReport(ActivityReport which, Session &session, const db::Recordset &rows, const QString &dateLine,
                        QWidget *parent);

} // namespace kevra::salesreports
