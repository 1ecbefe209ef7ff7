#include "ledgers/DailyJournalQuery.h"

#include "common/db/Connection.h"
#include "common/db/Statement.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <numeric>

namespace kevra::ledgers {

namespace {

enum Field { TranNo, TranDate, TranType, TranRefLong, TranRefShort, AccCode, AccName, Desc, Debit, Credit, FYID,
             Cancel, CancelMark, FieldCount };

const QStringList &fieldNames()
{
    static const QStringList names = {"TranNo", "TranDate", "TranType", "TranRefLong", "TranRefShort", "AccCode",
                                      "AccName", "Desc",    "Debit",    "Credit",      "FYID",         "Cancel",
                                      "CancelMark"};
    return names;
}

// A serial's decimal text as a number that orders as the text does: one symbol per character
// from the left ('-' 1, digits 2 to 11), the unused places 0, so a text that is the beginning
// of another comes first ("1" < "10" < "9").
unsigned __int128 textOrderKey(qint64 serial)
{
    char digits[20];
    int n = 0;
    // The magnitude's digits, last first; the sign comes first in the text.
    quint64 rest = serial < 0 ? 0 - quint64(serial) : quint64(serial);
    do {
        digits[n++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    unsigned __int128 key = 0;
    int places = 20;
    if (serial < 0) {
        key = 1;
        --places;
    }
    while (n > 0) {
        key = (key << 4) | unsigned(digits[--n] - '0' + 2);
        --places;
    }
    return key << (4 * places);
}

} // namespace

DayBookRows DayBookRows::load(db::Connection &conn, int fyid, const QDate &from, const QDate &to)
{
    DayBookRows rows;
    rows.reload(conn, fyid, from, to);
    return rows;
}

void DayBookRows::reload(db::Connection &conn, int fyid, const QDate &from, const QDate &to)
{
    DayBookRows &rows = *this;
    rows.m_fyid = fyid;
    rows.m_types.clear();
    rows.m_dates.clear();
    rows.m_typesByRank = true;
    rows.m_docs.clear();
    rows.m_lines.clear();
    rows.m_order.clear();
    rows.m_textSize = 0;
    rows.m_totals = {};

    // The types, and the text order of their short names followed by the blank of the reference.
    QHash<qint64, quint32> typeIndex;
    std::vector<QByteArray> typeKeys;
    {
        db::Statement st(conn, QStringLiteral("SELECT TranType, Name, short FROM TranType"));
        while (st.step()) {
            typeIndex.insert(st.int64(0), quint32(rows.m_types.size()));
            rows.m_types.push_back({st.int64(0), st.value(1).toString(), st.value(2).toString(), 0});
            typeKeys.push_back(st.utf8(2).toByteArray() + ' ');
        }
    }
    std::vector<int> byKey(rows.m_types.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return typeKeys[size_t(a)] < typeKeys[size_t(b)]; });
    for (size_t i = 0; i < byKey.size(); ++i) {
        Type &t = rows.m_types[size_t(byKey[i])];
        t.rank = i > 0 && typeKeys[size_t(byKey[i])] == typeKeys[size_t(byKey[i - 1])]
                     ? rows.m_types[size_t(byKey[i - 1])].rank
                     : int(i);
        // "S " beginning "S X ": the serials would then be compared with the rest of a name.
        if (i > 0 && typeKeys[size_t(byKey[i])] != typeKeys[size_t(byKey[i - 1])]
            && typeKeys[size_t(byKey[i])].startsWith(typeKeys[size_t(byKey[i - 1])]))
            rows.m_typesByRank = false;
    }

    // Room for the lines of a first View before they are read, counted from the year's index
    // alone (the documents, some lines each): growing the arrays line by line would copy them
    // and take fresh pages again and again. Room not written to takes no memory. A View again
    // has the room of the last one.
    const QString iso = QStringLiteral("yyyy-MM-dd");
    const QVariantList range{fyid, from.toString(iso), to.toString(iso)};
    qint64 documents = 0;
    if (rows.m_lines.capacity() == 0) {
        documents = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions"
                                               " WHERE FYID = ? AND TranDate >= ? AND TranDate <= ?"),
                                range).toLongLong();
        constexpr qint64 kLinesPerDocument = 4, kTextPerLine = 64;
        rows.m_docs.reserve(size_t(documents));
        rows.m_lines.reserve(size_t(documents * kLinesPerDocument));
        rows.m_text.resize(size_t(documents * kLinesPerDocument * kTextPerLine));
    }

