/*
 * Turns the text values of a double-clicked report row into a call on the session, which opens the
 * screen. A value that fails a check ends the call before the session is asked to open anything.
 */
#include "ledgers/DrillDown.h"

#include "common/session/Codes.h"
#include "common/session/Session.h"

namespace kevra::ledgers {

bool DrillDownOpensType(int tranType)
{
    // OpenVoucherByTranType drops any type not listed here, so a new document type needs its case.
    switch (tranType) {
    case TranTypeOpeningBalance:
    case TranTypeBankPayment:
    case TranTypeCashPayment:
    case TranTypeSaleInvoice:
    case TranTypeSaleReturn:
    case TranTypeBankReceipt:
    case TranTypeCashReceipt:
    case TranTypeGeneralJournal: return true;
    default: return false;
    }
}

void OpenVoucherByTranType(Session &session, const QString &lTranNo, const QString &lTranType)
{
    if (lTranNo.trimmed().isEmpty())
        return;
    bool typeOk = false, noOk = false;
    // The whole trimmed text must be a number: " 12 " gives 12, while "12a" clears the flag and
    // nothing opens.
    const int type = lTranType.trimmed().toInt(&typeOk);
    const qint64 tranNo = lTranNo.trimmed().toLongLong(&noOk);
    if (!typeOk || !noOk || !DrillDownOpensType(type))
        return;
    // The opening balances screen shows the year's document whatever row was clicked.
    session.OpenVoucherByTranType(type, type == TranTypeOpeningBalance ? 0 : tranNo);
}

void OpenLedgerByCode(Session &session, const QString &balCode, LedgerCheckOrder order)
{
    const QString code = balCode.trimmed();
    if (order == LedgerCheckOrder::RightFirst) {
        if (!session.CheckUserRight(RightAccountLedgers))
            return;
    }
    if (code.isEmpty())
        return;
    session.OpenLedgerByCode(code);
}

} // namespace kevra::ledgers
