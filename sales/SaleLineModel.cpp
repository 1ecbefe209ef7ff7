/*
 * Holds the item lines of a sale document as table rows and recomputes a line's amount when its
 * quantity or rate is edited. Typed text comes in through setData, which checks it, stores it and
 * emits amountEdited for the two number columns; load and putLine take whole lines as they are. A
 * row without a description is left out of both grossTotal and linesToSave, so the total agrees
 * with what is saved. load and clear leave the model without padding, so PadGridRows has to follow
 * to give the user rows to type in.
 */
#include "sales/SaleLineModel.h"

#include "common/db/AmountText.h"
#include "common/db/Connection.h"
#include "common/db/Recordset.h"
#include "common/text/Format.h"
#include "common/ui/VoucherLineModel.h"
#include "sales/SaleDocumentStore.h"

#include <cmath>

namespace kevra::sales {

namespace {
constexpr int kDescriptionLength = 250;
constexpr int kUnitLength = 8;

struct ColumnSpec {
    const char *caption;
    int widthTwips;
    Qt::Alignment alignment;
};
// Indexed by SaleLineColumn, so the order has to match the enum. Widths are divided by 15 to give
// pixels: 7230 becomes 482.
const ColumnSpec kColumns[SaleLineColumnCount] = {
    {"  Description", 7230, Qt::AlignLeft},
    {"           Quantity", 1800, Qt::AlignHCenter},
    {"       Unit", 1005, Qt::AlignHCenter},
    {"               Rate", 1800, Qt::AlignRight},
    {"              Amount", 1995, Qt::AlignRight},
};

// Gives nothing for text that is no quantity or is above the limit: 99999999 is taken, 100000000
// is not.
std::optional<double> quantityOf(const QString &text)
{
    const std::optional<double> v = parseQuantity(text);
    if (!v || *v > LargestLineEntry)
        return std::nullopt;
    return v;
}

std::optional<Money> rateOf(const QString &text)
{
    const std::optional<Money> m = Money::parse(text);
    // The size is compared, so the ceiling holds for negative rates as well.
    if (!m || m->abs() > LargestRate)
        return std::nullopt;
    return m;
}
} // namespace

SaleLineModel::SaleLineModel(QObject *parent) : QAbstractTableModel(parent) {}

int SaleLineModel::rowCount(const QModelIndex &parent) const
{
    // Cells of a table have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SaleLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SaleLineColumnCount;
}

QVariant SaleLineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SaleLine &l = m_rows[size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(kColumns[index.column()].alignment | Qt::AlignVCenter);
    // Editing gets the same text as display here; the grid's editorText supplies the plain numbers
    // to type over.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Hides zeros on unused rows. A row whose description was cleared still shows its other
    // figures, though they no longer count.
    const bool blank = l.itemName.isEmpty();
    switch (index.column()) {
    case ColDescription: return l.itemName;
    case ColQuantity:
        // The part after the semicolon is for negatives: -2.5 shows as (2.50).
        return blank && l.quantity == 0 ? QString() : text::Format(l.quantity, QStringLiteral("0.00;(0.00)"));
    case ColUnit: return l.unit;
    case ColRate: return blank && l.rate.isZero() ? QString() : ui::formatAmount(l.rate);
    case ColAmount: return blank && l.itemValue.isZero() ? QString() : ui::formatAmount(l.itemValue);
    default: return {};
    }
}

QVariant SaleLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < SaleLineColumnCount) {
        if (role == Qt::DisplayRole)
            return QString::fromLatin1(kColumns[section].caption);
        if (role == Qt::SizeHintRole)
            return QSize(kColumns[section].widthTwips / 15, 20);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags SaleLineModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != ColAmount)
        f |= Qt::ItemIsEditable;
    return f;
}

SaleLineModel::EditRefusal SaleLineModel::editRefusal(const QModelIndex &index) const
{
    if (!index.isValid())
        return {true, {}};
    switch (index.column()) {
    case ColAmount: return {true, {}};
    case ColQuantity:
    case ColUnit:
    case ColRate:
        if (isBlank(index.row())) {
            // Indexed by column, so it follows the enum's order; the first entry is a filler, as
            // the description does not reach this case.
            static const char *what[] = {"", "quantity", "unit", "rate"};
            return {true, QStringLiteral("Select description before entering %1.").arg(QLatin1String(what[index.column()]))};
        }
        return {};
    default: return {};
    }
}

