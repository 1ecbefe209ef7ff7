/*
 * Builds the shared parts of a printed report by adding positioned labels, fields, boxes and sums
 * to the sections of the caller's report. The header and footer take the page's content width at
 * the moment they are called, so a report on turned paper runs Landscape before them. AddColumns
 * and AddSums place their items from the same kind of column list, which keeps a sum under its
 * column. StaggerTotals comes last and rearranges sums already standing in the footer.
 */
#include "salesreports/ReportParts.h"

#include <algorithm>

namespace kevra::salesreports {

void Landscape(report::Report &r)
{
    r.page.width = 16838;
    r.page.height = 11906;
    // LandscapeContentWidth in the header repeats this page width and these side margins (16838 -
    // 2 * 600 = 15638), so they have to change together.
    r.page.leftMargin = r.page.rightMargin = 600;
    r.page.topMargin = r.page.bottomMargin = 300;
}

void AddReportHeader(report::Report &r, const QString &bizName, const QString &title, const QString &dateLine)
{
    const int width = r.page.contentWidth();
    r.reportHeader.name = QStringLiteral("Section4");
    r.reportHeader.height = 1170;
    r.reportHeader.companyName(0, 0, width, 400, bizName).size(14.25).bold().center();
    r.reportHeader.label(QStringLiteral("ReportLabel"), 0, 432, width, 300, title).size(12).bold().italic().center();
    r.reportHeader.label(QStringLiteral("ReportDate"), 0, 720, width, 300, dateLine).size(12).bold().italic().center();
}

void AddPageFooter(report::Report &r, const QString &userName)
{
    const int width = r.page.contentWidth();
    r.pageFooter.name = QStringLiteral("Section3");
    r.pageFooter.height = 390;
    r.pageFooter.line(QStringLiteral("Line1"), 0, 30, width);
    r.pageFooter.label(QStringLiteral("Label7"), 0, 80, 3000, ReportLine, QStringLiteral("Date %d")).size(8.25).italic();
    r.pageFooter.label(QStringLiteral("Label10"), width / 2 - 1200, 80, 2400, ReportLine, QStringLiteral("Page  %p  of  %P"))
        .size(8.25).italic().center();
    r.pageFooter.label(QStringLiteral("PrintByLbl"), width - 4305, 80, 4305, ReportLine,
                       QStringLiteral("Printed By: ") + userName)
        .size(8.25).italic().right();
}

void AddBand(report::Section &s, const QString &name, int top, int height, int width)
{
    s.box(name, 0, top, width, height).filled(ReportBand, false);
}

void AddColumns(report::Section &headings, int headingTop, report::Section &fields,
                const std::vector<ReportColumn> &columns, double fieldPoints)
{
    int i = 0;
    for (const ReportColumn &c : columns) {
        // Headings are named Head1, Head2 and so on; KindHeader in SalePurch.cpp finds them by
        // that prefix.
        ++i;
        report::Item &h = headings.label(QStringLiteral("Head%1").arg(i), c.left, headingTop, c.width, ReportLine, c.heading)
                              .size(8.25).italic();
        h.alignment = c.align;
        report::Item &f = fields.field(c.field, c.field, c.left, 0, c.width, ReportLine).size(fieldPoints);
        f.alignment = c.align;
        f.fmt = c.format;
        f.isMoney = c.money;
        if (!c.money)
            f.grows();
    }
}

// A name in fields that matches no column, letter case aside, adds no sum and raises no error.
void AddSums(report::Section &s, int top, const std::vector<ReportColumn> &columns, const QStringList &fields,
             double points)
{
    for (const ReportColumn &c : columns) {
        if (!fields.contains(c.field, Qt::CaseInsensitive))
            continue;
        s.sum(QStringLiteral("Sum") + c.field, c.field, c.left, top, c.width, ReportLine)
            .size(points).bold().right().format(PrintAmount).total();
    }
}

void StaggerTotals(report::Section &s, int top)
{
    std::vector<report::Item *> totals;
    for (report::Item &i : s.items)
        if (i.isMoney && i.top == top)
            totals.push_back(&i);
    std::sort(totals.begin(), totals.end(), [](const report::Item *a, const report::Item *b) { return a->left < b->left; });
    for (size_t k = 0; k < totals.size(); ++k) {
        report::Item &t = *totals[k];
        t.total();
        // The box grows leftwards and keeps its right edge: left 5000 and width 1800 become 3200
        // and 3600, still ending at 6800. The move has to use the width before it doubles.
        t.left -= t.width;
        t.width *= 2;
        // The leftmost total goes down, so its widened box passes below a caption on the first
        // line.
        if (k % 2 == 0)
            t.top += ReportLine;
    }
    for (report::Item &i : s.items)
        if (i.kind == report::Item::Kind::Box && i.top < top)
            i.height += ReportLine;
    s.height += ReportLine;
}

} // namespace kevra::salesreports
