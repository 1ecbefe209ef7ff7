// UserRightsModel: the rights grid of the user rights dialog, one row per right in RightID
// order: the hidden id, the right's name and nine status columns (Operator1 for user 2 ...
// Operator9 for user 10), each showing "Not Allowed" when the right is refused.
//
// Changes stay pending in the model for every operator until save() writes them all in one
// transaction; a failed save leaves every row as it was and keeps the pending changes.
#pragma once

#include "common/db/Connection.h"

#include <QAbstractTableModel>
#include <array>
#include <vector>

namespace kevra {

class UserRightsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { IdColumn = 0, TypeColumn = 1, FirstStatusColumn = 2 };
    static constexpr int OperatorCount = 9;

    explicit UserRightsModel(db::Connection &conn, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The grid column of a user's status (2 for user 2 ... 10 for user 10), or -1.
    static int statusColumn(int userId);

    // Re-reads every row, dropping pending changes.
    void reload();
    // Flips a user's status of a row (pending). False when the user has no column.
    bool toggle(int row, int userId);
    bool denied(int row, int userId) const;
    int rightId(int row) const;
    int rowOfRight(int rightId) const;
    bool hasPendingChanges() const;

    // Writes every pending change of every operator in one transaction. A row whose column
    // was changed meanwhile by someone else fails the whole save. Throws DbError.
    void save();

private:
    struct Row {
        int id = 0;
        QString type;
        std::array<bool, OperatorCount> stored{};
        std::array<bool, OperatorCount> current{};
    };
    db::Connection &m_conn;
    std::vector<Row> m_rows;
};

} // namespace kevra
