/*
 * Keeps the lines of a voucher as rows of variant cells, one cell per LineColumn, and checks what
 * is typed before storing it. Amounts are held as whole cents and account codes as integers, with
 * null for an empty cell. The account code decides whether a row counts: without one, its
 * description and amounts can't be edited and linesToSave() skips it. m_serials runs parallel to
 * m_rows, so whatever adds or removes rows must change both. Blank rows come from PadGridRows(),
 * which has to follow load() or clear() to fill the grid again.
 */
#include "common/ui/VoucherLineModel.h"

#include "common/db/AmountLimit.h"
#include "common/db/Recordset.h"
#include "common/session/AccountList.h"
#include "common/ui/AmountBox.h"

#include <cmath>

namespace kevra::ui {

namespace {
// Leaves emptyClears and otherSide at their defaults; a column that needs others sets them
// afterwards.
LineColumn makeColumn(const QString &caption, const QString &field, int widthTwips, Qt::Alignment alignment,
                      LineColumnKind kind, int maxLength = 0, const QString &noAccountMessage = {})
{
    LineColumn c;
    c.caption = caption;
    c.field = field;
    c.widthTwips = widthTwips;
    c.alignment = alignment;
    c.kind = kind;
    c.maxLength = maxLength;
    c.noAccountMessage = noAccountMessage;
    return c;
}
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
} // namespace

LineColumn LineColumn::accountCode(int widthTwips)
{
    return makeColumn(QStringLiteral(" Account Code"), QStringLiteral("AccCode"), widthTwips, Qt::AlignCenter,
                      LineColumnKind::AccountCode);
}

LineColumn LineColumn::accountName(int widthTwips)
{
    return makeColumn(QStringLiteral(" Account Name"), QStringLiteral("AccName"), widthTwips, kLeft,
                      LineColumnKind::AccountName);
}

LineColumn LineColumn::description(int widthTwips)
{
    // The limit of 250 counts characters; setData() refuses a longer text whole rather than
    // cutting it.
    return makeColumn(QStringLiteral("Description"), QStringLiteral("Desc"), widthTwips, kLeft,
                      LineColumnKind::Text, 250, QStringLiteral("Select account before entering description."));
}

LineColumn LineColumn::amount(const QString &caption, const QString &field, int widthTwips)
{
    return makeColumn(caption, field, widthTwips, Qt::AlignRight | Qt::AlignVCenter, LineColumnKind::Amount, AmountTextLength,
                      QStringLiteral("Select account before entering amount."));
}

QList<LineColumn> PaymentLineColumns()
{
    // The single amount goes under the Debit field. With no Credit column here, linesToSave()
    // leaves the credit of each line unset.
    return {LineColumn::accountCode(), LineColumn::accountName(), LineColumn::description(),
            LineColumn::amount(QStringLiteral("            Amount"), QStringLiteral("Debit"))};
}

QList<LineColumn> JournalLineColumns()
{
    LineColumn debit = LineColumn::amount(QStringLiteral("             Debit"), QStringLiteral("Debit"));
    LineColumn credit = LineColumn::amount(QStringLiteral("             Credit"), QStringLiteral("Credit"));
    debit.emptyClears = credit.emptyClears = true;
    // These are positions in the list returned below: code 0, name 1, description 2, debit 3,
    // credit 4. Reordering or inserting columns means changing both numbers.
    debit.otherSide = 4;
    credit.otherSide = 3;
    return {LineColumn::accountCode(), LineColumn::accountName(), LineColumn::description(), debit, credit};
}

// For display only: a negative amount loses its sign and gains brackets. Cells being edited get
// the plain toString() text instead.
QString formatAmount(Money amount)
{
    if (amount.isNegative())
        return QLatin1Char('(') + amount.abs().toString() + QLatin1Char(')');
    return amount.toString();
}

bool VoucherLineModel::isCell(const QModelIndex &index) const
{
    // An index from another model, such as a proxy, is turned away, since its row and column need
    // not match m_rows.
    return index.isValid() && index.model() == this && index.row() < int(m_rows.size()) &&
           index.column() < m_columns.size();
}

VoucherLineModel::VoucherLineModel(const AccountList &accounts, QList<LineColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_accounts(accounts), m_columns(std::move(columns))
{
}

int VoucherLineModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a cell used as a parent has no rows beneath it.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int VoucherLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

int VoucherLineModel::columnOf(const QString &field) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QVariant VoucherLineModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index))
        return {};
    const LineColumn &column = m_columns[index.column()];
    const QVariant &value = m_rows[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        if (column.kind == LineColumnKind::Amount)
            return value.isNull() ? QString() : formatAmount(Money::fromCents(value.toLongLong()));
        return value.isNull() ? QString() : value.toString();
    case Qt::EditRole:
        if (column.kind == LineColumnKind::Amount)
            return value.isNull() ? QString() : Money::fromCents(value.toLongLong()).toString();
        return value.isNull() ? QString() : value.toString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment);
    default:
        return {};
    }
}

