// GJ: the printed day book ("General Journal" preview, landscape): every listed posting line
// with its short reference, date, account, description, debit and credit, and the range's
// totals. It has no cancel column: lines of cancelled documents print like the others and
// count in the totals.
#pragma once

#include "common/db/Recordset.h"

#include <QDate>

class QWidget;

namespace kevra {
class Session;
}
namespace kevra::report {
class Report;
}

namespace kevra::ledgers {

void defineGJ(report::Report &r, const Session &session, const QDate &from, const QDate &to, const db::Recordset &rows);
void PrintGJ(Session &session, QWidget *parent, const QDate &from, const QDate &to, const db::Recordset &rows);

} // namespace kevra::ledgers
