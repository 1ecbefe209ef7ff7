/*
 * Runs the cycle common to the filtered report screens: check the filters, read the rows, show
 * them, total them and, for Print, print them. The buttons lead to FillReportGrid, which calls the
 * derived screen's Query, then hands the rows to the grid model and calls the totals and refresh
 * hooks. ReportRst and the model hold the same rows in the same order, so a grid row number also
 * addresses the recordset.
 */
#include "salesreports/ReportScreen.h"

#include "common/session/Session.h"
#include "ledgers/GuardedRead.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace kevra::salesreports {

// Nothing is loaded here: Query is pure virtual, and the derived screen does not exist yet while
// this constructor runs.
ReportScreen::ReportScreen(Session &session, const QString &caption, const QString &title,
                           const QList<FilterOption> &options, bool excelButton, std::vector<GridColumn> columns,
                           const QString &totalsCaption, QWidget *parent)
    : QWidget(parent), m_session(session)
{
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    Body = new QVBoxLayout(this);
    Label5 = new QLabel(title, this);
    Label5->setObjectName(QStringLiteral("Label5"));
    QFont f = Label5->font();
    f.setBold(true);
    f.setPointSizeF(14);
    Label5->setFont(f);
    Body->addWidget(Label5);
    Frame = new ReportFilterFrame(session, options, excelButton, this);
    Body->addWidget(Frame);
    Model = new ReportGridModel(std::move(columns), this);
    DetailGrid = MakeReportGrid(Model, this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    Body->addWidget(DetailGrid, 1);
    DetailTotals = new TotalsStrip(DetailGrid, totalsCaption, this);
    DetailTotals->setObjectName(QStringLiteral("DetailTotals"));
    Body->addWidget(DetailTotals);
    resize(1000, 640);
    // The grids have many columns: the main window gives the screen its whole client area.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(Frame->ViewBttn, &QPushButton::clicked, this, &ReportScreen::ViewBttn_Click);
    connect(Frame->PrintBttn, &QPushButton::clicked, this, &ReportScreen::PrintBttn_Click);
}

int ReportScreen::currentRow() const
{
    const QModelIndex i = DetailGrid->currentIndex();
    if (i.isValid())
        return i.row();
    // With no current cell the first row stands in; -1 means an empty grid, which the callers turn
    // into 0.
    return Model->rowCount() > 0 ? 0 : -1;
}

qint64 ReportScreen::LTranNo() const
{
    const int row = currentRow();
    return row < 0 ? 0 : ReportRst.valueAt(row, QStringLiteral("TranNo")).toLongLong();
}

int ReportScreen::LTranType() const
{
    const int row = currentRow();
    return row < 0 ? 0 : ReportRst.valueAt(row, QStringLiteral("TranType")).toInt();
}

bool ReportScreen::FillReportGrid()
{
    // The query fills a local recordset, so a failed read leaves the old rows and totals on
    // screen.
    db::Recordset rows;
    if (!ledgers::GuardedRead(this, [&] { rows = Query(Frame->filters()); }))
        return false;
    ReportRst = rows;
    Model->setRows(ReportRst);
    if (Model->rowCount() > 0)
        DetailGrid->setCurrentIndex(Model->index(0, 0));
    ShowReportTotals();
    // Called last, so an override finds the new rows, the current row and the totals in place.
    RowsChanged();
    return true;
}

void ReportScreen::ViewBttn_Click()
{
    if (Frame->ValidateReportFilters(false))
        FillReportGrid();
}

void ReportScreen::PrintBttn_Click()
{
    if (!Frame->ValidateReportFilters(true))
        return;
    // The print-out runs under the same guard as the query, and is skipped when the refill failed.
    if (FillReportGrid())
        ledgers::GuardedRead(this, [this] { PrintReport(); });
}

} // namespace kevra::salesreports
