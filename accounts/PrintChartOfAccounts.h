// PrintChartOfAccounts: the printed chart of accounts (report AccList), a three-level list: each
// main type with its code and name, under it its sub types, under each sub type its accounts, in
// code order. The scope is every main type, one main type (typeId), or one sub type of it
// (typeId and level2Id). The rows are read when the print is asked for, so a row being added
// or an unsaved change on the calling screen is not printed. The rows are handed over in
// Session::CARst for as long as the preview is open; the report releases them when it ends, so
// the next print starts afresh.
#pragma once

#include "common/report/Report.h"

class QWidget;

namespace kevra {
class Session;
namespace db { class Connection; }
}

namespace kevra::accounts {

// The rows of a scope: main types, their sub types and the sub types' accounts.
report::ReportData chartOfAccountsRows(db::Connection &conn, qint64 typeId = 0, qint64 level2Id = 0);
// The report's sections and controls, with the company name and "Printed By: " the user.
void defineAccList(report::Report &r, const Session &session);
// Shows the chart of a scope in the modal preview; returns when the preview closes.
void PrintChartOfAccounts(Session &session, QWidget *parent = nullptr, qint64 typeId = 0, qint64 level2Id = 0);

} // namespace kevra::accounts
