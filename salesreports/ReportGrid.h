// ReportGrid: the read-only grids of the report screens. ReportGridModel shows a recordset's rows
// (or a long report's rows held compactly, a GridRowSource) through a fixed list of columns
// (caption with its stored blanks, field, display format, alignment, width in twips); amounts are
// cents shown through the format, and each amount column is as wide as the largest amount the
// rows hold (common/ui/TotalsStrip holds the totals under it).
#pragma once

#include "common/db/Money.h"
#include "common/db/Recordset.h"
#include "common/ui/TotalsStrip.h"
#include "ledgers/GridRowSource.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QLineEdit;
class QLabel;
class QTableView;

namespace kevra::salesreports {

struct GridColumn {
    GridColumn(QString c, QString f, QString fmt = {}, Qt::Alignment a = Qt::AlignLeft, int tw = 1200, bool m = false,
               bool v = true)
        : caption(std::move(c)), field(std::move(f)), format(std::move(fmt)), align(a), twips(tw), money(m), visible(v)
    {
    }
    QString caption;
    QString field;
    QString format;
    Qt::Alignment align = Qt::AlignLeft;
    int twips = 1200;
    bool money = false;
    bool visible = true;
};

class ReportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportGridModel(std::vector<GridColumn> columns, QObject *parent = nullptr);

    void setRows(const db::Recordset &rows);
    // Rows held in their own compact form (a long report); rows() is then closed.
    void setSource(std::shared_ptr<const ledgers::GridRowSource> source);
    const db::Recordset &rows() const { return m_rows; }
    const std::shared_ptr<const ledgers::GridRowSource> &source() const { return m_source; }
    const std::vector<GridColumn> &columns() const { return m_columns; }
    // The shown text of a cell (tests and the totals read it).
    QString text(int row, int column) const;
    // The largest amount, without its sign, an amount column's rows hold.
    Money largestAmount(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<GridColumn> m_columns;
    QVariant value(int row, int column) const;

    db::Recordset m_rows;
    std::shared_ptr<const ledgers::GridRowSource> m_source;
    std::vector<int> m_sourceFields; // each column's field in m_source, -1 for none
    std::vector<Money> m_largest;
};

// A read-only, whole-row grid over the model, its columns sized and hidden as the model says;
// amount columns follow the rows it is given.
QTableView *MakeReportGrid(ReportGridModel *model, QWidget *parent);

using ui::TotalsStrip;

} // namespace kevra::salesreports
