#include "common/report/Layout.h"

#include "common/report/TextMetrics.h"
#include "common/text/Format.h"

#include <QHash>

#include <algorithm>

namespace kevra::report {

QStringList Page::texts() const
{
    QStringList out;
    for (const PlacedItem &item : items)
        if (!item.text.isEmpty())
            out << item.text;
    return out;
}

const PlacedItem *Page::find(const QString &name) const
{
    for (const PlacedItem &item : items)
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

QStringList Layout::cutTexts() const
{
    QStringList out;
    for (size_t i = 0; i < pages.size(); ++i)
        for (const PlacedItem &item : pages[i].items)
            if (item.cut)
                out << QStringLiteral("page %1, %2: %3").arg(i + 1).arg(item.name, item.text);
            else if (item.narrow)
                out << QStringLiteral("page %1, %2: too narrow for the largest amount").arg(i + 1).arg(item.name);
    return out;
}

QStringList Layout::texts() const
{
    QStringList out;
    for (const Page &p : pages)
        out << p.texts();
    return out;
}

namespace {

// No document total or line exceeds 999,999,999,999.99; sums over many documents, running
// balances and headings' balances are held to 15 integer digits.
constexpr Money kLargestAmount = Money::fromCents(99999999999999);
constexpr Money kLargestTotal = Money::fromCents(99999999999999999);

class Layouter {
public:
    Layouter(const Report &report, const QDate &printed)
        : m_report(report), m_data(report.data()), m_printed(printed),
          m_rows(size_t(std::max(1, m_data.levels())), -1)
    {
        m_out.page = report.page;
        m_out.caption = report.caption;
        m_out.maximised = report.maximised;
    }

    Layout run()
    {
        const int levels = m_data.levels();
        const std::vector<int> top = m_data.topRows();
        m_rows[0] = top.empty() ? -1 : top.front(); // the report header reads the first row
        newPage(true);
        band(m_report.reportHeader, 0, top);
        if (levels > 0)
            walk(0, top);
        m_rows.assign(m_rows.size(), -1);
        m_rows[0] = top.empty() ? -1 : top.front();
        band(m_report.reportFooter, 0, top);
        finishPage();
        resolvePageCount();
        return std::move(m_out);
    }

private:
    void walk(int level, const std::vector<int> &rows)
    {
        const bool innermost = level == m_data.levels() - 1;
        for (int row : rows) {
            m_rows[size_t(level)] = row;
            if (innermost) {
                band(m_report.detail, level, {});
                continue;
            }
            const std::vector<int> children = m_data.childRows(level + 1, row);
            const Group *g = level < m_report.groupCount() ? &m_report.groupAt(level) : nullptr;
            if (g) {
                keepWithNext(builtHeight(g->header, level) + firstBandHeight(level + 1, children));
                band(g->header, level, {});
                if (g->header.repeatOnEachPage)
                    m_repeated.push_back(level);
            }
            walk(level + 1, children);
            m_rows[size_t(level + 1)] = -1;
            if (g)
                band(g->footer, level, {row});
            if (!m_repeated.empty() && m_repeated.back() == level)
                m_repeated.pop_back();
        }
    }

    // A group header is not left alone at the foot of a page: it moves on with its first line.
    void keepWithNext(int height)
    {
        if (!m_pendingBreak && m_y + height > bodyBottom() && m_y > pageTop())
            newPage(false);
    }

    // How tall a band prints for the current rows, grown fields included.
    int builtHeight(const Section &s, int level) const
    {
        return s.visible ? build(s, level, {}).height : 0;
    }

    // The height of what must print under a heading before it may stand at a page's foot: its
    // first row's detail, or its first row's heading with that heading's own first line, down
    // to the innermost level (a main type is not left alone above its first sub type).
    int firstBandHeight(int level, const std::vector<int> &rows)
    {
        if (rows.empty())
            return 0;
        const bool innermost = level == m_data.levels() - 1;
        const Section *first = nullptr;
        if (innermost)
            first = &m_report.detail;
        else if (level < m_report.groupCount())
            first = &m_report.groupAt(level).header;
        const int saved = m_rows[size_t(level)];
        m_rows[size_t(level)] = rows.front();
        int height = first ? builtHeight(*first, level) : 0;
        if (!innermost)
            height += firstBandHeight(level + 1, m_data.childRows(level + 1, rows.front()));
        m_rows[size_t(level)] = saved;
        return height;
    }

    // Where the page's flow starts: under the page header as it printed, grown fields and
    // repeated headings included (nothing gains by moving on from there).
    int pageTop() const
    {
        return m_bodyTop >= 0 ? m_bodyTop
                              : m_report.page.topMargin
                + (m_report.pageHeader.visible ? m_report.pageHeader.height : 0);
    }

    int bodyBottom() const
    {
        return m_report.page.height - m_report.page.bottomMargin
            - (m_report.pageFooter.visible ? m_report.pageFooter.height : 0);
    }

    void newPage(bool first)
    {
        if (!first)
            finishPage();
        m_out.pages.emplace_back();
        m_y = m_report.page.topMargin;
        m_bodyTop = -1;
        m_pendingBreak = false;
        if (first) {
            // The report header comes before the page header of page 1.
            m_pageHeaderDue = true;
            return;
        }
        placePageHeader();
    }

    void placePageHeader()
    {
        m_pageHeaderDue = false;
        if (m_report.pageHeader.visible) {
            const Band b = build(m_report.pageHeader, 0, {});
            put(b);
            m_y += b.height;
        }
        for (int level : m_repeated) {
            const Section &header = m_report.groupAt(level).header;
            if (!header.visible)
                continue;
            const Band b = build(header, level, {});
            put(b);
            m_y += b.height;
        }
        m_bodyTop = m_y;
    }

    void finishPage()
    {
        if (m_pageHeaderDue)
            placePageHeader();
        if (!m_report.pageFooter.visible)
            return;
        const int saved = m_y;
        m_y = bodyBottom();
        put(build(m_report.pageFooter, 0, {}));
        m_y = saved;
    }

    // Places a band of the flow; sumScope are the rows of the section's own level that its
    // sums cover (empty: the level's current row, or for the report footer all rows).
    void band(const Section &s, int level, const std::vector<int> &sumScope)
    {
        if (!s.visible || (s.height <= 0 && s.items.empty()))
            return;
        if (s.height > 0 && m_pendingBreak)
            newPage(false);
        if (m_pageHeaderDue && &s != &m_report.reportHeader)
            placePageHeader();
        Band b = build(s, level, sumScope);
        if (m_y + b.height > bodyBottom() && m_y > pageTop())
            newPage(false);
        // Taller than what is left of a fresh page: the rest continues on the next pages.
        while (m_y + b.height > bodyBottom()) {
            Band rest = splitAt(b, cutPoint(b, bodyBottom() - m_y));
            put(b);
            newPage(false);
            b = std::move(rest);
        }
        put(b);
        m_y += b.height;
        if (s.pageBreakAfter)
            m_pendingBreak = true;
    }

    // A section's visible controls, filled and measured, with growing controls grown and
    // what lies below them moved; rects are relative to the band's top.
    struct Band {
        std::vector<PlacedItem> items;
        int height = 0;
    };

    Band build(const Section &s, int level, const std::vector<int> &sumScope) const
    {
        Band b;
        b.height = s.height;
        std::vector<const Item *> sources;
        for (const Item &item : s.items) {
            if (!item.visible)
                continue;
            b.items.push_back(fill(item, s, level, sumScope));
            sources.push_back(&item);
        }
        grow(b, sources);
        for (size_t i = 0; i < b.items.size(); ++i) {
            PlacedItem &p = b.items[i];
            p.cut = isCut(p);
            p.narrow = p.money && isText(p) && LargestAmountWidth(*sources[i]) > p.rect.width();
        }
        return b;
    }

    PlacedItem fill(const Item &item, const Section &s, int level,
                    const std::vector<int> &sumScope) const
    {
        PlacedItem p;
        p.kind = item.kind;
        p.name = item.name;
        p.section = s.name;
        p.rect = QRect(m_report.page.leftMargin + item.left, item.top, item.width, item.height);
        p.pointSize = item.pointSize;
        p.bold = item.isBold;
        p.italic = item.isItalic;
        p.underline = item.isUnderline;
        p.wrap = item.wrap;
        p.money = item.isMoney;
        p.alignment = item.alignment;
        p.lineWidth = item.lineWidth;
        p.fill = item.fill;
        p.border = item.border;
        p.image = item.image;
        switch (item.kind) {
        case Item::Kind::Label: p.text = resolveDate(item.text); break;
        case Item::Kind::Field: p.text = text::Format(fieldValue(item, level), item.fmt); break;
        case Item::Kind::Sum: p.text = text::Format(sumValue(item, level, sumScope), item.fmt); break;
        default: return p;
        }
        const QFont font = ReportFont(p.pointSize, p.bold, p.italic, p.underline);
        p.lineHeight = LineHeight(font);
        if (p.wrap)
            p.lines = WrapText(font, p.text, p.rect.width(), &p.directions);
        else if (!p.text.isEmpty())
            p.lines = QStringList{p.text};
        return p;
    }

    // How wide the largest amount the control may show prints in the control's format and font,
    // and its negative where the format shows negatives in their own way.
    static int LargestAmountWidth(const Item &item)
    {
        static QHash<QString, int> known;
        const QString fmt = item.fmt.isEmpty() ? QStringLiteral("#,##0.00;(#,##0.00)") : item.fmt;
        const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(fmt)
                                .arg(item.pointSize)
                                .arg(item.isBold)
                                .arg(item.isItalic)
                                .arg(item.isTotal);
        const auto found = known.constFind(key);
        if (found != known.cend())
            return *found;
        const QFont font = ReportFont(item.pointSize, item.isBold, item.isItalic);
        const Money largest = item.isTotal ? kLargestTotal : kLargestAmount;
        int width = TextWidth(font, text::Format(QVariant::fromValue(largest), fmt));
        if (fmt.contains(QLatin1Char(';')))
            width = std::max(width, TextWidth(font, text::Format(QVariant::fromValue(-largest), fmt)));
        known.insert(key, width);
        return width;
    }

    static bool isText(const PlacedItem &p)
    {
        return p.kind == Item::Kind::Label || p.kind == Item::Kind::Field
            || p.kind == Item::Kind::Sum;
    }

    static bool isCut(const PlacedItem &p)
    {
        if (!isText(p) || p.lines.isEmpty())
            return false;
        if (p.lines.size() > 1 && p.lines.size() * p.lineHeight > p.rect.height())
            return true;
        const QFont font = ReportFont(p.pointSize, p.bold, p.italic, p.underline);
        for (const QString &line : p.lines)
            if (TextWidth(font, line) > p.rect.width())
                return true;
        return false;
    }

    // Growing controls take the height their lines need. A control that starts at or below a
    // grown control's designed bottom moves down by that control's own move plus its growth
    // (the most of these when several apply); one that starts inside a grown control's height,
    // under it, moves to its grown foot; lines and boxes that span such a bottom stretch.
    static void grow(Band &b, const std::vector<const Item *> &sources)
    {
        const size_t n = b.items.size();
        std::vector<size_t> order(n);
        for (size_t i = 0; i < n; ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t l, size_t r) {
            const QRect &a = b.items[l].rect, &c = b.items[r].rect;
            return a.top() != c.top() ? a.top() < c.top() : a.height() < c.height();
        });
        struct Grown { int top, bottom, left, right, push; };
        std::vector<Grown> grown; // designed place, and how far below it everything moves
        std::vector<int> shift(n, 0);
        for (size_t i : order) {
            PlacedItem &p = b.items[i];
            const int top = p.rect.top(), bottom = top + p.rect.height();
            const bool flows = isText(p) || p.kind == Item::Kind::Image;
            for (const Grown &g : grown) {
                if (g.bottom <= top)
                    shift[i] = std::max(shift[i], g.push);
                else if (flows && g.top < top && p.rect.left() < g.right && g.left < p.rect.right() + 1)
                    shift[i] = std::max(shift[i], g.push + g.bottom - top);
            }
            const int growth = sources[i]->grow && isText(p)
                ? std::max(0, int(p.lines.size()) * p.lineHeight - p.rect.height())
                : 0;
            if (growth > 0)
                grown.push_back({top, bottom, p.rect.left(), p.rect.left() + p.rect.width(), shift[i] + growth});
            p.rect.setHeight(p.rect.height() + growth);
        }
        int bandGrowth = 0;
        for (const Grown &g : grown)
            bandGrowth = std::max(bandGrowth, g.push);
        for (size_t i = 0; i < n; ++i) {
            PlacedItem &p = b.items[i];
            const int top = p.rect.top(), bottom = top + p.rect.height();
            if (p.kind == Item::Kind::Line || p.kind == Item::Kind::Box) {
                int stretch = 0;
                for (const Grown &g : grown)
                    if (top < g.bottom && g.bottom <= bottom)
                        stretch = std::max(stretch, g.push - shift[i]);
                p.rect.setHeight(p.rect.height() + stretch);
            }
            p.rect.translate(0, shift[i]);
        }
        const int designed = b.height;
        b.height += bandGrowth;
        for (size_t i = 0; i < n; ++i)
            if (shift[i] > 0) // moved down to a grown foot, it may end lower than the band did
                b.height = std::max(b.height, std::min(b.items[i].rect.bottom() + 1, designed + shift[i]));
    }

    // Where to break a band that has `room` left on the page: at most `room`, and never through
    // a line of text (nor through a picture); where even that leaves nothing, at `room`.
    static int cutPoint(const Band &b, int room)
    {
        int cut = room;
        for (bool moved = true; moved && cut > 0;) {
            moved = false;
            for (const PlacedItem &p : b.items) {
                const int top = p.rect.top(), bottom = top + p.rect.height();
                if (top >= cut || bottom <= cut)
                    continue;
                int lineTop = top;
                if (isText(p) && p.lineHeight > 0)
                    lineTop = top + (cut - top) / p.lineHeight * p.lineHeight;
                else if (p.kind != Item::Kind::Image)
                    continue; // lines and boxes break anywhere
                if (lineTop < cut) {
                    cut = lineTop;
                    moved = true;
                }
            }
        }
        return cut > 0 ? cut : room;
    }

    // Keeps what lies above `cut` in b and returns the rest, moved up to the top of a band.
    static Band splitAt(Band &b, int cut)
    {
        Band rest;
        rest.height = b.height - cut;
        b.height = cut;
        std::vector<PlacedItem> kept;
        for (PlacedItem &p : b.items) {
            const int top = p.rect.top(), bottom = top + p.rect.height();
            if (bottom <= cut && !(top == cut && bottom == cut)) {
                kept.push_back(std::move(p));
                continue;
            }
            if (top >= cut) {
                p.rect.translate(0, -cut);
                rest.items.push_back(std::move(p));
                continue;
            }
            PlacedItem below = p;
            p.rect.setBottom(cut - 1);
            below.rect.setTop(cut);
            below.rect.translate(0, -cut);
            if (isText(p) && p.lineHeight > 0) {
                const int fit = std::max(0, (cut - top) / p.lineHeight);
                p.lines = p.lines.mid(0, fit);
                below.lines = below.lines.mid(fit);
                p.text = p.lines.join(QLatin1Char('\n'));
                below.text = below.lines.join(QLatin1Char('\n'));
            }
            kept.push_back(std::move(p));
            rest.items.push_back(std::move(below));
        }
        b.items = std::move(kept);
        return rest;
    }

    // Puts a built band on the current page at the current height.
    void put(const Band &b)
    {
        Page &page = m_out.pages.back();
        const QString number = QString::number(m_out.pages.size());
        for (PlacedItem p : b.items) {
            p.rect.translate(0, m_y);
            if (p.kind == Item::Kind::Label && p.text.contains(QLatin1String("%p"))) {
                p.text.replace(QLatin1String("%p"), number);
                p.lines.replaceInStrings(QLatin1String("%p"), number);
            }
            page.items.push_back(std::move(p));
        }
    }

    // "%p" is resolved when the band is put on its page, "%P" once the pages are counted.
    QString resolveDate(QString caption) const
    {
        caption.replace(QLatin1String("%d"), text::Format(m_printed, m_report.dateFormat));
        return caption;
    }

    void resolvePageCount()
    {
        const QString count = QString::number(m_out.pages.size());
        for (Page &page : m_out.pages)
            for (PlacedItem &item : page.items)
                if (item.kind == Item::Kind::Label && item.text.contains(QLatin1String("%P"))) {
                    item.text.replace(QLatin1String("%P"), count);
                    item.lines.replaceInStrings(QLatin1String("%P"), count);
                }
    }

    static QVariant asValue(const QVariant &raw, bool money)
    {
        if (!money || !raw.isValid() || raw.isNull())
            return raw;
        return QVariant::fromValue(Money::fromDb(raw));
    }

    // A field reads its column from the current row of its section's level, or of the nearest
    // level above that has the column.
    QVariant fieldValue(const Item &item, int level) const
    {
        for (int l = std::min(level, m_data.levels() - 1); l >= 0; --l) {
            const db::Recordset &rows = m_data.rows(l);
            if (m_rows[size_t(l)] >= 0 && rows.hasColumn(item.column))
                return asValue(rows.valueAt(m_rows[size_t(l)], item.column), item.isMoney);
        }
        return QVariant();
    }

    // Adds the column over the innermost rows under the scope's rows (the current row of the
    // section's level when no scope is given).
    QVariant sumValue(const Item &item, int level, std::vector<int> scope) const
    {
        if (m_data.levels() == 0)
            return item.isMoney ? QVariant::fromValue(Money()) : QVariant(0.0);
        if (scope.empty() && m_rows[size_t(level)] >= 0)
            scope = {m_rows[size_t(level)]};
        Money money;
        double number = 0;
        sumRows(item, level, scope, money, number);
        return item.isMoney ? QVariant::fromValue(money) : QVariant(number);
    }

    void sumRows(const Item &item, int level, const std::vector<int> &rows, Money &money,
                 double &number) const
    {
        const int innermost = m_data.levels() - 1;
        for (int row : rows) {
            if (level < innermost) {
                sumRows(item, level + 1, m_data.childRows(level + 1, row), money, number);
                continue;
            }
            const QVariant v = m_data.rows(level).valueAt(row, item.column);
            if (item.isMoney)
                money += Money::fromDb(v);
            else
                number += v.toDouble();
        }
    }

    const Report &m_report;
    const ReportData &m_data;
    QDate m_printed;
    std::vector<int> m_rows; // current row of each level, -1 for none
    Layout m_out;
    int m_y = 0;
    bool m_pendingBreak = false;
    bool m_pageHeaderDue = false;
    int m_bodyTop = -1; // the flow's top on this page once its header is placed
    std::vector<int> m_repeated; // levels whose group, open now, repeats its header on each page
};

} // namespace

Layout LayOut(const Report &report, const QDate &printed)
{
    return Layouter(report, printed).run();
}

} // namespace kevra::report
