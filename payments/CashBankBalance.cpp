/*
 * Sums an account's debits and credits for one year in a single query and words the difference
 * with its side.
 */
#include "payments/CashBankBalance.h"

#include "common/db/Connection.h"
#include "common/db/Money.h"

namespace kevra::payments {

QString cashBankBalanceText(db::Connection &conn, qint64 accCode, int fyid)
{
    const db::Recordset rs = conn.query(
        QStringLiteral("SELECT COUNT(*), IFNULL(SUM(s.Debit), 0), IFNULL(SUM(s.Credit), 0) FROM SubTransactions s "
                       "INNER JOIN Transactions t ON t.TranNo = s.TranNo "
                       "WHERE s.AccCode = ? AND t.Cancel = 0 AND t.FYID = ?"),
        {accCode, fyid});
    // An aggregate query returns a row even without postings, so the count tells an unused account
    // from a balanced one.
    if (rs.recordCount() == 0 || rs.valueAt(0, 0).toLongLong() == 0)
        return QStringLiteral("0.00");
    // Debits of 100.00 and credits of 120.00 give -20.00, shown as "20.00 Cr".
    const Money diff = Money::fromDb(rs.valueAt(0, 1)) - Money::fromDb(rs.valueAt(0, 2));
    return diff.abs().toString() + (diff > Money() ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
}

} // namespace kevra::payments
