/*
 * Lets the user pick one of three period modes and previews the income statement for it. The mode
 * decides two things together: the bounds in IncomePeriod, which select the postings, and the
 * caption text printed in the heading. PreviewBttn_Click checks the dates, builds both, reads the
 * rows into PLSRst and hands them to the report. The View button stays disabled from the reading
 * until the preview call returns.
 */
#include "ledgers/IncomeStatement.h"

#include "common/db/DbError.h"
#include "common/report/Preview.h"
#include "common/report/Report.h"
#include "common/session/Session.h"
#include "common/session/YearDates.h"
#include "common/text/Format.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "ledgers/AccBalParts.h"
#include "ledgers/IncStatement.h"
#include "ledgers/IncomeStatementFigures.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kevra::ledgers {

IncomeStatement::IncomeStatement(Session &s, QWidget *parent) : QDialog(parent), session(s)
{
    setWindowTitle(QStringLiteral("Income Statement"));
    setModal(true);
    auto *grid = new QGridLayout(this);
    Label2 = BannerLabel(QStringLiteral("Income Statement"), this);
    grid->addWidget(Label2, 0, 0, 1, 4);
    Period[0] = new QRadioButton(QStringLiteral("To &date"), this);
    Period[1] = new QRadioButton(QStringLiteral("&Upto"), this);
    Period[2] = new QRadioButton(QStringLiteral("For Period &From"), this);
    auto *group = new QButtonGroup(this);
    // The button ids equal the array indexes, and Period_Click relies on this: 0 is to date, 1 is
    // up to a day, 2 is a period of two days.
    for (int i = 0; i < 3; ++i) {
        group->addButton(Period[i], i);
        grid->addWidget(Period[i], i + 1, 0);
    }
    // setChecked does not emit idClicked, so Period_Click does not run here and the pickers have
    // to be disabled by hand in the loop below.
    Period[0]->setChecked(true);
    for (QDateEdit **d : {&DateUpto, &DateFrom, &DateTo}) {
        *d = PeriodDatePicker(this, true);
        (*d)->setEnabled(false);
    }
    Label1 = new QLabel(QStringLiteral("To"), this);
    grid->addWidget(DateUpto, 2, 1);
    grid->addWidget(DateFrom, 3, 1);
    grid->addWidget(Label1, 3, 2);
    grid->addWidget(DateTo, 3, 3);
    PreviewBttn = ReportButton(QStringLiteral("View"), QStringLiteral("Preview Income Statement"), this);
    grid->addWidget(PreviewBttn, 4, 3);
    connect(group, &QButtonGroup::idClicked, this, &IncomeStatement::Period_Click);
    connect(PreviewBttn, &QPushButton::clicked, this, &IncomeStatement::PreviewBttn_Click);

    // Form_Load
    const DatePeriod period = defaultPeriod(ui::Today(), session.FYStart, session.FYEnd);
    DateUpto->setDate(period.to);
    DateTo->setDate(period.to);
    DateFrom->setDate(period.from);
}

void IncomeStatement::Period_Click(int index)
{
    DateUpto->setEnabled(index == 1);
    DateFrom->setEnabled(index == 2);
    DateTo->setEnabled(index == 2);
}

void IncomeStatement::PreviewBttn_Click()
{
    // The dates are compared in period mode only, and equal dates pass, giving a statement for a
    // single day.
    if (Period[2]->isChecked() && DateFrom->date() > DateTo->date()) {
        ui::MsgInfo(QStringLiteral("The ending date should be greater than the beginning date."),
                    QStringLiteral("Invalid Date"), this);
        return;
    }
    PreviewBttn->setEnabled(false);
    const QString longDate = QStringLiteral("mmmm dd, yyyy");
    // Both bounds start empty. To date leaves them so, and today then appears in the caption alone
    // without limiting the postings; up to a day sets only the last day.
    IncomePeriod period{session.FYID, {}, {}};
    if (Period[0]->isChecked()) {
        PLSPeriod = QStringLiteral("For The Period Ended On  ") + text::Format(ui::Today(), longDate);
    } else if (Period[1]->isChecked()) {
        period.to = DateUpto->date();
        PLSPeriod = QStringLiteral("For The Period Ended On  ") + text::Format(*period.to, longDate);
    } else {
        period.from = DateFrom->date();
        period.to = DateTo->date();
        PLSPeriod = QStringLiteral("For The Period From  ") + text::Format(*period.from, longDate) +
                    QStringLiteral("  To  ") + text::Format(*period.to, longDate);
    }
    PLSRst.release();
    try {
        PLSRst = incomeStatementRows(session.Kevraconn, period);
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), QStringLiteral("Income Statement"), this);
        // This early return skips the enabling at the end, so the button has to be enabled here
        // too.
        PreviewBttn->setEnabled(true);
        return;
    }
    report::Report r;
    defineIncStatement(r, session, PLSPeriod, PLSRst);
    r.onTerminate = [this] { PLSRst.release(); };
    report::ShowReport(r, this);
    PreviewBttn->setEnabled(true);
}

} // namespace kevra::ledgers
