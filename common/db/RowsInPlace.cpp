/*
 * Makes a group of stored rows match a new list while reusing their keys: rows are paired by
 * position in key order, not by content.
 */
#include "common/db/RowsInPlace.h"

#include "common/db/Connection.h"
#include "common/db/Recordset.h"

namespace kevra::db {

void writeRowsInPlace(Connection &conn, const QString &table, const QString &where, const QVariantList &whereParams,
                      const QStringList &columns, const std::vector<QVariantList> &rows, const QString &key)
{
    const Recordset stored = conn.query(
        QStringLiteral("SELECT %3 FROM %1 WHERE %2 ORDER BY %3").arg(table, where, key), whereParams);
    const size_t storedCount = size_t(stored.recordCount());
    const QString byKey = key + QStringLiteral(" = ?");
    // With 3 stored and 2 new rows, two are updated and the third is deleted below; with 2 stored
    // and 3 new, the third is inserted.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i < storedCount)
            conn.update(table, columns, rows[i], byKey, {stored.valueAt(int(i), 0)});
        else
            conn.insert(table, columns, rows[i]);
    }
    for (size_t i = rows.size(); i < storedCount; ++i)
        conn.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, byKey), {stored.valueAt(int(i), 0)});
}

} // namespace kevra::db
