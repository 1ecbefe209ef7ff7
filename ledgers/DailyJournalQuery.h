// DailyJournalQuery: the day book's rows: every posting line with a non-zero debit or credit of
// every document of the logged-in year dated within a range (both days included), cancelled
// documents too (their Cancel is 1; the screen marks them "Cancelled" and counts them), and
// only documents whose type has a TranType row. Columns: TranNo, TranDate, TranType,
// TranRefLong ("Bank Payment Voucher No. 12"), TranRefShort ("BPV 12"), AccCode, AccName (as
// stored with the posting), Desc, Debit, Credit (cents or Null), FYID, Cancel, and CancelMark
// ("Cancelled" or empty, as the grid shows it).
//
// Order: by date, then by the short reference as text (so "BPV 10" comes before "BPV 9"), then
// debit lines before credit lines, each from the largest amount down.
//
// A year holds some 100,000 lines, so DayBookRows keeps them compactly (numbers, and the texts
// in one buffer) and makes a value only when it is shown or printed. The order is computed text
// that no index serves: the lines are read in index order and sorted here, on keys made once
// per line, instead of by the database's sorter over whole rows. A screen that shows the day
// book again reloads its rows in place, so the lines, order and texts reuse the memory of the
// last View instead of taking fresh pages for some 100,000 lines each time; the lines, order
// and texts are large arrays (LargeArray), which a closed window gives back to the system.
#pragma once

#include "common/db/LargeArray.h"
#include "common/db/Money.h"
#include "common/db/Recordset.h"
#include "ledgers/GridRowSource.h"

#include <QByteArray>
#include <QDate>
#include <vector>

namespace kevra::db { class Connection; }

namespace kevra::ledgers {

struct DayBookTotals {
    Money debit, credit;
};

class DayBookRows : public GridRowSource {
public:
    static DayBookRows load(db::Connection &conn, int fyid, const QDate &from, const QDate &to);
    // Replaces the rows with those of another range, keeping the buffers.
    void reload(db::Connection &conn, int fyid, const QDate &from, const QDate &to);

    int rowCount() const override { return int(m_order.size()); }
    int fieldIndex(const QString &name) const override;
    QVariant value(int row, int field) const override;
    QVariant value(int row, const QString &field) const { return value(row, fieldIndex(field)); }

    qint64 tranNo(int row) const;
    int tranType(int row) const;
    QString tranRefLong(int row) const;
    // Every listed line counts, cancelled or not.
    const DayBookTotals &totals() const { return m_totals; }
    // The rows as a recordset (the print-out reads one).
    db::Recordset toRecordset() const;

private:
    struct Type {
        qint64 id;
        QString name, shortName;
        int rank; // place of the type's short name (and its blank) in text order
    };
    // What a document's lines share, kept once for all of them.
    struct Doc {
        qint64 tranNo, docNo;
        quint32 date, type; // indexes into m_dates, m_types
        bool cancel;
    };
    struct Line {
        qint64 accCode, debit, credit;
        quint32 doc;                     // index into m_docs
        quint32 nameAt, nameSize;        // AccName in m_text
        quint32 descAt, descSize;        // Desc in m_text
        bool debitNull, creditNull;
    };
    // A document's lines as read: from first, count of them; key orders the documents of a date.
    struct DocRun {
        unsigned __int128 key;
        quint32 first, count;
    };
    // Below 0 when a comes first in the day book, above 0 when b does, 0 when alike.
    int compare(const Line &a, const Line &b) const;
    // The same for two lines of one document: by their amounts alone.
    static int compareAmounts(const Line &a, const Line &b);
    void sortLines(db::LargeArray<DocRun> &docs);
    void appendText(QByteArrayView bytes);
    const Line &line(int row) const { return m_lines[size_t(m_order[size_t(row)])]; }
    const Doc &docOf(const Line &l) const { return m_docs[l.doc]; }
    QString text(quint32 at, quint32 size) const;
    QString shortRef(const Line &l) const;

    int m_fyid = 0;
    std::vector<Type> m_types;
    std::vector<QString> m_dates;  // distinct TranDate texts
    std::vector<int> m_dateRank;   // text order of each of m_dates
    bool m_typesByRank = true;     // no short name and blank begins another's: ranks decide
    db::LargeArray<Doc> m_docs;    // in reading order
    db::LargeArray<Line> m_lines;  // in reading order
    db::LargeArray<int> m_order;   // the day book's order
    db::LargeArray<db::RawByte> m_text; // the texts, in its first m_textSize bytes
    size_t m_textSize = 0;
    DayBookTotals m_totals;
};

db::Recordset dayBookRows(db::Connection &conn, int fyid, const QDate &from, const QDate &to);

DayBookTotals sumDayBook(const db::Recordset &rows);

} // namespace kevra::ledgers
