/*
 * Applies the page set-up, footer and period wording that the ledger print-outs have in common,
 * changing the caller's report or section in place.
 */
#include "ledgers/AccLedgerParts.h"

#include "ledgers/ExcelExport.h"

namespace kevra::ledgers {

void SetLedgerPage(report::Report &r, int left, int right, int top, int bottom, bool landscape)
{
    // The swap exchanges whatever sizes are there, so call this once per report: a second
    // landscape call would turn the page upright again.
    if (landscape)
        std::swap(r.page.width, r.page.height);
    r.page.leftMargin = left;
    r.page.rightMargin = right;
    r.page.topMargin = top;
    r.page.bottomMargin = bottom;
}

void AddLedgerFooter(report::Section &footer, const LedgerFooterLayout &layout)
{
    footer.line(layout.ruleName, 0, 144, layout.width);
    // back() is the rule just added; with a label added in between, the label would get the grey
    // instead.
    footer.items.back().fill = kLedgerGrey;
    footer.label(layout.dateName, 0, 144, 1725, 240, QStringLiteral("Date %d")).size(8.25).italic(layout.italic);
    footer.label(layout.pageName, layout.pageLeft, 144, 2010, 240, QStringLiteral("Page  %p  of  %P"))
        .size(8.25)
        .italic(layout.italic)
        .center();
    footer.label(QStringLiteral("PrintByLbl"), layout.printByLeft, 144, 3885, 240).size(8.25).italic(layout.italic).right();
}

QString LedgerPeriodCaption(bool period, const QDate &from, const QDate &to, const QDate &today)
{
    if (!period)
        return QStringLiteral("Ledger For The Period Ended On  ") + ExcelTitleDate(today);
    return QStringLiteral("Ledger For The Period From  ") + ExcelTitleDate(from) + QStringLiteral("  To  ")
        + ExcelTitleDate(to);
}

} // namespace kevra::ledgers
