// Recordset: a static snapshot of a query's rows with a cursor, the way the screens read data:
// move first/last/next/previous, EOF and BOF, count, find forward, sort and filter over the
// loaded rows, bookmarks and clones. It never writes: writes go back to the database as
// explicit parameterised statements, after which the screen re-reads its rows.
//
// Column names match without regard to case. A Null column reads as an invalid QVariant; the
// text() and integer() helpers turn Null into "" and 0, the readers' rule.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace kevra::db {

class Recordset {
public:
    using Row = QVariantList;
    using Bookmark = int; // index of a row in the loaded rows, stable under sort and filter

    Recordset() = default;
    Recordset(QStringList columns, std::vector<Row> rows);

    bool isOpen() const { return m_data != nullptr; }
    void close() { m_data.reset(); m_view.clear(); m_pos = 0; }

    int recordCount() const { return int(m_view.size()); }
    bool eof() const { return m_view.empty() || m_pos >= int(m_view.size()); }
    bool bof() const { return m_view.empty() || m_pos < 0; }
    void moveFirst() { m_pos = 0; }
    void moveLast() { m_pos = int(m_view.size()) - 1; }
    void moveNext() { if (m_pos < int(m_view.size())) ++m_pos; }
    void movePrevious() { if (m_pos >= 0) --m_pos; }
    // 0-based position in the current view; -1 at BOF, recordCount() at EOF.
    int position() const { return m_pos; }
    void setPosition(int pos);

    const QStringList &columns() const;
    int columnIndex(const QString &name) const; // -1 when absent
    bool hasColumn(const QString &name) const { return columnIndex(name) >= 0; }

    // Values of the current row. Reading at EOF or BOF, or an unknown column, gives Null.
    QVariant value(const QString &column) const;
    QVariant value(int column) const;
    QString text(const QString &column) const;
    qint64 integer(const QString &column) const;
    bool flag(const QString &column) const;

    // Values of a row of the current view.
    QVariant valueAt(int row, const QString &column) const;
    QVariant valueAt(int row, int column) const;
    // The same value in place, for walks over every row: copying a value costs more than
    // reading it. Valid until the rows change.
    const QVariant &cell(int row, int column) const;
    // Changes a loaded value only (the screens' pending edits); never reaches the database.
    void setValue(const QString &column, const QVariant &value);
    void setValue(int column, const QVariant &value);

    // Searches forward from the current row for the first row whose column equals the value
    // (texts compared without regard to case); ends at EOF when nothing matches.
    bool find(const QString &column, const QVariant &value);
    // Orders the loaded rows, e.g. "DocNo DESC, TranDate"; an empty order restores load order.
    void sort(const QString &order);
    // Keeps only the rows the predicate accepts; an empty predicate shows all rows again.
    void filter(std::function<bool(const Recordset &, int loadedRow)> predicate);
    // Value of a loaded row (for filter predicates).
    QVariant loadedValue(int loadedRow, int column) const;

    Bookmark bookmark() const;
    bool gotoBookmark(Bookmark b);
    // A second cursor over the same rows.
    Recordset clone() const;

private:
    struct Data {
        QStringList columns;
        std::vector<Row> rows;
    };
    std::shared_ptr<Data> m_data;
    std::vector<int> m_view;
    int m_pos = 0;
};

// Compares two database values the way sorts and finds do: Null first, numbers numerically,
// texts without regard to case.
int compareValues(const QVariant &a, const QVariant &b);

} // namespace kevra::db
