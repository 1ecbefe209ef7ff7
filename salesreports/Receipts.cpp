/*
 * Builds and runs the single query behind the receipts report, with the caller's filters added as
 * bound conditions.
 */
#include "salesreports/Receipts.h"

#include "common/db/Connection.h"
#include "common/session/Codes.h"
#include "common/session/SqlCodes.h"

namespace kevra::salesreports {

// An employee number without a match still gives a row, with an empty name, because of the LEFT
// JOIN; a voucher type missing from TranType would drop its receipts.
db::Recordset ReceiptRows(db::Connection &conn, int fyid, const ReportFilters &f)
{
    // The employee entered on the receipt, the receipt's own date.
    const SqlConditions c = CustomerConditions(f, {QStringLiteral("t.PartyCode"), QStringLiteral("t.EmpID"),
                                                   QStringLiteral("t.TranDate")});
    const QString sql = QStringLiteral(
        "SELECT t.TranNo, t.DocNo, t.TranDate, t.Nature, k.short || ' ' || t.DocNo AS TranRefShort,"
        " t.PartyCode, t.PartyCode2, t.EmpID, t.Text1, t.Text2, t.D1, t.D1Date, t.Text4, t.\"Desc\","
        " t.TranType, t.Received, t.Carriage, t.Tax1, t.Tax2, t.AdditionalTax, t.Discount, t.TrAmount,"
        " t.FYID, COALESCE(e.EmpName, '') AS EmpName"
        " FROM TranType k JOIN Transactions t ON t.TranType = k.TranType"
        " LEFT JOIN Employees e ON e.EmpID = t.EmpID"
        " WHERE t.TranType IN (") + sqlCodes({TranTypeBankReceipt, TranTypeCashReceipt}) +
        QStringLiteral(") AND t.Cancel = 0 AND t.FYID = ?")
        + c.sql() + QStringLiteral(" ORDER BY t.DocNo, t.TranType, t.TranNo");
    // The year comes first because its placeholder stands before the filter conditions; the two
    // type codes are part of the text and bind nothing.
    return conn.query(sql, QVariantList{fyid} + c.params());
}

} // namespace kevra::salesreports
