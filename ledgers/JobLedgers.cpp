/*
 * Shows one job's ledger in a grid with totals, and prints it. Choosing a job only fills the
 * detail boxes from JobListRst; the postings are read by LoadLedger when View or Print is pressed.
 * LoadLedger fills JobLedgerQry, the totals boxes and the grid together, and printing takes its
 * rows and result text from them. Double-clicking a row opens its document through the hidden key
 * boxes that the grid's foot sets up.
 */
#include "ledgers/JobLedgers.h"

#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "common/ui/LockedBox.h"
#include "common/ui/MsgBox.h"
#include "common/ui/NameList.h"
#include "ledgers/AccLedgersControls.h"
#include "ledgers/DrillDown.h"
#include "ledgers/DrillDownGrid.h"
#include "ledgers/GuardedRead.h"
#include "ledgers/JobLedger.h"
#include "ledgers/LedgerFoot.h"
#include "ledgers/LedgerQuery.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::ledgers {

namespace {

// The order matters: buildControls passes 5 as the debit column, counted from 0, and the foot
// takes credit as 6 and the result as 7. A column added before them means changing that number
// too.
std::vector<GridColumn> jobColumns()
{
    const QString amount = QStringLiteral("0.00;(0.00)");
    return {
        {QStringLiteral("     Date"), QStringLiteral("TranDate"), QStringLiteral("dd-MM-yy"), 900, Qt::AlignHCenter},
        {QStringLiteral("  Tran. No."), QStringLiteral("TranRefShort"), QString(), 1005, Qt::AlignHCenter},
        {QStringLiteral("Account Code"), QStringLiteral("AccCode"), QString(), 1155, Qt::AlignHCenter},
        {QStringLiteral(" Account Name"), QStringLiteral("AccName"), QString(), 2505, Qt::AlignLeft},
        {QStringLiteral(" Description"), QStringLiteral("Desc"), QString(), 3885, Qt::AlignLeft},
        {QStringLiteral("        Debit"), QStringLiteral("Debit"), amount, 1305, Qt::AlignRight, true},
        {QStringLiteral("        Credit"), QStringLiteral("Credit"), amount, 1305, Qt::AlignRight, true},
        {QStringLiteral("  Profit / (Loss)"), QStringLiteral("Balance"), amount, 1305, Qt::AlignRight, true},
    };
}

// The order follows the captions in buildControls, since both are matched to JobTxt by index.
const char *const kJobFields[4] = {"CustomerName", "EmpName", "EstimatedCost", "ValueofWork"};

} // namespace

JobLedgers::JobLedgers(Session &s, QWidget *parent) : QWidget(parent), session(s)
{
    setWindowTitle(QStringLiteral("Job Ledgers"));
    buildControls();
    Form_Load();
}

JobLedgers::~JobLedgers()
{
    JobListRst.close();
    JobLedgerQry.close();
}

void JobLedgers::buildControls()
{
    QLabel *banner = LedgerBanner(QStringLiteral("Job Ledgers"), this);
    JobList = new QComboBox(this);
    JobList->setObjectName(QStringLiteral("JobList"));
    // A job's number and description run to 200 characters: the list keeps to the width of a
    // long name and gives the rest in its tooltip.
    ui::KeepNamesToWidth(JobList, 80);
    const char *captions[4] = {"Customer Name", "Job Incharge", "Estimated Cost of Job", "Value of Job"};
    auto *top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Job No. & Description"), this), 0, 0);
    top->addWidget(JobList, 0, 1, 1, 3);
    for (int i = 0; i < 4; ++i) {
        JobTxt[i] = new QLineEdit(this);
        ui::LockBox(JobTxt[i]);
        JobTxt[i]->setObjectName(QStringLiteral("JobTxt%1").arg(i));
        // Two caption and box pairs go on each row: for i = 3 the caption lands in row 2, column 2
        // and its box in column 3.
        top->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), 1 + i / 2, (i % 2) * 2);
        top->addWidget(JobTxt[i], 1 + i / 2, (i % 2) * 2 + 1);
    }
    ViewBttn = ToolButton(this, "ViewBttn", QStringLiteral("Display"), QStringLiteral("View Ledger"));
    PrintBttn = ToolButton(this, "PrintBttn", QStringLiteral("Print"), QStringLiteral("Print Ledger"));
    // The grid must exist before MakeLedgerFoot runs, which reads LedgerGrid to place the totals
    // and to connect the key boxes. That call also creates TotalDr, TotalCr, Balance, LTranNo and
    // LTranType.
    LedgerGrid = new DrillDownGrid(this);
    LedgerGrid->setColumns(jobColumns());
    // Debit, credit and profit or loss from the sixth column on.
    const LedgerFoot foot = MakeLedgerFoot(this, QStringLiteral("Totals"), 5);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ViewBttn);
    buttons->addWidget(PrintBttn);
    buttons->addStretch();
    auto *main = new QVBoxLayout(this);
    main->addWidget(banner);
    main->addLayout(top);
    main->addLayout(buttons);
    main->addWidget(LedgerGrid, 1);
    main->addWidget(foot.reference);
    main->addWidget(foot.totals);
    // The sizes are in twips at 15 to the pixel, which gives 1000 by 533 pixels.
    resize(15000 / 15, 8000 / 15);
    // A job's postings run to many rows beside long names: the main window gives the screen its
    // whole client area.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    connect(JobList, &QComboBox::currentIndexChanged, this, &JobLedgers::JobList_Change);
    connect(ViewBttn, &QPushButton::clicked, this, &JobLedgers::ViewBttn_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &JobLedgers::PrintBttn_Click);
    connect(LedgerGrid, &DrillDownGrid::rowDoubleClicked, this, &JobLedgers::LedgerGrid_DblClick);
}