bool SaleLineModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    SaleLine &l = m_rows[size_t(index.row())];
    const QString typed = value.toString();
    switch (index.column()) {
    case ColDescription:
        if (typed.size() > kDescriptionLength)
            return false;
        l.itemName = typed;
        emit dataChanged(index, index);
        return true;
    case ColUnit:
        if (isBlank(index.row()) || typed.size() > kUnitLength)
            return false;
        l.unit = typed;
        emit dataChanged(index, index);
        return true;
    case ColQuantity:
    case ColRate: {
        if (isBlank(index.row()))
            return false;
        // Works on copies until the product is known to fit, so a refusal leaves quantity, rate
        // and amount as they were. With quantity 2, a rate changed from 1500 to 1600 stores 3200.
        double quantity = l.quantity;
        Money rate = l.rate;
        if (index.column() == ColQuantity) {
            const std::optional<double> q = quantityOf(typed);
            if (!q)
                return false;
            quantity = *q;
        } else {
            const std::optional<Money> r = rateOf(typed);
            if (!r)
                return false;
            rate = *r;
        }
        try {
            l.itemValue = Money::fromProduct(quantity, rate);
        } catch (const MoneyOverflow &) {
            return false; // a line beyond the range of cents is refused like a letter
        }
        l.quantity = quantity;
        l.rate = rate;
        // The range runs to the amount, which changes along with the typed cell.
        emit dataChanged(this->index(index.row(), ColQuantity), this->index(index.row(), ColAmount));
        // Emitted after the line is stored, so a listener calling grossTotal reads the new amount.
        emit amountEdited(index.row());
        return true;
    }
    default: return false;
    }
}

bool SaleLineModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows({}, row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    endRemoveRows();
    // Fills the grid up again at the end: with capacity 200, deleting 3 rows leaves 197 and adds
    // blank rows 197 to 199. Before PadGridRows the capacity is 0 and nothing is added.
    if (rowCount() < m_capacity) {
        beginInsertRows({}, rowCount(), m_capacity - 1);
        m_rows.resize(size_t(m_capacity));
        endInsertRows();
    }
    return true;
}

void SaleLineModel::load(const db::Recordset &lines)
{
    beginResetModel();
    m_rows = saleLinesFrom(lines);
    endResetModel();
}

void SaleLineModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void SaleLineModel::PadGridRows(int capacity)
{
    m_capacity = capacity;
    // A document with more stored lines than the capacity keeps them all.
    if (rowCount() >= capacity)
        return;
    beginInsertRows({}, rowCount(), capacity - 1);
    m_rows.resize(size_t(capacity));
    endInsertRows();
}

// A row outside the model counts as blank, so callers may pass the -1 of a missing current cell.
bool SaleLineModel::isBlank(int row) const
{
    return row < 0 || row >= rowCount() || m_rows[size_t(row)].itemName.isEmpty();
}

void SaleLineModel::putLine(int row, const SaleLine &line)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rows[size_t(row)] = line;
    // Repaints the row but does not emit amountEdited, so this call alone does not bring the
    // totals up to date.
    emit dataChanged(index(row, 0), index(row, SaleLineColumnCount - 1));
}

QString SaleLineModel::details(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[size_t(row)].productSerials : QString();
}

// No dataChanged is needed, since the details are not shown in a column.
void SaleLineModel::setDetails(int row, const QString &text)
{
    if (row >= 0 && row < rowCount())
        m_rows[size_t(row)].productSerials = text;
}

Money SaleLineModel::grossTotal() const
{
    Money sum;
    // A row whose description was removed is not stored, so it does not count either.
    for (const SaleLine &l : m_rows) {
        if (!l.itemName.isEmpty())
            sum += l.itemValue;
    }
    return sum;
}

std::vector<SaleLine> SaleLineModel::linesToSave() const
{
    std::vector<SaleLine> out;
    for (const SaleLine &l : m_rows) {
        if (l.itemName.isEmpty())
            continue;
        SaleLine s = l;
        // Numbered on the copy by position in the output: described rows 0 and 2 with a blank
        // between them get 1 and 2, and the model's own serials stay.
        s.serial = int(out.size()) + 1;
        out.push_back(s);
    }
    return out;
}

} // namespace kevra::sales
