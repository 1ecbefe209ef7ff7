// GridRowSource: rows a report grid shows that are not a Recordset - a long list held in its
// own compact form (the day book's year of postings) whose values are made only when a cell is
// shown. Values follow the Recordset's rules: integers as qlonglong, texts as QString, Null as
// an invalid QVariant, so the grid formats them alike.
#pragma once

#include <QString>
#include <QVariant>

namespace kevra::ledgers {

class GridRowSource {
public:
    virtual ~GridRowSource() = default;
    virtual int rowCount() const = 0;
    // The index of a field (matched without regard to case), or -1 when there is none.
    virtual int fieldIndex(const QString &name) const = 0;
    virtual QVariant value(int row, int field) const = 0;
};

} // namespace kevra::ledgers
