#include "ledgers/DrillDownGrid.h"

#include "common/db/Money.h"
#include "common/text/Format.h"
#include "common/ui/ReportCellDelegate.h"
#include "common/ui/GridColumns.h"
#include "common/ui/FocusChain.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace kevra::ledgers {

namespace {
constexpr int kTwipsPerPixel = 15;
}

void RecordsetTableModel::setColumns(std::vector<GridColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    findFields();
    endResetModel();
}

void RecordsetTableModel::setRows(db::Recordset rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_source.reset();
    findFields();
    // The amounts are read once as the rows arrive, as the totals are, so that sizing a column
    // never formats or measures a row.
    m_largest.assign(m_columns.size(), Money());
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].money && m_fields[c] >= 0)
            for (int r = 0; r < m_rows.recordCount(); ++r)
                m_largest[c] = std::max(m_largest[c], Money::fromDb(m_rows.cell(r, m_fields[c])).abs());
    endResetModel();
}

std::optional<Money> RecordsetTableModel::largestAmount(int column) const
{
    if (m_source) {
        const int field = column >= 0 && size_t(column) < m_fields.size() ? m_fields[size_t(column)] : -1;
        return field >= 0 ? m_source->largestAmount(field) : std::nullopt;
    }
    if (size_t(column) >= m_largest.size())
        return std::nullopt;
    return m_largest[size_t(column)];
}

void RecordsetTableModel::setSource(std::shared_ptr<const GridRowSource> source)
{
    beginResetModel();
    m_rows = db::Recordset();
    m_source = std::move(source);
    findFields();
    m_largest.clear();
    endResetModel();
}

void RecordsetTableModel::findFields()
{
    m_fields.clear();
    for (const GridColumn &c : m_columns)
        m_fields.push_back(m_source ? m_source->fieldIndex(c.field) : m_rows.columnIndex(c.field));
}

QVariant RecordsetTableModel::value(int row, int column) const
{
    const int field = m_fields.at(size_t(column));
    return m_source ? m_source->value(row, field) : m_rows.valueAt(row, field);
}

int RecordsetTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_source)
        return m_source->rowCount();
    return m_rows.isOpen() ? m_rows.recordCount() : 0;
}

int RecordsetTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString RecordsetTableModel::cellText(int row, int column) const
{
    const GridColumn &c = m_columns.at(size_t(column));
    const QVariant value = this->value(row, column);
    if (value.isNull() || !value.isValid())
        return QString();
    if (c.money)
        return c.format.isEmpty() ? Money::fromDb(value).toString() : text::Format(Money::fromDb(value), c.format);
    return c.format.isEmpty() ? value.toString() : text::Format(value, c.format);
}

QVariant RecordsetTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(m_columns.at(size_t(index.column())).alignment | Qt::AlignVCenter);
    return {};
}

QVariant RecordsetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return m_columns.at(size_t(section)).caption;
    // An amount column widens to its largest figure; a caption drawn in its middle would then
    // stand over the blank left of the figures, so it ends where they end.
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section >= 0 && section < columnCount()
        && m_columns.at(size_t(section)).money)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

namespace {

// The row numbers beside a long list. Qt sizes the header by laying out its first and last
// hundred numbers, again each time the rows or the columns change: a few milliseconds on every
// report opened. A number's width grows with its digits: the first, a middle and the last
// number stand for all of them.
class RowNumbers : public QHeaderView {
public:
    explicit RowNumbers(QWidget *parent) : QHeaderView(Qt::Vertical, parent)
    {
        // As the table's own row header is.
        setSectionsClickable(true);
        setHighlightSections(true);
    }
    QSize sizeHint() const override
    {
        const int rows = count();
        if (rows < 3)
            return QHeaderView::sizeHint();
        QSize hint = sectionSizeFromContents(0).expandedTo(sectionSizeFromContents(rows - 1));
        hint.setWidth(std::max(hint.width(), sectionSizeFromContents(rows / 2).width()));
        return hint;
    }
};

} // namespace

DrillDownGrid::DrillDownGrid(QWidget *parent) : QTableView(parent), m_model(new RecordsetTableModel(this))
{
    setVerticalHeader(new RowNumbers(this));
    setModel(m_model);
    ui::ChooseWholeRows(this);
    // A row is one line: a long description is cut with "..." at its column's edge, not at the
    // last word that fits, which leaves room unused.
    setWordWrap(false);
    setItemDelegate(new ui::ReportCellDelegate(this));
    verticalHeader()->setDefaultSectionSize(18);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &now) { onCurrentChanged(now); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        onCurrentChanged(index);
        emit rowDoubleClicked();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, &DrillDownGrid::fitAmountColumns);
}

