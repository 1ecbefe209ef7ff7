/*
 * Compares a save with the stored Transactions rows and throws when the serial is taken or the
 * document has moved on from the version its screen opened. Both claims return silently to let the
 * save go on and write nothing themselves.
 */
#include "payments/SerialClaim.h"

#include "common/db/Connection.h"
#include "common/session/Codes.h"

namespace kevra::payments {

QString duplicateSerialText(int tranType)
{
    if (tranType == TranTypeSaleInvoice)
        return QStringLiteral("This Serial No. already exists in Sale Invoices. Saving this would create duplicate "
                              "values.");
    return QStringLiteral("This Serial No. already exists. Saving this would create duplicate values.");
}

void claimSerial(db::Connection &conn, int tranType, int fyid, qint64 docNo, qint64 tranNo)
{
    // If documents 12 and 40 both hold serial 7, saving 40 with 7 returns here; changing 40 to
    // serial 8 goes on to the search below.
    if (tranNo != 0) {
        const QVariant stored = conn.scalar(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = ?"), {tranNo});
        if (stored.isValid() && stored.toLongLong() == docNo)
            return;
    }
    // Served by the serial index (TranType, FYID, DocNo).
    const QVariant other = conn.scalar(
        QStringLiteral("SELECT 1 FROM Transactions WHERE TranType = ? AND FYID = ? AND DocNo = ? AND TranNo <> ? LIMIT 1"),
        {tranType, fyid, docNo, tranNo});
    // The query selects a constant, so a valid value means a row was found.
    if (other.isValid())
        throw DuplicateSerial(tranType);
}

QString changedElsewhereText(const QString &typeName, qint64 docNo)
{
    return QStringLiteral("%1 No. %2 was changed on another workstation after you opened it. Open it again to see "
                          "the change.")
        .arg(typeName)
        .arg(docNo);
}

qint64 storedVersion(db::Connection &conn, qint64 tranNo)
{
    return conn.scalar(QStringLiteral("SELECT Version FROM Transactions WHERE TranNo = ?"), {tranNo}).toLongLong();
}

void claimVersion(db::Connection &conn, qint64 tranNo, std::optional<qint64> openedVersion)
{
    if (!openedVersion || tranNo == 0)
        return;
    // The left join keeps the row of a type without a name, so its version is still compared and
    // only the name in the message is empty.
    const db::Recordset rs = conn.query(
        QStringLiteral("SELECT h.Version, h.DocNo, COALESCE(t.Name, '') FROM Transactions h "
                       "LEFT JOIN TranType t ON t.TranType = h.TranType WHERE h.TranNo = ?"),
        {tranNo});
    if (rs.recordCount() == 0 || rs.valueAt(0, 0).toLongLong() == *openedVersion)
        return;
    throw SaveRefused(changedElsewhereText(rs.valueAt(0, 2).toString(), rs.valueAt(0, 1).toLongLong()));
}

} // namespace kevra::payments