    // Read in the order of the year's index (date order, cancelled documents after the others),
    // which holds each document's date, type and serial. Documents of an unknown type are left
    // out below, as the types were read above.
    db::Statement st(conn, QStringLiteral(
        "SELECT t.TranNo, t.TranDate, t.TranType, t.DocNo, st.AccCode, st.AccName, st.\"Desc\", st.Debit, st.Credit,"
        " t.Cancel FROM Transactions t JOIN SubTransactions st ON st.TranNo = t.TranNo"
        " WHERE t.FYID = ? AND t.TranDate >= ? AND t.TranDate <= ? AND (st.Debit <> 0 OR st.Credit <> 0)"));
    st.bindAll(range);
    std::vector<QByteArray> dates;
    QHash<QByteArray, quint32> dateIndex;
    qint64 lastTranNo = 0; // no document's key: keys start at 1
    bool knownType = false;
    // Each document's run of lines, in reading order: its lines come together.
    db::LargeArray<DocRun> docs;
    docs.reserve(size_t(documents));
    while (st.step()) {
        const qint64 tranNo = st.int64(0);
        if (tranNo != lastTranNo) {
            // A document's lines come together: its date, type and serial are taken once.
            lastTranNo = tranNo;
            const auto type = typeIndex.constFind(st.int64(2));
            knownType = type != typeIndex.cend();
            if (!knownType)
                continue;
            Doc doc{};
            doc.tranNo = tranNo;
            doc.date = rows.m_docs.empty() ? 0 : rows.m_docs.back().date;
            const QByteArrayView date = st.utf8(1);
            if (dates.empty() || date != QByteArrayView(dates[doc.date])) {
                const QByteArray key = date.toByteArray();
                auto it = dateIndex.find(key);
                if (it == dateIndex.end()) {
                    it = dateIndex.insert(key, quint32(dates.size()));
                    dates.push_back(key);
                }
                doc.date = *it;
            }
            doc.type = *type;
            doc.docNo = st.int64(3);
            doc.cancel = st.int64(9) != 0;
            rows.m_docs.push_back(doc);
            // The type's rank for its short name, then the serial as its text orders.
            const unsigned __int128 key =
                (static_cast<unsigned __int128>(rows.m_types[doc.type].rank) << 80) | textOrderKey(doc.docNo);
            docs.push_back({key, quint32(rows.m_lines.size()), 0});
        } else if (!knownType) {
            continue;
        }
        Line l{};
        l.doc = quint32(rows.m_docs.size() - 1);
        l.accCode = st.int64(4);
        const QByteArrayView name = st.utf8(5), desc = st.utf8(6);
        l.nameAt = quint32(rows.m_textSize);
        l.nameSize = quint32(name.size());
        rows.appendText(name);
        l.descAt = quint32(rows.m_textSize);
        l.descSize = quint32(desc.size());
        rows.appendText(desc);
        l.debitNull = st.isNull(7);
        l.creditNull = st.isNull(8);
        l.debit = l.debitNull ? 0 : st.int64(7);
        l.credit = l.creditNull ? 0 : st.int64(8);
        rows.m_totals.debit += Money::fromCents(l.debit);
        rows.m_totals.credit += Money::fromCents(l.credit);
        rows.m_lines.push_back(l);
        ++docs.back().count;
    }

