#include "tools/bench/Floors.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "ledgers/BalanceSheetFigures.h"

#include <QByteArray>
#include <charconv>
#include <cstdlib>
#include <map>
#include <string>
#include <sqlcipher/sqlite3.h>
#include <vector>

namespace kevra::bench {

namespace {

// Off while a FloorTiming lives.
thread_local bool fingerprinting = true;

quint64 mix(quint64 x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// One statement on the raw connection: bound by position, read by typed columns.
class Bare {
public:
    Bare(sqlite3 *db, const char *sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr) != SQLITE_OK)
            fail();
    }
    ~Bare() { sqlite3_finalize(m_st); }
    Bare(const Bare &) = delete;
    Bare &operator=(const Bare &) = delete;

    Bare &bind(int i, qint64 v)
    {
        sqlite3_bind_int64(m_st, i, v);
        return *this;
    }
    Bare &bind(int i, QDate d)
    {
        const QByteArray iso = d.toString(Qt::ISODate).toLatin1();
        sqlite3_bind_text(m_st, i, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
        return *this;
    }
    bool step()
    {
        const int rc = sqlite3_step(m_st);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }
    qint64 num(int i) const { return sqlite3_column_int64(m_st, i); } // Null reads 0
    QByteArrayView bytes(int i) const
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_st, i));
        return QByteArrayView(p, sqlite3_column_bytes(m_st, i));
    }
    // A text as a fingerprint's value; while timed, only read (its bytes and their length), as
    // a screen that copies it or keeps its place does.
    qint64 text(int i) const
    {
        const QByteArrayView b = bytes(i);
        return fingerprinting ? Fingerprint::text(b) : qint64(b.size()) + (b.isEmpty() ? 0 : b.front());
    }

private:
    [[noreturn]] void fail() const { throw db::DbError(sqlite3_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db))); }
    sqlite3 *m_db;
    sqlite3_stmt *m_st = nullptr;
};

// The lowest and highest key of a year's documents: keys rise with the book, so the account
// index can be read over that range only.
std::pair<qint64, qint64> yearKeys(sqlite3 *db, int fyid)
{
    Bare q(db, "SELECT MIN(TranNo), MAX(TranNo) FROM Transactions WHERE FYID = ?");
    q.bind(1, fyid).step();
    return {q.num(0), q.num(1)};
}

// A balance's side as the screens show it: "Credit" below 0, "Debit" otherwise.
qint64 side(qint64 balance)
{
    static const qint64 debit = Fingerprint::text(QByteArrayView("Debit")),
                        credit = Fingerprint::text(QByteArrayView("Credit"));
    return balance < 0 ? credit : debit;
}

// The document types' short names, read once, instead of a join per posting. A document's
// reference is its type's short name, a blank and its serial ("BPV 12"); a document of a type
// without a TranType row is not shown.
class TypeNames {
public:
    explicit TypeNames(sqlite3 *db)
    {
        Bare q(db, "SELECT TranType, short FROM TranType");
        while (q.step()) {
            const qint64 type = q.num(0);
            if (type < 0 || type > 9999)
                throw db::DbError(0, QStringLiteral("Document type %1 is outside the floors' table.").arg(type));
            if (size_t(type) >= m_short.size())
                m_short.resize(size_t(type) + 1);
            m_short[size_t(type)] = q.bytes(1).toByteArray() + ' ';
        }
    }
    bool known(qint64 type) const { return type >= 0 && size_t(type) < m_short.size() && !m_short[size_t(type)].isNull(); }
    qint64 reference(qint64 type, qint64 docNo) const
    {
        if (!fingerprinting) // a screen makes a reference's text only when it shows it
            return type * 1000003 + docNo;
        const QByteArray &name = m_short[size_t(type)];
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, docNo).ptr;
        m_text.assign(name.constData(), size_t(name.size()));
        m_text.append(digits, end);
        return Fingerprint::text(QByteArrayView(m_text.data(), qsizetype(m_text.size())));
    }

private:
    std::vector<QByteArray> m_short; // by type, with the blank; Null for no type
    mutable std::string m_text; // reused: no allocation per row
};

} // namespace

FloorTiming::FloorTiming()
{
    fingerprinting = false;
}

FloorTiming::~FloorTiming()
{
    fingerprinting = true;
}

void Fingerprint::add(std::initializer_list<qint64> values)
{
    if (!fingerprinting) {
        // Counted and summed, enough that no value read goes unused.
        for (qint64 v : values)
            checksum += quint64(v);
        ++rows;
        return;
    }
    quint64 h = 0x9e3779b97f4a7c15ULL;
    for (qint64 v : values)
        h = mix(h ^ quint64(v));
    checksum += h;
    ++rows;
}

