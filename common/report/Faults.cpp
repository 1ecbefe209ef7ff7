/*
 * Checks finished pages by geometry, comparing rectangles in page coordinates. LayoutFaults starts
 * from the marks the layout set itself, then measures each page's texts once with InkRects and
 * tests these rectangles against each other and against the strokes of boxes and rules. Measuring
 * uses the fonts and line heights the layout used, so the two must stay in step. Nothing in the
 * layout is changed.
 */
#include "common/report/Faults.h"

#include "common/report/TextMetrics.h"

#include <algorithm>

namespace kevra::report {

namespace {

// These are the kinds for which the layout fills in lines and a line height; the others have no
// ink to measure.
bool isText(const PlacedItem &item)
{
    return item.kind == Item::Kind::Label || item.kind == Item::Kind::Field
        || item.kind == Item::Kind::Sum;
}

// The strokes a box's border or a rule draws: the pen is centred on the edge.
std::vector<QRect> strokes(const PlacedItem &item)
{
    // At least 1, so a hairline still has a body to hit. The corners are inclusive: width 15 gives
    // half 7 and a stroke 15 twips thick.
    const int half = std::max(1, item.lineWidth / 2);
    const QRect &r = item.rect;
    // A rule of no height has its bottom one above its top, hence the min and max: top 100, bottom
    // 99 and half 7 cover 92 to 107.
    if (item.kind == Item::Kind::Line)
        return {QRect(QPoint(std::min(r.left(), r.right()) - half, std::min(r.top(), r.bottom()) - half),
                      QPoint(std::max(r.left(), r.right()) + half, std::max(r.top(), r.bottom()) + half))};
    if (item.kind != Item::Kind::Box || !item.border)
        return {};
    // QRect::right() is left + width - 1, but the border's pen runs on left + width: left 100 and
    // width 200 put it at 300, not 299.
    const int left = r.left(), top = r.top(), right = r.left() + r.width(), bottom = r.top() + r.height();
    return {QRect(QPoint(left - half, top - half), QPoint(right + half, top + half)),
            QRect(QPoint(left - half, bottom - half), QPoint(right + half, bottom + half)),
            QRect(QPoint(left - half, top - half), QPoint(left + half, bottom + half)),
            QRect(QPoint(right - half, top - half), QPoint(right + half, bottom + half))};
}

// Two blanks of the larger of two texts' fonts: closer than this, two texts on one line read
// as one.
int leastGap(const PlacedItem &a, const PlacedItem &b)
{
    const PlacedItem &larger = a.pointSize >= b.pointSize ? a : b;
    return TextWidth(ReportFont(larger.pointSize, larger.bold, larger.italic), QStringLiteral("  "));
}

bool tooClose(const QRect &a, const QRect &b, int gap)
{
    if (a.intersects(b))
        return true;
    // Sharing a single twip of height is enough to count as one line.
    const bool sameLine = a.top() <= b.bottom() && b.top() <= a.bottom();
    if (!sameLine)
        return false;
    // The rectangles share height but do not intersect, so one lies wholly to the left. A right
    // edge at 199 and a left edge at 260 are 60 apart, which passes a gap of 60 but not of 61.
    const int apart = a.right() < b.left() ? b.left() - a.right() - 1 : a.left() - b.right() - 1;
    return apart < gap;
}

QString quoted(const PlacedItem &item)
{
    // Both values go in with one arg() call, so a "%2" inside the name is not taken for a
    // placeholder.
    return QStringLiteral("%1 \"%2\"").arg(item.name, item.lines.join(QLatin1Char(' ')));
}

} // namespace

std::vector<QRect> InkRects(const PlacedItem &item)
{
    std::vector<QRect> out;
    if (!isText(item))
        return out;
    const QFont font = ReportFont(item.pointSize, item.bold, item.italic, item.underline);
    const QRect &box = item.rect;
    for (int i = 0; i < item.lines.size(); ++i) {
        const QString &full = item.lines.at(i);
        // A blank line draws nothing but still counts in i, so the lines after it keep their
        // height.
        if (full.trimmed().isEmpty())
            continue;
        const int fullWidth = TextWidth(font, full);
        int x = box.left();
        // In a box at 1000, 800 wide, a text 300 wide starts at 1500 when right-aligned and at
        // 1250 when centred. A text wider than the box starts left of it and is clipped below.
        if (item.alignment == Align::Right)
            x = box.left() + box.width() - fullWidth;
        else if (item.alignment == Align::Center)
            x = box.left() + (box.width() - fullWidth) / 2;
        // The painter clips every text to its control: what lies outside is not drawn (and
        // the layout has marked the text cut).
        const QRect ink = InkBox(font, full).translated(x, box.top() + i * item.lineHeight).intersected(box);
        if (!ink.isEmpty())
            out.push_back(ink);
    }
    return out;
}

QStringList LayoutFaults(const Layout &layout)
{
    QStringList faults = layout.cutTexts();
    for (size_t p = 0; p < layout.pages.size(); ++p) {
        const std::vector<PlacedItem> &items = layout.pages[p].items;
        std::vector<std::vector<QRect>> ink;
        // Items without ink get an empty entry too, so that ink[i] belongs to items[i].
        for (const PlacedItem &item : items)
            ink.push_back(InkRects(item));
        const QString page = QStringLiteral("page %1, ").arg(p + 1);
        for (size_t a = 0; a < items.size(); ++a) {
            if (ink[a].empty())
                continue;
            // Starting after a tests each pair once and never a text against itself.
            for (size_t b = a + 1; b < items.size(); ++b) {
                if (ink[b].empty())
                    continue;
                const int gap = leastGap(items[a], items[b]);
                const bool clash = std::any_of(ink[a].begin(), ink[a].end(), [&](const QRect &ra) {
                    return std::any_of(ink[b].begin(), ink[b].end(),
                                       [&](const QRect &rb) { return tooClose(ra, rb, gap); });
                });
                if (clash)
                    faults << page + quoted(items[a]) + QStringLiteral(" over or against ") + quoted(items[b]);
            }
            for (const PlacedItem &border : items)
                for (const QRect &stroke : strokes(border))
                    if (std::any_of(ink[a].begin(), ink[a].end(), [&](const QRect &r) { return r.intersects(stroke); })) {
                        // One stroke is enough: a text across a box's corner is reported once for
                        // that box, and the search goes on with the next item.
                        faults << page + quoted(items[a]) + QStringLiteral(" on the border of ") + border.name;
                        break;
                    }
        }
    }
    return faults;
}

} // namespace kevra::report
