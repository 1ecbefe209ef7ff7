/*
 * Runs both sale summary screens through one base class, in which the kind picks the query, grid
 * columns, totals, print-out and export sheet. The grid, its totals and the export work from
 * ReportRst, while the print-out queries again with the filters then in the block. Each derived
 * constructor creates its totals boxes, lists them in m_totals from left to right and only then
 * fills the grid.
 */
#include "salesreports/SaleSummaryScreens.h"

#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/Platform.h"
#include "salesreports/SalePurch.h"
#include "salesreports/SaleSummary.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace kevra::salesreports {

namespace {

const QList<FilterOption> AllOptions = {OptCustomer, OptEmployee, OptCustomerType, OptPeriod,
                                        OptSector,   OptDepartment, OptRegion1,   OptRegion2};
const QString GridAmount = QStringLiteral("#,##0.00;(#,##0.00)");

// The order here also fixes the numbers given to addTotal in the two derived constructors, counted
// from 0: gross, discount and net are 4 to 6 for invoices, and the count and amounts are 2 to 5
// for parties. Moving a column means changing those numbers too.
std::vector<GridColumn> ColumnsOf(SummaryKind kind)
{
    const Qt::Alignment c = Qt::AlignHCenter, l = Qt::AlignLeft, r = Qt::AlignRight;
    if (kind == SummaryKind::Invoices)
        return {{"      Invoice No.", "TranRefShort", "", c, 1500},
                {"           Date", "TranDate", "dd-MM-yy", c, 1500},
                {"Customer", "Text1", "", l, 3495},
                {"Employee", "EmpName", "", l, 3015},
                {"    Gross Amount", "TotGross", GridAmount, r, 1605, true},
                {"        Discount", "TotDiscount", GridAmount, r, 1605, true},
                {"      Net Amount", "TotAmount", GridAmount, r, 1605, true}};
    return {{"Customer Code", "PartyCode2", "", c, 1395},
            {"Customer Name", "Text1", "", l, 7125},
            {" No. of Invoices", "TotInvoices", "#,##0;(#,##0)", c, 1305},
            {"     Gross Total", "TotGross", GridAmount, r, 1500, true},
            {"      Discount", "TotDiscount", GridAmount, r, 1500, true},
            {"       Net Total", "TotTrAmount", GridAmount, r, 1500, true}};
}

} // namespace

SaleSummaryScreen::SaleSummaryScreen(Session &session, SummaryKind kind, QWidget *parent)
    : ReportScreen(session, kind == SummaryKind::Invoices ? QStringLiteral("Sale Report") : QStringLiteral("Party Sale Summary"),
                   kind == SummaryKind::Invoices ? QStringLiteral("Sale Report") : QStringLiteral("Party Sale Summary"),
                   AllOptions, true, ColumnsOf(kind), QStringLiteral("Totals"), parent),
      m_kind(kind)
{
    // The label is put in no layout, so it takes its size from its text here and is centred again
    // at each export, when the window may have another size.
    WaitPic = new QLabel(QStringLiteral("Please wait, while data is being exported to Excel ......"), this);
    WaitPic->setObjectName(QStringLiteral("WaitPic"));
    WaitPic->setStyleSheet(QStringLiteral("color: red; background: white; border: 1px solid gray; padding: 12px;"));
    WaitPic->adjustSize();
    WaitPic->hide();
    connect(Frame->ExcelBttn, &QPushButton::clicked, this, &SaleSummaryScreen::ExcelBttn_Click);
}

db::Recordset SaleSummaryScreen::Query(const ReportFilters &filters)
{
    // The two row sets name the net amount differently, TotAmount per document and TotTrAmount per
    // customer, so the columns, totals and sheet must be chosen by the same m_kind.
    return m_kind == SummaryKind::Invoices ? SaleSummaryRows(m_session.Kevraconn, m_session.FYID, filters)
                                           : PartySummaryRows(m_session.Kevraconn, m_session.FYID, filters);
}

