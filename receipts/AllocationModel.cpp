/*
 * Keeps the rows of the allocation grid and decides what a typed cell does to its row. An edit
 * goes from setData() to take(), which works on a copy; the copy has its amount received derived
 * again and is held against the row limit before it replaces the stored row and rowEdited() is
 * emitted. The whole-row writers putRow(), writeInvoice() and load() skip that path and do not
 * emit rowEdited(), so a caller that needs new totals asks for them itself. Invoice numbers are
 * looked up in the list given to setPending(), which therefore has to be set first.
 */
#include "receipts/AllocationModel.h"

#include "common/ui/VoucherLineModel.h"

#include <QDate>

namespace kevra::receipts {

namespace {
// One column's header and width, indexed by AllocationColumn, so both must keep the same order.
// There are 1440 twips to an inch: 1500 is a little over one.
struct ColumnSpec {
    const char *caption;
    int widthTwips;
};
// Column 2's caption is the screen's own.
const ColumnSpec kColumns[AllocationColumnCount] = {
    {"      Invoice No.", 1500},        {"    Invoice Date", 1455},      {"", 1995},
    {"    W.H.T. Rate %", 1605},        {"    W.H.T. Amount", 1605},     {"  Advance Adjusted", 1605},
    {"   Discount Given", 1605},        {"  Total Credited to Party", 1995}, {"PartyCode", 1515},
};

const QString kSelectInvoice = QStringLiteral("Select Invoice");

// An unset amount gives empty text, not a zero, so that "nothing entered" stays distinct from 0.
QString plain(const std::optional<Money> &m)
{
    return m ? m->toString() : QString();
}

QString shown(const std::optional<Money> &m)
{
    return m ? ui::formatAmount(*m) : QString();
}

// The amount of an amount column (4 to 7) of a row, const or not.
template <typename Row>
auto amountCell(Row &row, int column) -> decltype(&row.whTax)
{
    // One mapping serves data() for reading and take() for writing. Both handle or refuse the
    // other columns before they dereference the result.
    switch (column) {
    case ColWHTax: return &row.whTax;
    case ColAdvAdj: return &row.advAdj;
    case ColDiscount: return &row.discount;
    case ColCredited: return &row.totPayment;
    default: return nullptr;
    }
}
} // namespace

AllocationModel::AllocationModel(QString receivedCaption, QObject *parent)
    : QAbstractTableModel(parent), m_receivedCaption(std::move(receivedCaption))
{
}

int AllocationModel::widthTwips(int column)
{
    return column >= 0 && column < AllocationColumnCount ? kColumns[column].widthTwips : 0;
}

int AllocationModel::rowCount(const QModelIndex &parent) const
{
    // In a table a cell has no children, so a valid parent must report no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AllocationModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : AllocationColumnCount;
}

QVariant AllocationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers go to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= AllocationColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == ColReceived ? m_receivedCaption : QString::fromLatin1(kColumns[section].caption);
}

