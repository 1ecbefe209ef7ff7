#include "salesreports/Receivables.h"

#include "common/db/Connection.h"
#include "common/db/Statement.h"
#include "common/session/Codes.h"
#include "common/session/SqlCodes.h"
#include "salesreports/SaleSummary.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace kevra::salesreports {

const std::array<const char *, 8> AgingBucketColumns = {
    "010Days", "1120Days", "2130Days", "Above30Days", "030Days", "3160Days", "6190Days", "Above90Days"};

namespace {

// The invoice balance rule as a derived table s, for the year bound first.
const QString InvoiceBalances = QStringLiteral(
    "(SELECT x.DocNo, x.TranDate, x.PartyCode, x.FYID,"
    " SUM(x.TrAmount) AS TrAmounts, SUM(x.\"Return\") AS Returns, SUM(x.Payment) AS Payments,"
    " SUM(x.WHTax) AS WHTaxs, SUM(x.AdvAdj) AS AdvAdjs, SUM(x.Discount) AS Discounts,"
    " SUM(x.TotPayment) AS TotPayments, SUM(x.TrAmount) - SUM(x.TotPayment) AS BalAmt"
    " FROM AgingDr x JOIN Transactions xt ON xt.TranNo = x.TranNo"
    " WHERE xt.Cancel = 0 AND x.FYID = ?"
    " GROUP BY x.DocNo, x.TranDate, x.PartyCode, x.FYID) s");

// The invoice rows of the year, each with its balance group, customer and own document.
const QString InvoiceRows = QStringLiteral(
    " FROM AgingDr g JOIN ") + InvoiceBalances + QStringLiteral(
    " ON s.DocNo = g.DocNo AND s.TranDate = g.TranDate AND s.PartyCode = g.PartyCode"
    " JOIN AccLevel3 a ON a.AccCode = g.PartyCode"
    " JOIN Transactions t ON t.TranNo = g.TranNo"
    " LEFT JOIN Employees e ON e.EmpID = t.EmpID"
    " WHERE g.TranType IN (") + sqlCodes({TranTypeOpeningBalance, TranTypeSalesTaxInvoice, TranTypeSaleInvoice}) + QStringLiteral(") AND g.FYID = ? AND t.Cancel = 0");

// An age band: more than `over` days past (when set) and at most `upTo` (when set); a bound
// belongs to the lower band.
struct AgeBand {
    int over, upTo; // -1: unbounded
    bool holds(qint64 days) const { return (over < 0 || days > over) && (upTo < 0 || days <= upTo); }
};

} // namespace

db::Recordset AgingRows(db::Connection &conn, int fyid, const AgingFilters &filters, const QDate &today)
{
    // One customer narrows the balances before they are grouped.
    SqlConditions balances, c;
    if (filters.oneCustomer) {
        balances.add(QStringLiteral("x.PartyCode = ?"), {filters.customerCode});
        c.add(QStringLiteral("g.PartyCode = ?"), {filters.customerCode});
    }
    if (filters.byEmployee) // the customer's account manager, not the invoice's employee
        c.add(QStringLiteral("a.EmpID = ?"), {filters.employeeId});
    // The balances are grouped in the order of the receivables index and only the open ones
    // look up their invoice rows, through the same index.
    db::Statement st(conn, QStringLiteral(
        "SELECT g.TranNo, g.DocNo, g.TranDate, g.PartyCode, a.AccName, a.EmpID, t.Cancel,"
        " s.TrAmounts, s.Payments, s.BalAmt,"
        " CAST(julianday(?) - julianday(g.TranDate) AS INTEGER) AS DaysPast"
        " FROM (SELECT x.PartyCode AS PartyCode, x.DocNo AS DocNo, x.TranDate AS TranDate,"
        " SUM(x.TrAmount) AS TrAmounts, SUM(x.Payment) AS Payments, SUM(x.TrAmount) - SUM(x.TotPayment) AS BalAmt"
        " FROM AgingDr x JOIN Transactions xt ON xt.TranNo = x.TranNo WHERE x.FYID = ? AND xt.Cancel = 0")
        + balances.sql() + QStringLiteral(
        " GROUP BY x.PartyCode, x.DocNo, x.TranDate HAVING BalAmt > 0) s"
        " CROSS JOIN AgingDr g ON g.FYID = ? AND g.PartyCode = s.PartyCode AND g.DocNo = s.DocNo"
        " AND g.TranDate = s.TranDate"
        " JOIN Transactions t ON t.TranNo = g.TranNo JOIN AccLevel3 a ON a.AccCode = g.PartyCode"
        " WHERE g.TranType IN (") + sqlCodes({TranTypeOpeningBalance, TranTypeSalesTaxInvoice, TranTypeSaleInvoice})
        + QStringLiteral(") AND t.Cancel = 0") + c.sql());
    st.bindAll(QVariantList{DbDate(today), fyid} + balances.params() + QVariantList{fyid} + c.params());
    const int read = st.columnCount(), daysPast = read - 1, balance = read - 2;
    QStringList columns;
    for (int i = 0; i < read; ++i)
        columns << st.columnName(i);
    for (const char *bucket : AgingBucketColumns)
        columns << QLatin1String(bucket);
    const AgeBand bands[8] = {{-1, 10}, {10, 20}, {20, 30}, {30, -1}, {-1, 30}, {30, 60}, {60, 90}, {90, -1}};

    // Oldest first: by date, serial and key. The rows come in the index's order and are put in
    // date order here, on keys made once per row, instead of by the database's sorter over whole
    // rows; each row's buckets follow from its age, computed once.
    struct Key {
        std::string date;
        bool docNoSet;
        qint64 docNo, tranNo;
        size_t row;
        bool operator<(const Key &o) const
        {
            return std::tie(date, docNoSet, docNo, tranNo) < std::tie(o.date, o.docNoSet, o.docNo, o.tranNo);
        }
    };
    std::vector<db::Recordset::Row> found;
    std::vector<Key> keys;
    while (st.step()) {
        db::Recordset::Row row;
        row.reserve(columns.size());
        for (int i = 0; i < read; ++i)
            row << st.value(i);
        const bool aged = !st.isNull(daysPast);
        for (const AgeBand &band : bands)
            row << (aged && band.holds(st.int64(daysPast)) ? row[balance] : QVariant());
        const QByteArrayView date = st.utf8(2);
        keys.push_back({std::string(date.data(), size_t(date.size())), !st.isNull(1), st.int64(1), st.int64(0),
                        found.size()});
        found.push_back(std::move(row));
    }
    std::stable_sort(keys.begin(), keys.end());
    std::vector<db::Recordset::Row> rows;
    rows.reserve(found.size());
    for (const Key &k : keys)
        rows.push_back(std::move(found[k.row]));
    return db::Recordset(columns, std::move(rows));
}

