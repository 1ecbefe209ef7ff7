#include "ledgers/AccBalQuery.h"

#include "common/db/Connection.h"
#include "common/db/Statement.h"
#include "common/session/Codes.h"
#include "common/text/Format.h"
#include "ledgers/LedgerQuery.h"

#include <algorithm>
#include <cstdlib>

namespace kevra::ledgers {

namespace {

const QString kIso = QStringLiteral("yyyy-MM-dd");

// The sums of the postings `st` (of documents `t`) before From (?2) and up to To (?3), read
// where the postings are bounded by ?4, the later of the day before From and To. With From on or
// before To (the usual period) every posting read is up to To, and the closing sums need no test
// of the date: on a year of postings that test is a fair share of the work.
QString fourSums(const AccBalPeriod &p)
{
    const bool toBoundsAll = p.from <= p.to;
    const auto upToTo = [toBoundsAll](const char *column) {
        return toBoundsAll ? QStringLiteral("SUM(IFNULL(st.%1, 0))").arg(QLatin1String(column))
                           : QStringLiteral("SUM(CASE WHEN t.TranDate <= ?3 THEN IFNULL(st.%1, 0) ELSE 0 END)")
                                 .arg(QLatin1String(column));
    };
    return QStringLiteral("SUM(CASE WHEN t.TranDate < ?2 THEN IFNULL(st.Debit, 0) ELSE 0 END) AS ODebits,"
                          " SUM(CASE WHEN t.TranDate < ?2 THEN IFNULL(st.Credit, 0) ELSE 0 END) AS OCredits, ") +
           upToTo("Debit") + QStringLiteral(" AS CDebits, ") + upToTo("Credit") + QStringLiteral(" AS CCredits");
}

// Per-account sums of the year's uncancelled postings: before From (?2) and up to To (?3).
// Parameters ?1 FYID, ?2 From, ?3 To, ?4 the later of the day before From and To, so that the
// year's index (FYID, Cancel, TranDate) serves the date bound as one range.
QString accountSums(const AccBalPeriod &p)
{
    return QStringLiteral("(SELECT st.AccCode AS AccCode, ") + fourSums(p) +
           QStringLiteral(" FROM Transactions t JOIN SubTransactions st ON st.TranNo = t.TranNo"
                          " WHERE t.FYID = ?1 AND t.Cancel = 0 AND t.TranDate <= ?4"
                          " GROUP BY st.AccCode)");
}

QString sideOf(const QString &diff)
{
    return QStringLiteral("CASE WHEN %1 < 0 THEN 'Credit' ELSE 'Debit' END").arg(diff);
}

// The condition on the account `a` (and its manager `e` for customers), with its values
// appended to params as ?5, ?6 ...
QString selectionCondition(const AccBalSelection &sel, QVariantList &params)
{
    auto bind = [&params](const QVariant &v) {
        params << v;
        return QStringLiteral("?%1").arg(params.size());
    };
    using Scope = AccBalSelection::Scope;
    switch (sel.scope) {
    case Scope::All:
        return QStringLiteral("a.Level1ID > 0");
    case Scope::MainType:
        return QStringLiteral("a.Level1ID = ") + bind(sel.typeId);
    case Scope::SubType:
        return QStringLiteral("a.Level2ID = ") + bind(sel.level2Id);
    case Scope::Range:
        return QStringLiteral("a.AccCode >= %1 AND a.AccCode <= %2").arg(bind(sel.codeFrom), bind(sel.codeTo));
    case Scope::CashBank:
        return QStringLiteral("a.Level1ID IN (%1, %2)").arg(MainTypeCash).arg(MainTypeBank);
    case Scope::Customers:
        break;
    }
    QString cond = sel.level2Id != 0 ? QStringLiteral("a.Level2ID = ") + bind(sel.level2Id)
                                     : QStringLiteral("a.Level1ID = %1").arg(MainTypeCustomers);
    // The department is compared whole: a name is a value, never a pattern.
    if (sel.department)
        cond += QStringLiteral(" AND e.Department = ") + bind(*sel.department);
    if (sel.empId)
        cond += QStringLiteral(" AND a.EmpID = ") + bind(*sel.empId);
    if (sel.sectorId)
        cond += QStringLiteral(" AND a.SectorID = ") + bind(*sel.sectorId);
    if (sel.region1Id)
        cond += QStringLiteral(" AND a.Region1ID = ") + bind(*sel.region1Id);
    if (sel.region2Id)
        cond += QStringLiteral(" AND a.Region2ID = ") + bind(*sel.region2Id);
    return cond;
}

QVariantList periodParams(const AccBalPeriod &p)
{
    const QDate last = std::max(p.from.addDays(-1), p.to);
    return {p.fyid, p.from.toString(kIso), p.to.toString(kIso), last.toString(kIso)};
}

QString employeeJoin(const AccBalSelection &sel)
{
    return sel.scope == AccBalSelection::Scope::Customers
               ? QStringLiteral(" LEFT JOIN Employees e ON e.EmpID = a.EmpID")
               : QString();
}

// Outer columns of a group total over TDebits and TCredits.
QString groupFigures()
{
    return QStringLiteral(", TDebits, TCredits, TDebits - TCredits AS TDiff, ABS(TDebits - TCredits) AS TBalance, ") +
           sideOf(QStringLiteral("TDebits - TCredits")) + QStringLiteral(" AS TStatus");
}

// The year's uncancelled postings up to ?4 of the accounts `a` the selection keeps (with the
// customers' managers `e`), each posting with its document `t`. A selection of some accounts
// reads only their postings, from the account index over the year's range of keys; all
// accounts read the year's documents by date and group their postings after.
bool filterFirst(const AccBalSelection &sel)
{
    return sel.scope != AccBalSelection::Scope::All;
}

// The year's keys are appended to params.
QString selectedPostings(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel,
                         const QString &cond, QVariantList &params)
{
    const YearKeys keys = LoadYearKeys(conn, period.fyid);
    params << keys.low << keys.high;
    return QStringLiteral(" FROM AccLevel3 a") + employeeJoin(sel) +
           QStringLiteral(" CROSS JOIN SubTransactions st ON st.AccCode = a.AccCode AND st.TranNo BETWEEN ?%1 AND ?%2"
                          " CROSS JOIN Transactions t ON t.TranNo = st.TranNo"
                          " WHERE t.FYID = ?1 AND t.Cancel = 0 AND t.TranDate <= ?4 AND ")
               .arg(params.size() - 1)
               .arg(params.size()) +
           cond + QStringLiteral(" GROUP BY a.AccCode");
}

// The account's own columns, as named in the rows.
QString accountColumns(const AccBalSelection &sel)
{
    return QStringLiteral("a.AccCode AS AccCode, a.AccName AS AccName, a.Level1ID AS Level1ID, a.Level2ID AS Level2ID") +
           (sel.scope == AccBalSelection::Scope::Customers
                ? QStringLiteral(", a.EmpID AS EmpID, e.Department AS Department, a.SectorID AS SectorID,"
                                 " a.Region1ID AS Region1ID, a.Region2ID AS Region2ID")
                : QString());
}

} // namespace

namespace {

// The six-column rows; with forms, also the two-column rows and both forms' totals, from the
// same pass.
db::Recordset readBalances(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel,
                           AccBalForms *forms)
{
    QVariantList params = periodParams(period);
    const QString cond = selectionCondition(sel, params);
    const bool customers = sel.scope == AccBalSelection::Scope::Customers;
    // Each listed account with its four sums: s.
    const QString sums =
        filterFirst(sel)
            ? QStringLiteral("(SELECT ") + accountColumns(sel) + QStringLiteral(", ") + fourSums(period) +
                  selectedPostings(conn, period, sel, cond, params) + QStringLiteral(")")
            : QStringLiteral("(SELECT ") + accountColumns(sel) +
                  QStringLiteral(", x.ODebits AS ODebits, x.OCredits AS OCredits, x.CDebits AS CDebits,"
                                 " x.CCredits AS CCredits FROM ") +
                  accountSums(period) + QStringLiteral(" x JOIN AccLevel3 a ON a.AccCode = x.AccCode") + employeeJoin(sel) +
                  QStringLiteral(" WHERE ") + cond + QStringLiteral(")");
    // The query gives each account's four sums; the figures a user reads are worked out from
    // them here, as the rows are read, rather than by the query for each row.
    const QString sql =
        QStringLiteral("SELECT s.AccCode, s.AccName, s.Level1ID, s.Level2ID, s.ODebits, s.OCredits, s.CDebits,"
                       " s.CCredits") +
        (customers ? QStringLiteral(", s.EmpID, s.Department, s.SectorID, s.Region1ID, s.Region2ID") : QString()) +
        QStringLiteral(" FROM ") + sums +
        // An account is listed when any of its four figures is not zero, so that one cleared within
        // the period still shows its opening and its movements and the totals add up to the ledgers.
        QStringLiteral(" s WHERE (s.ODebits <> s.OCredits OR s.CDebits <> s.ODebits OR s.CCredits <> s.OCredits"
                       " OR s.CDebits <> s.CCredits) ORDER BY s.AccCode");
    QStringList columns{QStringLiteral("AccCode"), QStringLiteral("AccName"), QStringLiteral("ODiff"),
                        QStringLiteral("OBalance"), QStringLiteral("OStatus"), QStringLiteral("Debits"),
                        QStringLiteral("Credits"), QStringLiteral("CDiff"), QStringLiteral("CBalance"),
                        QStringLiteral("CStatus"), QStringLiteral("Level1ID"), QStringLiteral("Level2ID"),
                        QStringLiteral("CDebits"), QStringLiteral("CCredits")};
    if (customers)
        columns << QStringLiteral("EmpID") << QStringLiteral("Department") << QStringLiteral("SectorID")
                << QStringLiteral("Region1ID") << QStringLiteral("Region2ID");
    // Every row shares these two texts.
    const QVariant debitSide(QStringLiteral("Debit")), creditSide(QStringLiteral("Credit"));
    const auto side = [&](qint64 diff) { return diff < 0 ? creditSide : debitSide; };
    db::Statement st(conn, sql);
    st.bindAll(params);
    std::vector<db::Recordset::Row> rows, twoRows;
    const QVariant none;
    while (st.step()) {
        const qint64 oDebits = st.int64(4), oCredits = st.int64(5), cDebits = st.int64(6), cCredits = st.int64(7);
        const qint64 opening = oDebits - oCredits, closing = cDebits - cCredits;
        const QVariant code = st.value(0), name = st.value(1), level1 = st.value(2), level2 = st.value(3);
        db::Recordset::Row row;
        row.reserve(columns.size());
        row << code << name << qlonglong(opening) << qlonglong(std::abs(opening)) << side(opening)
            << qlonglong(cDebits - oDebits) << qlonglong(cCredits - oCredits) << qlonglong(closing)
            << qlonglong(std::abs(closing)) << side(closing) << level1 << level2 << qlonglong(cDebits)
            << qlonglong(cCredits);
        if (customers)
            for (int i = 8; i < 13; ++i)
                row << st.value(i);
        rows.push_back(std::move(row));
        if (!forms)
            continue;
        SixColumnTotals &six = forms->sixTotals;
        six.odiff += Money::fromCents(opening);
        six.debits += Money::fromCents(cDebits - oDebits);
        six.credits += Money::fromCents(cCredits - oCredits);
        six.cdiff += Money::fromCents(closing);
        // The sums up to To are an account's net balance: one not at zero is a two-column row.
        if (closing == 0)
            continue;
        const qint64 debit = std::max<qint64>(closing, 0), credit = std::max<qint64>(-closing, 0);
        twoRows.push_back({code, name, level1, level2, qlonglong(cDebits), qlonglong(cCredits), qlonglong(closing),
                           closing > 0 ? QVariant(qlonglong(debit)) : none,
                           closing < 0 ? QVariant(qlonglong(credit)) : none, qlonglong(debit), qlonglong(credit)});
        forms->twoTotals.debits += Money::fromCents(debit);
        forms->twoTotals.credits += Money::fromCents(credit);
    }
    if (forms)
        forms->two = db::Recordset({QStringLiteral("AccCode"), QStringLiteral("AccName"), QStringLiteral("Level1ID"),
                                    QStringLiteral("Level2ID"), QStringLiteral("Debit1"), QStringLiteral("Credit1"),
                                    QStringLiteral("Diff"), QStringLiteral("Debits"), QStringLiteral("Credits"),
                                    QStringLiteral("Debits2"), QStringLiteral("Credits2")},
                                   std::move(twoRows));
    return db::Recordset(std::move(columns), std::move(rows));
}

} // namespace

db::Recordset sixColumnBalances(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel)
{
    return readBalances(conn, period, sel, nullptr);
}

db::Recordset twoColumnBalances(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel)
{
    // Only the To date bounds the net balances: ?4 is To here.
    QVariantList params = periodParams(period);
    params[3] = params[2];
    const QString cond = selectionCondition(sel, params);
    // Each account whose debits differ from its credits, with both sums. All accounts are
    // grouped by code first and named after, so an account is looked up once, not per posting.
    const QString sums =
        filterFirst(sel)
            ? QStringLiteral("SELECT ") + accountColumns(sel) +
                  QStringLiteral(", SUM(IFNULL(st.Debit, 0)) AS Debit1, SUM(IFNULL(st.Credit, 0)) AS Credit1") +
                  selectedPostings(conn, period, sel, cond, params) + QStringLiteral(" HAVING Debit1 <> Credit1")
            : QStringLiteral("SELECT ") + accountColumns(sel) +
                  QStringLiteral(", x.Debit1 AS Debit1, x.Credit1 AS Credit1 FROM"
                                 " (SELECT st.AccCode AS AccCode, SUM(IFNULL(st.Debit, 0)) AS Debit1,"
                                 " SUM(IFNULL(st.Credit, 0)) AS Credit1"
                                 " FROM Transactions t JOIN SubTransactions st ON st.TranNo = t.TranNo"
                                 " WHERE t.FYID = ?1 AND t.Cancel = 0 AND t.TranDate <= ?4"
                                 " GROUP BY st.AccCode HAVING Debit1 <> Credit1) x"
                                 " JOIN AccLevel3 a ON a.AccCode = x.AccCode") +
                  employeeJoin(sel) + QStringLiteral(" WHERE ") + cond;
    const QString sql =
        QStringLiteral(
            "SELECT AccCode, AccName, Level1ID, Level2ID, Debit1, Credit1, Debit1 - Credit1 AS Diff,"
            " CASE WHEN Debit1 >= Credit1 THEN Debit1 - Credit1 END AS Debits,"
            " CASE WHEN Debit1 < Credit1 THEN Credit1 - Debit1 END AS Credits,"
            " CASE WHEN Debit1 >= Credit1 THEN Debit1 - Credit1 ELSE 0 END AS Debits2,"
            " CASE WHEN Debit1 < Credit1 THEN Credit1 - Debit1 ELSE 0 END AS Credits2 FROM (") +
        sums + QStringLiteral(") ORDER BY AccCode");
    return conn.query(sql, params);
}

AccBalForms bothBalanceForms(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel)
{
    // The six-column pass sums every listed account's postings up to To (CDebits, CCredits), and
    // an account whose closing balance is not zero is listed by it: those sums are the two-column
    // rows, so the postings are read once for both forms.
    AccBalForms forms;
    forms.six = readBalances(conn, period, sel, &forms);
    return forms;
}

namespace {

// Closing figures of groups of accounts: `keys` are the group's columns (first one orders),
// `groups` the table of the groups joined to their accounts `a`.
db::Recordset groupTotals(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel,
                          const QStringList &keys, const QString &groups)
{
    QVariantList params = periodParams(period);
    const QString cond = selectionCondition(sel, params);
    QStringList inner;
    for (const QString &k : keys)
        inner << QStringLiteral("g.%1 AS %1").arg(k);
    const QString sql =
        QStringLiteral("SELECT ") + keys.join(QStringLiteral(", ")) + groupFigures() + QStringLiteral(" FROM (SELECT ") +
        inner.join(QStringLiteral(", ")) +
        QStringLiteral(", SUM(IFNULL(s.CDebits, 0)) AS TDebits, SUM(IFNULL(s.CCredits, 0)) AS TCredits FROM ") + groups +
        QStringLiteral(" LEFT JOIN ") + accountSums(period) + QStringLiteral(" s ON s.AccCode = a.AccCode") + employeeJoin(sel) +
        QStringLiteral(" WHERE ") + cond + QStringLiteral(" GROUP BY g.") + keys.join(QStringLiteral(", g.")) +
        QStringLiteral(") ORDER BY ") + keys.first();
    return conn.query(sql, params);
}

} // namespace

db::Recordset mainTypeTotals(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel)
{
    return groupTotals(conn, period, sel, {QStringLiteral("TypeID"), QStringLiteral("Type")},
                       QStringLiteral("AccLevel1 g JOIN AccLevel3 a ON a.Level1ID = g.TypeID"));
}

db::Recordset subTypeTotals(db::Connection &conn, const AccBalPeriod &period, const AccBalSelection &sel)
{
    return groupTotals(conn, period, sel,
                       {QStringLiteral("Level2ID"), QStringLiteral("L2AccName"), QStringLiteral("TypeID")},
                       QStringLiteral("AccLevel2 g JOIN AccLevel3 a ON a.Level2ID = g.Level2ID"));
}

SixColumnTotals sumSixColumns(const db::Recordset &rows)
{
    SixColumnTotals t;
    if (!rows.isOpen())
        return t;
    // Each column is looked up once, not on every row.
    const int odiff = rows.columnIndex(QStringLiteral("ODiff")), debits = rows.columnIndex(QStringLiteral("Debits")),
              credits = rows.columnIndex(QStringLiteral("Credits")), cdiff = rows.columnIndex(QStringLiteral("CDiff"));
    const auto at = [&rows](int r, int c) { return c < 0 ? Money() : Money::fromDb(rows.cell(r, c)); };
    for (int r = 0; r < rows.recordCount(); ++r) {
        t.odiff += at(r, odiff);
        t.debits += at(r, debits);
        t.credits += at(r, credits);
        t.cdiff += at(r, cdiff);
    }
    return t;
}

TwoColumnTotals sumTwoColumns(const db::Recordset &rows)
{
    TwoColumnTotals t;
    if (!rows.isOpen())
        return t;
    const int debits = rows.columnIndex(QStringLiteral("Debits")), credits = rows.columnIndex(QStringLiteral("Credits"));
    for (int r = 0; r < rows.recordCount(); ++r) {
        if (debits >= 0)
            t.debits += Money::fromDb(rows.cell(r, debits));
        if (credits >= 0)
            t.credits += Money::fromDb(rows.cell(r, credits));
    }
    return t;
}

QString totalText(Money amount)
{
    return text::Format(amount, QStringLiteral("0.00; (0.00)"));
}

QString balanceSide(Money diff)
{
    return diff.isNegative() ? QStringLiteral("Credit") : QStringLiteral("Debit");
}

QString balanceTotalText(Money diff)
{
    return diff.isNegative() ? totalText(diff.abs()) + QStringLiteral(" Credit ")
                             : totalText(diff) + QStringLiteral("  Debit ");
}

} // namespace kevra::ledgers