void SaleSummaryScreen::ShowReportTotals()
{
    if (m_kind == SummaryKind::Invoices) {
        m_totals[0]->setText(TotalText(SumColumn(ReportRst, QStringLiteral("TotGross"))));
        m_totals[1]->setText(TotalText(SumColumn(ReportRst, QStringLiteral("TotDiscount"))));
        m_totals[2]->setText(TotalText(SumColumn(ReportRst, QStringLiteral("TotAmount"))));
        return;
    }
    // This is a count of documents and not cents, hence SumCount and CountText. Returns add to it:
    // two invoices and one return give 3.
    m_totals[0]->setText(CountText(SumCount(ReportRst, QStringLiteral("TotInvoices"))));
    m_totals[1]->setText(TotalText(SumColumn(ReportRst, QStringLiteral("TotGross"))));
    m_totals[2]->setText(TotalText(SumColumn(ReportRst, QStringLiteral("TotDiscount"))));
    m_totals[3]->setText(TotalText(SumColumn(ReportRst, QStringLiteral("TotTrAmount"))));
}

// Hands the export the texts as displayed, in the order of m_totals, which must stay the left to
// right order of the sheet's columns.
QStringList SaleSummaryScreen::totalsTexts() const
{
    QStringList out;
    for (const QLineEdit *box : m_totals)
        out << box->text();
    return out;
}

void SaleSummaryScreen::PrintReport()
{
    m_session.SaleOrPurchase = 3;
    // One copy of the filters serves both the date line and the rows, so the heading and the
    // content of the print-out agree.
    const ReportFilters filters = Frame->filters();
    const QString dateLine = PeriodCaption(filters, ui::Today());
    if (m_kind == SummaryKind::Invoices)
        ShowSalePurch(m_session, SaleSummaryPrintData(m_session.Kevraconn, m_session.FYID, filters), dateLine, this);
    else
        ShowSalePurchParty(m_session, PartySummaryPrintData(m_session.Kevraconn, m_session.FYID, filters), dateLine,
                           this);
}

void SaleSummaryScreen::ExcelBttn_Click()
{
    // The export goes on only when the filters pass and the grid has been filled again; otherwise
    // filters changed since the last fill would head a sheet of older rows.
    if (!Frame->ValidateReportFilters(false))
        return;
    if (FillReportGrid())
        ExportReportToExcel();
}

void SaleSummaryScreen::ExportReportToExcel()
{
    // A failure is told in a message box, the wait picture hidden and the pointer restored.
    WaitPic->move((width() - WaitPic->width()) / 2, (height() - WaitPic->height()) / 2);
    // Rows and totals come from the last fill but the period and filter texts are read from the
    // block now, so a caller other than the button must refill the grid first.
    ledgers::ExportReportToExcel(
        SummarySheet(m_kind, ReportRst, PeriodCaption(Frame->filters(), ui::Today()), Frame->chosenFilters(),
                     totalsTexts()),
        WaitPic);
}

SaleReport::SaleReport(Session &session, QWidget *parent)
    : SaleSummaryScreen(session, SummaryKind::Invoices, parent)
{
    TGr = addTotal(QStringLiteral("TGr"), 4);
    TD = addTotal(QStringLiteral("TD"), 5);
    TIn = addTotal(QStringLiteral("TIn"), 6);
    m_totals = {TGr, TD, TIn};
    connect(DetailGrid, &QTableView::doubleClicked, this, &SaleReport::DetailGrid_DblClick);
    // Must stay last, after m_totals is set. By now the base part is built, so virtual calls reach
    // the overrides of SaleSummaryScreen, which they could not do from the ReportScreen
    // constructor.
    FillReportGrid();
}

void SaleReport::DetailGrid_DblClick()
{
    const qint64 tranNo = LTranNo();
    const int type = LTranType();
    // A document number of 0, or a type other than invoice or return, makes the double click do
    // nothing.
    if (tranNo == 0 || (type != TranTypeSaleInvoice && type != TranTypeSaleReturn))
        return;
    m_session.OpenVoucherByTranType(type, tranNo);
}

SaleReportParty::SaleReportParty(Session &session, QWidget *parent)
    : SaleSummaryScreen(session, SummaryKind::Parties, parent)
{
    TotInv = addTotal(QStringLiteral("TotInv"), 2);
    TotInv->setAlignment(Qt::AlignHCenter);
    TotGr = addTotal(QStringLiteral("TotGr"), 3);
    TotDisc = addTotal(QStringLiteral("TotDisc"), 4);
    TotInc = addTotal(QStringLiteral("TotInc"), 5);
    m_totals = {TotInv, TotGr, TotDisc, TotInc};
    FillReportGrid();
}

} // namespace kevra::salesreports
