/*
 * Reads the postings of one account or one job and computes their running balances in memory.
 * LoadLedgerRows bounds the year with LoadYearKeys, sums the opening balance when a period is
 * asked for, then steps one ordered query and stores a compact line for each posting in
 * LedgerRows. LedgerRows turns a line into cell values on request, and LoadAccountLedger adds a
 * recordset made from the same rows. LoadJobLedger instead writes its running result into the
 * recordset it queried. Account balances stay signed until shown, when they split into an absolute
 * figure and a side.
 */
#include "ledgers/LedgerQuery.h"

#include "common/db/Connection.h"
#include "common/db/Statement.h"
#include "common/text/Format.h"

#include <QHash>

namespace kevra::ledgers {

namespace {

const QString kAmount = QStringLiteral("0.00;(0.00)");

// The year comes first, so the texts sort as the dates do and SQL can compare them with TranDate.
QString dateText(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

YearKeys LoadYearKeys(db::Connection &conn, int fyid)
{
    // One walk of the year's documents finds both ends; a bound apiece would walk them twice.
    const db::Recordset r = conn.query(
        QStringLiteral("SELECT MIN(TranNo), MAX(TranNo) FROM Transactions WHERE FYID = ?"), {fyid});
    // An aggregate without GROUP BY gives one row even when nothing matches, so an empty year
    // shows as Null and not as a missing row. The default range, 0 to -1, then makes BETWEEN match
    // nothing.
    if (r.value(0).isNull())
        return {};
    return {r.value(0).toLongLong(), r.value(1).toLongLong()};
}

QString BalanceSide(Money balance)
{
    return balance.isNegative() ? QStringLiteral("Credit") : QStringLiteral("Debit");
}

QString LedgerResult::OBLbl1() const
{
    return hasOpening ? QStringLiteral("Balance Brought Forward  ") : QString();
}

QString LedgerResult::OBLbl2() const
{
    return hasOpening ? text::Format(opening.abs(), QStringLiteral("0.00")) : QString();
}

QString LedgerResult::OBLbl3() const
{
    return hasOpening ? BalanceSide(opening) : QString();
}

QString LedgerResult::TotalDr() const { return text::Format(totalDr, kAmount); }
QString LedgerResult::TotalCr() const { return text::Format(totalCr, kAmount); }
// The sign is dropped here, so the brackets of kAmount do not appear; Status() gives the side of
// the last row.
QString LedgerResult::Balance() const { return text::Format(closing.abs(), kAmount); }

namespace {

// The order must match the names in ledgerFields() one for one: fieldIndex() looks a name up in
// that list and value() switches on the position as one of these constants.
enum LedgerField {
    FTranNo, FTranDate, FTranType, FD1, FTranRefLong, FTranRefShort, FAccCode, FDesc, FDebit, FCredit, FBalance,
    FStatus, FSerial, FFYID, FCancel, FieldCount
};

const QStringList &ledgerFields()
{
    static const QStringList names{QStringLiteral("TranNo"), QStringLiteral("TranDate"), QStringLiteral("TranType"),
                                   QStringLiteral("d1"), QStringLiteral("TranRefLong"), QStringLiteral("TranRefShort"),
                                   QStringLiteral("AccCode"), QStringLiteral("Desc"), QStringLiteral("Debit"),
                                   QStringLiteral("Credit"), QStringLiteral("Balance"), QStringLiteral("Status"),
                                   QStringLiteral("Serial"), QStringLiteral("FYID"), QStringLiteral("Cancel")};
    return names;
}

} // namespace

int LedgerRows::fieldIndex(const QString &name) const
{
    return FieldIndexIn(ledgerFields(), name);
}

// Makes one cell from the compact line: references by joining the type's prefix and the document
// number, texts by decoding a slice of m_text. Amounts come out as whole cents. An unknown field
// or a row out of range gives an invalid QVariant.
QVariant LedgerRows::value(int row, int field) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Line &l = m_lines[size_t(row)];
    const auto text = [this](quint32 at, quint32 size) {
        return QString::fromUtf8(QByteArrayView(m_text.constData() + at, qsizetype(size)));
    };
    switch (field) {
    case FTranNo: return qlonglong(l.tranNo);
    case FTranDate: return m_dates[l.date];
    case FTranType: return qlonglong(m_types[l.type].id);
    case FD1: return text(l.d1At, l.d1Size);
    case FTranRefLong: return m_types[l.type].longPrefix + QString::number(l.docNo);
    case FTranRefShort: return m_types[l.type].shortPrefix + QString::number(l.docNo);
    case FAccCode: return qlonglong(m_accCode);
    case FDesc: return text(l.descAt, l.descSize);
    // A Null amount stays Null in the cell although the sums took it as 0.
    case FDebit: return l.debitNull ? QVariant() : QVariant(qlonglong(l.debit));
    case FCredit: return l.creditNull ? QVariant() : QVariant(qlonglong(l.credit));
    // A line balance of -12550 gives 12550 here and Credit from FStatus, so the two fields have to
    // be read together.
    case FBalance: return qlonglong(l.balance < 0 ? -l.balance : l.balance);
    case FStatus: return BalanceSide(Money::fromCents(l.balance));
    case FSerial: return qlonglong(l.serial);
    case FFYID: return qlonglong(m_fyid);
    case FCancel: return qlonglong(0);
    default: return {};
    }
}

// The maxima are gathered while loading, so asking for one scans no rows. They are absolute
// amounts; fields without a maximum give nullopt.
std::optional<Money> LedgerRows::largestAmount(int field) const
{
    switch (field) {
    case FDebit: return m_largestDebit;
    case FCredit: return m_largestCredit;
    case FBalance: return m_largestBalance;
    default: return std::nullopt;
    }
}

db::Recordset LedgerRows::toRecordset() const
{
    return ToRecordset(*this, ledgerFields());
}

// The opening, if there is one, seeds the running balance, and each listed posting adds debit
// minus credit. After an opening of 500.00 and a credit of 700.00 the line holds -20000 cents,
// shown as 200.00 Credit; totalCr is 700.00, without the opening, and closing is -200.00.
LedgerResult LoadLedgerRows(db::Connection &conn, const LedgerRequest &request)
{
    LedgerResult result;
    Money running;
    QString periodCondition;
    const YearKeys keys = LoadYearKeys(conn, request.fyid);
    const QString yearKeys = QStringLiteral(" AND s.TranNo BETWEEN ? AND ?");
    // The order follows the question marks of the main query: account, year, the two keys, then
    // the period's dates appended below. The key range only narrows the search; FYID is still
    // tested.
    QVariantList params{request.accCode, request.fyid, keys.low, keys.high};
    if (request.period) {
        // Zero postings neither list nor count, so they cannot make an opening line of their own.
        const db::Recordset ob = conn.query(
            QStringLiteral("SELECT COUNT(*) AS Postings, SUM(IFNULL(s.Debit, 0)) - SUM(IFNULL(s.Credit, 0)) AS OBalance "
                           "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                           "WHERE s.AccCode = ? AND (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = ?")
                + yearKeys + QStringLiteral(" AND t.Cancel = 0 AND t.TranDate < ?"),
            {request.accCode, request.fyid, keys.low, keys.high, dateText(request.from)});
        // The count decides, not the sum: a debit and a credit of 100.00 before the period cancel
        // out, yet the opening line is shown, with 0.00 Debit.
        if (ob.integer(QStringLiteral("Postings")) > 0) {
            result.hasOpening = true;
            result.opening = Money::fromDb(ob.value(QStringLiteral("OBalance")));
            running = result.opening;
        }
        periodCondition = QStringLiteral(" AND t.TranDate >= ? AND t.TranDate <= ?");
        params << dateText(request.from) << dateText(request.to);
    }

    // The documents' types, read once: the references are made from them when shown instead of
    // being joined and concatenated for every posting. A posting of a document whose type has no
    // row is not listed.
    auto rows = std::make_shared<LedgerRows>();
    // Appends the bytes and gives back their place. Offsets are kept instead of pointers because a
    // growing m_text may move its storage.
    const auto keepText = [&rows](QByteArrayView utf8, quint32 &at, quint32 &size) {
        at = quint32(rows->m_text.size());
        size = quint32(utf8.size());
        rows->m_text.append(utf8);
    };
    rows->m_accCode = request.accCode;
    rows->m_fyid = request.fyid;
    QHash<qint64, quint32> typeIndex;
    {
        db::Statement st(conn, QStringLiteral("SELECT TranType, Name, short FROM TranType"));
        while (st.step()) {
            // The size is read before push_back, so it is the index the new type is about to take.
            typeIndex.insert(st.int64(0), quint32(rows->m_types.size()));
            rows->m_types.push_back({st.int64(0), st.value(1).toString() + QStringLiteral(" No. "),
                                     st.value(2).toString() + QLatin1Char(' ')});
        }
    }
    db::Statement st(conn,
        QStringLiteral("SELECT t.TranNo, t.TranDate, t.TranType, t.D1, t.DocNo, s.\"Desc\", s.Debit, s.Credit, s.Serial "
                       "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                       "WHERE s.AccCode = ? AND (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = ?")
            + yearKeys + QStringLiteral(" AND t.Cancel = 0") + periodCondition + QStringLiteral(" ORDER BY t.TranDate, t.TranNo, s.Serial"));
    st.bindAll(params);
    // A busy account's year is many thousand rows, each made once with its running balance.
    // Rows of one day share their date's text.
    QByteArray lastDate;
    while (st.step()) {
        const auto type = typeIndex.constFind(st.int64(2));
        // The skip stands before the sums, so such a posting changes neither the totals nor the
        // running balance.
        if (type == typeIndex.cend())
            continue;
        const QByteArrayView day = st.utf8(1);
        // Rows come sorted by date, so comparing with the last text finds each new one. The test
        // for an empty m_dates matters when the first date is empty: it would equal the initial
        // lastDate, nothing would be stored and size() - 1 below would wrap round.
        if (rows->m_dates.empty() || day != QByteArrayView(lastDate)) {
            lastDate = day.toByteArray();
            rows->m_dates.push_back(QString::fromUtf8(lastDate));
        }
        const bool debitNull = st.isNull(6), creditNull = st.isNull(7);
        const Money d = Money::fromCents(debitNull ? 0 : st.int64(6)), c = Money::fromCents(creditNull ? 0 : st.int64(7));
        running += d - c;
        result.totalDr += d;
        result.totalCr += c;
        LedgerRows::Line line{};
        line.tranNo = st.int64(0);
        line.docNo = st.int64(4);
        line.serial = st.int64(8);
        line.debit = d.cents();
        line.credit = c.cents();
        line.debitNull = debitNull;
        line.creditNull = creditNull;
        line.balance = running.cents();
        keepText(st.utf8(3), line.d1At, line.d1Size);
        keepText(st.utf8(5), line.descAt, line.descSize);
        line.date = quint32(rows->m_dates.size() - 1);
        line.type = *type;
        rows->m_largestDebit = std::max(rows->m_largestDebit, d.abs());
        rows->m_largestCredit = std::max(rows->m_largestCredit, c.abs());
        rows->m_largestBalance = std::max(rows->m_largestBalance, running.abs());
        rows->m_lines.push_back(line);
    }
    // Without rows the side stays empty, even when an opening makes closing differ from zero.
    if (!rows->m_lines.empty())
        result.lastStatus = BalanceSide(running);
    result.rows = std::move(rows);
    result.closing = running;
    return result;
}

LedgerResult LoadAccountLedger(db::Connection &conn, const LedgerRequest &request)
{
    LedgerResult result = LoadLedgerRows(conn, request);
    result.LedgerQry = result.rows->toRecordset();
    return result;
}

QString JobLedgerResult::TotalDr() const { return text::Format(totalDr, kAmount); }
QString JobLedgerResult::TotalCr() const { return text::Format(totalCr, kAmount); }
// Kept signed, unlike the account ledger's Balance(): -300.00 reads (300.00).
QString JobLedgerResult::Balance() const { return text::Format(result, kAmount); }

// s.Balance is selected to give the recordset a Balance column; the loop replaces each stored
// value. A credit of 1000.00 followed by a debit of 1300.00 gives 1000.00 and then -300.00, a
// loss.
JobLedgerResult LoadJobLedger(db::Connection &conn, qint64 jobId, int fyid)
{
    JobLedgerResult result;
    result.JobLedgerQry = conn.query(
        QStringLiteral("SELECT t.TranNo, t.TranDate, tt.Name || ' No. ' || t.DocNo AS TranRefLong, "
                       "tt.short || ' ' || t.DocNo AS TranRefShort, a.AccCode, a.AccName, s.\"Desc\" AS \"Desc\", "
                       "s.Debit, s.Credit, s.Balance, tt.TranType "
                       "FROM Transactions t JOIN SubTransactions s ON s.TranNo = t.TranNo "
                       "JOIN AccLevel3 a ON a.AccCode = s.AccCode JOIN AccLevel1 l1 ON l1.TypeID = a.Level1ID "
                       "JOIN TranType tt ON tt.TranType = t.TranType "
                       "WHERE (s.Debit <> 0 OR s.Credit <> 0) AND t.JobIDFrom = ? AND l1.NatureID >= 40 "
                       "AND t.FYID = ? AND t.Cancel = 0 "
                       "ORDER BY t.TranDate, t.TranNo, s.Serial"),
        {jobId, fyid});
    Money running;
    db::Recordset &rows = result.JobLedgerQry;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const Money debit = Money::fromDb(rows.value(QStringLiteral("Debit")));
        const Money credit = Money::fromDb(rows.value(QStringLiteral("Credit")));
        running += credit - debit;
        rows.setValue(QStringLiteral("Balance"), running.toDb());
        result.totalDr += debit;
        result.totalCr += credit;
    }
    // The loop leaves the cursor past the end; this puts readers of JobLedgerQry back on the first
    // row.
    rows.moveFirst();
    result.result = running;
    return result;
}

// The left join keeps jobs whose InchargeID matches no employee; their EmpName is empty text
// instead of Null.
db::Recordset LoadJobList(db::Connection &conn)
{
    return conn.query(QStringLiteral(
        "SELECT j.JobID, j.JobNo, j.JobNo || ' (' || j.JobDesc || ')' AS Job, j.JobDate, j.ExpDeliveryDate, "
        "j.CustomerName, j.EstimatedCost, j.ValueofWork, IFNULL(e.EmpName, '') AS EmpName, j.Status, "
        "j.CompletionDate FROM Jobs j LEFT JOIN Employees e ON e.EmpID = j.InchargeID ORDER BY j.JobNo"));
}

} // namespace kevra::ledgers
