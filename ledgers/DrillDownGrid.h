// DrillDownGrid: the read-only grid of a report screen, bound to one of the screen's recordsets
// (ledger rows, balances rows). Columns are given as caption, field, display format (common/text
// Format), width in twips and alignment; Money columns hold cents. A click makes the clicked row
// the recordset's current row (the hidden boxes of the drill-down read it with current()); a
// double click emits rowDoubleClicked.
//
// Usage:
//     Grid = new DrillDownGrid(this);
//     Grid->setColumns({{"      Date", "TranDate", "dd-MM-yy", 1005, Qt::AlignCenter}, ...});
//     Grid->bind(rows);                 // a copy sharing the rows; unbind() empties the grid
//     connect(Grid, &DrillDownGrid::rowDoubleClicked, this, &Screen::Grid_DblClick);
//     Grid->current().text("TranNo");   // the current row's values
//     Grid->showDrillDownRow(TranType, LTranNo, LTranType); // posting grids
#pragma once

#include "common/db/Money.h"
#include "common/db/Recordset.h"
#include "ledgers/GridRowSource.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace kevra::ledgers {

struct GridColumn {
    QString caption;
    QString field;
    QString format;     // empty: the value as stored
    int widthTwips = 1200;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool money = false; // the field holds cents
};

class RecordsetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetTableModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}
    void setColumns(std::vector<GridColumn> columns);
    void setRows(db::Recordset rows);
    // Rows held elsewhere, read only for the cells shown.
    void setSource(std::shared_ptr<const GridRowSource> source);
    const db::Recordset &rows() const { return m_rows; }
    // The rows held elsewhere that the grid shows, or none when it shows bound rows.
    const GridRowSource *source() const { return m_source.get(); }
    const std::shared_ptr<const GridRowSource> &sharedSource() const { return m_source; }
    const std::vector<GridColumn> &gridColumns() const { return m_columns; }
    // The shown text of a cell.
    QString cellText(int row, int column) const;
    // The largest amount, without its sign, an amount column of bound rows holds; rows held
    // elsewhere are not read for it (nothing).
    std::optional<Money> largestAmount(int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant value(int row, int column) const;
    void findFields();
    std::vector<GridColumn> m_columns;
    db::Recordset m_rows;
    std::shared_ptr<const GridRowSource> m_source;
    std::vector<int> m_fields; // each column's field in the rows or the source
    std::vector<Money> m_largest;
};

class DrillDownGrid : public QTableView {
    Q_OBJECT
public:
    explicit DrillDownGrid(QWidget *parent = nullptr);
    void setColumns(std::vector<GridColumn> columns);
    void bind(const db::Recordset &rows);
    // Binds rows held elsewhere; current() then stays empty and currentRow() tells the row.
    void bind(std::shared_ptr<const GridRowSource> source);
    void unbind();
    // The current row's index, or -1 when there is none.
    int currentRow() const;
    RecordsetTableModel *gridModel() const { return m_model; }
    // The bound rows positioned on the grid's current row (EOF when there is none).
    const db::Recordset &current() const { return m_current; }
    // Makes a row current, as a click does.
    void selectRow(int row);
    // Keeps a posting grid's reference label and hidden drill-down boxes on the current row's
    // TranRefLong, TranNo and TranType.
    void showDrillDownRow(QLabel *reference, QLineEdit *lTranNo, QLineEdit *lTranType);
    // Room for every column at its width, so the window that holds the grid asks for it.
    QSize sizeHint() const override;

signals:
    void currentRowChanged();
    void rowDoubleClicked();

private:
    void fitAmountColumns();
    int m_naturalWidth = 0;
    void onCurrentChanged(const QModelIndex &current);
    // A field of the current row as text, from the recordset or the rows held elsewhere; empty
    // without a current row.
    QString currentText(const QString &field) const;
    RecordsetTableModel *m_model;
    db::Recordset m_current;
};

} // namespace kevra::ledgers
