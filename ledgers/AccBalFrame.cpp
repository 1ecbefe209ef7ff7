/*
 * Puts together the balances screen's widgets, then loads, totals, prints and drills into one set
 * of rows. The constructor only builds and connects; a derived screen calls Form_Load once its own
 * filter controls exist, because that asks the virtual selection() for the accounts. Display,
 * Print and the first load all pass through LoadBalances, which reads the two dates and keeps its
 * rows in m_rows for the grid, the totals and the print-out.
 */
#include "ledgers/AccBalFrame.h"

#include "common/session/Session.h"
#include "common/ui/TotalsStrip.h"
#include "ledgers/AccBalParts.h"
#include "ledgers/DrillDown.h"
#include "ledgers/DrillDownGrid.h"
#include "ledgers/GuardedRead.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::ledgers {

AccBalFrame::AccBalFrame(Session &s, AccBalFlatKind kind, const QString &caption, const QString &banner,
                         QWidget *parent)
    : QWidget(parent), session(s), m_kind(kind)
{
    setWindowTitle(caption);
    auto *top = new QVBoxLayout(this);
    Banner = BannerLabel(banner, this);
    top->addWidget(Banner);

    auto *dates = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("For Period From"), this);
    Label4 = new QLabel(QStringLiteral("To"), this);
    // The loop variable is a reference to the pointer, so each new picker is stored in BalDt
    // itself.
    for (QDateEdit *&d : BalDt)
        d = PeriodDatePicker(this);
    ViewBttn = ReportButton(QStringLiteral("Display"), QStringLiteral("View Balances"), this);
    PrintBttn = ReportButton(QStringLiteral("Print"), QStringLiteral("Print Balances"), this);
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, BalDt[0], Label4, BalDt[1]})
        dates->addWidget(w);
    dates->addStretch();
    dates->addWidget(ViewBttn);
    dates->addWidget(PrintBttn);
    top->addLayout(dates);
    FilterArea = new QGridLayout;
    top->addLayout(FilterArea);

    DetailGrid = new DrillDownGrid(this);
    DetailGrid->setColumns(SixColumnGridColumns());
    top->addWidget(DetailGrid, 1);

    // Needs DetailGrid to exist already, and fills the label and the four total boxes through
    // reference parameters. Form_Load and LoadBalances write to those members later.
    LedgerTotals = SixColumnTotalsStrip(DetailGrid, this, TtlLbl, OpenBalance, TotalDr, TotalCr, CloseBalance);
    top->addWidget(LedgerTotals);
    // Six columns of balances beside long names: the main window gives the screen its whole
    // client area.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    connect(ViewBttn, &QPushButton::clicked, this, &AccBalFrame::ViewBttn_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &AccBalFrame::PrintBttn_Click);
    connect(DetailGrid, &DrillDownGrid::rowDoubleClicked, this, &AccBalFrame::DetailGrid_DblClick);
}

void AccBalFrame::Form_Load()
{
    TtlLbl->setText(QStringLiteral("Totals ") + session.CurrencySymbol);
    // Both dates are set before the load, since LoadBalances takes the period from the pickers and
    // not from the session.
    BalDt[0]->setDate(session.FYStart);
    BalDt[1]->setDate(DefaultToDate(session));
    if (const std::optional<AccBalSelection> sel = selection())
        LoadBalances(*sel);
}

bool AccBalFrame::LoadBalances(const AccBalSelection &sel)
{
    ViewBttn->setEnabled(false);
    PrintBttn->setEnabled(false);
    // Read into a local set, so that a failed read leaves m_rows, the grid and the totals as the
    // last good load left them.
    db::Recordset rows;
    const bool read = GuardedRead(this, [&] {
        rows = sixColumnBalances(session.Kevraconn, {session.FYID, BalDt[0]->date(), BalDt[1]->date()}, sel);
    });
    // A failed read leaves the buttons usable for another try.
    ViewBttn->setEnabled(true);
    PrintBttn->setEnabled(true);
    if (!read)
        return false;
    m_rows = rows;
    DetailGrid->bind(m_rows);
    // Opening and closing are summed with their signs, so opposite sides cancel: openings of
    // 500.00 Debit and 200.00 Credit add up to 300.00 Debit. Summing the unsigned OBalance column
    // would give 700.00.
    const SixColumnTotals t = sumSixColumns(m_rows);
    OpenBalance->setText(balanceTotalText(t.odiff));
    TotalDr->setText(totalText(t.debits));
    TotalCr->setText(totalText(t.credits));
    CloseBalance->setText(balanceTotalText(t.cdiff));
    return true;
}

void AccBalFrame::ViewBttn_Click()
{
    if (const std::optional<AccBalSelection> sel = selection())
        LoadBalances(*sel);
}

void AccBalFrame::PrintBttn_Click()
{
    const std::optional<AccBalSelection> sel = selection();
    if (!sel)
        return;
    // Loads again before printing, so the paper follows the dates and filters as they stand now,
    // even if Display was not pressed after a change. A failed filter check or read prints
    // nothing.
    if (!LoadBalances(*sel))
        return;
    AccBalFlatInput in;
    in.kind = m_kind;
    in.rows = m_rows;
    in.from = BalDt[0]->date();
    in.to = BalDt[1]->date();
    PrintAccBalFlat(session, this, in);
}

void AccBalFrame::DetailGrid_DblClick()
{
    OpenLedgerByCode(session, DetailGrid->current().text(QStringLiteral("AccCode")), LedgerCheckOrder::RightFirst);
}

} // namespace kevra::ledgers
