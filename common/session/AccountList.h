// AccountList: the shared list of every account (AccListRst), all of AccLevel3 ordered by code,
// loaded once per reload request. Code look-ups go through a hash, so typing in a code box never
// queries the database nor scans the list.
#pragma once

#include "common/db/Recordset.h"

#include <QHash>

namespace kevra {
namespace db { class Connection; }

class AccountList {
public:
    void load(db::Connection &conn);
    void close();
    bool isOpen() const { return m_rows.isOpen(); }

    // The row position of an account in rows(), or -1 when the code is unknown or the list
    // is not loaded yet (a look-up before the first load finds nothing and fails nothing).
    int indexOf(qint64 code) const;
    bool contains(qint64 code) const { return indexOf(code) >= 0; }
    QString nameOf(qint64 code) const;
    // Any column of an account, e.g. "Level1ID"; Null when the code is unknown.
    QVariant valueOf(qint64 code, const QString &column) const;

    const db::Recordset &rows() const { return m_rows; }
    int count() const { return m_rows.recordCount(); }

private:
    db::Recordset m_rows;
    QHash<qint64, int> m_byCode;
};

} // namespace kevra
