/*
 * Reads invoices, what was taken off them and their balances from AgingDr, for the aging and for
 * the realisation reports. LoadAging does the most work: SQL finds the open invoices, then the
 * code here gives them buckets, sorts them and adds up totals in a compact AgingList, which later
 * produces cell values on request. The realisation functions leave grouping and sorting to SQL and
 * return recordsets. Bucket numbers 0 to 7 are shared by the column names, the age bands, the
 * totals and the list's field numbers.
 */
#include "salesreports/Receivables.h"

#include "common/db/Connection.h"
#include "common/db/Statement.h"
#include "common/session/Codes.h"
#include "common/session/SqlCodes.h"
#include "salesreports/SaleSummary.h"

#include <QHash>

#include <algorithm>
#include <tuple>
#include <vector>

namespace kevra::salesreports {

// A position in this array is the bucket number used throughout: 0 to 3 for the ten-day set, 4 to
// 7 for the thirty-day set. Reordering it means reordering `bands` in LoadAging and the screen's
// columns too.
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
    // {10, 20} holds 11 to 20: day 10 fails days > 10 and falls into {-1, 10} instead. An invoice
    // dated after the reference day has a negative age and lands in the first band of its set.
    int over, upTo; // -1: unbounded
    bool holds(qint64 days) const { return (over < 0 || days > over) && (upTo < 0 || days <= upTo); }
};

} // namespace