void DrillDownGrid::fitAmountColumns()
{
    const std::vector<GridColumn> &columns = m_model->gridColumns();
    for (int i = 0; i < int(columns.size()); ++i) {
        const GridColumn &c = columns[size_t(i)];
        if (!c.money)
            continue;
        const std::optional<Money> largest = m_model->largestAmount(i);
        ui::sizeColumn(this, i, c.widthTwips / kTwipsPerPixel,
                       largest ? ui::widestAmountUpTo(*largest, c.format) : ui::typicalValue(true, c.format));
    }
}

void DrillDownGrid::setColumns(std::vector<GridColumn> columns)
{
    m_model->setColumns(std::move(columns));
    std::vector<ui::ColumnPlan> plans;
    std::vector<int> names;
    int description = -1;
    for (const GridColumn &c : m_model->gridColumns()) {
        QString typical = ui::typicalValue(c.money, c.format);
        const bool text = !c.money && typical.isEmpty();
        const int column = int(plans.size());
        if (text && c.field.endsWith(QLatin1String("Name"), Qt::CaseInsensitive))
            names.push_back(column);
        else if (text && c.field == QLatin1String("Desc"))
            description = column;
        plans.push_back({c.widthTwips / kTwipsPerPixel, typical, text});
    }
    if (!names.empty() && description >= 0) {
        // Account names beside a description (a day book's, a job's postings) share the room
        // the figures leave evenly, each up to the longest text its rows hold, and the
        // description takes what is left: a 40-character name is not cut while the
        // description stretches beside it, nor the description squeezed by a 70-character one.
        for (int i = 0; i < int(plans.size()); ++i)
            ui::sizeColumn(this, i, plans[size_t(i)].designedPixels, plans[size_t(i)].typical);
        ui::shareRoomEvenly(this, names, description);
    } else {
        // Account and customer names run long; their column keeps room for one where the
        // figures leave it (the widest text column takes the room left, and a name is cut
        // rather than pushing an amount out of view).
        ui::sizeColumns(this, plans);
    }
    m_naturalWidth = 0;
    for (int i = 0; i < int(plans.size()); ++i)
        m_naturalWidth += columnWidth(i);
}

QSize DrillDownGrid::sizeHint() const
{
    QSize hint = QTableView::sizeHint();
    hint.setWidth(std::max(hint.width(), ui::widthToShowColumns(this, m_naturalWidth)));
    return hint;
}

void DrillDownGrid::bind(const db::Recordset &rows)
{
    m_model->setRows(rows.clone());
    m_current = rows.clone();
    m_current.moveFirst();
    if (m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0, 0));
    emit currentRowChanged();
}

void DrillDownGrid::bind(std::shared_ptr<const GridRowSource> source)
{
    m_model->setSource(std::move(source));
    m_current = db::Recordset();
    if (m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0, 0));
    emit currentRowChanged();
}

void DrillDownGrid::unbind()
{
    m_model->setRows(db::Recordset());
    m_current = db::Recordset();
    emit currentRowChanged();
}

int DrillDownGrid::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void DrillDownGrid::selectRow(int row)
{
    if (row >= 0 && row < m_model->rowCount())
        setCurrentIndex(m_model->index(row, 0));
}

void DrillDownGrid::showDrillDownRow(QLabel *reference, QLineEdit *lTranNo, QLineEdit *lTranType)
{
    connect(this, &DrillDownGrid::currentRowChanged, reference, [this, reference, lTranNo, lTranType] {
        reference->setText(currentText(QStringLiteral("TranRefLong")));
        lTranNo->setText(currentText(QStringLiteral("TranNo")));
        lTranType->setText(currentText(QStringLiteral("TranType")));
    });
}

QString DrillDownGrid::currentText(const QString &field) const
{
    const GridRowSource *source = m_model->source();
    if (!source)
        return m_current.text(field);
    const int row = currentRow(), index = source->fieldIndex(field);
    if (row < 0 || row >= source->rowCount() || index < 0)
        return QString();
    const QVariant v = source->value(row, index);
    return v.isNull() ? QString() : v.toString();
}

void DrillDownGrid::onCurrentChanged(const QModelIndex &current)
{
    if (m_current.isOpen())
        m_current.setPosition(current.isValid() ? current.row() : m_current.recordCount());
    else if (m_model->rowCount() == 0)
        return;
    emit currentRowChanged();
}

} // namespace kevra::ledgers
