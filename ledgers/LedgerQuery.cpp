#include "ledgers/LedgerQuery.h"

#include "common/db/Connection.h"
#include "common/db/Statement.h"
#include "common/text/Format.h"

#include <QHash>

namespace kevra::ledgers {

namespace {

const QString kAmount = QStringLiteral("0.00;(0.00)");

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
QString LedgerResult::Balance() const { return text::Format(closing.abs(), kAmount); }

LedgerResult LoadAccountLedger(db::Connection &conn, const LedgerRequest &request)
{
    LedgerResult result;
    Money running;
    QString periodCondition;
    const YearKeys keys = LoadYearKeys(conn, request.fyid);
    const QString yearKeys = QStringLiteral(" AND s.TranNo BETWEEN ? AND ?");
    QVariantList params{request.accCode, request.fyid, keys.low, keys.high};
    if (request.period) {
        // Zero postings neither list nor count, so they cannot make an opening line of their own.
        const db::Recordset ob = conn.query(
            QStringLiteral("SELECT COUNT(*) AS Postings, SUM(IFNULL(s.Debit, 0)) - SUM(IFNULL(s.Credit, 0)) AS OBalance "
                           "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                           "WHERE s.AccCode = ? AND (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = ?")
                + yearKeys + QStringLiteral(" AND t.Cancel = 0 AND t.TranDate < ?"),
            {request.accCode, request.fyid, keys.low, keys.high, dateText(request.from)});
        if (ob.integer(QStringLiteral("Postings")) > 0) {
            result.hasOpening = true;
            result.opening = Money::fromDb(ob.value(QStringLiteral("OBalance")));
            running = result.opening;
        }
        periodCondition = QStringLiteral(" AND t.TranDate >= ? AND t.TranDate <= ?");
        params << dateText(request.from) << dateText(request.to);
    }

    // The documents' types, read once: the references are made here instead of being joined
    // and concatenated for every posting. A posting of a document whose type has no row is not
    // listed.
    struct TypeNames {
        QString longPrefix, shortPrefix;
    };
    QHash<qint64, TypeNames> types;
    {
        db::Statement st(conn, QStringLiteral("SELECT TranType, Name, short FROM TranType"));
        while (st.step())
            types.insert(st.int64(0), {st.value(1).toString() + QStringLiteral(" No. "),
                                       st.value(2).toString() + QLatin1Char(' ')});
    }
    db::Statement st(conn,
        QStringLiteral("SELECT t.TranNo, t.TranDate, t.TranType, t.D1, t.DocNo, s.\"Desc\", s.Debit, s.Credit, s.Serial "
                       "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                       "WHERE s.AccCode = ? AND (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = ?")
            + yearKeys + QStringLiteral(" AND t.Cancel = 0") + periodCondition + QStringLiteral(" ORDER BY t.TranDate, t.TranNo, s.Serial"));
    st.bindAll(params);
    // A busy account's year is many thousand rows, each made once with its running balance.
    // Rows of one day share their date's text.
    std::vector<db::Recordset::Row> rows;
    const QVariant accCode = qlonglong(request.accCode), fyid = qlonglong(request.fyid), notCancelled = qlonglong(0);
    const QString debitSide = BalanceSide(Money()), creditSide = BalanceSide(Money::fromCents(-1));
    QByteArray lastDate;
    QVariant date;
    while (st.step()) {
        const auto type = types.constFind(st.int64(2));
        if (type == types.cend())
            continue;
        const QByteArrayView day = st.utf8(1);
        if (day != QByteArrayView(lastDate)) {
            lastDate = day.toByteArray();
            date = QString::fromUtf8(lastDate);
        }
        const qint64 docNo = st.int64(4);
        const QString serial = QString::number(docNo);
        const QVariant debit = st.value(6), credit = st.value(7);
        const Money d = Money::fromDb(debit), c = Money::fromDb(credit);
        running += d - c;
        result.totalDr += d;
        result.totalCr += c;
        db::Recordset::Row row;
        row.reserve(15);
        row << qlonglong(st.int64(0)) << date << qlonglong(st.int64(2)) << QString::fromUtf8(st.utf8(3))
            << type->longPrefix + serial << type->shortPrefix + serial << accCode << QString::fromUtf8(st.utf8(5))
            << debit << credit << running.abs().toDb() << (running.isNegative() ? creditSide : debitSide)
            << qlonglong(st.int64(8)) << fyid << notCancelled;
        rows.push_back(std::move(row));
    }
    if (!rows.empty())
        result.lastStatus = BalanceSide(running);
    result.LedgerQry = db::Recordset({QStringLiteral("TranNo"), QStringLiteral("TranDate"), QStringLiteral("TranType"),
                                      QStringLiteral("d1"), QStringLiteral("TranRefLong"), QStringLiteral("TranRefShort"),
                                      QStringLiteral("AccCode"), QStringLiteral("Desc"), QStringLiteral("Debit"),
                                      QStringLiteral("Credit"), QStringLiteral("Balance"), QStringLiteral("Status"),
                                      QStringLiteral("Serial"), QStringLiteral("FYID"), QStringLiteral("Cancel")},
                                     std::move(rows));
    result.closing = running;
    return result;
}

QString JobLedgerResult::TotalDr() const { return text::Format(totalDr, kAmount); }
QString JobLedgerResult::TotalCr() const { return text::Format(totalCr, kAmount); }
QString JobLedgerResult::Balance() const { return text::Format(result, kAmount); }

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
    rows.moveFirst();
    result.result = running;
    return result;
}

db::Recordset LoadJobList(db::Connection &conn)
{
    return conn.query(QStringLiteral(
        "SELECT j.JobID, j.JobNo, j.JobNo || ' (' || j.JobDesc || ')' AS Job, j.JobDate, j.ExpDeliveryDate, "
        "j.CustomerName, j.EstimatedCost, j.ValueofWork, IFNULL(e.EmpName, '') AS EmpName, j.Status, "
        "j.CompletionDate FROM Jobs j LEFT JOIN Employees e ON e.EmpID = j.InchargeID ORDER BY j.JobNo"));
}

} // namespace kevra::ledgers
