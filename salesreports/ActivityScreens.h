// The sale realisation screens and the receipts report, each with four options of the filter
// block (customer, employee, customer type, period):
// - SaleActivityReportInvoice: one row per invoice with what realised it; under it the documents
//   behind the current invoice, each opened in its entry screen by a double click;
// - SaleActivityReportParty: one row per customer;
// - ReceiptReport: one row per bank or cash receipt, opened in its entry screen by a double click.
#pragma once

#include "salesreports/ReportScreen.h"

namespace kevra::salesreports {

class SaleActivityReportInvoice : public ReportScreen {
    Q_OBJECT
public:
    explicit SaleActivityReportInvoice(Session &session, QWidget *parent = nullptr);

    QLineEdit *InvTxt, *RecTxt, *RetTxt, *WHTxt, *AdvTxt, *DisTxt, *BalTxt;
    QTableView *DetailGrid2 = nullptr;
    ReportGridModel *DetailModel = nullptr;
    TotalsStrip *Frame1 = nullptr;
    QLineEdit *InvTxt2, *RecTxt2, *RetTxt2, *WHTxt2, *AdvTxt2, *DisTxt2;
    db::Recordset SaleRealizeRptRstDetail;

public slots:
    void FillDetailGrid();
    void DetailGrid2_DblClick();

protected:
    db::Recordset Query(const ReportFilters &filters) override;
    void ShowReportTotals() override;
    void PrintReport() override;
    void RowsChanged() override;

private:
    void ShowDetailTotals();
    // The invoice the detail shows (DocNoTxt, DateTxt, PartyTxt).
    QString m_shownInvoice;
};

class SaleActivityReportParty : public ReportScreen {
    Q_OBJECT
public:
    explicit SaleActivityReportParty(Session &session, QWidget *parent = nullptr);
    QLineEdit *InvTxt, *RecTxt, *RetTxt, *WHTxt, *AdvTxt, *DisTxt, *CrTxt, *BalTxt;

protected:
    db::Recordset Query(const ReportFilters &filters) override;
    void ShowReportTotals() override;
    void PrintReport() override;
};

class ReceiptReport : public ReportScreen {
    Q_OBJECT
public:
    explicit ReceiptReport(Session &session, QWidget *parent = nullptr);
    QLineEdit *TRec, *TWH, *TAdv, *TDis;

public slots:
    void DetailGrid_DblClick();

protected:
    db::Recordset Query(const ReportFilters &filters) override;
    void ShowReportTotals() override;
    void PrintReport() override;
};

} // namespace kevra::salesreports