AgingTotals SumAging(const db::Recordset &rows)
{
    AgingTotals totals;
    for (size_t i = 0; i < AgingBucketColumns.size(); ++i)
        totals.buckets[i] = SumColumn(rows, QLatin1String(AgingBucketColumns[i]));
    totals.balance = SumColumn(rows, QStringLiteral("BalAmt"));
    return totals;
}

db::Recordset RealisationByInvoice(db::Connection &conn, int fyid, const ReportFilters &f)
{
    // The employee of the invoice's own document, the invoice's date.
    const SqlConditions c = CustomerConditions(f, {QStringLiteral("g.PartyCode"), QStringLiteral("t.EmpID"),
                                                   QStringLiteral("g.TranDate")});
    const QString sql = QStringLiteral(
        "SELECT g.TranNo, g.TranType, g.DocNo, g.TranDate, g.PartyCode, s.TrAmounts, s.Returns, s.Payments,"
        " s.WHTaxs, s.AdvAdjs, s.Discounts, s.TotPayments, s.BalAmt, a.AccName,"
        " COALESCE(e.EmpName, '') AS EmpName, t.Cancel")
        + InvoiceRows + c.sql() + QStringLiteral(" ORDER BY g.TranDate, g.DocNo, g.Serial");
    return conn.query(sql, QVariantList{fyid, fyid} + c.params());
}

db::Recordset RealisationDetail(db::Connection &conn, int fyid, qint64 docNo, const QString &tranDate,
                                qint64 partyCode)
{
    return conn.query(QStringLiteral(
        "SELECT g.TranNo, g.TranType, k.Name, k.short || ' ' || g.DocNo2 AS DocRef, g.DocNo2, g.TranDate2,"
        " g.TrAmount, g.\"Return\", g.Payment, g.WHTax, g.AdvAdj, g.Discount, g.TotPayment"
        " FROM Transactions t JOIN AgingDr g ON g.TranNo = t.TranNo JOIN TranType k ON k.TranType = g.TranType"
        " WHERE g.DocNo = ? AND g.TranDate = ? AND g.PartyCode = ? AND g.FYID = ? AND t.Cancel = 0"
        " ORDER BY g.TranDate2, g.TranNo, g.Serial"),
        {docNo, tranDate, partyCode, fyid});
}

db::Recordset RealisationByCustomer(db::Connection &conn, int fyid, const ReportFilters &f)
{
    // The customer's account manager, not the documents' employee; the writing document's date.
    SqlConditions c = CustomerConditions(f, {QStringLiteral("g.PartyCode"), QStringLiteral("a.EmpID"),
                                             QStringLiteral("g.TranDate2")});
    if (!f.has(OptCustomer))
        c.add(QStringLiteral("g.PartyCode > 0"));
    const QString sql = QStringLiteral(
        "SELECT g.PartyCode, a.AccName, a.EmpID, COALESCE(e.EmpName, '') AS EmpName,"
        " SUM(g.TrAmount) AS TrAmounts, SUM(g.\"Return\") AS Returns, SUM(g.Payment) AS Payments,"
        " SUM(g.WHTax) AS WHTaxs, SUM(g.AdvAdj) AS AdvAdjs, SUM(g.Discount) AS Discounts,"
        " SUM(g.TotPayment) AS TotPayments, SUM(g.TrAmount) - SUM(g.TotPayment) AS TotBalance"
        " FROM AgingDr g JOIN AccLevel3 a ON a.AccCode = g.PartyCode"
        " JOIN Transactions t ON t.TranNo = g.TranNo"
        " LEFT JOIN Employees e ON e.EmpID = a.EmpID"
        " WHERE g.FYID = ? AND t.Cancel = 0")
        + c.sql() + QStringLiteral(
        " GROUP BY g.PartyCode, a.AccName, a.EmpID, e.EmpName ORDER BY a.AccName, g.PartyCode");
    return conn.query(sql, QVariantList{fyid} + c.params());
}

} // namespace kevra::salesreports
