/*
 * Computes the statement's figures in SQL and arranges them as a tree of heads, natures and main
 * types. incomeStatementTypes sums the postings for each type, incomeStatementRows relates these
 * to the two heads, and netProfit adds up that same tree, so it agrees with the printed rows.
 */
#include "ledgers/IncomeStatementFigures.h"

#include "common/db/Connection.h"

namespace kevra::ledgers {

namespace {

// An ISO date sorts as text in date order, so the query can compare it directly with TranDate.
QVariant isoOrNull(const std::optional<QDate> &d)
{
    return d ? QVariant(d->toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

} // namespace

// The period and cancel conditions sit inside the subquery: placed after the LEFT JOIN, they would
// drop the types without postings instead of giving them 0.
db::Recordset incomeStatementTypes(db::Connection &conn, const IncomePeriod &period)
{
    // ?2 and ?3 are Null when the period has no such bound.
    return conn.query(
        QStringLiteral("SELECT l1.TypeID, l1.Type, l1.NatureID, IFNULL(b.Dif, 0) AS Diff"
                       " FROM AccLevel1 l1 LEFT JOIN"
                       " (SELECT a.Level1ID AS Level1ID, SUM(IFNULL(st.Credit, 0)) - SUM(IFNULL(st.Debit, 0)) AS Dif"
                       " FROM Transactions t JOIN SubTransactions st ON st.TranNo = t.TranNo"
                       " JOIN AccLevel3 a ON a.AccCode = st.AccCode"
                       " WHERE t.Cancel = 0 AND t.FYID = ?1"
                       " AND (?2 IS NULL OR t.TranDate >= ?2) AND (?3 IS NULL OR t.TranDate <= ?3)"
                       " GROUP BY a.Level1ID) b ON b.Level1ID = l1.TypeID"
                       " ORDER BY l1.TypeID"),
        {period.fyid, isoOrNull(period.from), isoOrNull(period.to)});
}

report::ReportData incomeStatementRows(db::Connection &conn, const IncomePeriod &period)
{
    report::ReportData data(conn.query(QStringLiteral("SELECT * FROM FS WHERE FSID IN (?, ?) ORDER BY FSID"),
                                       {IncomeStatementFsIds[0], IncomeStatementFsIds[1]}));
    data.relate(conn.query(QStringLiteral("SELECT * FROM FSNature ORDER BY NatureID")), QStringLiteral("FSID"),
                QStringLiteral("FSID"));
    data.relate(incomeStatementTypes(conn, period), QStringLiteral("NatureID"), QStringLiteral("NatureID"));
    return data;
}

Money netProfit(db::Connection &conn, const IncomePeriod &period)
{
    Money total;
    // Types of other natures are in the query's result too, but walking down from the two heads
    // never reaches them.
    const report::ReportData rows = incomeStatementRows(conn, period);
    for (int head : rows.topRows())
        for (int nature : rows.childRows(1, head))
            for (int type : rows.childRows(2, nature))
                total += Money::fromDb(rows.rows(2).valueAt(type, QStringLiteral("Diff")));
    return total;
}

} // namespace kevra::ledgers
