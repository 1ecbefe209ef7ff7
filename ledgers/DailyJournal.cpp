/*
 * Builds the report screen and runs the one loading path both buttons share. LoadJournal takes the
 * two dates, refills m_rows, writes the totals and binds the rows to the grid. The grid's signals
 * then keep the reference line in step with the current row and open the document of a
 * double-clicked one. m_rows is empty until a load succeeds and again after a failed one, so the
 * handlers of grid signals test it first.
 */
#include "ledgers/DailyJournal.h"

#include "common/session/Session.h"
#include "common/session/YearDates.h"
#include "common/text/Format.h"
#include "common/ui/Platform.h"
#include "common/ui/TotalsStrip.h"
#include "ledgers/AccBalParts.h"
#include "ledgers/DailyJournalQuery.h"
#include "ledgers/DrillDown.h"
#include "ledgers/DrillDownGrid.h"
#include "ledgers/GJ.h"
#include "ledgers/GuardedRead.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace kevra::ledgers {

DailyJournal::DailyJournal(Session &s, QWidget *parent) : QWidget(parent), session(s)
{
    setWindowTitle(QStringLiteral("Journal Report"));
    auto *top = new QVBoxLayout(this);
    Label2 = BannerLabel(QStringLiteral("Journal Report"), this);
    top->addWidget(Label2);

    auto *bar = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("For Period From"), this);
    Label4 = new QLabel(QStringLiteral("To"), this);
    for (QDateEdit *&d : LedgerDt)
        d = PeriodDatePicker(this);
    ViewBttn = ReportButton(QStringLiteral("Display"), QStringLiteral("View Balances"), this);
    PrintBttn = ReportButton(QStringLiteral("Print"), QStringLiteral("Print Balances"), this);
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, LedgerDt[0], Label4, LedgerDt[1]})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(ViewBttn);
    bar->addWidget(PrintBttn);
    top->addLayout(bar);

    TranType = new QLabel(this);
    TranType->setStyleSheet(QStringLiteral("color: blue"));
    top->addWidget(TranType);
    GJGrid = new DrillDownGrid(this);
    const QString amount = QStringLiteral("0.00;(0.00)");
    // Widths are in twips, which the grid divides by 15, so 1200 is designed as 80 pixels. The
    // final true marks a money column, which is sized to the largest amount loaded.
    GJGrid->setColumns({{"   Tran. No.", "TranRefShort", {}, 1000, Qt::AlignCenter},
                        {"      Date", "TranDate", "dd-MM-yy", 1000, Qt::AlignCenter},
                        {"Account Code", "AccCode", {}, 1200, Qt::AlignCenter},
                        {"Account Name", "AccName", {}, 2800},
                        {"Description", "Desc", {}, 3200},
                        {"          Debit", "Debit", amount, 1400, Qt::AlignRight, true},
                        {"          Credit", "Credit", amount, 1400, Qt::AlignRight, true},
                        {"   Cancel", "CancelMark", {}, 1000, Qt::AlignCenter}});
    top->addWidget(GJGrid, 1);

    auto *totals = new ui::TotalsStrip(GJGrid, QString(), this);
    LedgerTotals = totals;
    TtlLbl = totals->Caption();
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    // 5 and 6 are the places of Debit and Credit in the column list above, counted from 0, and
    // must change if a column is added before them.
    TotalDr = totals->addBox(QStringLiteral("TotalDr"), 5);
    TotalCr = totals->addBox(QStringLiteral("TotalCr"), 6);
    top->addWidget(LedgerTotals);
    // A year's postings in many columns: the main window gives the screen its whole client area.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    connect(ViewBttn, &QPushButton::clicked, this, &DailyJournal::ViewBttn_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &DailyJournal::PrintBttn_Click);
    connect(GJGrid, &DrillDownGrid::rowDoubleClicked, this, &DailyJournal::GJGrid_DblClick);
    connect(GJGrid, &DrillDownGrid::currentRowChanged, this, &DailyJournal::showCurrentReference);

    // Form_Load
    move(0, 0);
    TtlLbl->setText(QStringLiteral("Totals ") + session.CurrencySymbol);
    const DatePeriod period = defaultPeriod(ui::Today(), session.FYStart, session.FYEnd);
    LedgerDt[0]->setDate(period.from);
    LedgerDt[1]->setDate(period.to);
    session.LOpen = false;
}

DailyJournal::~DailyJournal() = default;

bool DailyJournal::LoadJournal()
{
    // The grid shares ownership of the rows, so it lets go first; the use count can then fall to 1
    // and the same buffers be filled again.
    GJGrid->unbind();
    GJQry.close();
    // Moving the pointer out leaves m_rows empty while the read runs, so a failed read leaves
    // neither half-read rows nor a document to open.
    std::shared_ptr<DayBookRows> rows = std::move(m_rows);
    if (!rows || rows.use_count() > 1)
        rows = std::make_shared<DayBookRows>();
    if (!GuardedRead(this, [&] {
            // A start date after the end date matches no document: the read still succeeds, with
            // no rows and zero totals.
            rows->reload(session.Kevraconn, session.FYID, LedgerDt[0]->date(), LedgerDt[1]->date());
        }))
        return false;
    // Set before bind, which emits currentRowChanged and so runs showCurrentReference on these
    // rows.
    m_rows = rows;
    const DayBookTotals &t = m_rows->totals();
    const QString amount = QStringLiteral("0.00;(0.00)");
    TotalDr->setText(text::Format(t.debit, amount));
    TotalCr->setText(text::Format(t.credit, amount));
    GJGrid->bind(std::static_pointer_cast<const GridRowSource>(m_rows));
    showCurrentReference();
    return true;
}

void DailyJournal::showCurrentReference()
{
    // With no current row the grid gives -1, for which tranRefLong returns an empty text.
    TranType->setText(m_rows ? m_rows->tranRefLong(GJGrid->currentRow()) : QString());
}

void DailyJournal::ViewBttn_Click()
{
    LoadJournal();
}

void DailyJournal::PrintBttn_Click()
{
    // Loads again even when rows are on the screen, so the print-out follows the dates now in the
    // pickers.
    if (!LoadJournal())
        return;
    GJQry = m_rows->toRecordset();
    PrintGJ(session, this, LedgerDt[0]->date(), LedgerDt[1]->date(), GJQry);
}

void DailyJournal::GJGrid_DblClick()
{
    const int row = GJGrid->currentRow();
    if (!m_rows || row < 0)
        return;
    OpenVoucherByTranType(session, QString::number(m_rows->tranNo(row)), QString::number(m_rows->tranType(row)));
}

} // namespace kevra::ledgers
