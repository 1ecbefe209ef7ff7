/*
 * Presents a recordset to the grid by translating the view's row and column numbers into a row of
 * m_rows and a field name. The model keeps its own recordset member, so a filter applied elsewhere
 * shows once setRows is called again.
 */
#include "accounts/AccountSearchModel.h"

namespace kevra::accounts {

namespace {
// Both arrays are indexed by Column, so their entries must stay in the enum's order.
const char *const kFields[] = {"AccCode", "AccL3", "TypeID", "AccL1", "Level2ID", "AccL2"};
const char *const kHeaders[] = {"AccCode", "Account Name", "TypeID", "Main Account Type", "Level2ID",
                                "Sub Account Type"};
} // namespace

void AccountSearchModel::setRows(const db::Recordset &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int AccountSearchModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : m_rows.recordCount();
}

int AccountSearchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AccountSearchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const QVariant v = m_rows.valueAt(index.row(), QLatin1String(kFields[index.column()]));
    return v.isNull() ? QVariant(QString()) : v;
}

QVariant AccountSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(kHeaders[section]);
}

} // namespace kevra::accounts
