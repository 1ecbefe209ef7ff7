/*
 * Holds one customer's opening invoices as an editable table of three columns: number, date and
 * amount. Rows arrive through load, change through setData, putRow and removeRows, and are read
 * back through rows and total. Cells are optionals, so an untouched cell stays distinct from a
 * zero. Both load and removeRows keep the table at OpeningInvoiceCapacity rows or more by adding
 * blank ones at the end.
 */
#include "years/OpeningInvoiceModel.h"

#include "common/db/AmountLimit.h"
#include "common/ui/DateBox.h"
#include "common/ui/VoucherLineModel.h"

#include <QSize>

namespace kevra::years {

namespace {
constexpr int kTwipsPerPixel = 15;
struct Column {
    const char *caption;
    int widthTwips;
};
const Column kColumns[] = {{"      Invoice No.", 1410}, {"     Invoice Date", 1395}, {"         Invoice Amount", 2100}};
} // namespace

OpeningInvoiceModel::OpeningInvoiceModel(QObject *parent) : QAbstractTableModel(parent) {}

int OpeningInvoiceModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent reports none; columnCount follows the same
    // rule.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int OpeningInvoiceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant OpeningInvoiceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const OpeningInvoice &r = m_rows[size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case 0: return r.docNo ? QString::number(*r.docNo) : QString();
    case 1: return r.date ? r.date->toString(QStringLiteral("dd-MM-yyyy")) : QString();
    case 2:
        if (!r.amount)
            return QString();
        // The editor receives the plain number and the display the formatted one.
        return role == Qt::EditRole ? r.amount->toString() : ui::formatAmount(*r.amount);
    }
    return {};
}

QVariant OpeningInvoiceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < 3) {
        if (role == Qt::DisplayRole)
            return QString::fromLatin1(kColumns[section].caption);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

int OpeningInvoiceModel::widthPixels(int column)
{
    // The widths are stored in twips: 1410 / 15 gives 94 pixels for the first column. A column
    // outside 0 to 2 gives 0.
    return column >= 0 && column < 3 ? kColumns[column].widthTwips / kTwipsPerPixel : 0;
}

Qt::ItemFlags OpeningInvoiceModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

std::optional<QDate> OpeningInvoiceModel::parseDate(const QString &text)
{
    // As a date box reads it; the year first as well, as the dates were once shown.
    if (const std::optional<QDate> d = ui::readDate(text).date)
        return d;
    // Reached only when readDate found no date. An impossible day such as 2023-02-30 comes out
    // invalid and is returned as nothing.
    const QDate iso = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    return iso.isValid() ? std::optional<QDate>(iso) : std::nullopt;
}

QStringList OpeningInvoiceModel::editRefusals(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    // On a blank row the amount column collects two messages, the missing number first and then
    // the missing date. setData does not repeat this check, so the caller has to ask before it
    // opens an editor.
    const OpeningInvoice &r = m_rows[size_t(index.row())];
    QStringList refusals;
    if (index.column() == 1 && !r.docNo)
        refusals << QStringLiteral("Select invoice no. before entering invoice date.");
    if (index.column() == 2) {
        if (!r.docNo)
            refusals << QStringLiteral("Select invoice no. before entering invoice balance amount.");
        if (!r.date)
            refusals << QStringLiteral("Select invoice date before entering invoice balance amount.");
    }
    return refusals;
}

bool OpeningInvoiceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= int(m_rows.size()))
        return false;
    OpeningInvoice &r = m_rows[size_t(index.row())];
    const QString typed = value.toString().trimmed();
    // Each case checks the text before it assigns, so a refused value leaves the row untouched and
    // no signal is sent.
    switch (index.column()) {
    case 0: {
        bool ok = false;
        // Empty text fails this conversion, so an entered number can be replaced here but not
        // blanked; removeRows clears the whole row.
        const qint64 number = typed.toLongLong(&ok);
        if (!ok || number > MaxInvoiceNumber)
            return false;
        r.docNo = number;
        break;
    }
    case 1: {
        const std::optional<QDate> date = parseDate(typed);
        if (!date)
            return false;
        r.date = *date;
        break;
    }
    case 2: {
        const std::optional<Money> amount = Money::parse(typed);
        // The books' own bounds, so the grid's total cannot overflow.
        if (!amount || !withinAmountLimit(*amount))
            return false;
        r.amount = *amount;
        break;
    }
    default:
        return false;
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    // Sent only for an accepted edit; putRow and load change rows without it.
    emit valueTaken();
    return true;
}

void OpeningInvoiceModel::putRow(int row, const OpeningInvoice &values)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_rows[size_t(row)] = values;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
}

bool OpeningInvoiceModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > int(m_rows.size()))
        return false;
    // Qt takes the last row inclusively, hence the - 1.
    beginRemoveRows(parent, row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    endRemoveRows();
    // Removing 2 of 100 rows leaves 98, so rows 98 and 99 are announced and added as blanks. With
    // 120 stored rows, 118 remain and nothing is added. The insert starts only after
    // endRemoveRows, as views need each change to be finished before the next.
    if (int(m_rows.size()) < OpeningInvoiceCapacity) {
        beginInsertRows({}, int(m_rows.size()), OpeningInvoiceCapacity - 1);
        m_rows.resize(OpeningInvoiceCapacity);
        endInsertRows();
    }
    return true;
}

void OpeningInvoiceModel::load(std::vector<OpeningInvoice> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    if (int(m_rows.size()) < OpeningInvoiceCapacity)
        m_rows.resize(OpeningInvoiceCapacity);
    endResetModel();
}

Money OpeningInvoiceModel::total() const
{
    Money sum;
    // An empty amount counts as 0. An amount is included even if its row still lacks a number or a
    // date.
    for (const OpeningInvoice &r : m_rows)
        sum += r.amount.value_or(Money());
    return sum;
}

} // namespace kevra::years
