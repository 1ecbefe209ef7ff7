// AccountSearchModel: the read-only grid model of the account search dialog over its rows, six
// columns in the dialog's order; the three code columns are hidden by the view.
#pragma once

#include "common/db/Recordset.h"

#include <QAbstractTableModel>

namespace kevra::accounts {

class AccountSearchModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { AccCodeCol, AccL3Col, TypeIDCol, AccL1Col, Level2IDCol, AccL2Col, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Shows the rows of the recordset's current view.
    void setRows(const db::Recordset &rows);
    const db::Recordset &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    db::Recordset m_rows;
};

} // namespace kevra::accounts