qint64 Fingerprint::text(QByteArrayView utf8)
{
    quint64 h = 0xcbf29ce484222325ULL; // FNV-1a
    for (char c : utf8) {
        h ^= quint8(c);
        h *= 0x100000001b3ULL;
    }
    return qint64(h);
}

qint64 Fingerprint::text(const QString &s)
{
    return text(QByteArrayView(s.toUtf8()));
}

QString Fingerprint::toString() const
{
    return QStringLiteral("%1 rows, checksum %2").arg(rows).arg(checksum, 16, 16, QLatin1Char('0'));
}

Fingerprint trialBalanceFloor(sqlite3 *db, int fyid, QDate from, QDate to)
{
    // One pass: each account's opening, period debits and credits up to To. The closing
    // balance (opening + debits - credits) is the two-column row's net balance, and an account
    // at zero on To is not listed there.
    Fingerprint f;
    Bare q(db, "SELECT a.AccCode, a.AccName, a.Level1ID, a.Level2ID, s.O, s.D, s.C FROM"
               " (SELECT st.AccCode AS AccCode,"
               " SUM(CASE WHEN t.TranDate < ?2 THEN IFNULL(st.Debit, 0) - IFNULL(st.Credit, 0) ELSE 0 END) AS O,"
               " SUM(CASE WHEN t.TranDate >= ?2 THEN IFNULL(st.Debit, 0) ELSE 0 END) AS D,"
               " SUM(CASE WHEN t.TranDate >= ?2 THEN IFNULL(st.Credit, 0) ELSE 0 END) AS C"
               " FROM Transactions t JOIN SubTransactions st ON st.TranNo = t.TranNo"
               " WHERE t.FYID = ?1 AND t.Cancel = 0 AND t.TranDate <= ?3 GROUP BY st.AccCode"
               " HAVING O <> 0 OR D <> 0 OR C <> 0) s JOIN AccLevel3 a ON a.AccCode = s.AccCode");
    q.bind(1, fyid).bind(2, from).bind(3, to);
    while (q.step()) {
        const qint64 opening = q.num(4), debits = q.num(5), credits = q.num(6), closing = opening + debits - credits;
        const qint64 code = q.num(0), name = q.text(1), level1 = q.num(2), level2 = q.num(3);
        f.add({6, code, name, std::abs(opening), side(opening), debits, credits, std::abs(closing), side(closing),
               level1, level2});
        if (closing != 0)
            f.add({2, code, name, std::max<qint64>(closing, 0), std::max<qint64>(-closing, 0), level1, level2});
    }
    return f;
}

Fingerprint customerBalancesFloor(sqlite3 *db, int fyid, QDate from, QDate to)
{
    // From the customer accounts through the account index: only their postings are read.
    const auto [low, high] = yearKeys(db, fyid);
    Fingerprint f;
    Bare q(db, "SELECT a.AccCode, a.AccName, a.Level1ID, a.Level2ID, a.EmpID, e.Department, a.SectorID,"
               " a.Region1ID, a.Region2ID,"
               " SUM(CASE WHEN t.TranDate < ?2 THEN IFNULL(st.Debit, 0) - IFNULL(st.Credit, 0) ELSE 0 END) AS O,"
               " SUM(CASE WHEN t.TranDate >= ?2 THEN IFNULL(st.Debit, 0) ELSE 0 END) AS D,"
               " SUM(CASE WHEN t.TranDate >= ?2 THEN IFNULL(st.Credit, 0) ELSE 0 END) AS C"
               " FROM AccLevel3 a JOIN SubTransactions st ON st.AccCode = a.AccCode AND st.TranNo BETWEEN ?5 AND ?6"
               " JOIN Transactions t ON t.TranNo = st.TranNo LEFT JOIN Employees e ON e.EmpID = a.EmpID"
               " WHERE a.Level1ID = ?4 AND t.FYID = ?1 AND t.Cancel = 0 AND t.TranDate <= ?3"
               " GROUP BY a.AccCode HAVING O <> 0 OR D <> 0 OR C <> 0");
    q.bind(1, fyid).bind(2, from).bind(3, to).bind(4, MainTypeCustomers).bind(5, low).bind(6, high);
    while (q.step()) {
        const qint64 opening = q.num(9), debits = q.num(10), credits = q.num(11), closing = opening + debits - credits;
        f.add({6, q.num(0), q.text(1), std::abs(opening), side(opening), debits, credits, std::abs(closing),
               side(closing), q.num(2), q.num(3), q.num(4), q.text(5), q.num(6), q.num(7), q.num(8)});
    }
    return f;
}