QVariant VoucherLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_columns.size()) {
        // Widths are set on the grid; a size hint here would also fix the header's height.
        if (role == Qt::DisplayRole)
            return m_columns[section].caption;
    }
    // Row headers come from the base class, which numbers them from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags VoucherLineModel::flags(const QModelIndex &index) const
{
    if (!isCell(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The name is filled in from the account code and never typed. Cells of a blank row keep the
    // editable flag, and editRefusal() is what turns those edits down with a message.
    if (m_columns[index.column()].kind != LineColumnKind::AccountName)
        f |= Qt::ItemIsEditable;
    return f;
}

// A refusal with an empty message gives no reason to show. The blank row is tested before the
// other side, so the request to select an account comes first.
EditRefusal VoucherLineModel::editRefusal(const QModelIndex &index) const
{
    if (!isCell(index))
        return {true, {}};
    const LineColumn &column = m_columns[index.column()];
    switch (column.kind) {
    case LineColumnKind::AccountCode:
        return {};
    case LineColumnKind::AccountName:
        return {true, {}};
    case LineColumnKind::Text:
    case LineColumnKind::Amount:
        if (isBlank(index.row()))
            return {true, column.noAccountMessage};
        // This asks whether the other side holds a value, not whether it differs from zero: a
        // stored amount of 0 cents blocks this side too.
        if (column.otherSide >= 0 && amount(index.row(), column.otherSide))
            return {true, {}};
        return {};
    }
    return {true, {}};
}

// On an unknown code nothing is written, so the row keeps the account it had. The row and the code
// column must exist; setData() has made sure of both through isCell().
bool VoucherLineModel::setAccount(int row, const QString &typed)
{
    const std::optional<qint64> code = accountCodeOf(typed);
    if (!code || !m_accounts.contains(*code))
        return false;
    const int codeColumn = this->codeColumn();
    const int nameColumn = columnOf(QStringLiteral("AccName"));
    // The code as the account list holds it, so "010001001" is stored as 10001001.
    const qint64 stored = m_accounts.valueOf(*code, QStringLiteral("AccCode")).toLongLong();
    m_rows[row][codeColumn] = stored;
    int last = codeColumn;
    if (nameColumn >= 0) {
        m_rows[row][nameColumn] = m_accounts.nameOf(*code);
        last = qMax(last, nameColumn);
    }
    const int first = nameColumn >= 0 ? qMin(codeColumn, nameColumn) : codeColumn;
    // Sent once, after both cells are written, so a view never repaints the new code beside the
    // old name. The range also covers columns lying between the two.
    emit dataChanged(index(row, first), index(row, last), {Qt::DisplayRole, Qt::EditRole});
    return true;
}

// False means the cell is unchanged. The rules of editRefusal() are applied again here, because a
// value can arrive without an editor having been opened.
bool VoucherLineModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !isCell(index))
        return false;
    const LineColumn &column = m_columns[index.column()];
    const QString typed = value.toString();
    QVariant &cell = m_rows[index.row()][index.column()];
    switch (column.kind) {
    case LineColumnKind::AccountCode:
        return setAccount(index.row(), typed);
    case LineColumnKind::AccountName:
        return false;
    case LineColumnKind::Text:
        // An empty text passes, so a description can be cleared.
        if (isBlank(index.row()) || typed.size() > column.maxLength)
            return false;
        cell = typed;
        break;
    case LineColumnKind::Amount: {
        if (isBlank(index.row()) || typed.size() > column.maxLength)
            return false;
        // Clearing is settled before the other side is looked at, so an amount can be emptied even
        // when both sides are filled.
        if (typed.trimmed().isEmpty()) {
            if (!column.emptyClears)
                return false;
            cell = QVariant();
        } else {
            // Rounded to the cent here, so no line ever carries a fraction of a cent.
            const std::optional<Money> amount = Money::parse(typed);
            if (!amount || !withinAmountLimit(*amount))
                return false; // the grid says why
            if (column.otherSide >= 0 && this->amount(index.row(), column.otherSide))
                return false; // one side per line

            cell = qlonglong(amount->cents());
        }
        // The value is stored before either signal goes out, so totals recomputed on amountEdited
        // include it.
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        emit amountEdited(index.row(), index.column());
        return true;
    }
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

// Puts back a whole row as rowCells() gave it, with no check of account, limit or sides. The row's
// serial is not touched and amountEdited is not sent, so totals are up to the caller.
void VoucherLineModel::putRowCells(int row, QVariantList cells)
{
    if (row < 0 || row >= int(m_rows.size()) || cells.size() != m_columns.size())
        return;
    m_rows[size_t(row)] = std::move(cells);
    emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1), {Qt::DisplayRole, Qt::EditRole});
}

QVariantList VoucherLineModel::blankRow() const
{
    QVariantList row;
    row.reserve(m_columns.size());
    for (const LineColumn &c : m_columns) {
        // A null amount means nothing was entered, which differs from zero. A null code reads as
        // 0, and that makes the row blank.
        const bool texty = c.kind == LineColumnKind::Text || c.kind == LineColumnKind::AccountName;
        row << (texty ? QVariant(QString()) : QVariant());
    }
    return row;
}

