/*
 * Shows one account's postings with opening line, totals and closing balance, and hands the same
 * rows to the printout and to Excel. LoadLedger is the single path from the controls to the rows:
 * it reads the code and dates, runs the query, keeps the result in m_rows, fills the labels and
 * binds the grid. View, Print and Excel each check the account and then load again, so their
 * output follows the controls as they stand now. A ledger can also be requested through the
 * session, where BOpen marks the request and AccCodeRef carries the code.
 */
#include "ledgers/AccLedgers.h"

#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "ledgers/AccLedger.h"
#include "ledgers/AccLedgerParts.h"
#include "ledgers/AccLedgersControls.h"
#include "ledgers/DrillDown.h"
#include "ledgers/DrillDownGrid.h"
#include "ledgers/GuardedRead.h"
#include "ledgers/LedgerFoot.h"
#include "ledgers/PrintLedgers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::ledgers {

namespace {

// The debit column; the credit, the balance and the status follow it.
constexpr int LedgerAmountColumn = 4;

// Positions count here: LedgerAmountColumn (4) has to be the index of Debit, with Credit at 5,
// Balance at 6 and Status at 7, because the totals below the grid are placed by these indices. A
// column inserted before Debit means raising the constant.
std::vector<GridColumn> ledgerColumns()
{
    const QString amount = QStringLiteral("0.00;(0.00)");
    return {
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), QStringLiteral("dd-MM-yy"), 1005, Qt::AlignHCenter},
        {QStringLiteral("    Tran. No."), QStringLiteral("TranRefShort"), QString(), 1200, Qt::AlignHCenter},
        {QStringLiteral("   Reference No."), QStringLiteral("D1"), QString(), 1500, Qt::AlignHCenter},
        {QStringLiteral("Description"), QStringLiteral("Desc"), QString(), 5595, Qt::AlignLeft},
        {QStringLiteral("         Debit"), QStringLiteral("Debit"), amount, 1410, Qt::AlignRight, true},
        {QStringLiteral("         Credit"), QStringLiteral("Credit"), amount, 1410, Qt::AlignRight, true},
        {QStringLiteral("       Balance"), QStringLiteral("Balance"), amount, 1410, Qt::AlignRight, true},
        {QStringLiteral("  Status"), QStringLiteral("Status"), QString(), 795, Qt::AlignHCenter},
    };
}

} // namespace

// Form_Load comes last because it writes into the controls and may load a requested ledger at
// once.
AccLedgers::AccLedgers(Session &s, QWidget *parent) : QWidget(parent), session(s)
{
    setWindowTitle(QStringLiteral("Accounts Ledgers"));
    buildControls();
    Form_Load();
}

AccLedgers::~AccLedgers()
{
    // Unload: the rows go with the screen.
    LedgerQry.close();
}

void AccLedgers::buildControls()
{
    QLabel *banner = LedgerBanner(QStringLiteral("Account Ledgers"), this);

    ACodeTxt = new QLineEdit(this);
    ACodeTxt->setObjectName(QStringLiteral("ACodeTxt"));
    // Eight digits always fit the long long that LoadLedger converts this text to. The limit also
    // cuts longer text set from code.
    ACodeTxt->setMaxLength(8);
    Acc = ReadOnlyBox(this, "Acc");
    DateOpt = new QCheckBox(QStringLiteral("Period From"), this);
    DateOpt->setObjectName(QStringLiteral("DateOpt"));
    ViewBttn = ToolButton(this, "ViewBttn", QStringLiteral("Display"), QStringLiteral("View Ledger"));
    PrintBttn = ToolButton(this, "PrintBttn", QStringLiteral("Print"), QStringLiteral("Print Ledger"));
    ExcelBttn = ToolButton(this, "ExcelBttn", QStringLiteral("Excel"), QStringLiteral("Export to Excel"));
    MultiBttn = ToolButton(this, "MultiBttn", QStringLiteral("Print Multiple Ledgers"), QStringLiteral("View Ledger"));
    OBLbl1 = new QLabel(this);
    OBLbl2 = new QLabel(this);
    OBLbl3 = new QLabel(this);
    OBLbl2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LedgerGrid = new DrillDownGrid(this);
    LedgerGrid->setObjectName(QStringLiteral("LedgerGrid"));
    LedgerGrid->setColumns(ledgerColumns());
    // The caption names the currency at Load.
    const LedgerFoot foot = MakeLedgerFoot(this, QString(), LedgerAmountColumn);
    // Column 4 + 3 = 7 puts the box under Status.
    Status = foot.totals->addBox(QStringLiteral("Status"), LedgerAmountColumn + 3);
    Status->setAlignment(Qt::AlignHCenter);
    WaitPic = new QLabel(QStringLiteral("Please wait, while data is being exported to Excel ......"), this);
    WaitPic->setFrameShape(QFrame::Box);
    WaitPic->hide();

    auto *top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Select Account"), this), 0, 0);
    top->addWidget(ACodeTxt, 0, 1);
    top->addWidget(Acc, 0, 2, 1, 3);
    AddPeriodRow(top, 1, DateOpt, LedgerDt, this);
    // The code and the dates keep their own width; the account name takes the rest.
    top->setColumnStretch(4, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {ViewBttn, PrintBttn, ExcelBttn, MultiBttn})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *opening = new QHBoxLayout;
    opening->addStretch();
    opening->addWidget(OBLbl1);
    opening->addWidget(OBLbl2);
    opening->addWidget(OBLbl3);
    auto *main = new QVBoxLayout(this);
    main->addWidget(banner);
    main->addLayout(top);
    main->addLayout(buttons);
    main->addWidget(WaitPic);
    main->addLayout(opening);
    main->addWidget(LedgerGrid, 1);
    main->addWidget(foot.reference);
    main->addWidget(foot.totals);
    // Integer division makes this 1000 by 533 pixels.
    resize(15000 / 15, 8000 / 15);
    // A year's postings of an account run to many rows: the main window gives the screen its
    // whole client area.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // The picker is attached once both boxes exist. It ties the code box to Acc, the box
    // accountChosen tests.
    Picker = new ui::AccountPicker(session, this);
    Picker->attachCodeBox(ACodeTxt, Acc, ui::AccountScope::All);

    connect(DateOpt, &QCheckBox::clicked, this, &AccLedgers::DateOpt_Click);
    connect(ViewBttn, &QPushButton::clicked, this, &AccLedgers::ViewBttn_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &AccLedgers::PrintBttn_Click);
    connect(ExcelBttn, &QPushButton::clicked, this, &AccLedgers::ExcelBttn_Click);
    connect(MultiBttn, &QPushButton::clicked, this, &AccLedgers::MultiBttn_Click);
    connect(LedgerGrid, &DrillDownGrid::rowDoubleClicked, this, &AccLedgers::LedgerGrid_DblClick);
}

