/*
 * Shows open invoices by age in a grid with a strip of totals, and hands the same rows to the
 * print-out. Display and Print both run CheckFilters and then FillAgingGrid, which turns the
 * controls into filters, loads a new list and puts it in the grid and the nine total boxes. The
 * constructor ends with a first fill, so the screen opens with data. Grid columns 6 to 13 and
 * boxes T[0] to T[7] follow the order of AgingBucketColumns, so these have to change together.
 */
#include "salesreports/AgingDebtors.h"

#include "common/session/Session.h"
#include "common/text/Format.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "ledgers/GuardedRead.h"
#include "salesreports/AgingReport.h"
#include "salesreports/ReportFilterFrame.h"
#include "salesreports/Receivables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kevra::salesreports {

namespace {

// Columns 0 to 5 describe the invoice, 6 to 9 hold the ten-day buckets, 10 to 13 the thirty-day
// buckets and 14 the balance. GapOpt_Click and the total boxes use these positions as plain
// numbers, so a column inserted before the buckets would shift them all.
std::vector<GridColumn> AgingColumns()
{
    const QString amount = QStringLiteral("0.00;(0.00)");
    const Qt::Alignment c = Qt::AlignHCenter, l = Qt::AlignLeft, r = Qt::AlignRight;
    std::vector<GridColumn> columns = {{"Account Code", "PartyCode", "", c, 1200},
                                       {"Customer", "AccName", "", l, 2880},
                                       {"  Invoice No.", "DocNo", "", c, 1095},
                                       {" Invoice Date", "TranDate", "dd-MM-yyyy", c, 1095},
                                       {" Days", "DaysPast", "", c, 600},
                                       {"Invoice Amount", "TrAmounts", amount, r, 1305, true}};
    const char *captions[8] = {"    0-10 Days", "   11-20 Days", "   21-30 Days", "Above 30 Days",
                               "    0-30 Days", "   31-60 Days", "   61-90 Days", "Above 90 Days"};
    // captions[i] and AgingBucketColumns[i] must name the same bucket. The last flag is true for
    // the first four, the set whose radio button starts checked.
    for (int i = 0; i < 8; ++i)
        columns.push_back({captions[i], AgingBucketColumns[size_t(i)], amount, r, 1200, true, i < 4});
    columns.push_back({"Balance Amount", "BalAmt", amount, r, 1350, true});
    return columns;
}

} // namespace

