// IncomeStatement: the income statement's selection dialog ("Income Statement", modal): to
// date (every posting of the year), up to a day, or for a period of two days (the first not
// after the second). View shows the printed IncStatement; the button is enabled again when the
// preview closes.
#pragma once

#include "common/report/ReportData.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kevra {
class Session;
}

namespace kevra::ledgers {

class IncomeStatement : public QDialog {
    Q_OBJECT
public:
    explicit IncomeStatement(Session &session, QWidget *parent = nullptr);

    QLabel *Label2, *Label1;
    QRadioButton *Period[3];
    QDateEdit *DateUpto, *DateFrom, *DateTo;
    QPushButton *PreviewBttn;

    // Read by the report: its period caption and its rows.
    QString PLSPeriod;
    report::ReportData PLSRst;

public slots:
    void Period_Click(int index);
    void PreviewBttn_Click();

private:
    Session &session;
};

} // namespace kevra::ledgers
