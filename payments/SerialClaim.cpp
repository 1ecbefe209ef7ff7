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
    if (tranNo != 0) {
        const QVariant stored = conn.scalar(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = ?"), {tranNo});
        if (stored.isValid() && stored.toLongLong() == docNo)
            return;
    }
    // Served by the serial index (TranType, FYID, DocNo).
    const QVariant other = conn.scalar(
        QStringLiteral("SELECT 1 FROM Transactions WHERE TranType = ? AND FYID = ? AND DocNo = ? AND TranNo <> ? LIMIT 1"),
        {tranType, fyid, docNo, tranNo});
    if (other.isValid())
        throw DuplicateSerial(tranType);
}

} // namespace kevra::payments
