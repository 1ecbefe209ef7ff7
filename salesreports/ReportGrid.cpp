#include "salesreports/ReportGrid.h"

#include "common/text/Format.h"
#include "common/ui/ReportCellDelegate.h"
#include "common/ui/AmountBox.h"
#include "common/ui/GridColumns.h"
#include "common/ui/FocusChain.h"
#include "common/ui/LockedBox.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace kevra::salesreports {

ReportGridModel::ReportGridModel(std::vector<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void ReportGridModel::setRows(const db::Recordset &rows)
{
    beginResetModel();
    m_source.reset();
    m_sourceFields.clear();
    m_rows = rows.clone();
    // The amounts are read once as the rows arrive, as the totals are, so that sizing a column
    // never formats or measures a row.
    m_largest.assign(m_columns.size(), Money());
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (!m_columns[c].money || m_rows.columnIndex(m_columns[c].field) < 0)
            continue;
        const int field = m_rows.columnIndex(m_columns[c].field);
        for (int r = 0; r < m_rows.recordCount(); ++r)
            m_largest[c] = std::max(m_largest[c], Money::fromDb(m_rows.cell(r, field)).abs());
    }
    endResetModel();
}

void ReportGridModel::setSource(std::shared_ptr<const ledgers::GridRowSource> source)
{
    beginResetModel();
    m_rows = db::Recordset();
    m_source = std::move(source);
    m_sourceFields.assign(m_columns.size(), -1);
    m_largest.assign(m_columns.size(), Money());
    for (size_t c = 0; m_source && c < m_columns.size(); ++c) {
        const int field = m_source->fieldIndex(m_columns[c].field);
        m_sourceFields[c] = field;
        if (!m_columns[c].money || field < 0)
            continue;
        if (const std::optional<Money> largest = m_source->largestAmount(field)) {
            m_largest[c] = *largest;
            continue;
        }
        for (int r = 0; r < m_source->rowCount(); ++r)
            m_largest[c] = std::max(m_largest[c], Money::fromDb(m_source->value(r, field)).abs());
    }
    endResetModel();
}

QVariant ReportGridModel::value(int row, int column) const
{
    if (!m_source)
        return m_rows.valueAt(row, m_columns.at(size_t(column)).field);
    const int field = m_sourceFields.at(size_t(column));
    return field < 0 ? QVariant() : m_source->value(row, field);
}

Money ReportGridModel::largestAmount(int column) const
{
    return size_t(column) < m_largest.size() ? m_largest[size_t(column)] : Money();
}

QString ReportGridModel::text(int row, int column) const
{
    const GridColumn &c = m_columns.at(size_t(column));
    const QVariant v = value(row, column);
    if (v.isNull() || !v.isValid())
        return QString();
    if (c.money)
        return text::Format(Money::fromDb(v), c.format);
    return c.format.isEmpty() ? v.toString() : text::Format(v, c.format);
}

int ReportGridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_source)
        return m_source->rowCount();
    return m_rows.isOpen() ? m_rows.recordCount() : 0;
}

int ReportGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ReportGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columns.at(size_t(index.column())).align | Qt::AlignVCenter);
    return {};
}

QVariant ReportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < int(m_columns.size()))
        return m_columns.at(size_t(section)).caption;
    return {};
}

QTableView *MakeReportGrid(ReportGridModel *model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setModel(model);
    ui::ChooseWholeRows(grid);
    grid->verticalHeader()->setDefaultSectionSize(18);
    // A row is one line: a long text is cut with "..." at its column's edge, not at the last
    // word that fits, which leaves room unused.
    grid->setWordWrap(false);
    grid->setItemDelegate(new ui::ReportCellDelegate(grid));
    // Customer, bank and employee names run long; their columns share the room the figures leave, each
    // up to its longest name, so that a long name is cut rather than pushing an amount out of
    // view. The widest other text column takes what they leave.
    std::vector<int> names;
    int widestText = -1;
    for (int i = 0; i < int(model->columns().size()); ++i) {
        const GridColumn &c = model->columns()[size_t(i)];
        QString typical = c.money ? QString() : ui::typicalValue(false, c.format);
        const bool text = c.visible && !c.money && typical.isEmpty();
        const QString caption = c.caption.trimmed();
        const bool name = text && (caption == QLatin1String("Customer") || caption == QLatin1String("Customer Name")
                                   || caption == QLatin1String("Cash / Bank")
                                   || c.field.compare(QLatin1String("EmpName"), Qt::CaseInsensitive) == 0);
        if (name)
            names.push_back(i);
        // A name starts from its caption's width and grows with the room the figures leave.
        ui::sizeColumn(grid, i, c.visible && !name ? c.twips / 15 : 0, typical);
        // (A centred code or number keeps its designed width.)
        if (text && !name && (c.align & Qt::AlignLeft)
            && (widestText < 0 || c.twips > model->columns()[size_t(widestText)].twips))
            widestText = i;
    }
    if (model->columns().size() > 2) {
        if (!names.empty())
            ui::shareRoomAmongNames(grid, names, widestText);
        else if (widestText >= 0)
            ui::stretchColumn(grid, widestText);
    }
    for (int i = 0; i < int(model->columns().size()); ++i)
        grid->setColumnHidden(i, !model->columns()[size_t(i)].visible);
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, [grid, model] {
        for (int i = 0; i < int(model->columns().size()); ++i) {
            const GridColumn &c = model->columns()[size_t(i)];
            if (c.money)
                ui::sizeColumn(grid, i, c.twips / 15, ui::widestAmountUpTo(model->largestAmount(i), c.format));
        }
    });
    return grid;
}

} // namespace kevra::salesreports