Fingerprint ledgerFloor(sqlite3 *db, int fyid, qint64 accCode)
{
    const auto [low, high] = yearKeys(db, fyid);
    const TypeNames types(db);
    Fingerprint f;
    Bare q(db, "SELECT s.TranNo, t.TranType, t.TranDate, t.DocNo, t.D1, s.\"Desc\", s.Debit, s.Credit"
               " FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo"
               " WHERE s.AccCode = ?1 AND s.TranNo BETWEEN ?2 AND ?3 AND t.FYID = ?4 AND t.Cancel = 0"
               " AND (s.Debit <> 0 OR s.Credit <> 0) ORDER BY t.TranDate, t.TranNo, s.Serial");
    q.bind(1, accCode).bind(2, low).bind(3, high).bind(4, fyid);
    qint64 running = 0;
    while (q.step()) {
        const qint64 type = q.num(1);
        if (!types.known(type))
            continue;
        running += q.num(6) - q.num(7);
        f.add({q.num(0), type, q.text(2), types.reference(type, q.num(3)), q.text(4), q.text(5), q.num(6), q.num(7),
               std::abs(running), side(running)});
    }
    return f;
}

Fingerprint dayBookFloor(sqlite3 *db, int fyid, QDate from, QDate to)
{
    const TypeNames types(db);
    const qint64 cancelled = Fingerprint::text(QByteArrayView("Cancelled")), kept = Fingerprint::text(QByteArrayView());
    Fingerprint f;
    Bare q(db, "SELECT t.TranNo, t.TranDate, t.TranType, t.DocNo, st.AccCode, st.AccName, st.\"Desc\", st.Debit,"
               " st.Credit, t.Cancel FROM Transactions t JOIN SubTransactions st ON st.TranNo = t.TranNo"
               " WHERE t.FYID = ?1 AND t.TranDate BETWEEN ?2 AND ?3 AND (st.Debit <> 0 OR st.Credit <> 0)");
    q.bind(1, fyid).bind(2, from).bind(3, to);
    while (q.step()) {
        const qint64 type = q.num(2);
        if (!types.known(type))
            continue;
        f.add({q.num(0), q.text(1), types.reference(type, q.num(3)), q.num(4), q.text(5), q.text(6), q.num(7),
               q.num(8), q.num(9) ? cancelled : kept});
    }
    return f;
}

Fingerprint balanceSheetFloor(sqlite3 *db, int fyid)
{
    // One pass over the year: every main type's credits less debits; the balance sheet types
    // are shown (assets as debits less credits), the income statement types make the profit.
    Fingerprint f;
    Bare q(db, "SELECT l1.TypeID, n.FSID, IFNULL(b.Dif, 0) FROM FSNature n JOIN AccLevel1 l1 ON l1.NatureID = n.NatureID"
               " LEFT JOIN (SELECT a.Level1ID AS TypeID, SUM(IFNULL(st.Credit, 0)) - SUM(IFNULL(st.Debit, 0)) AS Dif"
               " FROM Transactions t JOIN SubTransactions st ON st.TranNo = t.TranNo"
               " JOIN AccLevel3 a ON a.AccCode = st.AccCode WHERE t.FYID = ?1 AND t.Cancel = 0 GROUP BY a.Level1ID) b"
               " ON b.TypeID = l1.TypeID");
    q.bind(1, fyid);
    qint64 profit = 0;
    while (q.step()) {
        const qint64 group = q.num(1), dif = q.num(2);
        if (group == StatementAssets)
            f.add({q.num(0), -dif});
        else if (group == StatementCapitalLiabilities)
            f.add({q.num(0), dif});
        else if (group >= StatementIncome)
            profit += dif;
    }
    f.add({ledgers::ProfitRowTypeId, profit});
    return f;
}

