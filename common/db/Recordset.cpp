/*
 * Keeps the loaded rows in a shared block and gives each cursor its own view, a list of indexes
 * into those rows, plus a position in that view. Sorting and filtering change only the view, so a
 * bookmark, being a loaded index, still names the same row afterwards. Reads go from the position
 * through the view to the row. Clones share the block until one of them sets a value, which first
 * gives that cursor its own copy.
 */
#include "common/db/Recordset.h"

#include <algorithm>
#include <utility>

namespace kevra::db {

namespace {
const QStringList kNoColumns;

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}
} // namespace

// Only the sign of the result counts, as the text comparison may return any number. A number
// against a text is compared numerically when the text reads as one, so 9 sorts before "10"; two
// texts are compared as texts, so "10" sorts before "9".
int compareValues(const QVariant &a, const QVariant &b)
{
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    if (isNumber(a) && isNumber(b)) {
        // Whole numbers avoid double, which cannot tell 9007199254740992 from 9007199254740993.
        if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
            const qint64 x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (isNumber(a) != isNumber(b)) {
        bool ok1 = false, ok2 = false;
        const double x = a.toString().toDouble(&ok1), y = b.toString().toDouble(&ok2);
        if (ok1 && ok2)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

// Each row needs a value for every column, because reads check the index against the column list,
// not against the row.
Recordset::Recordset(QStringList columns, std::vector<Row> rows)
    : m_data(std::make_shared<Data>(Data{std::move(columns), std::move(rows)}))
{
    m_view.resize(m_data->rows.size());
    for (int i = 0; i < int(m_view.size()); ++i)
        m_view[i] = i;
}

void Recordset::setPosition(int pos)
{
    m_pos = std::clamp(pos, -1, int(m_view.size()));
}

const QStringList &Recordset::columns() const
{
    return m_data ? m_data->columns : kNoColumns;
}

int Recordset::columnIndex(const QString &name) const
{
    if (!m_data)
        return -1;
    for (int i = 0; i < m_data->columns.size(); ++i)
        if (m_data->columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Recordset::valueAt(int row, int column) const
{
    return cell(row, column);
}

const QVariant &Recordset::cell(int row, int column) const
{
    // Gives the returned reference something lasting to point to when there is no such cell.
    static const QVariant null;
    if (!m_data || row < 0 || row >= int(m_view.size()) || column < 0 || column >= m_data->columns.size())
        return null;
    // Read through a const row: an index into a shared list must not copy it.
    return std::as_const(m_data->rows[size_t(m_view[size_t(row)])])[column];
}

QVariant Recordset::valueAt(int row, const QString &column) const
{
    return valueAt(row, columnIndex(column));
}

QVariant Recordset::value(int column) const { return valueAt(m_pos, column); }
QVariant Recordset::value(const QString &column) const { return valueAt(m_pos, column); }

QString Recordset::text(const QString &column) const
{
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

qint64 Recordset::integer(const QString &column) const
{
    const QVariant v = value(column);
    return v.isNull() ? 0 : v.toLongLong();
}

bool Recordset::flag(const QString &column) const
{
    const QVariant v = value(column);
    return !v.isNull() && v.toLongLong() != 0;
}

void Recordset::setValue(const QString &column, const QVariant &value)
{
    setValue(columnIndex(column), value);
}

// The view is left as it is, so an edited row keeps its place until the next sort or filter.
void Recordset::setValue(int c, const QVariant &value)
{
    if (!m_data || c < 0 || c >= m_data->columns.size() || eof() || bof())
        return;
    // A clone shares rows; a pending edit is local to this cursor's copy.
    if (m_data.use_count() > 1)
        m_data = std::make_shared<Data>(*m_data);
    m_data->rows[m_view[m_pos]][c] = value;
}

bool Recordset::find(const QString &column, const QVariant &value)
{
    const int c = columnIndex(column);
    if (c < 0) {
        m_pos = int(m_view.size());
        return false;
    }
    // The current row is tested too, so call moveNext() before searching for a further match; from
    // BOF the search starts at row 0.
    for (int p = std::max(m_pos, 0); p < int(m_view.size()); ++p) {
        if (compareValues(m_data->rows[m_view[p]][c], value) == 0) {
            m_pos = p;
            return true;
        }
    }
    m_pos = int(m_view.size());
    return false;
}

void Recordset::sort(const QString &order)
{
    if (!m_data)
        return;
    std::vector<std::pair<int, bool>> keys; // column, descending
    // "DocNo DESC, TranDate" gives (DocNo, true) and (TranDate, false); unknown columns are
    // skipped.
    for (const QString &part : order.split(u',', Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(u' ');
        const int c = columnIndex(words.value(0));
        if (c < 0)
            continue;
        keys.emplace_back(c, words.value(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0);
    }
    if (keys.empty()) {
        // Ascending loaded indexes are the load order; rows filtered out stay out.
        std::sort(m_view.begin(), m_view.end());
    } else {
        std::stable_sort(m_view.begin(), m_view.end(), [&](int a, int b) {
            for (auto [c, desc] : keys) {
                const int r = compareValues(m_data->rows[a][c], m_data->rows[b][c]);
                if (r != 0)
                    return desc ? r > 0 : r < 0;
            }
            return false;
        });
    }
    m_pos = 0;
}

void Recordset::filter(std::function<bool(const Recordset &, int)> predicate)
{
    if (!m_data)
        return;
    // Starts again from all loaded rows, so a new filter replaces the last one and drops any sort.
    // The predicate runs while the view is being rebuilt and must read through loadedValue(), not
    // by view row.
    m_view.clear();
    for (int i = 0; i < int(m_data->rows.size()); ++i)
        if (!predicate || predicate(*this, i))
            m_view.push_back(i);
    m_pos = 0;
}

QVariant Recordset::loadedValue(int loadedRow, int column) const
{
    if (!m_data || loadedRow < 0 || loadedRow >= int(m_data->rows.size()) || column < 0
        || column >= m_data->columns.size())
        return {};
    return m_data->rows[loadedRow][column];
}

Recordset::Bookmark Recordset::bookmark() const
{
    return (eof() || bof()) ? -1 : m_view[m_pos];
}

bool Recordset::gotoBookmark(Bookmark b)
{
    // A row hidden by a filter is not found, nor is the -1 of a bookmark taken without a current
    // row; the cursor then stays put.
    const auto it = std::find(m_view.begin(), m_view.end(), b);
    if (it == m_view.end())
        return false;
    m_pos = int(it - m_view.begin());
    return true;
}

// The clone starts at the first loaded row in load order, without this cursor's sort, filter or
// position.
Recordset Recordset::clone() const
{
    Recordset r;
    r.m_data = m_data;
    r.m_view.resize(m_data ? m_data->rows.size() : 0);
    for (int i = 0; i < int(r.m_view.size()); ++i)
        r.m_view[i] = i;
    r.m_pos = 0;
    return r;
}

} // namespace kevra::db
