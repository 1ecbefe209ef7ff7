// AccLedger: the printed account ledger. It prints exactly what the ledger screen shows: the
// screen's rows with their running balances (a copy of LedgerQry), its opening line at the top
// of every page, the debit and credit sums of the rows and the screen's closing balance, with
// the company name, the account, the period caption, the currency in the headings and the
// printing user. It reads nothing from the database. Preview caption "Accounts Ledgers".
#pragma once

#include "common/db/Recordset.h"
#include "common/report/Report.h"

#include <QDate>

namespace kevra {
class Session;
}

namespace kevra::ledgers {

// What the report takes from the still-open screen.
struct AccLedgerInput {
    QString code, name;       // ACodeTxt, Acc
    bool period = false;      // DateOpt
    QDate from, to;           // LedgerDt(0), LedgerDt(1)
    QString obText, obAmount, obSide; // OBLbl1, OBLbl2, OBLbl3
    QString balance, status;  // the Balance and Status boxes
    db::Recordset rows;       // LedgerQry (a copy: the report never closes the screen's rows)
};

class AccLedger {
public:
    AccLedger(Session &session, AccLedgerInput input);
    report::Report &report() { return m_report; }

private:
    void define();
    void Initialize(Session &session, AccLedgerInput input);
    report::Report m_report;
};

} // namespace kevra::ledgers
