#include "ledgers/DailyJournalQuery.h"

#include "common/db/Connection.h"

namespace kevra::ledgers {

db::Recordset dayBookRows(db::Connection &conn, int fyid, const QDate &from, const QDate &to)
{
    const QString iso = QStringLiteral("yyyy-MM-dd");
    return conn.query(
        QStringLiteral("SELECT t.TranNo, t.TranDate, t.TranType, tt.Name || ' No. ' || t.DocNo AS TranRefLong,"
                       " tt.short || ' ' || t.DocNo AS TranRefShort, st.AccCode, st.AccName, st.\"Desc\","
                       " st.Debit, st.Credit, t.FYID, t.Cancel,"
                       " CASE WHEN t.Cancel <> 0 THEN 'Cancelled' ELSE '' END AS CancelMark"
                       " FROM Transactions t JOIN SubTransactions st ON st.TranNo = t.TranNo"
                       " JOIN TranType tt ON tt.TranType = t.TranType"
                       " WHERE t.FYID = ? AND t.TranDate >= ? AND t.TranDate <= ?"
                       " AND (st.Debit <> 0 OR st.Credit <> 0)"
                       " ORDER BY t.TranDate, TranRefShort COLLATE BINARY, st.Debit DESC, st.Credit DESC"),
        {fyid, from.toString(iso), to.toString(iso)});
}

DayBookTotals sumDayBook(const db::Recordset &rows)
{
    DayBookTotals t;
    if (!rows.isOpen())
        return t;
    db::Recordset walk = rows.clone();
    for (walk.moveFirst(); !walk.eof(); walk.moveNext()) {
        t.debit += Money::fromDb(walk.value(QStringLiteral("Debit")));
        t.credit += Money::fromDb(walk.value(QStringLiteral("Credit")));
    }
    return t;
}

} // namespace kevra::ledgers
