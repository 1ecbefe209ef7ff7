// GridRowSource: rows a report grid shows that are not a Recordset - a long list held in its
// own compact form (the day book's year of postings) whose values are made only when a cell is
// shown. Values follow the Recordset's rules: integers as qlonglong, texts as QString, Null as
// an invalid QVariant, so the grid formats them alike.
#pragma once

#include "common/db/Money.h"
#include "common/db/Recordset.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace kevra::ledgers {

class GridRowSource {
public:
    virtual ~GridRowSource() = default;
    virtual int rowCount() const = 0;
    // The index of a field (matched without regard to case), or -1 when there is none.
    virtual int fieldIndex(const QString &name) const = 0;
    virtual QVariant value(int row, int field) const = 0;
    // The largest absolute amount of a field, when the rows know it from their making; a grid
    // then sizes the field's column to it without reading a row.
    virtual std::optional<Money> largestAmount(int field) const
    {
        (void)field;
        return std::nullopt;
    }
};

// The index of name among a source's field names (matched without regard to case), or -1.
inline int FieldIndexIn(const QStringList &names, const QString &name)
{
    for (int i = 0; i < int(names.size()); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The rows as a recordset whose columns are the source's fields 0, 1, ... named by fields (the
// print-outs read one).
inline db::Recordset ToRecordset(const GridRowSource &source, QStringList fields)
{
    std::vector<db::Recordset::Row> rows;
    rows.reserve(size_t(source.rowCount()));
    for (int r = 0; r < source.rowCount(); ++r) {
        db::Recordset::Row row;
        row.reserve(fields.size());
        for (int f = 0; f < int(fields.size()); ++f)
            row << source.value(r, f);
        rows.push_back(std::move(row));
    }
    return db::Recordset(std::move(fields), std::move(rows));
}

} // namespace kevra::ledgers
