// BalanceSheet: the balance sheet's selection dialog ("Balance Sheet", modal): to date (every
// posting of the year) or on a chosen day. View refills the work table TempBS and, 1.5 seconds
// later (Timer2), shows the printed BalSheet over it; the button is enabled again when the
// preview closes.
#pragma once

#include "common/report/ReportData.h"
#include "common/session/DeferredStepTimer.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kevra {
class Session;
}

namespace kevra::ledgers {

class BalanceSheet : public QDialog {
    Q_OBJECT
public:
    explicit BalanceSheet(Session &session, QWidget *parent = nullptr);

    QLabel *Label2;
    QRadioButton *Period[2];
    QDateEdit *DateOn;
    QPushButton *PreviewBttn;
    DeferredStepTimer Timer2;

    // Read by the report: its date caption and its rows.
    QString BalOnDate;
    report::ReportData BSRptRst;

public slots:
    void Period_Click(int index);
    void PreviewBttn_Click();
    void Timer2_Timer();

private:
    Session &session;
    // The rows written by the last View, waiting for Timer2.
    report::ReportData m_filled;
};

} // namespace kevra::ledgers
