// ReportScreen: what the report screens with the filter block share: the title, the filter
// block with its View and Print buttons, the grid over the screen's report recordset and the
// totals strip under it. Load fills the grid with no option ticked; View checks the filters
// and refills; Print checks them (print wording), refills and prints what the grid now shows.
// Each screen gives its query, its totals and its print-out.
#pragma once

#include "common/db/Recordset.h"
#include "salesreports/ReportFilterFrame.h"
#include "salesreports/ReportGrid.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableView;
class QVBoxLayout;

namespace kevra {
class Session;
}

namespace kevra::salesreports {

class ReportScreen : public QWidget {
    Q_OBJECT
public:
    ReportScreen(Session &session, const QString &caption, const QString &title, const QList<FilterOption> &options,
                 bool excelButton, std::vector<GridColumn> columns, const QString &totalsCaption, QWidget *parent);

    ReportFilterFrame *Frame = nullptr;
    QLabel *Label5 = nullptr;
    QTableView *DetailGrid = nullptr;
    ReportGridModel *Model = nullptr;
    TotalsStrip *DetailTotals = nullptr;
    // The rows the grid shows; the print-out and the export read them.
    db::Recordset ReportRst;

    // The hidden row boxes of the drill-down: the current row's TranNo and TranType, or 0.
    qint64 LTranNo() const;
    int LTranType() const;

public slots:
    void ViewBttn_Click();
    void PrintBttn_Click();
    bool FillReportGrid(); // false after telling a failed read

protected:
    virtual db::Recordset Query(const ReportFilters &filters) = 0;
    virtual void ShowReportTotals() = 0;
    virtual void PrintReport() = 0;
    // After the grid was refilled (the realisation screen refreshes its detail).
    virtual void RowsChanged() {}
    QLineEdit *addTotal(const QString &name, int column) { return DetailTotals->addBox(name, column); }
    int currentRow() const;
    QVBoxLayout *Body = nullptr;
    Session &m_session;
};

} // namespace kevra::salesreports