void JobLedgers::Form_Load()
{
    JobListRst = LoadJobList(session.Kevraconn);
    // Adding the first item to an empty combo box makes it current and signals a change. The
    // blocker keeps JobList_Change from running for that and for the reset to -1, so the screen
    // opens with no job chosen.
    const QSignalBlocker quiet(JobList);
    for (int i = 0; i < JobListRst.recordCount(); ++i)
        JobList->addItem(JobListRst.valueAt(i, QStringLiteral("Job")).toString(), JobListRst.valueAt(i, QStringLiteral("JobID")));
    JobList->setCurrentIndex(-1);
}

void JobLedgers::JobList_Change()
{
    const int row = JobList->currentIndex();
    // The combo box was filled in recordset order, so its index is also the row number. Without a
    // choice the position goes past the last row, so no job is current.
    JobListRst.setPosition(row < 0 ? JobListRst.recordCount() : row);
    for (int i = 0; i < 4; ++i)
        JobTxt[i]->setText(JobListRst.text(QString::fromLatin1(kJobFields[i])));
}

bool JobLedgers::jobChosen()
{
    if (JobList->currentIndex() >= 0)
        return true;
    ui::MsgInfo(QStringLiteral("Select a valid job to view ledger."), QStringLiteral("Select Job"), this);
    JobList->setFocus();
    return false;
}

bool JobLedgers::LoadLedger()
{
    // The grid lets go of the old rows before their recordset is closed, and is bound again only
    // after a successful read.
    LedgerGrid->unbind();
    JobLedgerQry.close();
    JobLedgerResult result;
    // The job's ID comes from the item data stored in Form_Load. On failure the user has already
    // been told, so callers just stop.
    if (!GuardedRead(this, [&] { result = LoadJobLedger(session.Kevraconn, JobList->currentData().toLongLong(), session.FYID); }))
        return false;
    JobLedgerQry = result.JobLedgerQry;
    TotalDr->setText(result.TotalDr());
    TotalCr->setText(result.TotalCr());
    Balance->setText(result.Balance());
    LedgerGrid->bind(JobLedgerQry);
    return true;
}

void JobLedgers::ViewBttn_Click()
{
    if (jobChosen())
        LoadLedger();
}

void JobLedgers::PrintBttn_Click()
{
    if (!jobChosen())
        return;
    // Printing reads the ledger again, so the print-out matches the job now chosen even if View
    // was last pressed for another one.
    if (!LoadLedger())
        return;
    // Balance and JobLedgerQry are current only after LoadLedger. The local printout owns the
    // report and must stay alive while ShowReport uses it.
    JobLedger printout(session, {JobList->currentText(), Balance->text(), JobLedgerQry});
    report::ShowReport(printout.report(), this);
}

void JobLedgers::LedgerGrid_DblClick()
{
    // The key comes from the hidden boxes for the grid's current row, not from JobLedgerQry's
    // position.
    OpenVoucherByTranType(session, LTranNo->text(), LTranType->text());
}

} // namespace kevra::ledgers