void VoucherLineModel::load(const db::Recordset &lines)
{
    beginResetModel();
    m_rows.clear();
    m_serials.clear();
    // Reserves for the padding that usually follows: 3 records with a capacity of 20 reserve 20
    // rows.
    m_rows.reserve(size_t(qMax(lines.recordCount(), m_capacity)));
    const int serialColumn = lines.columnIndex(QStringLiteral("Serial"));
    for (int r = 0; r < lines.recordCount(); ++r) {
        // Without a Serial column each line gets 0, the same as a padded row.
        m_serials.push_back(serialColumn >= 0 ? lines.valueAt(r, serialColumn).toLongLong() : 0);
        QVariantList row = blankRow();
        for (int c = 0; c < m_columns.size(); ++c) {
            const QVariant v = lines.valueAt(r, m_columns[c].field);
            switch (m_columns[c].kind) {
            case LineColumnKind::AccountCode:
            case LineColumnKind::Amount:
                // A null from the database keeps the null set by blankRow(), so it isn't taken for
                // a zero amount.
                if (!v.isNull())
                    row[c] = qlonglong(m_columns[c].kind == LineColumnKind::Amount ? Money::fromDb(v).cents()
                                                                                  : v.toLongLong());
                break;
            default:
                row[c] = v.isNull() ? QString() : v.toString();
            }
        }
        m_rows.push_back(std::move(row));
    }
    endResetModel();
}

// The capacity survives, but no blank rows are added back until PadGridRows() is called.
void VoucherLineModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_serials.clear();
    endResetModel();
}

void VoucherLineModel::PadGridRows(int capacity)
{
    // Kept even when no row is added, because removeRows() pads back to it. Rows beyond the
    // capacity are never dropped.
    m_capacity = capacity;
    const int have = int(m_rows.size());
    if (have >= capacity)
        return;
    // Qt needs the exact range before the rows go in: with 3 rows and a capacity of 20, rows 3 to
    // 19 are announced and 17 are added.
    beginInsertRows({}, have, capacity - 1);
    while (int(m_rows.size()) < capacity) {
        m_rows.push_back(blankRow());
        m_serials.push_back(0);
    }
    endInsertRows();
}

bool VoucherLineModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > int(m_rows.size()))
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    // The same range goes from the serials, or the lines below would be saved under the serials of
    // others.
    m_serials.erase(m_serials.begin() + row, m_serials.begin() + row + count);
    // The removal is closed before padding starts an insertion of its own. Removing 2 of 20 rows
    // leaves 18, and rows 18 and 19 are then added blank.
    endRemoveRows();
    // The grid keeps its capacity: a deleted line leaves a blank one at the end.
    PadGridRows(m_capacity);
    return true;
}

// The same test as in setAccount(), so a code accepted here is also accepted when stored.
bool VoucherLineModel::isAccount(const QString &typed) const
{
    const std::optional<qint64> code = accountCodeOf(typed);
    return code && m_accounts.contains(*code);
}

bool VoucherLineModel::isBlank(int row) const
{
    // A row without a code is blank whatever else it holds, and so is a row outside the table.
    return accCode(row) == 0;
}

qint64 VoucherLineModel::accCode(int row) const
{
    const int c = codeColumn();
    if (c < 0 || row < 0 || row >= int(m_rows.size()))
        return 0;
    return m_rows[row][c].toLongLong();
}

// Uses the edit role, so a negative amount comes back without brackets. A column of -1, as
// columnOf() gives for a missing field, yields an empty text.
QString VoucherLineModel::text(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_columns.size())
        return {};
    return data(index(row, column), Qt::EditRole).toString();
}

// No value for an empty cell or a position outside the table; an entered zero comes back as a zero
// amount.
std::optional<Money> VoucherLineModel::amount(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_columns.size())
        return std::nullopt;
    const QVariant &v = m_rows[row][column];
    if (v.isNull())
        return std::nullopt;
    return Money::fromCents(v.toLongLong());
}

Money VoucherLineModel::total(int column) const
{
    Money sum;
    // Empty cells add nothing, and a column of -1 gives a total of zero.
    for (int r = 0; r < int(m_rows.size()); ++r)
        sum += amount(r, column).value_or(Money());
    return sum;
}

std::vector<VoucherLine> VoucherLineModel::linesToSave() const
{
    const int name = columnOf(QStringLiteral("AccName"));
    const int desc = columnOf(QStringLiteral("Desc"));
    const int debit = columnOf(QStringLiteral("Debit"));
    const int credit = columnOf(QStringLiteral("Credit"));
    std::vector<VoucherLine> lines;
    for (int r = 0; r < int(m_rows.size()); ++r) {
        if (isBlank(r))
            continue;
        VoucherLine l;
        // The row keeps its place in the grid, not in the result: accounts in rows 0 and 2 give
        // two lines with rows 0 and 2.
        l.row = r;
        l.serial = r < int(m_serials.size()) ? m_serials[size_t(r)] : 0;
        l.accCode = accCode(r);
        l.accName = text(r, name);
        l.desc = text(r, desc);
        l.debit = amount(r, debit);
        l.credit = amount(r, credit);
        lines.push_back(std::move(l));
    }
    return lines;
}

} // namespace kevra::ui