    std::vector<int> byText(dates.size());
    std::iota(byText.begin(), byText.end(), 0);
    std::sort(byText.begin(), byText.end(), [&](int a, int b) { return dates[size_t(a)] < dates[size_t(b)]; });
    rows.m_dateRank.resize(dates.size());
    for (size_t i = 0; i < byText.size(); ++i)
        rows.m_dateRank[size_t(byText[i])] = int(i);
    rows.m_dates.reserve(dates.size());
    for (const QByteArray &d : dates)
        rows.m_dates.push_back(QString::fromUtf8(d));

    rows.sortLines(docs);
}

void DayBookRows::appendText(QByteArrayView bytes)
{
    // The buffer grows a megabyte or twice its size at a time (its pages are taken as they are
    // written), so a text costs a copy, not a growth of the buffer.
    const size_t n = size_t(bytes.size());
    if (m_textSize + n > m_text.size())
        m_text.resize(std::max(m_text.size() * 2, m_textSize + n + (size_t(1) << 20)));
    if (n > 0)
        std::memcpy(&m_text[m_textSize].c, bytes.data(), n);
    m_textSize += n;
}

void DayBookRows::sortLines(db::LargeArray<DocRun> &docs)
{
    m_order.resize(m_lines.size());
    // Lines alike in every key keep their reading order: the index decides last.
    const auto byKeys = [this](int a, int b) {
        const int c = compare(m_lines[size_t(a)], m_lines[size_t(b)]);
        return c < 0 || (c == 0 && a < b);
    };
    // A document's date, type and serial place all its lines: the documents are sorted on their
    // date and one number made of the other two, and only each document's few lines among
    // themselves. That takes the type's rank for its short name, which holds unless one short
    // name begins another; else every line is compared as the texts are.
    const bool byDocument = m_typesByRank && m_types.size() <= 256;
    if (!byDocument) {
        std::iota(m_order.begin(), m_order.end(), 0);
        std::sort(m_order.begin(), m_order.end(), byKeys);
        return;
    }
    // The documents come by date within each of two runs (kept, then cancelled): they are put
    // in their dates' order first, keeping the reading order within a date, and each date's
    // few documents are then sorted on the rest of the key.
    std::vector<quint32> perDate(m_dateRank.size() + 1, 0);
    for (const DocRun &d : docs)
        ++perDate[size_t(m_dateRank[docOf(m_lines[d.first]).date]) + 1];
    for (size_t i = 1; i < perDate.size(); ++i)
        perDate[i] += perDate[i - 1];
    db::LargeArray<DocRun> byDate(docs.size());
    {
        std::vector<quint32> next(perDate.begin(), perDate.end() - 1);
        for (const DocRun &d : docs)
            byDate[next[size_t(m_dateRank[docOf(m_lines[d.first]).date])]++] = d;
    }
    const auto byKey = [](const DocRun &a, const DocRun &b) {
        return a.key < b.key || (a.key == b.key && a.first < b.first);
    };
    for (size_t i = 0; i + 1 < perDate.size(); ++i)
        std::sort(byDate.begin() + qsizetype(perDate[i]), byDate.begin() + qsizetype(perDate[i + 1]), byKey);

    // A document's lines differ only in their amounts.
    const auto byAmounts = [this](int a, int b) {
        const int c = compareAmounts(m_lines[size_t(a)], m_lines[size_t(b)]);
        return c < 0 || (c == 0 && a < b);
    };
    size_t at = 0;
    for (const DocRun &d : byDate) {
        const auto run = m_order.begin() + qsizetype(at);
        std::iota(run, run + d.count, int(d.first));
        if (d.count > 1)
            std::sort(run, run + d.count, byAmounts);
        at += d.count;
    }
}

