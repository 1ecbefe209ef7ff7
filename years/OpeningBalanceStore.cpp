/*
 * Reads and rewrites the SubTransactions rows of one opening-balance header over the caller's
 * connection. lastOpeningSerial and openingLinesAfter work as a pair: a caller notes the last
 * Serial, lets rows be added, and then reads just those. saveOpeningLines works in one
 * transaction, first checking the header, then fitting the new lines onto the stored rows, and
 * last checking customer advances before it commits.
 */
#include "years/OpeningBalanceStore.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "payments/SerialClaim.h"
#include "sales/AdvanceBalance.h"

namespace kevra::years {

namespace {
QVariant amountOrNull(const std::optional<Money> &m)
{
    // An amount that was not entered is written as NULL, which keeps it apart from a zero.
    return m ? m->toDb() : QVariant();
}

const QString kLineColumns = QStringLiteral("Serial, TranNo, AccCode, AccName, \"Desc\", Debit, Credit");
} // namespace

int accountCount(db::Connection &conn)
{
    return conn
        .scalar(QStringLiteral("SELECT COUNT(AccLevel3.AccCode) FROM AccLevel1 INNER JOIN AccLevel3 "
                               "ON AccLevel1.TypeID = AccLevel3.Level1ID"))
        .toInt();
}

db::Recordset openingLines(db::Connection &conn, qint64 headerTranNo)
{
    return conn.query(QStringLiteral("SELECT %1 FROM SubTransactions WHERE TranNo = ? ORDER BY Serial").arg(kLineColumns),
                      {headerTranNo});
}

db::Recordset openingLinesAfter(db::Connection &conn, qint64 headerTranNo, qint64 serial)
{
    return conn.query(
        QStringLiteral("SELECT %1 FROM SubTransactions WHERE TranNo = ? AND Serial > ? ORDER BY Serial").arg(kLineColumns),
        {headerTranNo, serial});
}

qint64 lastOpeningSerial(db::Connection &conn, qint64 headerTranNo)
{
    // MAX over no rows is NULL, which converts to 0, so a header without lines gives 0.
    return conn.scalar(QStringLiteral("SELECT MAX(Serial) FROM SubTransactions WHERE TranNo = ?"), {headerTranNo})
        .toLongLong();
}

void saveOpeningLines(db::Connection &conn, qint64 headerTranNo, const std::vector<VoucherLine> &lines)
{
    // Opened before the header is read, so the check and the writes belong together; each throw
    // below leaves before commit().
    db::Transaction tx(conn);
    const db::Recordset header =
        conn.query(QStringLiteral("SELECT TranType, FYID FROM Transactions WHERE TranNo = ?"), {headerTranNo});
    if (header.recordCount() == 0 || header.valueAt(0, 0).toInt() != TranTypeOpeningBalance)
        throw db::DbError(0, QStringLiteral("The opening-balance record of this financial year no longer exists."));
    // A customer's line below its opening invoices holds an advance; receipts may have adjusted it.
    const sales::AdvancesKept advances(conn, header.valueAt(0, 1).toInt());
    const db::Recordset stored = conn.query(
        QStringLiteral("SELECT Serial FROM SubTransactions WHERE TranNo = ? ORDER BY Serial"), {headerTranNo});
    const QStringList columns = {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"};
    int reused = 0;
    for (const VoucherLine &l : lines) {
        // A line without an account is skipped and uses up no stored row.
        if (l.accCode == 0)
            continue;
        const QVariantList values = {headerTranNo, l.accCode, l.accName, QString::fromLatin1(BalanceBroughtForward),
                                     amountOrNull(l.debit), amountOrNull(l.credit)};
        // With 5 stored rows and 3 lines, the first 3 rows are updated and the loop after this one
        // deletes the other 2; with 5 stored rows and 7 lines, 2 are inserted.
        if (reused < stored.recordCount()) {
            conn.update(QStringLiteral("SubTransactions"), columns, values, QStringLiteral("Serial = ?"),
                        {stored.valueAt(reused, 0)});
            ++reused;
        } else {
            conn.insert(QStringLiteral("SubTransactions"), columns, values);
        }
    }
    for (int r = reused; r < stored.recordCount(); ++r)
        conn.exec(QStringLiteral("DELETE FROM SubTransactions WHERE Serial = ?"), {stored.valueAt(r, 0)});
    // Asked after the last write and before the commit, so a refusal leaves the changes
    // uncommitted. The %1 is still open in the text passed on.
    if (const std::optional<QString> refusal =
            advances.check(QStringLiteral("The opening balance of %1 cannot be changed so")))
        throw payments::SaveRefused(*refusal);
    tx.commit();
}

} // namespace kevra::years
