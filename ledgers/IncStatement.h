// IncStatement: the printed income statement: under each income-statement head its natures
// and their main types with credits minus debits, in whole units; the head's name and total in
// its footer and the net profit or loss of the period at the end.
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

// plsPeriod: "For The Period Ended On  <date>" or "For The Period From  <date>  To  <date>".
void defineIncStatement(report::Report &r, const Session &session, const QString &plsPeriod,
                        report::ReportData rows);

} // namespace kevra::ledgers
