// SaleReport and SaleReportParty: the two sale summary screens (one row per invoice or credit
// note; one row per customer and stored name), each with the full filter block, a grid, its
// totals, a print-out and an Excel export. Only SaleReport drills down: a double click opens
// the invoice or credit note in its entry screen.
#pragma once

#include "salesreports/ReportScreen.h"
#include "salesreports/SaleSummaryExcel.h"

class QLabel;

namespace kevra::salesreports {

class SaleSummaryScreen : public ReportScreen {
    Q_OBJECT
public:
    SaleSummaryScreen(Session &session, SummaryKind kind, QWidget *parent);

    QLabel *WaitPic = nullptr;

public slots:
    void ExcelBttn_Click();
    void ExportReportToExcel();

protected:
    db::Recordset Query(const ReportFilters &filters) override;
    void ShowReportTotals() override;
    void PrintReport() override;
    QStringList totalsTexts() const;

    SummaryKind m_kind;
    std::vector<QLineEdit *> m_totals;
};

class SaleReport : public SaleSummaryScreen {
    Q_OBJECT
public:
    explicit SaleReport(Session &session, QWidget *parent = nullptr);
    QLineEdit *TGr = nullptr, *TD = nullptr, *TIn = nullptr;

public slots:
    void DetailGrid_DblClick();
};

class SaleReportParty : public SaleSummaryScreen {
    Q_OBJECT
public:
    explicit SaleReportParty(Session &session, QWidget *parent = nullptr);
    QLineEdit *TotInv = nullptr, *TotGr = nullptr, *TotDisc = nullptr, *TotInc = nullptr;
};

} // namespace kevra::salesreports