// The inner query sums each invoice and keeps those with a balance above 0; the outer one finds
// their invoice rows. In SQLite, CROSS JOIN fixes that order of the loops. The amounts in a line
// are those of the whole invoice group, not of the single AgingDr row it was found through.
std::shared_ptr<const AgingList> LoadAging(db::Connection &conn, int fyid, const AgingFilters &filters,
                                           const QDate &today)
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
    // The values must follow the placeholders from left to right: day, year, inner filter, year,
    // outer filters. For customer 42 and employee 7 that is day, year, 42, year, 42, 7.
    st.bindAll(QVariantList{DbDate(today), fyid} + balances.params() + QVariantList{fyid} + c.params());
    // In the order of AgingBucketColumns. Within each set of four the bands leave no gap and do
    // not overlap, so a known age fits exactly one of them.
    const AgeBand bands[8] = {{-1, 10}, {10, 20}, {20, 30}, {30, -1}, {-1, 30}, {30, 60}, {60, 90}, {90, -1}};

    auto list = std::make_shared<AgingList>();
    // These map a date text or customer code to its place in m_dates or m_parties, so that lines
    // store a small index instead of repeating the text.
    QHash<QByteArray, quint32> dates;
    QHash<qint64, quint32> parties;
    while (st.step()) {
        AgingList::Line line{};
        line.tranNo = st.int64(0);
        line.docNoNull = st.isNull(1);
        line.docNo = line.docNoNull ? 0 : st.int64(1);
        const QByteArrayView date = st.utf8(2);
        // The lookup key borrows the statement's memory to avoid a copy per row. That memory lasts
        // only until the next step, so a new date is inserted as a real copy.
        auto d = dates.constFind(QByteArray::fromRawData(date.data(), date.size()));
        if (d == dates.cend()) {
            d = dates.insert(date.toByteArray(), quint32(list->m_dates.size()));
            list->m_dates.push_back(QString::fromUtf8(date));
        }
        line.date = *d;
        line.partyCode = st.int64(3);
        auto p = parties.constFind(line.partyCode);
        // Name and account manager are taken from the first row seen for a customer and shared by
        // its other lines.
        if (p == parties.cend()) {
            p = parties.insert(line.partyCode, quint32(list->m_parties.size()));
            list->m_parties.push_back({st.value(4), st.value(5)});
        }
        line.party = *p;
        line.cancel = st.int64(6);
        // Amounts are whole cents; a Null one reads 0.
        line.amountNull = st.isNull(7);
        line.amount = line.amountNull ? 0 : st.int64(7);
        line.paidNull = st.isNull(8);
        line.paid = line.paidNull ? 0 : st.int64(8);
        line.balance = st.isNull(9) ? 0 : st.int64(9);
        line.daysNull = st.isNull(10);
        line.days = line.daysNull ? 0 : st.int64(10);
        // Both fields hold bucket numbers from the common range 0 to 7. An age of 45 days gives
        // ten = 3 and thirty = 5. A Null age leaves both at -1: such a line shows no bucket amount
        // but still counts in the balance total.
        line.ten = line.thirty = -1;
        for (qint8 b = 0; b < 8 && !line.daysNull; ++b)
            if (bands[b].holds(line.days))
                (b < 4 ? line.ten : line.thirty) = b;
        list->m_lines.push_back(line);
    }

    // Oldest first: by date, serial and key. The rows come in the index's order and are put in
    // date order here, on each date's rank, instead of by the database's sorter over whole rows.
    std::vector<quint32> rank(list->m_dates.size());
    {
        std::vector<quint32> byDate(list->m_dates.size());
        for (quint32 i = 0; i < byDate.size(); ++i)
            byDate[i] = i;
        // Sorts indexes, not m_dates itself, because the lines already refer to positions in it.
        // If March, January and February arrived in that order, byDate becomes {1, 2, 0} and rank
        // {2, 0, 1}.
        std::sort(byDate.begin(), byDate.end(),
                  [&list](quint32 a, quint32 b) { return list->m_dates[a] < list->m_dates[b]; });
        for (quint32 i = 0; i < byDate.size(); ++i)
            rank[byDate[i]] = i;
    }
    std::stable_sort(list->m_lines.begin(), list->m_lines.end(),
                     [&rank](const AgingList::Line &a, const AgingList::Line &b) {
                         // !docNoNull is false for a missing number, which puts those lines first
                         // within their date, as SQLite itself orders Nulls. The tranNo decides
                         // between equal numbers.
                         return std::tuple(rank[a.date], !a.docNoNull, a.docNo, a.tranNo)
                                < std::tuple(rank[b.date], !b.docNoNull, b.docNo, b.tranNo);
                     });

    // The totals and the widest amounts, read once as the rows arrive.
    for (const AgingList::Line &line : list->m_lines) {
        const Money balance = Money::fromCents(line.balance);
        list->m_totals.balance += balance;
        // The balance goes once into each set, so buckets 0 to 3 and buckets 4 to 7 add up to the
        // same sum. Both fall short of the balance total by the lines without an age.
        for (const qint8 b : {line.ten, line.thirty})
            if (b >= 0) {
                list->m_totals.buckets[size_t(b)] += balance;
                list->m_largest[3 + size_t(b)] = std::max(list->m_largest[3 + size_t(b)], balance.abs());
            }
        list->m_largest[0] = std::max(list->m_largest[0], Money::fromCents(line.amount).abs());
        list->m_largest[1] = std::max(list->m_largest[1], Money::fromCents(line.paid).abs());
        list->m_largest[2] = std::max(list->m_largest[2], balance.abs());
    }
    return list;
}

db::Recordset AgingRows(db::Connection &conn, int fyid, const AgingFilters &filters, const QDate &today)
{
    return LoadAging(conn, fyid, filters, today)->toRecordset();
}

namespace {
// The order must match both the SELECT list in LoadAging and the names in fields(). largestAmount
// also counts on the three amounts standing together, with FDaysPast between them and the buckets.
enum AgingField { FTranNo, FDocNo, FTranDate, FPartyCode, FAccName, FEmpID, FCancel, FTrAmounts, FPayments,
                  FBalAmt, FDaysPast, FFirstBucket };
} // namespace

// Built once, on first use. The bucket names are appended last, which makes bucket b field
// FFirstBucket + b.
const QStringList &AgingList::fields()
{
    static const QStringList names = [] {
        QStringList n = {QStringLiteral("TranNo"),    QStringLiteral("DocNo"),     QStringLiteral("TranDate"),
                         QStringLiteral("PartyCode"), QStringLiteral("AccName"),   QStringLiteral("EmpID"),
                         QStringLiteral("Cancel"),    QStringLiteral("TrAmounts"), QStringLiteral("Payments"),
                         QStringLiteral("BalAmt"),    QStringLiteral("DaysPast")};
        for (const char *bucket : AgingBucketColumns)
            n << QLatin1String(bucket);
        return n;
    }();
    return names;
}

