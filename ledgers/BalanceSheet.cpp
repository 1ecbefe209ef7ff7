/*
 * Lets the user choose the balance sheet's day, has the figures written and read back, and
 * previews the report in a second step. PreviewBttn_Click fills m_filled and starts Timer2;
 * Timer2_Timer moves the rows to BSRptRst and shows the report. The View button stays disabled
 * from the click until the preview returns or the figures fail, so a second click cannot replace
 * the rows and caption in between.
 */
#include "ledgers/BalanceSheet.h"

#include "common/db/DbError.h"
#include "common/report/Preview.h"
#include "common/report/Report.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "ledgers/AccBalParts.h"
#include "ledgers/BalSheet.h"
#include "ledgers/BalanceSheetFigures.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kevra::ledgers {

BalanceSheet::BalanceSheet(Session &s, QWidget *parent)
    : QDialog(parent), Timer2(1500, [this] { Timer2_Timer(); }, this), session(s)
{
    setWindowTitle(QStringLiteral("Balance Sheet"));
    setModal(true);
    auto *grid = new QGridLayout(this);
    Label2 = BannerLabel(QStringLiteral("Balance Sheet"), this);
    grid->addWidget(Label2, 0, 0, 1, 2);
    Period[0] = new QRadioButton(QStringLiteral("&To date"), this);
    Period[1] = new QRadioButton(QStringLiteral("On &Date"), this);
    auto *group = new QButtonGroup(this);
    group->addButton(Period[0], 0);
    group->addButton(Period[1], 1);
    Period[0]->setChecked(true);
    DateOn = PeriodDatePicker(this, true);
    // Matches the To date button ticked above; idClicked reports only the user's clicks, so
    // Period_Click does not run for that initial choice.
    DateOn->setEnabled(false);
    PreviewBttn = ReportButton(QStringLiteral("View"), QStringLiteral("Preview Balance Sheet"), this);
    grid->addWidget(Period[0], 1, 0);
    grid->addWidget(Period[1], 2, 0);
    grid->addWidget(DateOn, 2, 1);
    grid->addWidget(PreviewBttn, 3, 1);
    connect(group, &QButtonGroup::idClicked, this, &BalanceSheet::Period_Click);
    connect(PreviewBttn, &QPushButton::clicked, this, &BalanceSheet::PreviewBttn_Click);

    // Form_Load
    DateOn->setDate(DefaultToDate(session));
}

void BalanceSheet::Period_Click(int index)
{
    DateOn->setEnabled(index == 1);
}

void BalanceSheet::PreviewBttn_Click()
{
    PreviewBttn->setEnabled(false);
    const QString longDate = QStringLiteral("mmmm dd, yyyy");
    // Stays empty for To date, which sets no upper date; today then appears only in the caption.
    std::optional<QDate> onDate;
    if (Period[0]->isChecked()) {
        BalOnDate = QStringLiteral("As On  ") + text::Format(ui::Today(), longDate);
    } else {
        onDate = DateOn->date();
        BalOnDate = QStringLiteral("As On  ") + text::Format(*onDate, longDate);
    }
    try {
        m_filled = fillTempBS(session.Kevraconn, session.FYID, onDate);
    } catch (const db::DbError &e) {
        // A failed fill ends here with the button enabled again and Timer2 not started, so no
        // preview follows.
        ui::MsgInfo(e.message(), QStringLiteral("Balance Sheet"), this);
        PreviewBttn->setEnabled(true);
        return;
    }
    Timer2.setEnabled(true);
}

void BalanceSheet::Timer2_Timer()
{
    BSRptRst.release();
    BSRptRst = m_filled;
    // Drops the dialog's second hold on the rows, so the release in onTerminate leaves none in the
    // dialog.
    m_filled = report::ReportData();
    report::Report r;
    defineBalSheet(r, session, BalOnDate, BSRptRst);
    r.onTerminate = [this] { BSRptRst.release(); };
    report::ShowReport(r, this);
    PreviewBttn->setEnabled(true);
    Timer2.setEnabled(false);
}

} // namespace kevra::ledgers
