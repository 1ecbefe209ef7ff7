/*
 * Keeps report rows as a chain of levels and answers which rows of one level belong to a row of
 * the level above. The constructor stores the top level, and relate appends the next one with a
 * hash from normalized key to row numbers, so calls must follow nesting order. Lookups normalize
 * the parent's value the same way.
 */
#include "common/report/ReportData.h"

namespace kevra::report {

namespace {

// One text per key value, so that 5, 5.0 and "5" meet and texts ignore case.
QString keyOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    bool isNumber = false;
    const double number = value.toString().trimmed().toDouble(&isNumber);
    // Seventeen significant digits keep different doubles apart, while "5.0" and 5 both become
    // "5".
    if (isNumber)
        return QString::number(number, 'g', 17);
    return value.toString().trimmed().toLower();
}

} // namespace

ReportData::ReportData(db::Recordset rows)
{
    m_levels.push_back({std::move(rows), {}, {}, {}});
}

ReportData &ReportData::relate(db::Recordset children, const QString &parentColumn,
                               const QString &childColumn)
{
    Level level{std::move(children), parentColumn, childColumn, {}};
    for (int row = 0; row < level.rows.recordCount(); ++row) {
        const QString key = keyOf(level.rows.valueAt(row, childColumn));
        // Null keys stay out of the index, so such children match no parent.
        if (!key.isNull())
            level.byKey[key].push_back(row);
    }
    m_levels.push_back(std::move(level));
    return *this;
}

std::vector<int> ReportData::topRows() const
{
    std::vector<int> rows;
    if (!m_levels.empty())
        for (int row = 0; row < m_levels.front().rows.recordCount(); ++row)
            rows.push_back(row);
    return rows;
}

std::vector<int> ReportData::childRows(int level, int parentRow) const
{
    const Level &child = m_levels.at(size_t(level));
    // The level must be at least 1, since level 0 has no parent.
    const QString key = keyOf(rows(level - 1).valueAt(parentRow, child.parentColumn));
    if (key.isNull())
        return {};
    return child.byKey.value(key);
}

void ReportData::release()
{
    for (Level &level : m_levels)
        level.rows.close();
    m_levels.clear();
}

} // namespace kevra::report
