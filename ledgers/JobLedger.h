// JobLedger: the printed job ledger, in landscape: the company name, "Job Ledger -- " and the
// job, the screen's rows with their running result, the debit and credit sums and the screen's
// result text as shown there. It reads nothing from the database. Preview caption "Job Ledger".
#pragma once

#include "common/db/Recordset.h"
#include "common/report/Report.h"

namespace kevra {
class Session;
}

namespace kevra::ledgers {

struct JobLedgerInput {
    QString job;     // the text of JobList
    QString balance; // the screen's Balance box
    db::Recordset rows; // JobLedgerQry (a copy)
};

class JobLedger {
public:
    JobLedger(Session &session, JobLedgerInput input);
    report::Report &report() { return m_report; }

private:
    void define();
    void Initialize(Session &session, JobLedgerInput input);
    report::Report m_report;
};

} // namespace kevra::ledgers
