/*
 * Builds up a report's sections and controls, finds them again by name, and ends the report once.
 * The adding methods return a reference to the stored item, so calls can be chained and the item
 * changed later. Lookups ignore case and return the first match, so a repeated name hides the
 * later control.
 */
#include "common/report/Report.h"

#include <stdexcept>

namespace kevra::report {

Item &Section::add(Item::Kind kind, const QString &name, int left, int top, int width,
                   int height)
{
    Item i;
    i.kind = kind;
    i.name = name;
    i.left = left, i.top = top, i.width = width, i.height = height;
    // Appending to a deque leaves references to earlier items valid, which callers rely on when
    // they keep one.
    items.push_back(std::move(i));
    return items.back();
}

Item &Section::label(const QString &name, int left, int top, int width, int height,
                     const QString &caption)
{
    Item &i = add(Item::Kind::Label, name, left, top, width, height);
    i.text = caption;
    return i;
}

Item &Section::field(const QString &name, const QString &column, int left, int top, int width,
                     int height)
{
    Item &i = add(Item::Kind::Field, name, left, top, width, height);
    i.column = column;
    return i;
}

Item &Section::sum(const QString &name, const QString &column, int left, int top, int width,
                   int height)
{
    Item &i = add(Item::Kind::Sum, name, left, top, width, height);
    i.column = column;
    return i;
}

Item &Section::line(const QString &name, int left, int top, int width, int height)
{
    return add(Item::Kind::Line, name, left, top, width, height);
}

Item &Section::box(const QString &name, int left, int top, int width, int height)
{
    return add(Item::Kind::Box, name, left, top, width, height);
}

Item &Section::image(const QString &name, const QImage &picture, int left, int top, int width,
                     int height)
{
    Item &i = add(Item::Kind::Image, name, left, top, width, height);
    i.image = picture;
    return i;
}

// The fixed name CoName lets control() find it; grows() also turns wrapping on.
Item &Section::companyName(int left, int top, int width, int height, const QString &name)
{
    return label(QStringLiteral("CoName"), left, top, width, height, name).grows();
}

Item &Section::companyLine(const QString &name, int left, int top, int width, int height)
{
    return label(name, left, top, width, height).grows();
}

Item *Section::find(const QString &name)
{
    for (Item &item : items)
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

Report::Report(QString caption) : caption(std::move(caption))
{
    // These names are what section() matches against; changing one breaks lookups by the old name.
    reportHeader.name = QStringLiteral("ReportHeader");
    pageHeader.name = QStringLiteral("PageHeader");
    detail.name = QStringLiteral("Detail");
    pageFooter.name = QStringLiteral("PageFooter");
    reportFooter.name = QStringLiteral("ReportFooter");
}

Report::~Report() { terminate(); }

// Creates every level up to the one asked for: group(2) on a new report makes 0, 1 and 2. The
// level must not be negative. Earlier references stay valid as levels are added.
Group &Report::group(int level)
{
    while (int(m_groups.size()) <= level) {
        m_groups.emplace_back();
        // Taken after the new group is in place, so the first one is numbered 0.
        const QString n = QString::number(m_groups.size() - 1);
        m_groups.back().header.name = QStringLiteral("GroupHeader") + n;
        m_groups.back().footer.name = QStringLiteral("GroupFooter") + n;
    }
    return m_groups[size_t(level)];
}

Section *Report::section(const QString &name)
{
    for (Section *s : {&reportHeader, &pageHeader, &detail, &pageFooter, &reportFooter})
        if (s->name.compare(name, Qt::CaseInsensitive) == 0)
            return s;
    for (Group &g : m_groups)
        for (Section *s : {&g.header, &g.footer})
            if (s->name.compare(name, Qt::CaseInsensitive) == 0)
                return s;
    return nullptr;
}

// Searches the fixed sections first, then the groups from the outermost level, header before
// footer. Use Section::find on one section to reach a name that occurs in several.
Item &Report::control(const QString &name)
{
    for (Section *s : {&reportHeader, &pageHeader, &detail, &pageFooter, &reportFooter})
        if (Item *item = s->find(name))
            return *item;
    for (Group &g : m_groups)
        for (Section *s : {&g.header, &g.footer})
            if (Item *item = s->find(name))
                return *item;
    throw std::out_of_range("report control not found: " + name.toStdString());
}

// Runs its work once, whether called by ShowReport, by other code or by the destructor.
void Report::terminate()
{
    if (m_terminated)
        return;
    // Set before the callback, so an onTerminate that calls terminate() again returns at once.
    m_terminated = true;
    // The rows go first, so onTerminate must not count on reading them through data().
    m_data.release();
    if (onTerminate)
        onTerminate();
}

} // namespace kevra::report
