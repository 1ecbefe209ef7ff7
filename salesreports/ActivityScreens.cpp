/*
 * Builds three report screens on the shared ReportScreen base: each passes its column list to the
 * base, creates its totals boxes and then calls FillReportGrid. Query supplies the rows,
 * ShowReportTotals sums them into the boxes and PrintReport hands the same rows to the printed
 * report. The invoice screen adds a second grid that follows the current row of the first and
 * remembers which invoice it shows, so that an unchanged selection is not read again. A double
 * click in that second grid or in the receipts grid opens the voucher behind the row.
 */
#include "salesreports/ActivityScreens.h"

#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/Platform.h"
#include "ledgers/GuardedRead.h"
#include "salesreports/Receipts.h"
#include "salesreports/Receivables.h"
#include "salesreports/SaleActivityPrint.h"
#include "salesreports/SaleSummary.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace kevra::salesreports {

namespace {

const QList<FilterOption> FourOptions = {OptCustomer, OptEmployee, OptCustomerType, OptPeriod};
// The part after the semicolon is for negatives, so 12.5 shows as 12.50 and -12.5 as (12.50).
const QString Amount = QStringLiteral("0.00;(0.00)");
constexpr Qt::Alignment C = Qt::AlignHCenter, L = Qt::AlignLeft, R = Qt::AlignRight;

// Totals in thousands, as every money total of the program is.
void ShowSums(const db::Recordset &rows, const std::vector<std::pair<QLineEdit *, const char *>> &boxes)
{
    // The sums come from the rows already in memory, not from a second query, so a total agrees
    // with the rows handed in. Each pair ties a box to a field by name; the order of the pairs has
    // no effect.
    for (const auto &[box, field] : boxes)
        box->setText(TotalText(SumColumn(rows, QLatin1String(field))));
}

QString TotalsCaption(const Session &s)
{
    return QStringLiteral("Totals ") + s.CurrencySymbol;
}

} // namespace

