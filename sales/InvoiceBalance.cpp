#include "sales/InvoiceBalance.h"

#include "common/db/Connection.h"
#include "common/session/Codes.h"
#include "common/session/SqlCodes.h"

namespace kevra::sales {

namespace {
const QString kDate = QStringLiteral("yyyy-MM-dd");

std::vector<InvoiceBalanceRow> readRows(const db::Recordset &rs)
{
    std::vector<InvoiceBalanceRow> out;
    for (int r = 0; r < rs.recordCount(); ++r) {
        const auto v = [&](const char *c) { return rs.valueAt(r, QLatin1String(c)); };
        const auto m = [&](const char *c) { return Money::fromDb(v(c)); };
        InvoiceBalanceRow row;
        row.agingSerial = v("Serial").toLongLong();
        row.tranNo = v("TranNo").toLongLong();
        row.docNo = v("DocNo").toLongLong();
        row.tranDate = QDate::fromString(v("TranDate").toString(), kDate);
        row.partyCode = v("PartyCode").toLongLong();
        row.tranType = v("TranType").toInt();
        row.trAmounts = m("TrAmounts");
        row.returns = m("Returns");
        row.payments = m("Payments");
        row.whTaxs = m("WHTaxs");
        row.advAdjs = m("AdvAdjs");
        row.discounts = m("Discounts");
        row.totPayments = m("TotPayments");
        out.push_back(row);
    }
    return out;
}

// The rule's query. With `oneParty` the group sums are taken over that customer's rows only
// (a second parameter, after the first FYID), so a customer's list reads its own rows through
// the AgingDr_Invoice index instead of summing the whole year's.
QString balanceSql(bool oneParty)
{
    // The group sums count only rows whose document exists and is not cancelled; the invoice
    // rows themselves likewise (the inner joins drop rows of missing documents).
    return QStringLiteral(
               "SELECT inv.Serial, inv.TranNo, inv.DocNo, inv.TranDate, inv.PartyCode, inv.TranType, "
               "g.TrAmounts, g.Returns, g.Payments, g.WHTaxs, g.AdvAdjs, g.Discounts, g.TotPayments, "
               "g.TrAmounts - g.TotPayments AS BalAmt "
               "FROM AgingDr inv "
               "INNER JOIN Transactions it ON it.TranNo = inv.TranNo AND it.Cancel = 0 "
               "INNER JOIN (SELECT a.DocNo, a.TranDate, a.PartyCode, a.FYID, "
               "  SUM(a.TrAmount) AS TrAmounts, SUM(a.\"Return\") AS Returns, SUM(a.Payment) AS Payments, "
               "  SUM(a.WHTax) AS WHTaxs, SUM(a.AdvAdj) AS AdvAdjs, SUM(a.Discount) AS Discounts, "
               "  SUM(a.TotPayment) AS TotPayments "
               "  FROM AgingDr a INNER JOIN Transactions t ON t.TranNo = a.TranNo AND t.Cancel = 0 "
               "  WHERE a.FYID = ?") +
           (oneParty ? QStringLiteral(" AND a.PartyCode = ?") : QString()) +
           QStringLiteral(
               " GROUP BY a.DocNo, a.TranDate, a.PartyCode, a.FYID) g "
               "ON g.PartyCode = inv.PartyCode AND g.TranDate = inv.TranDate AND g.DocNo = inv.DocNo "
               "AND g.FYID = inv.FYID "
               "WHERE inv.FYID = ? AND inv.TranType IN (") + sqlCodes({TranTypeOpeningBalance, TranTypeSalesTaxInvoice, TranTypeSaleInvoice}) + QStringLiteral(")");
}
} // namespace

QString invoiceBalanceSql()
{
    return balanceSql(false);
}

std::vector<InvoiceBalanceRow> invoiceBalances(db::Connection &conn, int fyid, std::optional<qint64> partyCode)
{
    QString sql = balanceSql(partyCode.has_value());
    QVariantList params{fyid};
    if (partyCode)
        params << *partyCode;
    params << fyid;
    if (partyCode) {
        sql += QStringLiteral(" AND inv.PartyCode = ?");
        params << *partyCode;
    }
    sql += QStringLiteral(" ORDER BY inv.TranDate, inv.DocNo, inv.Serial");
    return readRows(conn.query(sql, params));
}

std::vector<InvoiceBalanceRow> pendingInvoices(db::Connection &conn, int fyid, qint64 partyCode)
{
    const QString sql = balanceSql(true) +
                        QStringLiteral(" AND inv.PartyCode = ? AND g.TrAmounts - g.TotPayments > 0 "
                                       "ORDER BY inv.TranDate, inv.DocNo, inv.Serial");
    return readRows(conn.query(sql, {fyid, partyCode, fyid, partyCode}));
}

std::optional<InvoiceBalanceRow> invoiceBalance(db::Connection &conn, int fyid, qint64 partyCode, qint64 docNo,
                                                const QDate &tranDate)
{
    const QString sql = balanceSql(true) +
                        QStringLiteral(" AND inv.PartyCode = ? AND inv.DocNo = ? AND inv.TranDate = ? "
                                       "ORDER BY inv.Serial LIMIT 1");
    const std::vector<InvoiceBalanceRow> rows =
        readRows(conn.query(sql, {fyid, partyCode, fyid, partyCode, docNo, tranDate.toString(kDate)}));
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

} // namespace kevra::sales