Fingerprint agingFloor(sqlite3 *db, int fyid, QDate today)
{
    // The open balances first, grouped in the order of the receivables index, then each one's
    // invoice rows found through that index.
    Fingerprint f;
    Bare q(db, "SELECT g.TranNo, g.DocNo, g.TranDate, g.PartyCode, a.AccName, s.Amt, s.Paid, s.Bal,"
               " CAST(julianday(?3) - julianday(g.TranDate) AS INTEGER)"
               " FROM (SELECT x.PartyCode AS PartyCode, x.DocNo AS DocNo, x.TranDate AS TranDate,"
               " SUM(x.TrAmount) AS Amt, SUM(x.Payment) AS Paid, SUM(x.TrAmount) - SUM(x.TotPayment) AS Bal"
               " FROM AgingDr x JOIN Transactions xt ON xt.TranNo = x.TranNo WHERE x.FYID = ?1 AND xt.Cancel = 0"
               " GROUP BY x.PartyCode, x.DocNo, x.TranDate HAVING Bal > 0) s"
               " CROSS JOIN AgingDr g ON g.FYID = ?1 AND g.PartyCode = s.PartyCode AND g.DocNo = s.DocNo"
               " AND g.TranDate = s.TranDate"
               " JOIN Transactions t ON t.TranNo = g.TranNo JOIN AccLevel3 a ON a.AccCode = g.PartyCode"
               " WHERE g.TranType IN (?2, ?4, ?5) AND t.Cancel = 0");
    q.bind(1, fyid).bind(2, TranTypeOpeningBalance).bind(3, today).bind(4, TranTypeSalesTaxInvoice)
        .bind(5, TranTypeSaleInvoice);
    while (q.step()) {
        // The balance stands in one bucket of each set: up to 10, 20, 30 days or above, and up
        // to 30, 60, 90 days or above.
        const qint64 balance = q.num(7), days = q.num(8);
        const int tens = days <= 10 ? 0 : days <= 20 ? 1 : days <= 30 ? 2 : 3;
        const int thirties = days <= 30 ? 0 : days <= 60 ? 1 : days <= 90 ? 2 : 3;
        const auto in = [balance](bool bucket) { return bucket ? balance : 0; };
        f.add({q.num(0), q.num(1), q.text(2), q.num(3), q.text(4), q.num(5), q.num(6), balance, days, in(tens == 0),
               in(tens == 1), in(tens == 2), in(tens == 3), in(thirties == 0), in(thirties == 1), in(thirties == 2),
               in(thirties == 3)});
    }
    return f;
}

namespace {

// A figure of the start screen: "NIL" for zero, else the symbol, a blank and the whole units
// (half a unit away from zero) with thousands separators, a negative one in parentheses.
qint64 summaryText(qint64 cents, const QByteArray &symbol)
{
    if (cents == 0)
        return Fingerprint::text(QByteArrayView("NIL"));
    const std::string units = std::to_string((std::abs(cents) + 50) / 100);
    std::string grouped;
    for (size_t i = 0; i < units.size(); ++i) {
        if (i > 0 && (units.size() - i) % 3 == 0)
            grouped += ',';
        grouped += units[i];
    }
    if (cents < 0)
        grouped = '(' + grouped + ')';
    const std::string shown = symbol.toStdString() + ' ' + grouped;
    return Fingerprint::text(QByteArrayView(shown.data(), qsizetype(shown.size())));
}

} // namespace

Fingerprint dailySummaryFloor(sqlite3 *db, int fyid, QDate day, const QString &currencySymbol)
{
    Bare sales(db, "SELECT SUM(CASE WHEN TranType = ?1 THEN -TrAmount ELSE TrAmount END) FROM Transactions"
                   " WHERE FYID = ?2 AND Cancel = 0 AND TranDate = ?3 AND TranType IN (?1, ?4, ?5)");
    sales.bind(1, TranTypeSaleReturn).bind(2, fyid).bind(3, day).bind(4, TranTypeSalesTaxInvoice).bind(5, TranTypeSaleInvoice);
    sales.step();
    // Both positions in one pass: cash and bank (0) and customers (1).
    Bare pos(db, "SELECT a.Level1ID = ?3,"
                 " SUM(CASE WHEN t.TranDate < ?2 THEN IFNULL(s.Debit, 0) - IFNULL(s.Credit, 0) ELSE 0 END),"
                 " SUM(CASE WHEN t.TranDate = ?2 THEN IFNULL(s.Debit, 0) ELSE 0 END),"
                 " SUM(CASE WHEN t.TranDate = ?2 THEN IFNULL(s.Credit, 0) ELSE 0 END),"
                 " SUM(IFNULL(s.Debit, 0) - IFNULL(s.Credit, 0))"
                 " FROM Transactions t JOIN SubTransactions s ON s.TranNo = t.TranNo"
                 " JOIN AccLevel3 a ON a.AccCode = s.AccCode"
                 " WHERE t.FYID = ?1 AND t.Cancel = 0 AND t.TranDate <= ?2 AND a.Level1ID IN (?3, ?4, ?5) GROUP BY 1");
    pos.bind(1, fyid).bind(2, day).bind(3, MainTypeCustomers).bind(4, MainTypeCash).bind(5, MainTypeBank);
    qint64 v[2][4] = {};
    while (pos.step())
        for (int i = 0; i < 4; ++i)
            v[pos.num(0) ? 1 : 0][i] = pos.num(i + 1);
    const QByteArray symbol = currencySymbol.toUtf8();
    const auto t = [&symbol](qint64 cents) { return summaryText(cents, symbol); };
    Fingerprint f;
    f.add({t(sales.num(0)), t(v[0][0]), t(v[0][1]), t(v[0][2]), t(v[0][3]), t(v[1][0]), t(v[1][1]), t(v[1][2]),
           t(v[1][3])});
    return f;
}

} // namespace kevra::bench
