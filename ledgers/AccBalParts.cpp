/*
 * Supplies the widgets, grid columns and report sections that the balance and statement screens
 * build on, so they share one look. The functions keep no state: widgets are created under the
 * caller's parent, and report sections are filled in place. The column list and the totals strip
 * belong together, as the strip places its boxes by column position.
 */
#include "ledgers/AccBalParts.h"

#include "common/report/Report.h"
#include "common/session/Session.h"
#include "common/session/YearDates.h"
#include "common/ui/LockedBox.h"
#include "common/ui/Platform.h"
#include "common/ui/DateBox.h"
#include "common/ui/TotalsStrip.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kevra::ledgers {

QLabel *BannerLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPointSizeF(14);
    f.setBold(true);
    label->setFont(f);
    return label;
}

QDateEdit *PeriodDatePicker(QWidget *parent, bool limited)
{
    auto *d = new ui::DateBox(parent);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // With the limit, both end dates can still be chosen; without it the widget keeps its own
    // default range.
    if (limited)
        d->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    return d;
}

QPushButton *ReportButton(const QString &caption, const QString &toolTip, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setToolTip(toolTip);
    return b;
}

// Only the end of the default period is used; AccBalFrame sets the start itself from FYStart.
QDate DefaultToDate(const Session &session)
{
    return defaultPeriod(ui::Today(), session.FYStart, session.FYEnd).to;
}

std::vector<GridColumn> SixColumnGridColumns()
{
    // The balance columns hold absolute amounts, with the side in the Status column beside them,
    // so brackets can only appear under Debit and Credit. That happens when From lies after To:
    // opening debits of 200.00 against closing debits of 150.00 show as (50.00).
    const QString amount = QStringLiteral("0.00;(0.00)");
    return {{"  Account Code", "AccCode", {}, 1200},
            {"Account Name", "AccName", {}, 3200},
            {"   Opening Balance", "OBalance", amount, 1500, Qt::AlignRight, true},
            {" Status", "OStatus", {}, 800, Qt::AlignCenter},
            {"           Debit", "Debits", amount, 1400, Qt::AlignRight, true},
            {"          Credit", "Credits", amount, 1400, Qt::AlignRight, true},
            {"   Closing Balance", "CBalance", amount, 1500, Qt::AlignRight, true},
            {" Status", "CStatus", {}, 800, Qt::AlignCenter}};
}

ui::TotalsStrip *SixColumnTotalsStrip(QTableView *grid, QWidget *parent, QLabel *&ttlLbl, QLineEdit *&openBalance,
                                      QLineEdit *&totalDr, QLineEdit *&totalCr, QLineEdit *&closeBalance)
{
    auto *strip = new ui::TotalsStrip(grid, QString(), parent);
    ttlLbl = strip->Caption();
    ttlLbl->setObjectName(QStringLiteral("TtlLbl"));
    // The numbers are zero-based positions in SixColumnGridColumns: 2 and 3 are the opening
    // balance and its status, 4 and 5 the debits and credits, 6 and 7 the closing pair. Reordering
    // the grid's columns means changing them here too.
    openBalance = strip->addBox(QStringLiteral("OpenBalance"), 2, 3);
    totalDr = strip->addBox(QStringLiteral("TotalDr"), 4);
    totalCr = strip->addBox(QStringLiteral("TotalCr"), 5);
    closeBalance = strip->addBox(QStringLiteral("CloseBalance"), 6, 7);
    return strip;
}

void StatementHeading(report::Section &head, const Session &session, const QString &title, int titleHeight,
                      const QString &periodName, const QString &period, int amountWidth)
{
    // Shared by the lines that span the heading. The amount label starts at 6336, so an
    // amountWidth above 2304 would run past this width.
    constexpr int width = 8640;
    head.height = 1875;
    head.companyName(0, 0, width, 435, session.BizName).size(14.25).bold().center();
    // The period line starts at 720, which leaves 288 below this label's top at 432; a larger
    // titleHeight makes the two overlap.
    head.label("Label1", 0, 432, width, titleHeight, title).size(12).bold().italic().center();
    head.label(periodName, 0, 720, width, 285, period).size(12).bold().italic().center();
    head.box("HeadLine", 0, 1152, width, 45).filled(QColor(128, 128, 128), false);
    head.label("Ttl", 6336, 1584, amountWidth, 285, "Amount " + session.CurrencySymbol).size(9.75).bold().italic().right();
}

void StatementPage(report::Report &r, const QString &caption)
{
    r.caption = caption;
    r.page.leftMargin = 1440;
    r.page.rightMargin = 1440;
    r.page.topMargin = 300;
    r.page.bottomMargin = 300;
}

// The labels start at 144 and are 240 high, so the caller's height must be at least 384 to hold
// them. Side by side they end at 8637, just inside the 8640 rule.
void StatementPageFooter(report::Section &foot, const Session &session, int height)
{
    foot.name = QStringLiteral("Section3");
    foot.height = height;
    foot.line("Line5", 0, 144, 8640);
    foot.label("Label7", 0, 144, 1725, 240, "Date %d").size(8.25).italic();
    foot.label("Label6", 2016, 144, 2010, 240, "Page  %p  of  %P").size(8.25).italic().center();
    foot.label("PrintByLbl", 4032, 144, 4605, 240, "Printed By: " + session.UName).size(8.25).italic().right();
}

} // namespace kevra::ledgers