AgingDebtors::AgingDebtors(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setWindowTitle(QStringLiteral("Accounts Receivables Aging"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *body = new QVBoxLayout(this);
    Label5 = new QLabel(QStringLiteral("Accounts Receivables Aging"), this);
    QFont f = Label5->font();
    f.setBold(true);
    f.setPointSizeF(14);
    Label5->setFont(f);
    body->addWidget(Label5);

    auto *grid = new QGridLayout;
    body->addLayout(grid);
    AllOpt = new QRadioButton(QStringLiteral("All Customers"), this);
    AllOpt->setObjectName(QStringLiteral("AllOpt"));
    SelectOpt = new QRadioButton(QStringLiteral("Select Customer"), this);
    SelectOpt->setObjectName(QStringLiteral("SelectOpt"));
    AllOpt->setChecked(true);
    const CustomerBox box = MakeCustomerBox(session, this);
    ACodeTxt = box.code;
    Acc = box.name;
    Picker = box.picker;
    ViewBttn = MakeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), QStringLiteral("View Ledger"), this);
    PrintBttn = MakeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), QStringLiteral("Print Ledger"), this);
    auto *line1 = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{AllOpt, SelectOpt, ACodeTxt, Acc})
        line1->addWidget(w);
    line1->addStretch();
    line1->addWidget(ViewBttn);
    line1->addWidget(PrintBttn);
    grid->addLayout(line1, 0, 0);

    SelectionOpt1 = new QCheckBox(QStringLiteral("Employee"), this);
    SelectionOpt1->setObjectName(QStringLiteral("SelectionOpt1"));
    EmployeeList = MakeList(QStringLiteral("EmployeeList"), this);
    FillList(EmployeeList, session.Kevraconn.query(QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName")),
             QStringLiteral("EmpName"), QStringLiteral("EmpID"));
    auto *line2 = new QHBoxLayout;
    line2->addWidget(SelectionOpt1);
    line2->addWidget(EmployeeList);
    line2->addStretch();
    grid->addLayout(line2, 1, 0);

    // Qt makes radio buttons with the same parent exclusive. The gap buttons need a parent of
    // their own, or choosing a gap would uncheck the All/Select customer choice.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto *gaps = new QHBoxLayout(Picture1);
    gaps->setContentsMargins(0, 0, 0, 0);
    GapOpt[0] = new QRadioButton(QStringLiteral("Days Gap (0-10, 11-20, 21-30 and Above 30 Days)"), Picture1);
    GapOpt[1] = new QRadioButton(QStringLiteral("Days Gap (0-30, 31-60, 61-90 and Above 90 Days)"), Picture1);
    for (int i = 0; i < 2; ++i) {
        GapOpt[size_t(i)]->setObjectName(QStringLiteral("GapOpt%1").arg(i));
        gaps->addWidget(GapOpt[size_t(i)]);
    }
    gaps->addStretch();
    // Checked before the signals are connected, because GapOpt_Click uses Grid and LedgerTotals,
    // which are not created yet.
    GapOpt[0]->setChecked(true);
    grid->addWidget(Picture1, 2, 0);

    Model = new ReportGridModel(AgingColumns(), this);
    Grid = MakeReportGrid(Model, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    body->addWidget(Grid, 1);
    LedgerTotals = new TotalsStrip(Grid, QStringLiteral("Totals ") + session.CurrencySymbol, this);
    LedgerTotals->setObjectName(QStringLiteral("LedgerTotals"));
    LedgerTotals->Caption()->setObjectName(QStringLiteral("TtlLbl"));
    body->addWidget(LedgerTotals);
    // Box i belongs to grid column 6 + i: T[0], named T1, goes with column 6 (0-10 days) and T[7],
    // named T8, with column 13 (above 90 days).
    for (int i = 0; i < 8; ++i)
        T[size_t(i)] = LedgerTotals->addBox(QStringLiteral("T%1").arg(i + 1), 6 + i);
    T[8] = LedgerTotals->addBox(QStringLiteral("T9"), 14);
    resize(1100, 640);
    // The grid has many columns: the main window gives the screen its whole client area.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    connect(AllOpt, &QRadioButton::clicked, this, &AgingDebtors::AllOpt_Click);
    connect(SelectOpt, &QRadioButton::clicked, this, &AgingDebtors::SelectOpt_Click);
    connect(SelectionOpt1, &QCheckBox::toggled, this, &AgingDebtors::SelectionOpt_Click);
    // One connection covers both gap buttons: they exclude each other, so the first one toggles
    // whichever of the two is chosen. Connecting the second as well would run the slot twice for
    // one change.
    connect(GapOpt[0], &QRadioButton::toggled, this, &AgingDebtors::GapOpt_Click);
    connect(ViewBttn, &QPushButton::clicked, this, &AgingDebtors::ViewBttn_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &AgingDebtors::PrintBttn_Click);
    // The result can be ignored: after a failed read Aging stays null, and printing loads again
    // before it uses the list.
    FillAgingGrid();
}

// The boxes keep their text while disabled. A customer code left there does no harm, since
// LoadAging reads it only when oneCustomer is set.
void AgingDebtors::AllOpt_Click()
{
    ACodeTxt->setEnabled(false);
    Acc->setEnabled(false);
}

void AgingDebtors::SelectOpt_Click()
{
    ACodeTxt->setEnabled(true);
    Acc->setEnabled(true);
}

void AgingDebtors::SelectionOpt_Click()
{
    EmployeeList->setEnabled(SelectionOpt1->isChecked());
}

// Switches which bucket set is visible without reading the database. With 0-30 chosen, columns 6
// to 9 are hidden and 10 to 13 shown; the strip is laid out afterwards because its boxes belong to
// grid columns.
void AgingDebtors::GapOpt_Click()
{
    const bool tenDay = GapOpt[0]->isChecked();
    for (int c = 6; c <= 9; ++c)
        Grid->setColumnHidden(c, !tenDay);
    for (int c = 10; c <= 13; ++c)
        Grid->setColumnHidden(c, tenDay);
    LedgerTotals->relayout();
}

// Returns false after telling the user what is missing. A customer counts as chosen when the name
// box has text, an employee when the list has a current value; `print` changes just the wording.
bool AgingDebtors::CheckFilters(bool print)
{
    const QString verb = print ? QStringLiteral("print") : QStringLiteral("view");
    if (SelectOpt->isChecked() && Acc->text().isEmpty()) {
        ui::MsgInfo(QStringLiteral("Select a valid customer to %1 aging.").arg(verb), QStringLiteral("Select Customer"), this);
        ACodeTxt->setFocus();
        return false;
    }
    if (SelectionOpt1->isChecked() && !ListValue(EmployeeList)) {
        EmployeeList->setFocus();
        ui::MsgInfo(QStringLiteral("Select a valid employee to %1 report").arg(verb), QStringLiteral("Select Employee"), this);
        return false;
    }
    return true;
}

bool AgingDebtors::FillAgingGrid()
{
    AgingFilters filters;
    filters.oneCustomer = SelectOpt->isChecked();
    // Text that is not a number gives 0 here.
    filters.customerCode = ACodeTxt->text().toLongLong();
    filters.byEmployee = SelectionOpt1->isChecked();
    if (const std::optional<QVariant> emp = ListValue(EmployeeList))
        filters.employeeId = emp->toLongLong();
    std::shared_ptr<const AgingList> rows;
    // The list is read into a local first, so a failed read leaves the previous rows, grid and
    // totals as they were. Today's date is taken anew for each fill, so ages move on while the
    // screen stays open.
    if (!ledgers::GuardedRead(this, [&] { rows = LoadAging(m_session.Kevraconn, m_session.FYID, filters, ui::Today()); }))
        return false;
    Aging = rows;
    Model->setSource(Aging);
    const AgingTotals &totals = Aging->totals();
    // The totals of both sets are written, so changing the gap needs no new sums. PrintBttn_Click
    // reads these texts back for the print-out.
    for (int i = 0; i < 8; ++i)
        T[size_t(i)]->setText(text::Format(totals.buckets[size_t(i)], QStringLiteral("0.00")));
    T[8]->setText(text::Format(totals.balance, QStringLiteral("0.00")));
    return true;
}

void AgingDebtors::ViewBttn_Click()
{
    if (CheckFilters(false))
        FillAgingGrid();
}

// Loads again before printing, so filters changed since the last Display take effect on screen and
// paper alike. Stopping on a failed load also ensures that Aging is not null below.
void AgingDebtors::PrintBttn_Click()
{
    if (!CheckFilters(true))
        return;
    if (!FillAgingGrid())
        return;
    const bool thirtyDay = GapOpt[1]->isChecked();
    // The thirty-day set starts at T[4], so its totals come from T[4] to T[7]; the ten-day set
    // uses T[0] to T[3].
    const int first = thirtyDay ? 4 : 0;
    const std::array<QString, 4> totals = {T[size_t(first)]->text(), T[size_t(first + 1)]->text(),
                                           T[size_t(first + 2)]->text(), T[size_t(first + 3)]->text()};
    ShowAgingReport(m_session, Aging->toRecordset(), thirtyDay, totals, this);
}

} // namespace kevra::salesreports
