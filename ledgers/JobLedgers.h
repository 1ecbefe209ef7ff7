// JobLedgers: the job ledger screen (MDI child, "Job Ledgers"). For a job chosen from all jobs
// it lists the year's postings of documents carrying the job on income and expense accounts, with
// the running result ("Profit / (Loss)": credits minus debits) and the debit, credit and result
// totals, beside the job's customer, person in charge, estimated cost and value of work. A double
// click opens the posting's document under its type's right; Print prints JobLedger.
#pragma once

#include "common/db/Recordset.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kevra {
class Session;
}

namespace kevra::ledgers {

class DrillDownGrid;

class JobLedgers : public QWidget {
    Q_OBJECT
public:
    explicit JobLedgers(Session &session, QWidget *parent = nullptr);
    ~JobLedgers() override;

    // The rows on the screen with their running result; read by the print-out.
    db::Recordset JobLedgerQry;
    db::Recordset JobListRst;

    bool LoadLedger();

    QComboBox *JobList = nullptr;
    QLineEdit *JobTxt[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton *ViewBttn = nullptr;
    QPushButton *PrintBttn = nullptr;
    DrillDownGrid *LedgerGrid = nullptr;
    QLabel *TranType = nullptr;
    QLabel *TtlLbl = nullptr;
    QLineEdit *TotalDr = nullptr;
    QLineEdit *TotalCr = nullptr;
    QLineEdit *Balance = nullptr;
    QLineEdit *LTranNo = nullptr;
    QLineEdit *LTranType = nullptr;

public slots:
    void JobList_Change();
    void ViewBttn_Click();
    void PrintBttn_Click();
    void LedgerGrid_DblClick();

private:
    void buildControls();
    void Form_Load();
    bool jobChosen();
    Session &session;
};

} // namespace kevra::ledgers
