// ReportParts: the parts every printed report of the sales and receivables reports shares:
// the landscape page, the report header (company name, report title, period line), the page
// footer (rule, page count, date of printing, the user line) and rows of columns whose headings
// stand in one band and whose fields stand under them in another.
#pragma once

#include "common/report/Report.h"

#include <QColor>
#include <vector>

namespace kevra::salesreports {

constexpr int ReportLine = 285;
inline const QColor ReportBand(0xE0, 0xE0, 0xE0);
inline const QString PrintAmount = QStringLiteral("#,##0.00;(#,##0.00)");
// The room of an amount column at 8.25 points: the largest amount allowed,
// "(999,999,999,999.99)", with a little air between it and the column before.
constexpr int PrintAmountWidth = 1650;

struct ReportColumn {
    ReportColumn(QString h, QString f, int l, int w, report::Align a = report::Align::Left, QString fmt = {},
                 bool m = false)
        : heading(std::move(h)), field(std::move(f)), left(l), width(w), align(a), format(std::move(fmt)), money(m)
    {
    }
    QString heading;
    QString field;
    int left = 0;
    int width = 0;
    report::Align align = report::Align::Left;
    QString format;     // empty: shown as stored
    bool money = false; // cents, shown and summed exactly
};

// The air between a shaded band's right end and the last column's text, as the first column
// keeps at the band's left: a figure standing flush against the band's end reads as cut.
constexpr int BandMargin = 144;

// Paper turned to landscape with narrow margins (reports wider than a portrait page), and the
// width it leaves for the report.
void Landscape(report::Report &r);
constexpr int LandscapeContentWidth = 16838 - 2 * 600;
// Section4: CoName, ReportLabel and ReportDate, over the full width.
void AddReportHeader(report::Report &r, const QString &bizName, const QString &title, const QString &dateLine);
// Section3: Line1, "Page  %p  of  %P", "Date %d" and PrintByLbl ("Printed By: " and the user).
void AddPageFooter(report::Report &r, const QString &userName);
// A shaded band over the full width of a section.
void AddBand(report::Section &s, const QString &name, int top, int height, int width);
// Headings (italic 8.25 pt) into one section, fields into another, at the same places. A text
// field longer than its column takes the lines it needs and makes its line taller.
void AddColumns(report::Section &headings, int headingTop, report::Section &fields,
                const std::vector<ReportColumn> &columns, double fieldPoints = 8.25);
// Sums of the amount columns named, under their columns, bold: totals, whose boxes must hold 15
// integer digits.
void AddSums(report::Section &s, int top, const std::vector<ReportColumn> &columns, const QStringList &fields,
             double points = 8.25);
// Where amount columns side by side are too narrow for totals of 15 digits, the footer's
// totals at `top` take two lines: from the left, every other one on a second line, and each
// with its own column and the one to its left for room. The section and its bands grow by a
// line.
void StaggerTotals(report::Section &s, int top);

} // namespace kevra::salesreports
