/*
 * Works out the rectangle that the words of each printed line cover, then reports the pairs of
 * items on a page whose rectangles meet. Using the words and not the whole controls lets boxes
 * overlap where one of them is blank.
 */
#include "support/LayoutChecks.h"

#include "common/report/TextMetrics.h"

namespace kevra::test {

using report::Align;
using report::Item;
using report::PlacedItem;

std::vector<QRect> InkRects(const PlacedItem &item)
{
    std::vector<QRect> out;
    // Other kinds give an empty list, which still takes a place in LayoutFaults so that ink and
    // items share their indexes.
    if (item.kind != Item::Kind::Label && item.kind != Item::Kind::Field
        && item.kind != Item::Kind::Sum)
        return out;
    const QFont font = report::ReportFont(item.pointSize, item.bold, item.italic, item.underline);
    const QRect &box = item.rect;
    for (int i = 0; i < item.lines.size(); ++i) {
        const QString line = item.lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        // Spaces before or after the words print nothing.
        const int lead = report::TextWidth(font, item.lines.at(i).left(item.lines.at(i).indexOf(line)));
        const int width = report::TextWidth(font, line);
        const int full = report::TextWidth(font, item.lines.at(i));
        // Alignment moves the whole line, outer spaces included, and lead then steps to the first
        // word. With left 100, width 200, full 60 and lead 10, right alignment gives x = 240 and
        // ink from 250.
        int x = box.left();
        if (item.alignment == Align::Right)
            x = box.left() + box.width() - full;
        else if (item.alignment == Align::Center)
            x = box.left() + (box.width() - full) / 2;
        QRect ink(x + lead, box.top() + i * item.lineHeight, width, item.lineHeight);
        if (!item.money) // the painter clips all but amounts to their control
            ink = ink.intersected(box);
        // A line wholly outside its box is empty after the clipping and can't collide.
        if (!ink.isEmpty())
            out.push_back(ink);
    }
    return out;
}

QStringList LayoutFaults(const report::Layout &layout)
{
    QStringList faults = layout.cutTexts();
    for (size_t p = 0; p < layout.pages.size(); ++p) {
        const std::vector<PlacedItem> &items = layout.pages[p].items;
        std::vector<std::vector<QRect>> ink;
        for (const PlacedItem &item : items)
            ink.push_back(InkRects(item));
        // Rectangles must share a pixel: one covering 0 to 9 doesn't meet one starting at 10.
        auto overlap = [&](size_t a, size_t b) {
            for (const QRect &ra : ink[a])
                for (const QRect &rb : ink[b])
                    if (ra.intersects(rb))
                        return true;
            return false;
        };
        // Starting b after a takes each pair once and no item against itself: three items give
        // 0-1, 0-2 and 1-2.
        for (size_t a = 0; a < items.size(); ++a)
            for (size_t b = a + 1; b < items.size(); ++b)
                if (overlap(a, b))
                    faults << QStringLiteral("page %1, %2 \"%3\" over %4 \"%5\"")
                                  .arg(p + 1)
                                  .arg(items[a].name, items[a].text, items[b].name, items[b].text);
    }
    return faults;
}

} // namespace kevra::test
