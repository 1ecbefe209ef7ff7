#include "ledgers/LedgerQuery.h"

#include "common/db/Connection.h"
#include "common/text/Format.h"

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

    result.LedgerQry = conn.query(
        QStringLiteral("SELECT t.TranNo, t.TranDate, t.TranType, t.D1 AS d1, "
                       "tt.Name || ' No. ' || t.DocNo AS TranRefLong, tt.short || ' ' || t.DocNo AS TranRefShort, "
                       "s.AccCode, s.\"Desc\" AS \"Desc\", s.Debit, s.Credit, s.Balance, s.Status, s.Serial, "
                       "t.FYID, t.Cancel "
                       "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                       "JOIN TranType tt ON tt.TranType = t.TranType "
                       "WHERE s.AccCode = ? AND (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = ?")
            + yearKeys + QStringLiteral(" AND t.Cancel = 0") + periodCondition + QStringLiteral(" ORDER BY t.TranDate, t.TranNo, s.Serial"),
        params);

    db::Recordset &rows = result.LedgerQry;
    // A year of a busy account is many thousand rows: the columns are looked up once.
    const int debitColumn = rows.columnIndex(QStringLiteral("Debit")), creditColumn = rows.columnIndex(QStringLiteral("Credit"));
    const int balanceColumn = rows.columnIndex(QStringLiteral("Balance")), statusColumn = rows.columnIndex(QStringLiteral("Status"));
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const Money debit = Money::fromDb(rows.value(debitColumn));
        const Money credit = Money::fromDb(rows.value(creditColumn));
        running += debit - credit;
        result.lastStatus = BalanceSide(running);
        rows.setValue(balanceColumn, running.abs().toDb());
        rows.setValue(statusColumn, result.lastStatus);
        result.totalDr += debit;
        result.totalCr += credit;
    }
    rows.moveFirst();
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
