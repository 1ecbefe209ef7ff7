// AgingReport10 and AgingReport30: the printed receivables aging, exactly as the aging screen
// has just filled it: one line per pending invoice with its balance in the bucket of its age,
// the invoice-amount and balance sums, and the four bucket totals copied from the screen.
#pragma once

#include "common/db/Recordset.h"
#include "common/report/Report.h"

#include <array>

class QWidget;

namespace kevra {
class Session;
}

namespace kevra::salesreports {

// screenTotals: the texts of the screen's four visible bucket totals ("0.00"), printed with
// thousands separators.
void DefineAgingReport(report::Report &r, const Session &session, bool thirtyDay,
                       const std::array<QString, 4> &screenTotals);

// Prints the screen's rows (a second cursor over them: the screen keeps its own).
void ShowAgingReport(Session &session, const db::Recordset &rows, bool thirtyDay,
                     const std::array<QString, 4> &screenTotals, QWidget *parent);

} // namespace kevra::salesreports
