/*
 * Holds the account rows together with a hash from account code to row position, which the name
 * and column look-ups go through. Both are replaced together by load and emptied together by
 * close, so a position found in the hash fits the rows held.
 */
#include "common/session/AccountList.h"

#include "common/db/Connection.h"

namespace kevra {

void AccountList::load(db::Connection &conn)
{
    db::Recordset rows = conn.query(QStringLiteral("SELECT * FROM AccLevel3 ORDER BY AccCode"));
    QHash<qint64, int> byCode;
    byCode.reserve(rows.recordCount());
    const int codeColumn = rows.columnIndex(QStringLiteral("AccCode"));
    for (int i = 0; i < rows.recordCount(); ++i)
        byCode.insert(rows.valueAt(i, codeColumn).toLongLong(), i);
    // Replaced only once the query has succeeded, so a throwing query leaves the earlier list
    // usable.
    m_rows = std::move(rows);
    m_byCode = std::move(byCode);
}

void AccountList::close()
{
    m_rows.close();
    m_byCode.clear();
}

int AccountList::indexOf(qint64 code) const
{
    return m_byCode.value(code, -1);
}

QString AccountList::nameOf(qint64 code) const
{
    const int i = indexOf(code);
    return i < 0 ? QString() : m_rows.valueAt(i, QStringLiteral("AccName")).toString();
}

QVariant AccountList::valueOf(qint64 code, const QString &column) const
{
    const int i = indexOf(code);
    return i < 0 ? QVariant() : m_rows.valueAt(i, column);
}

} // namespace kevra