void AccLedgers::Form_Load()
{
    TtlLbl->setText(QStringLiteral("Totals ") + session.CurrencySymbol);
    setDefaultDates();
    if (session.BOpen)
        serveRequestedLedger();
    // Cleared here whether or not a ledger was requested; OpenRequestedLedger clears it only after
    // serving a request.
    session.LOpen = false;
}

void AccLedgers::setDefaultDates()
{
    SetDefaultPeriod(session, LedgerDt[0], LedgerDt[1]);
}

// Serves a request on a screen that already exists. With none pending it leaves the controls, the
// rows and LOpen as they are.
void AccLedgers::OpenRequestedLedger()
{
    if (!session.BOpen)
        return;
    // As if the screen were opened afresh on the account.
    setDefaultDates();
    serveRequestedLedger();
    session.LOpen = false;
}

void AccLedgers::serveRequestedLedger()
{
    // The code has to be in the box first, since LoadLedger takes the account from there and not
    // from the session.
    ACodeTxt->setText(session.AccCodeRef);
    DateOpt->setChecked(false);
    // setChecked does not emit clicked, so the slot is called by hand to disable the date boxes.
    DateOpt_Click();
    LoadLedger();
    // Cleared even when the load failed, so the same request is not served twice.
    session.BOpen = false;
}

void AccLedgers::DateOpt_Click()
{
    for (QDateEdit *d : LedgerDt)
        d->setEnabled(DateOpt->isChecked());
}

bool AccLedgers::LoadLedger()
{
    LedgerRequest request;
    // Empty or non-numeric text converts to 0, and leading zeros drop out: "00001203" becomes
    // 1203. Nothing is refused here; View, Print and Excel call accountChosen beforehand.
    request.accCode = ACodeTxt->text().trimmed().toLongLong();
    request.fyid = session.FYID;
    request.period = DateOpt->isChecked();
    // The dates are filled in even when the period box is unticked; request.period carries the
    // difference.
    request.from = LedgerDt[0]->date();
    request.to = LedgerDt[1]->date();
    LedgerQry.close();
    // Dropped before the read, so that after a failure m_rows is null and the previous account's
    // rows cannot pass for the current ones.
    m_rows.reset();
    LedgerResult result;
    // The grid keeps the last rows while the new ones are read and takes them in one change; a
    // read that fails leaves it empty.
    if (!GuardedRead(this, [&] { result = LoadLedgerRows(session.Kevraconn, request); })) {
        LedgerGrid->unbind();
        return false;
    }
    m_rows = result.rows;
    showResult(result);
    // The grid and m_rows share ownership of one result, so the rows are not copied for display.
    LedgerGrid->bind(std::static_pointer_cast<const GridRowSource>(m_rows));
    return true;
}

void AccLedgers::showResult(const LedgerResult &result)
{
    OBLbl1->setText(result.OBLbl1());
    OBLbl2->setText(result.OBLbl2());
    OBLbl3->setText(result.OBLbl3());
    TotalDr->setText(result.TotalDr());
    TotalCr->setText(result.TotalCr());
    Balance->setText(result.Balance());
    Status->setText(result.Status());
}

