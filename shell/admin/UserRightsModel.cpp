/*
 * Holds the userrights table in memory as one row per right, with two sets of flags: stored, as
 * last read or saved, and current, as shown. Toggling changes only current, and save writes the
 * cells where the two differ. A set flag means that the right is denied. Operators' flags start at
 * index 0 for user 2, which is why k + 2 and userId - 2 recur.
 */
#include "shell/admin/UserRightsModel.h"

#include "common/db/Transaction.h"
#include "common/session/Session.h"

namespace kevra {

UserRightsModel::UserRightsModel(db::Connection &conn, QObject *parent)
    : QAbstractTableModel(parent), m_conn(conn)
{
    reload();
}

int UserRightsModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int UserRightsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FirstStatusColumn + OperatorCount;
}

QVariant UserRightsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &r = m_rows[size_t(index.row())];
    const int col = index.column();
    if (role == Qt::DisplayRole) {
        if (col == IdColumn)
            return r.id;
        if (col == TypeColumn)
            return r.type;
        return r.current[size_t(col - FirstStatusColumn)] ? QStringLiteral("Not Allowed") : QString();
    }
    if (role == Qt::TextAlignmentRole)
        return int(col >= FirstStatusColumn ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant UserRightsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == IdColumn)
        return QStringLiteral("RightID");
    if (section == TypeColumn)
        return QStringLiteral(" Right Type");
    return QStringLiteral("   Right Allowed Status");
}

// Cells are never editable, so a double click opens no editor and stays free for flipping the
// status.
Qt::ItemFlags UserRightsModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// User 2 gets FirstStatusColumn and user 3 the column after it. The administrator, user 1, has no
// column and gets -1, as does any id past the last operator.
int UserRightsModel::statusColumn(int userId)
{
    return userId >= 2 && userId <= OperatorCount + 1 ? FirstStatusColumn + userId - 2 : -1;
}

void UserRightsModel::reload()
{
    // The reset makes attached views drop their indexes into the old rows; pending changes are
    // lost with those rows.
    beginResetModel();
    m_rows.clear();
    db::Recordset rs = m_conn.query(QStringLiteral("SELECT * FROM userrights ORDER BY RightID"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Row r;
        r.id = int(rs.integer(QStringLiteral("RightID")));
        r.type = rs.text(QStringLiteral("RightType"));
        for (int k = 0; k < OperatorCount; ++k)
            r.stored[size_t(k)] = rs.flag(Session::operatorColumn(k + 2));
        r.current = r.stored;
        m_rows.push_back(std::move(r));
    }
    endResetModel();
}

// Toggling a cell twice brings it back to its stored value, so save then skips it.
bool UserRightsModel::toggle(int row, int userId)
{
    const int col = statusColumn(userId);
    if (col < 0 || row < 0 || row >= rowCount())
        return false;
    bool &cell = m_rows[size_t(row)].current[size_t(col - FirstStatusColumn)];
    cell = !cell;
    emit dataChanged(index(row, col), index(row, col));
    return true;
}

// This reads the current flags, pending changes included. False is also the answer for a row out
// of range or a user without a status column, such as the administrator.
bool UserRightsModel::denied(int row, int userId) const
{
    const int col = statusColumn(userId);
    if (col < 0 || row < 0 || row >= rowCount())
        return false;
    return m_rows[size_t(row)].current[size_t(col - FirstStatusColumn)];
}

int UserRightsModel::rightId(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[size_t(row)].id : 0;
}

int UserRightsModel::rowOfRight(int rightId) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == rightId)
            return int(i);
    return -1;
}

bool UserRightsModel::hasPendingChanges() const
{
    for (const Row &r : m_rows)
        if (r.current != r.stored)
            return true;
    return false;
}

void UserRightsModel::save()
{
    // The commit is reached only when each update has changed exactly one row; one conflict throws
    // before it.
    db::Transaction tx(m_conn);
    for (const Row &r : m_rows) {
        for (int k = 0; k < OperatorCount; ++k) {
            if (r.current[size_t(k)] == r.stored[size_t(k)])
                continue;
            // The column name comes from the session's fixed table. The stored value in the
            // condition makes a change made meanwhile elsewhere fail instead of being overwritten.
            const QString column = Session::operatorColumn(k + 2);
            // To deny a right stored as 0, this sets 1 where the column is still 0. If another
            // user has already set it to 1, no row matches, the count is 0 and the save stops.
            const int changed = m_conn.exec(
                QStringLiteral("UPDATE userrights SET %1 = ? WHERE RightID = ? AND %1 = ?").arg(column),
                {r.current[size_t(k)] ? 1 : 0, r.id, r.stored[size_t(k)] ? 1 : 0});
            if (changed != 1)
                throw db::DbError(0, QStringLiteral("The right \"%1\" was changed meanwhile by another user. "
                                                    "Press Cancel to see the stored rights.")
                                         .arg(r.type));
        }
    }
    tx.commit();
    // Stored catches up only after the commit. When save throws, the differences remain and
    // hasPendingChanges still returns true.
    for (Row &r : m_rows)
        r.stored = r.current;
}

} // namespace kevra
