// Layout: a report laid out into pages of placed items, in twips from the paper's top-left
// corner, with every field formatted, every sum added and "%p", "%P" and "%d" resolved. The same
// pages are painted on a printer, on a PDF file and in the preview, and tests read them.
//
// Growing: a control marked to grow takes the height its text needs; the controls that start
// below its designed bottom move down by as much (by the most, when several grow side by
// side), lines and boxes that reach past that bottom stretch with it, and its band grows.
//
// Paging: the report header opens page 1, the page header tops and the page footer closes
// every page; a band that does not fit above the page footer moves to the next page whole, a
// group header moves on with the first band below it, and a section with pageBreakAfter sends
// the next band to a new page; a group header marked to repeat is printed again under the page
// header of each page its group runs on to. A band taller than a whole page continues on the
// next pages, broken between lines of text, never through one.
//
// Text that does not fit its control (a line wider than its box, wrapped lines below it) is
// marked cut, and an amount's control too narrow for the largest amount allowed
// (999,999,999,999.99, and its negative where the format shows one) is marked narrow, whatever
// it holds: tests hold every print-out to having neither.
#pragma once

#include "common/report/Report.h"

#include <QDate>
#include <QRect>
#include <QStringList>

#include <vector>

namespace kevra::report {

struct PlacedItem {
    Item::Kind kind = Item::Kind::Label; // Field and Sum are placed as their text
    QString name;
    QString section; // the section's name
    QString text;
    QRect rect;      // twips on the paper
    double pointSize = 9;
    bool bold = false, italic = false, underline = false, wrap = false, border = true;
    bool money = false;  // an amount: its control is measured against the largest amount
    QStringList lines;   // text items: the lines painted, lineHeight twips apart
    // Wrapped text items: the direction each line is painted in, its paragraph's.
    QList<Qt::LayoutDirection> directions;
    int lineHeight = 0;
    bool cut = false;    // the text does not fit its control
    bool narrow = false; // an amount's control is too narrow for the largest amount allowed
    Align alignment = Align::Left;
    int lineWidth = 15;
    QColor fill;
    QImage image;
};

struct Page {
    std::vector<PlacedItem> items; // in the order they were placed: top to bottom by band
    // The texts of the page's labels and fields in placing order, empty ones left out.
    QStringList texts() const;
    // The first placed item of that name, or nullptr.
    const PlacedItem *find(const QString &name) const;
};

struct Layout {
    PageSetup page;
    QString caption;
    bool maximised = false;
    std::vector<Page> pages;
    // Every page's texts, page after page.
    QStringList texts() const;
    // Each text that does not fit its control, as "page N, name: text", and each amount's
    // control too narrow for the largest amount; empty when all fit.
    QStringList cutTexts() const;
};

// Lays the report out with its current data; printed is the date "%d" shows.
Layout LayOut(const Report &report, const QDate &printed);

} // namespace kevra::report