// The test looks at the account name, not at the code typed: a code that has brought no name into
// Acc is refused, and the cursor goes back to the code box.
bool AccLedgers::accountChosen(const QString &refusal)
{
    if (!Acc->text().isEmpty())
        return true;
    ui::MsgInfo(refusal, QStringLiteral("Select Account"), this);
    ACodeTxt->setFocus();
    return false;
}

bool AccLedgers::rebuild()
{
    // The result is kept in a variable so that the picker's list is hidden after a failed load as
    // well.
    const bool loaded = LoadLedger();
    Picker->AccCodeList()->hide();
    return loaded;
}

void AccLedgers::ViewBttn_Click()
{
    if (accountChosen(QStringLiteral("Select a valid account to view ledger.")))
        rebuild();
}

void AccLedgers::PrintBttn_Click()
{
    if (!accountChosen(QStringLiteral("Select a valid account to print ledger.")))
        return;
    // This return protects the next step: after a failed load m_rows is null and must not be
    // dereferenced.
    if (!rebuild())
        return;
    LedgerQry = m_rows->toRecordset();
    // The values follow the member order of AccLedgerInput. Several neighbours are all strings, so
    // two of them swapped would still compile and print in the wrong place.
    AccLedgerInput input{ACodeTxt->text(), Acc->text(), DateOpt->isChecked(), LedgerDt[0]->date(),
                         LedgerDt[1]->date(), OBLbl1->text(), OBLbl2->text(), OBLbl3->text(),
                         Balance->text(), Status->text(), LedgerQry};
    AccLedger printout(session, std::move(input));
    report::ShowReport(printout.report(), this);
}

// The columns, headings, opening line, field list and totals each have eight entries in the same
// order; adding a column means extending all five.
ExcelSheet AccLedgers::excelSheet() const
{
    ExcelSheet sheet;
    sheet.name = QStringLiteral("Accounts Ledger");
    sheet.columns = {{12, ExcelKind::Date}, {10}, {12}, {50}, {10, ExcelKind::Money}, {10, ExcelKind::Money},
                     {10, ExcelKind::Money}, {10}};
    sheet.title = Acc->text();
    // The wording is that of LedgerPeriodCaption, but with single spaces around the dates, so a
    // change of text has to be made in both places.
    sheet.period = DateOpt->isChecked()
        ? QStringLiteral("Ledger For The Period From ") + ExcelTitleDate(LedgerDt[0]->date()) + QStringLiteral(" To ")
            + ExcelTitleDate(LedgerDt[1]->date())
        : QStringLiteral("Ledger For The Period Ended On ") + ExcelTitleDate(ui::Today());
    sheet.headings = {QStringLiteral("Date"), QStringLiteral("Tran No"), QStringLiteral("Reference No."),
                      QStringLiteral("Description"), QStringLiteral("Debit"), QStringLiteral("Credit"),
                      QStringLiteral("Balance"), QStringLiteral("Status")};
    sheet.openingLine = {QString(), QString(), QString(), OBLbl1->text(), QString(), QString(), OBLbl2->text(),
                         OBLbl3->text()};
    sheet.firstDataRow = 6;
    // Without loaded rows an empty recordset is passed, which avoids dereferencing a null m_rows.
    sheet.addRows(m_rows ? m_rows->toRecordset() : db::Recordset(), {QStringLiteral("TranDate"), QStringLiteral("TranRefShort"), QStringLiteral("d1"),
                              QStringLiteral("Desc"), QStringLiteral("Debit"), QStringLiteral("Credit"),
                              QStringLiteral("Balance"), QStringLiteral("Status")});
    // The totals are the texts of the screen's boxes, not sums made from the exported rows, so
    // they have to belong to the same load.
    sheet.totals = {QString(), QString(), QString(), QString(), TotalDr->text(), TotalCr->text(), Balance->text(),
                    Status->text()};
    sheet.totalsCaption = TtlLbl->text();
    return sheet;
}

void AccLedgers::ExcelBttn_Click()
{
    if (!accountChosen(QStringLiteral("Select a valid account to view ledger.")))
        return;
    if (!rebuild())
        return;
    // A failure from here on is told in a message box; the screen stays as rebuilt.
    ExportReportToExcel(excelSheet(), WaitPic);
}

// No account needs to be chosen for this. The dialog is modal, and the ledger on the screen is not
// reloaded when it closes.
void AccLedgers::MultiBttn_Click()
{
    PrintLedgers dialog(session, this);
    dialog.exec();
}

// The voucher is identified by the texts of LTranNo and LTranType; the row clicked is not passed
// on.
void AccLedgers::LedgerGrid_DblClick()
{
    OpenVoucherByTranType(session, LTranNo->text(), LTranType->text());
}

} // namespace kevra::ledgers
