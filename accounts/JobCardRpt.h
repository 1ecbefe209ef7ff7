// JobCardRpt: the printed sheet of one job: the company's header and "JOB CARD", the job's
// numbers, dates, description, customer copies, costs, person in charge, status and remarks,
// and a footer with the printing date and "Prepared By: " the logged-in user. It prints the job
// as stored (JobCardRst, read afresh from the database), with the person in charge stored with
// it looked up among all employees, those who have left included, so a card never shows
// unsaved or blank data for a saved job. Shown as a modal preview captioned "Job Card".
#pragma once

#include "common/db/Recordset.h"
#include "common/report/Report.h"

class QWidget;

namespace kevra {
class Session;
}

namespace kevra::accounts {

class JobCardRpt {
public:
    // Lays out the sections and runs Initialize: company header, person in charge and footer
    // from the session and the row, then binds the report to the row (see jobCardRow).
    JobCardRpt(Session &session, db::Recordset jobCardRst);

    report::Report &report() { return m_report; }

private:
    void define();
    void Initialize(Session &session, db::Recordset jobCardRst);

    report::Report m_report;
};

// The jobs screen's print step: reads the stored job and shows its card modally; returns when
// the preview closes, the report having released the row. A key no job bears prints nothing.
void PrintJobCard(Session &session, qint64 jobId, QWidget *parent = nullptr);

} // namespace kevra::accounts
