#include "common/report/Layout.h"

#include "common/text/Format.h"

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

QStringList Layout::texts() const
{
    QStringList out;
    for (const Page &p : pages)
        out << p.texts();
    return out;
}

namespace {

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
                keepWithNext(g->header.height + firstBandHeight(level + 1, children));
                band(g->header, level, {});
            }
            walk(level + 1, children);
            m_rows[size_t(level + 1)] = -1;
            if (g)
                band(g->footer, level, {row});
        }
    }

    // A group header is not left alone at the foot of a page: it moves on with its first line.
    void keepWithNext(int height)
    {
        if (!m_pendingBreak && m_y + height > bodyBottom() && m_y > pageTop())
            newPage(false);
    }

    int firstBandHeight(int level, const std::vector<int> &rows) const
    {
        if (rows.empty())
            return 0;
        if (level == m_data.levels() - 1)
            return m_report.detail.visible ? m_report.detail.height : 0;
        if (level < m_report.groupCount() && m_report.groupAt(level).header.visible)
            return m_report.groupAt(level).header.height;
        return 0;
    }

    int pageTop() const
    {
        return m_report.page.topMargin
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
            place(m_report.pageHeader, 0, {});
            m_y += m_report.pageHeader.height;
        }
    }

    void finishPage()
    {
        if (m_pageHeaderDue)
            placePageHeader();
        if (!m_report.pageFooter.visible)
            return;
        const int saved = m_y;
        m_y = bodyBottom();
        place(m_report.pageFooter, 0, {});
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
        if (m_y + s.height > bodyBottom() && m_y > pageTop())
            newPage(false);
        place(s, level, sumScope);
        m_y += s.height;
        if (s.pageBreakAfter)
            m_pendingBreak = true;
    }

    void place(const Section &s, int level, const std::vector<int> &sumScope)
    {
        Page &page = m_out.pages.back();
        for (const Item &item : s.items) {
            if (!item.visible)
                continue;
            PlacedItem p;
            p.kind = item.kind;
            p.name = item.name;
            p.section = s.name;
            p.rect = QRect(m_report.page.leftMargin + item.left, m_y + item.top, item.width,
                           item.height);
            p.pointSize = item.pointSize;
            p.bold = item.isBold;
            p.italic = item.isItalic;
            p.wrap = item.wrap;
            p.alignment = item.alignment;
            p.lineWidth = item.lineWidth;
            p.fill = item.fill;
            p.border = item.border;
            p.image = item.image;
            switch (item.kind) {
            case Item::Kind::Label: p.text = resolveLabel(item.text); break;
            case Item::Kind::Field: p.text = text::Format(fieldValue(item, level), item.fmt); break;
            case Item::Kind::Sum: p.text = text::Format(sumValue(item, level, sumScope), item.fmt); break;
            default: break;
            }
            page.items.push_back(std::move(p));
        }
    }

    QString resolveLabel(QString caption) const
    {
        caption.replace(QLatin1String("%p"), QString::number(m_out.pages.size()));
        caption.replace(QLatin1String("%d"), text::Format(m_printed, m_report.dateFormat));
        return caption; // "%P" waits until the number of pages is known
    }

    void resolvePageCount()
    {
        const QString count = QString::number(m_out.pages.size());
        for (Page &page : m_out.pages)
            for (PlacedItem &item : page.items)
                if (item.kind == Item::Kind::Label)
                    item.text.replace(QLatin1String("%P"), count);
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
};

} // namespace

Layout LayOut(const Report &report, const QDate &printed)
{
    return Layouter(report, printed).run();
}

} // namespace kevra::report
