// BalSheet: the printed balance sheet: statement 1 (debit side) and statement 2 (credit side)
// each on pages of their own, their natures, and under each nature its main types from the
// work table TempBS (the profit row last under nature 30), in whole units; a total per nature
// and per statement.
#pragma once

#include "common/report/ReportData.h"

#include <QString>

namespace kevra {
class Session;
}
namespace kevra::report {
class Report;
}

namespace kevra::ledgers {

// balOnDate: "As On  " and the date ("As On  June 30, 2027").
void defineBalSheet(report::Report &r, const Session &session, const QString &balOnDate, report::ReportData rows);

} // namespace kevra::ledgers