int AgingList::fieldIndex(const QString &name) const
{
    return ledgers::FieldIndexIn(fields(), name);
}

// The row is not checked and must be below rowCount(); an unknown field gives an empty value.
QVariant AgingList::value(int row, int field) const
{
    const Line &l = m_lines[size_t(row)];
    const auto orNull = [](bool null, qint64 value) { return null ? QVariant() : QVariant(qlonglong(value)); };
    switch (field) {
    case FTranNo: return qlonglong(l.tranNo);
    case FDocNo: return orNull(l.docNoNull, l.docNo);
    case FTranDate: return m_dates[l.date];
    case FPartyCode: return qlonglong(l.partyCode);
    case FAccName: return m_parties[l.party].name;
    case FEmpID: return m_parties[l.party].empId;
    case FCancel: return qlonglong(l.cancel);
    case FTrAmounts: return orNull(l.amountNull, l.amount);
    case FPayments: return orNull(l.paidNull, l.paid);
    case FBalAmt: return qlonglong(l.balance);
    case FDaysPast: return orNull(l.daysNull, l.days);
    default: break;
    }
    // A line stores its balance once, and a bucket cell shows it when the line's number matches.
    // For the 45-day line, field 16 is bucket 5 and shows the balance, while field 11 is bucket 0
    // and stays empty.
    const int bucket = field - FFirstBucket;
    if (bucket < 0 || bucket >= 8)
        return {};
    return (bucket < 4 ? l.ten : l.thirty) == bucket ? QVariant(qlonglong(l.balance)) : QVariant();
}

// Answers from the maxima collected during loading, without going through the rows. The balance,
// field 9, is entry 2; skipping the days makes the first bucket, field 11, entry 3 and the last,
// field 18, entry 10. Fields that are not amounts give nullopt.
std::optional<Money> AgingList::largestAmount(int field) const
{
    if (field < FTrAmounts || field == FDaysPast || field >= FFirstBucket + 8)
        return std::nullopt;
    return m_largest[size_t(field < FDaysPast ? field - FTrAmounts : field - FFirstBucket + 3)];
}

// Gets the totals by adding up the columns of a recordset, found by name, where LoadAging adds
// them line by line.
AgingTotals SumAging(const db::Recordset &rows)
{
    AgingTotals totals;
    for (size_t i = 0; i < AgingBucketColumns.size(); ++i)
        totals.buckets[i] = SumColumn(rows, QLatin1String(AgingBucketColumns[i]));
    totals.balance = SumColumn(rows, QStringLiteral("BalAmt"));
    return totals;
}

// The filters apply to the invoice row, outside the balance subquery. An invoice dated in the
// chosen period therefore shows everything taken off it in the year, even after the period ends.
// Settled invoices are listed too, as nothing here tests the balance.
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
    // The year is bound twice: once inside the balance subquery and once for the invoice rows.
    return conn.query(sql, QVariantList{fyid, fyid} + c.params());
}

// Number, date and customer together identify an invoice, the same key the balances are grouped
// by. tranDate is compared with the stored value, so pass it as RealisationByInvoice returned it.
// Without a type condition, the invoice's own row is listed among the others.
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

// Sums the rows directly, not by invoice. With a period set, a payment written in it counts even
// when its invoice is older, so TotBalance is the movement of the period and can be negative.
db::Recordset RealisationByCustomer(db::Connection &conn, int fyid, const ReportFilters &f)
{
    // The customer's account manager, not the documents' employee; the writing document's date.
    SqlConditions c = CustomerConditions(f, {QStringLiteral("g.PartyCode"), QStringLiteral("a.EmpID"),
                                             QStringLiteral("g.TranDate2")});
    // Without a chosen customer, rows whose code is zero, negative or Null are left out.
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
