#include "salesreports/ReportGrid.h"

#include "common/text/Format.h"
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
    m_rows = rows.clone();
    endResetModel();
}

QString ReportGridModel::text(int row, int column) const
{
    const GridColumn &c = m_columns.at(size_t(column));
    const QVariant v = m_rows.valueAt(row, c.field);
    if (v.isNull() || !v.isValid())
        return QString();
    if (c.money)
        return text::Format(Money::fromDb(v), c.format);
    return c.format.isEmpty() ? v.toString() : text::Format(v, c.format);
}

int ReportGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_rows.isOpen() ? 0 : m_rows.recordCount();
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
    std::vector<ui::ColumnPlan> plans;
    for (const GridColumn &c : model->columns()) {
        QString typical = ui::typicalValue(c.money, c.format);
        const bool text = c.visible && !c.money && typical.isEmpty();
        // Customer names run long; the party column keeps room for one.
        const QString caption = c.caption.trimmed();
        if (text && (caption == QLatin1String("Customer") || caption == QLatin1String("Customer Name")))
            typical = ui::TypicalName;
        plans.push_back({c.visible ? c.twips / 15 : 0, typical, text});
    }
    ui::sizeColumns(grid, plans);
    for (int i = 0; i < int(model->columns().size()); ++i)
        grid->setColumnHidden(i, !model->columns()[size_t(i)].visible);
    return grid;
}

TotalsStrip::TotalsStrip(QTableView *grid, const QString &caption, QWidget *parent)
    : QWidget(parent), m_grid(grid)
{
    setMinimumHeight(30);
    m_caption = new QLabel(caption, this);
    m_caption->setObjectName(QStringLiteral("TotLbl"));
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &TotalsStrip::relayout);
    connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, &TotalsStrip::relayout);
}

QLineEdit *TotalsStrip::addBox(const QString &name, int column)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    ui::LockBox(box);
    box->setAlignment(Qt::AlignRight);
    // The largest total in the widest form the screens show it: separators and a negative's
    // blank and parentheses.
    ui::keepWideEnoughFor(box, QStringLiteral(" (") + ui::LargestAmountText + QLatin1Char(')'));
    m_boxes.emplace_back(box, column);
    relayout();
    return box;
}

void TotalsStrip::relayout()
{
    if (!m_grid)
        return;
    // A column with a total is never narrower than its box, so that boxes never cover one another.
    for (auto &[box, column] : m_boxes)
        if (!m_grid->isColumnHidden(column) && m_grid->columnWidth(column) < box->minimumWidth())
            m_grid->setColumnWidth(column, box->minimumWidth());
    const int offset = m_grid->verticalHeader()->width() + m_grid->frameWidth();
    int firstLeft = width();
    for (auto &[box, column] : m_boxes) {
        const int x = offset + m_grid->horizontalHeader()->sectionViewportPosition(column);
        box->setGeometry(x, 4, m_grid->columnWidth(column), 22);
        box->setVisible(!m_grid->isColumnHidden(column) && m_grid->columnWidth(column) > 0);
        if (box->isVisibleTo(this))
            firstLeft = std::min(firstLeft, x);
    }
    m_caption->setGeometry(std::max(0, firstLeft - 160), 6, 150, 20);
    m_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TotalsStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

} // namespace kevra::salesreports