QVariant AllocationModel::data(const QModelIndex &index, int role) const
{
    // This also rejects an index that is out of range or belongs to another model, which the row
    // access below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const AllocationRow &r = m_rows[size_t(index.row())];
    const int c = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (c == ColInvoiceNo || c == ColInvoiceDate || c == ColPartyCode)
            return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const bool display = role == Qt::DisplayRole;
    switch (c) {
    case ColInvoiceNo: return r.docNo ? QString::number(*r.docNo) : QString();
    case ColInvoiceDate:
        if (r.invoiceDate.isEmpty())
            return QString();
        // A stored "2024-03-05" is shown as "05-03-2024", while an editor gets the stored form.
        // Text that is no such date is shown empty, as an invalid QDate has no text.
        return display ? QDate::fromString(r.invoiceDate, QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd-MM-yyyy"))
                       : r.invoiceDate;
    case ColReceived: return display ? shown(r.payment) : plain(r.payment);
    case ColRate:
        if (!r.rate)
            return QString();
        return display ? ui::formatAmount(Money::fromDouble(*r.rate)) : QString::number(*r.rate);
    case ColPartyCode: return r.partyCode ? QString::number(*r.partyCode) : QString();
    default: {
        const std::optional<Money> &cell = *amountCell(r, c);
        return display ? shown(cell) : plain(cell);
    }
    }
}

Qt::ItemFlags AllocationModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Read-only cells are flagged editable too: the reason for a refusal comes from editRefusal(),
    // and take() refuses the columns that accept no input.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

AllocationEditRefusal AllocationModel::editRefusal(const QModelIndex &index) const
{
    if (!index.isValid())
        return {true, {}, {}};
    const bool noInvoice = m_rows[size_t(index.row())].isBlank();
    // Entering an invoice number rebuilds the whole row and hands over only the rate, so amounts
    // typed before it would be lost.
    const auto needInvoice = [&](const char *what) {
        if (!noInvoice)
            return AllocationEditRefusal{};
        return AllocationEditRefusal{true, kSelectInvoice,
                                     QStringLiteral("Select invoice no. before entering ") + QString::fromLatin1(what) +
                                         QLatin1Char('.')};
    };
    switch (index.column()) {
    case ColInvoiceNo: return {};
    case ColReceived:
        return {true, QStringLiteral("Cannot Modify"),
                QStringLiteral("You can give amount in last column 'Amount Credited to Party'. This column is calculated "
                               "automatically after adjusting taxes and other deductions.")};
    case ColRate: return needInvoice("with-holding tax rate");
    case ColWHTax: return needInvoice("with-holding tax amount");
    case ColAdvAdj: return needInvoice("advance adjusted");
    case ColDiscount: return needInvoice("discount given");
    case ColCredited: return needInvoice("amount credited to party");
    default: return {true, {}, {}};
    }
}

// Applies one typed value to `row` and returns false when it is refused. The row may be half
// changed when an exception leaves here, with the rate set but not the tax, which is why setData()
// passes a copy.
bool AllocationModel::take(AllocationRow &row, int column, const QString &typed) const
{
    switch (column) {
    case ColInvoiceNo: {
        // The number is read as an amount, so one with cents, such as 1205.50, is refused and not
        // cut down to 1205.
        const std::optional<Money> number = Money::parse(typed);
        if (!number || number->centsPart() != 0)
            return false;
        const sales::InvoiceBalanceRow *found = findPendingInvoice(m_pending, number->wholeUnits());
        if (!found)
            return false;
        row = rowForInvoice(fullAllocation(*found), row.rate);
        return true;
    }
    case ColRate: {
        // Emptying the rate leaves the tax already in the row; it merely stops the tax from
        // following the credited total.
        if (typed.trimmed().isEmpty()) {
            row.rate.reset();
            return true;
        }
        const std::optional<double> rate = withholdingRate(typed);
        if (!rate)
            return false;
        row.rate = rate;
        row.whTax = withholdingTax(*rate, row.totPayment.value_or(Money()));
        return true;
    }
    case ColWHTax:
    case ColAdvAdj:
    case ColDiscount:
    case ColCredited: {
        const std::optional<Money> amount = allocationAmount(typed);
        if (!amount)
            return false;
        *amountCell(row, column) = amount;
        // A typed tax amount does not change the rate, so with a rate present the next change of
        // the credited total replaces that tax.
        if (column == ColCredited && row.rate)
            row.whTax = withholdingTax(*row.rate, *amount);
        return true;
    }
    default: return false;
    }
}

bool AllocationModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    AllocationRow &row = m_rows[size_t(index.row())];
    AllocationRow edited = row;
    try {
        if (!take(edited, index.column(), value.toString()))
            return false;
        // An invoice number builds a new row, so the serial of the stored one is carried over.
        edited.serial = row.serial;
        recalcPayment(edited);
    } catch (const MoneyOverflow &) {
        return false; // refused like a letter: the cell keeps its value
    }
    // Checked last, on the row with its derived amount, while the stored row is still untouched.
    if (!rowWithinLimit(edited))
        return false;
    row = std::move(edited);
    // The row is stored before either signal goes out, because the receivers read it back from the
    // model.
    rowChanged(index.row());
    emit rowEdited(index.row());
    return true;
}

void AllocationModel::rowChanged(int row)
{
    // One edit can change the date, the tax and the amount received as well, so the whole row is
    // repainted.
    emit dataChanged(index(row, 0), index(row, AllocationColumnCount - 1));
}

void AllocationModel::writeInvoice(int row, const sales::InvoiceAllocation &allocation)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    AllocationRow &r = m_rows[size_t(row)];
    const qint64 serial = r.serial;
    r = rowForInvoice(allocation, r.rate);
    r.serial = serial;
    rowChanged(row);
}

void AllocationModel::putRow(int row, const AllocationRow &values)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_rows[size_t(row)] = values;
    rowChanged(row);
}

void AllocationModel::load(std::vector<AllocationRow> rows)
{
    // The new rows may differ in number, so views are told to start afresh. Blank rows are not
    // added here; callers run PadGridRows() afterwards.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void AllocationModel::clear()
{
    load({});
}

void AllocationModel::PadGridRows(int capacity)
{
    // Remembered even when no row is added, since removeRows() pads to it later. With 3 rows and a
    // capacity of 5, rows 3 to 4 are inserted; surplus rows are never cut.
    m_capacity = capacity;
    if (int(m_rows.size()) >= capacity)
        return;
    beginInsertRows({}, int(m_rows.size()), capacity - 1);
    m_rows.resize(size_t(capacity));
    endInsertRows();
}

bool AllocationModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > int(m_rows.size()))
        return false;
    // Qt wants the last row inclusive: row 2 with count 3 removes 2 to 4.
    beginRemoveRows({}, row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    endRemoveRows();
    PadGridRows(m_capacity); // a deleted row gives its place to a blank one at the end
    return true;
}

} // namespace kevra::receipts
