// ReportData: the rows a report prints, flat or hierarchical. It replaces the shaped commands of
// the print-outs: the top rows, and for each further level the child rows related to a row of
// the level above on a key ("RELATE parentColumn TO childColumn"). A report with groups prints a
// group header and footer for each row of the outer levels and its detail once per row of the
// innermost level.
//
// The report owns its data from the moment it is handed over and releases it when it ends.
#pragma once

#include "common/db/Recordset.h"

#include <QHash>
#include <QString>
#include <vector>

namespace kevra::report {

class ReportData {
public:
    ReportData() = default;
    // Flat rows (a single row for a one-document print-out).
    explicit ReportData(db::Recordset rows);

    // Adds a level of child rows: a child row belongs to the parent row of the level above
    // whose parentColumn equals its childColumn (numbers numerically, texts without case).
    ReportData &relate(db::Recordset children, const QString &parentColumn,
                       const QString &childColumn);

    int levels() const { return int(m_levels.size()); }
    const db::Recordset &rows(int level) const { return m_levels.at(size_t(level)).rows; }
    // Rows (of the current view) of the top level, or the child rows of a row of the level above.
    std::vector<int> topRows() const;
    std::vector<int> childRows(int level, int parentRow) const;

    // Closes every recordset; the report calls it when it ends.
    void release();

private:
    struct Level {
        db::Recordset rows;
        QString parentColumn, childColumn;
        QHash<QString, std::vector<int>> byKey; // child rows by their key
    };
    std::vector<Level> m_levels;
};

} // namespace kevra::report