SaleActivityReportInvoice::SaleActivityReportInvoice(Session &session, QWidget *parent)
    : ReportScreen(session, QStringLiteral("Sale Activity Report - Invoice Wise"),
                   QStringLiteral("Sale Activity Report - Invoice Wise"), FourOptions, false,
                   {{"   Invoice No.", "DocNo", "", C, 1200},
                    {"  Invoice Date", "TranDate", "dd-MM-yyyy", C, 1305},
                    {"Customer", "accname", "", L, 2295},
                    {"  Invoice Amount", "TrAmounts", Amount, R, 1500, true},
                    {"   Amount Rec.", "Payments", Amount, R, 1305, true},
                    {"  Sale Returns", "Returns", Amount, R, 1305, true},
                    {"     W.H. Tax", "WHTaxs", Amount, R, 1305, true},
                    {"  Adv. Adjusted", "AdvAdjs", Amount, R, 1305, true},
                    {"     Discount", "Discounts", Amount, R, 1305, true},
                    {"  Balance Amount", "BalAmt", Amount, R, 1500, true}},
                   TotalsCaption(session), parent)
{
    // The number is the zero-based position of the column the box totals: 3 is TrAmounts, after
    // DocNo, TranDate and accname. Inserting or moving a column in the list above means
    // renumbering these calls.
    InvTxt = addTotal(QStringLiteral("InvTxt"), 3);
    RecTxt = addTotal(QStringLiteral("RecTxt"), 4);
    RetTxt = addTotal(QStringLiteral("RetTxt"), 5);
    WHTxt = addTotal(QStringLiteral("WHTxt"), 6);
    AdvTxt = addTotal(QStringLiteral("AdvTxt"), 7);
    DisTxt = addTotal(QStringLiteral("DisTxt"), 8);
    BalTxt = addTotal(QStringLiteral("BalTxt"), 9);
    auto *detailLabel = new QLabel(QStringLiteral("Detail"), this);
    Body->addWidget(detailLabel);
    DetailModel = new ReportGridModel({{"Transaction Type", "name", "", L, 2505},
                                       {"Voucher No.", "DocNo2", "", C, 1305},
                                       {"         Date", "TranDate2", "dd-MM-yyyy", C, 1305},
                                       {"   Invoice Amount", "TrAmount", Amount, R, 1605, true},
                                       {" Amount Received", "Payment", Amount, R, 1605, true},
                                       {"    Sale Returns", "Return", Amount, R, 1500, true},
                                       {" With-Holding Tax", "WHTax", Amount, R, 1500, true},
                                       {"Advance Adjusted", "AdvAdj", Amount, R, 1500, true},
                                       {"       Discount", "Discount", Amount, R, 1500, true}},
                                      this);
    DetailGrid2 = MakeReportGrid(DetailModel, this);
    DetailGrid2->setObjectName(QStringLiteral("DetailGrid2"));
    Body->addWidget(DetailGrid2);
    // This strip belongs to the second grid, so the positions given to addBox count DetailModel's
    // columns: 3 is TrAmount and 8 is Discount.
    Frame1 = new TotalsStrip(DetailGrid2, TotalsCaption(session), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Body->addWidget(Frame1);
    InvTxt2 = Frame1->addBox(QStringLiteral("InvTxt2"), 3);
    RecTxt2 = Frame1->addBox(QStringLiteral("RecTxt2"), 4);
    RetTxt2 = Frame1->addBox(QStringLiteral("RetTxt2"), 5);
    WHTxt2 = Frame1->addBox(QStringLiteral("WHTxt2"), 6);
    AdvTxt2 = Frame1->addBox(QStringLiteral("AdvTxt2"), 7);
    DisTxt2 = Frame1->addBox(QStringLiteral("DisTxt2"), 8);
    // The signal comes from the selection model the grid has at this moment. A view gets a new
    // selection model when another model is set on it, so replacing the grid's model later would
    // cut this connection.
    connect(DetailGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SaleActivityReportInvoice::FillDetailGrid);
    connect(DetailGrid2, &QTableView::doubleClicked, this, &SaleActivityReportInvoice::DetailGrid2_DblClick);
    resize(1100, 720);
    // Filling comes last because it leads to ShowReportTotals and FillDetailGrid, which write to
    // the boxes and the second grid; the box pointers hold no usable value until the lines above
    // have set them. The base is fully built by now, so its virtual calls reach this class's
    // overrides.
    FillReportGrid();
}

db::Recordset SaleActivityReportInvoice::Query(const ReportFilters &filters)
{
    return RealisationByInvoice(m_session.Kevraconn, m_session.FYID, filters);
}

void SaleActivityReportInvoice::ShowReportTotals()
{
    ShowSums(ReportRst, {{InvTxt, "TrAmounts"}, {RetTxt, "Returns"}, {RecTxt, "Payments"}, {WHTxt, "WHTaxs"},
                         {AdvTxt, "AdvAdjs"}, {DisTxt, "Discounts"}, {BalTxt, "BalAmt"}});
}

void SaleActivityReportInvoice::RowsChanged()
{
    // After a refill the current invoice may be the same one with other documents behind it.
    // Forgetting the key makes FillDetailGrid read again instead of returning early.
    m_shownInvoice.clear();
    FillDetailGrid();
}

void SaleActivityReportInvoice::FillDetailGrid()
{
    const int row = currentRow();
    if (row < 0) {
        // No invoice is shown, so no invoice's documents are either.
        SaleRealizeRptRstDetail = db::Recordset();
        DetailModel->setRows(SaleRealizeRptRstDetail);
        ShowDetailTotals();
        return;
    }
    const QVariant docNo = ReportRst.valueAt(row, QStringLiteral("DocNo"));
    const QString date = ReportRst.valueAt(row, QStringLiteral("TranDate")).toString();
    const QVariant party = ReportRst.valueAt(row, QStringLiteral("PartyCode"));
    // Number, date and party together identify the invoice, since the detail query takes all
    // three. The separators keep neighbouring values apart: without them, number 1 before a date
    // starting with 2 would read like number 12.
    const QString key = docNo.toString() + u'|' + date + u'|' + party.toString();
    // The selection can report a change without the invoice being a different one; the rows and
    // the user's place in the second grid then stay as they are.
    if (key == m_shownInvoice)
        return;
    db::Recordset detail;
    // The read goes into a local recordset, so a failed one leaves the stored rows and the key
    // untouched. As the key is set only after success, selecting the invoice again tries the read
    // again.
    if (!ledgers::GuardedRead(this, [&] {
            detail = RealisationDetail(m_session.Kevraconn, m_session.FYID, docNo.toLongLong(), date, party.toLongLong());
        }))
        return;
    m_shownInvoice = key;
    SaleRealizeRptRstDetail = detail;
    DetailModel->setRows(SaleRealizeRptRstDetail);
    // Makes the first document current, so the second grid has a valid current row as soon as it
    // has rows.
    if (DetailModel->rowCount() > 0)
        DetailGrid2->setCurrentIndex(DetailModel->index(0, 0));
    ShowDetailTotals();
}

void SaleActivityReportInvoice::ShowDetailTotals()
{
    // Works on whatever the detail recordset holds, including the empty one set when no invoice is
    // current, so the boxes never keep the sums of an earlier invoice.
    ShowSums(SaleRealizeRptRstDetail, {{InvTxt2, "TrAmount"}, {RetTxt2, "Return"}, {RecTxt2, "Payment"},
                                       {WHTxt2, "WHTax"}, {AdvTxt2, "AdvAdj"}, {DisTxt2, "Discount"}});
}

void SaleActivityReportInvoice::DetailGrid2_DblClick()
{
    const QModelIndex i = DetailGrid2->currentIndex();
    // With no invoice current the detail is a default recordset, so its open state is checked
    // before a value is read from it.
    if (!i.isValid() || !SaleRealizeRptRstDetail.isOpen())
        return;
    const qint64 tranNo = SaleRealizeRptRstDetail.valueAt(i.row(), QStringLiteral("TranNo")).toLongLong();
    const int type = SaleRealizeRptRstDetail.valueAt(i.row(), QStringLiteral("TranType")).toInt();
    // An empty or non-numeric TranNo converts to 0, and such a row opens nothing. The type goes
    // along because it decides which entry screen the session opens.
    if (tranNo != 0)
        m_session.OpenVoucherByTranType(type, tranNo);
}

void SaleActivityReportInvoice::PrintReport()
{
    // Prints the rows the grid was filled from without querying again. The caption is worked out
    // from the filter block's values and today's date.
    ShowActivityReport(ActivityReport::Invoice, m_session, ReportRst, PeriodCaption(Frame->filters(), ui::Today()),
                       this);
}

SaleActivityReportParty::SaleActivityReportParty(Session &session, QWidget *parent)
    : ReportScreen(session, QStringLiteral("Sale Activity Report - Customer Wise"),
                   QStringLiteral("Sale Activity Report - Customer Wise"), FourOptions, false,
                   {{"Customer", "accname", "", L, 2600},
                    {"Employee", "EmpName", "", L, 1800},
                    {"   Total Sales", "TrAmounts", Amount, R, 1300, true},
                    {" Amt. Received", "Payments", Amount, R, 1300, true},
                    {"Sale Return", "Returns", Amount, R, 1200, true},
                    {"  W.H. Tax", "WHTaxs", Amount, R, 1100, true},
                    {"   Adv. Adj.", "AdvAdjs", Amount, R, 1100, true},
                    {"  Discount", "Discounts", Amount, R, 1100, true},
                    {" Total Realized", "TotPayments", Amount, R, 1300, true},
                    {"      Balance", "TotBalance", Amount, R, 1300, true}},
                   TotalsCaption(session), parent)
{
    // Only two text columns, customer and employee, come before the amounts here, so the positions
    // start at 2 rather than at 3 as on the invoice screen.
    InvTxt = addTotal(QStringLiteral("InvTxt"), 2);
    RecTxt = addTotal(QStringLiteral("RecTxt"), 3);
    RetTxt = addTotal(QStringLiteral("RetTxt"), 4);
    WHTxt = addTotal(QStringLiteral("WHTxt"), 5);
    AdvTxt = addTotal(QStringLiteral("AdvTxt"), 6);
    DisTxt = addTotal(QStringLiteral("DisTxt"), 7);
    CrTxt = addTotal(QStringLiteral("CrTxt"), 8);
    BalTxt = addTotal(QStringLiteral("BalTxt"), 9);
    FillReportGrid();
}

db::Recordset SaleActivityReportParty::Query(const ReportFilters &filters)
{
    return RealisationByCustomer(m_session.Kevraconn, m_session.FYID, filters);
}

void SaleActivityReportParty::ShowReportTotals()
{
    // The realised total and the balance are summed from their own fields, TotPayments and
    // TotBalance, not worked out from the other boxes. A change to how either is calculated
    // therefore belongs in the query.
    ShowSums(ReportRst, {{InvTxt, "TrAmounts"}, {RetTxt, "Returns"}, {RecTxt, "Payments"}, {WHTxt, "WHTaxs"},
                         {AdvTxt, "AdvAdjs"}, {DisTxt, "Discounts"}, {CrTxt, "TotPayments"}, {BalTxt, "TotBalance"}});
}

void SaleActivityReportParty::PrintReport()
{
    ShowActivityReport(ActivityReport::Party, m_session, ReportRst, PeriodCaption(Frame->filters(), ui::Today()),
                       this);
}

ReceiptReport::ReceiptReport(Session &session, QWidget *parent)
    : ReportScreen(session, QStringLiteral("Receovery / Receipt Report"), QStringLiteral("Recovery / Receipt Report"),
                   FourOptions, false,
                   {{"       Date", "TranDate", "dd-MM-yyyy", C, 1200},
                    {"   Tran No.", "TranRefShort", "", C, 1200},
                    {"Customer", "Text1", "", L, 2600},
                    {"Cash / Bank", "Text2", "", L, 2200},
                    {"    Cheque No.", "D1", "", C, 1300},
                    {" Amount Received", "Received", Amount, R, 1500, true},
                    {" With-Holding Tax", "Carriage", Amount, R, 1500, true},
                    {" Advance Adjusted", "AdditionalTax", Amount, R, 1500, true},
                    {"       Discount", "Discount", Amount, R, 1500, true}},
                   QStringLiteral("Totals"), parent)
{
    // Five columns without totals come first, so the amounts take positions 5 to 8.
    TRec = addTotal(QStringLiteral("TRec"), 5);
    TWH = addTotal(QStringLiteral("TWH"), 6);
    TAdv = addTotal(QStringLiteral("TAdv"), 7);
    TDis = addTotal(QStringLiteral("TDis"), 8);
    // Here the double click is on the main grid, as this screen has no second one.
    connect(DetailGrid, &QTableView::doubleClicked, this, &ReceiptReport::DetailGrid_DblClick);
    FillReportGrid();
}

db::Recordset ReceiptReport::Query(const ReportFilters &filters)
{
    return ReceiptRows(m_session.Kevraconn, m_session.FYID, filters);
}

void ReceiptReport::ShowReportTotals()
{
    // The field names differ from the headings: withheld tax is read from Carriage and the
    // adjusted advance from AdditionalTax. The column list above uses the same two names, so a
    // rename in the query has to be made in both places.
    ShowSums(ReportRst, {{TRec, "Received"}, {TWH, "Carriage"}, {TAdv, "AdditionalTax"}, {TDis, "Discount"}});
}

void ReceiptReport::DetailGrid_DblClick()
{
    const qint64 tranNo = LTranNo();
    const int type = LTranType();
    // Only the two receipt types are opened; a row of another type, or one with number 0, ignores
    // the double click.
    if (tranNo != 0 && (type == TranTypeBankReceipt || type == TranTypeCashReceipt))
        m_session.OpenVoucherByTranType(type, tranNo);
}

void ReceiptReport::PrintReport()
{
    ShowActivityReport(ActivityReport::Receipts, m_session, ReportRst, PeriodCaption(Frame->filters(), ui::Today()),
                       this);
}

} // namespace kevra::salesreports