int DayBookRows::compare(const Line &a, const Line &b) const
{
    const auto three = [](const auto &x, const auto &y) { return x < y ? -1 : y < x ? 1 : 0; };
    const Doc &x = docOf(a), &y = docOf(b);
    if (x.date != y.date)
        return three(m_dateRank[x.date], m_dateRank[y.date]);
    if (x.type != y.type || x.docNo != y.docNo) {
        if (m_typesByRank) {
            if (const int c = three(m_types[x.type].rank, m_types[y.type].rank))
                return c;
            if (const int c = three(textOrderKey(x.docNo), textOrderKey(y.docNo)))
                return c;
        } else {
            const QByteArray ta = shortRef(a).toUtf8(), tb = shortRef(b).toUtf8();
            if (const int c = three(ta, tb))
                return c;
        }
    }
    return compareAmounts(a, b);
}

int DayBookRows::compareAmounts(const Line &a, const Line &b)
{
    const auto three = [](qint64 x, qint64 y) { return x < y ? -1 : y < x ? 1 : 0; };
    // Debit lines first, largest first; then credit lines (no debit), largest first. Null
    // sorts below every amount, as in the database.
    if (a.debitNull != b.debitNull)
        return b.debitNull ? -1 : 1;
    if (const int c = three(b.debit, a.debit))
        return c;
    if (a.creditNull != b.creditNull)
        return b.creditNull ? -1 : 1;
    return three(b.credit, a.credit);
}

int DayBookRows::fieldIndex(const QString &name) const
{
    return FieldIndexIn(fieldNames(), name);
}

QString DayBookRows::text(quint32 at, quint32 size) const
{
    return size == 0 ? QString() : QString::fromUtf8(&m_text[at].c, qsizetype(size));
}

QString DayBookRows::shortRef(const Line &l) const
{
    const Doc &d = docOf(l);
    return m_types[d.type].shortName + QLatin1Char(' ') + QString::number(d.docNo);
}

QVariant DayBookRows::value(int row, int field) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Line &l = line(row);
    const Doc &d = docOf(l);
    switch (field) {
    case TranNo: return qlonglong(d.tranNo);
    case TranDate: return m_dates[d.date];
    case TranType: return qlonglong(m_types[d.type].id);
    case TranRefLong: return m_types[d.type].name + QStringLiteral(" No. ") + QString::number(d.docNo);
    case TranRefShort: return shortRef(l);
    case AccCode: return qlonglong(l.accCode);
    case AccName: return text(l.nameAt, l.nameSize);
    case Desc: return text(l.descAt, l.descSize);
    case Debit: return l.debitNull ? QVariant() : QVariant(qlonglong(l.debit));
    case Credit: return l.creditNull ? QVariant() : QVariant(qlonglong(l.credit));
    case FYID: return qlonglong(m_fyid);
    case Cancel: return qlonglong(d.cancel ? 1 : 0);
    case CancelMark: return d.cancel ? QStringLiteral("Cancelled") : QString();
    default: return {};
    }
}

qint64 DayBookRows::tranNo(int row) const
{
    return row >= 0 && row < rowCount() ? docOf(line(row)).tranNo : 0;
}

int DayBookRows::tranType(int row) const
{
    return row >= 0 && row < rowCount() ? int(m_types[docOf(line(row)).type].id) : 0;
}

QString DayBookRows::tranRefLong(int row) const
{
    return row >= 0 && row < rowCount() ? value(row, TranRefLong).toString() : QString();
}

db::Recordset DayBookRows::toRecordset() const
{
    return ToRecordset(*this, fieldNames());
}

db::Recordset dayBookRows(db::Connection &conn, int fyid, const QDate &from, const QDate &to)
{
    return DayBookRows::load(conn, fyid, from, to).toRecordset();
}

DayBookTotals sumDayBook(const db::Recordset &rows)
{
    DayBookTotals t;
    if (!rows.isOpen())
        return t;
    const int debit = rows.columnIndex(QStringLiteral("Debit")), credit = rows.columnIndex(QStringLiteral("Credit"));
    for (int r = 0; r < rows.recordCount(); ++r) {
        t.debit += Money::fromDb(rows.valueAt(r, debit));
        t.credit += Money::fromDb(rows.valueAt(r, credit));
    }
    return t;
}

} // namespace kevra::ledgers
