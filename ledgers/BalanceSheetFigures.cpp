/*
 * Works out the balance sheet from the year's uncancelled postings, stores it in TempBS and reads
 * it back in report form. In fillTempBS one query gives credits less debits per main type, the
 * wanted rows are built in memory, and one transaction compares the table, rewrites it if it
 * differs and reads it through balanceSheetRows. periodProfit gets the profit alone, by its own
 * query. If debits equal credits over the postings counted, the profit row closes the gap between
 * the statements: assets of 600 equal capital and liabilities of 400 plus a profit of 200.
 */
#include "ledgers/BalanceSheetFigures.h"

#include "common/db/Connection.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/SqlCodes.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace kevra::ledgers {

namespace {
// Used in both IN lists of balanceSheetRows, so statements and natures are limited to the same two
// codes.
const QString BalanceSheetGroups = sqlCodes({StatementAssets, StatementCapitalLiabilities});

// The date bound of both statements: none, or on or before the day (?2).
QString dateBound(const std::optional<QDate> &onDate)
{
    // The branch without a day still mentions ?2, so both forms of the query take the same two
    // parameters; the null bound to it makes the condition true.
    return onDate ? QStringLiteral(" AND t.TranDate <= ?2") : QStringLiteral(" AND ?2 IS NULL");
}

QVariantList params(int fyid, const std::optional<QDate> &onDate)
{
    // The ISO form compares as text in date order: 2027-06-30 comes before 2027-07-01.
    return {fyid, onDate ? QVariant(onDate->toString(QStringLiteral("yyyy-MM-dd"))) : QVariant()};
}

// Whether TempBS holds exactly these rows (TypeID, NatureID, Type, Balance), in any order.
bool holdsRows(db::Connection &conn, std::vector<QVariantList> wanted)
{
    using Row = std::tuple<qint64, qint64, QString, qint64>;
    const auto typed = [](const QVariantList &r) {
        return Row{r.value(0).toLongLong(), r.value(1).toLongLong(), r.value(2).toString(), r.value(3).toLongLong()};
    };
    // The fifth column flags rows with a NULL, which typed would turn into 0 or an empty text and
    // so pass for a real value.
    const db::Recordset held = conn.query(QStringLiteral("SELECT TypeID, NatureID, Type, Balance,"
                                                         " TypeID IS NULL OR NatureID IS NULL OR Type IS NULL"
                                                         " OR Balance IS NULL FROM TempBS"));
    if (held.recordCount() != int(wanted.size()))
        return false;
    std::vector<Row> a, b;
    for (int i = 0; i < held.recordCount(); ++i) {
        if (held.valueAt(i, 4).toLongLong() != 0)
            return false;
        a.push_back(typed({held.valueAt(i, 0), held.valueAt(i, 1), held.valueAt(i, 2), held.valueAt(i, 3)}));
    }
    for (const QVariantList &r : wanted)
        b.push_back(typed(r));
    // Sorting both lists makes row order irrelevant while duplicates still count.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

} // namespace

Money periodProfit(db::Connection &conn, int fyid, std::optional<QDate> onDate)
{
    // Credits come first, so income of 500 and expenses of 300 give 200, a profit.
    const QString sql =
        QStringLiteral("SELECT SUM(IFNULL(st.Credit, 0)) - SUM(IFNULL(st.Debit, 0))"
                       " FROM Transactions t JOIN SubTransactions st ON st.TranNo = t.TranNo"
                       " JOIN AccLevel3 a ON a.AccCode = st.AccCode"
                       " JOIN AccLevel1 l1 ON l1.TypeID = a.Level1ID"
                       " JOIN FSNature n ON n.NatureID = l1.NatureID"
                       " JOIN FS ON FS.FSID = n.FSID"
                       " WHERE FS.FSID >= ") + sqlCodes({StatementIncome}) + QStringLiteral(" AND t.Cancel = 0 AND t.FYID = ?1") +
        dateBound(onDate);
    return Money::fromDb(conn.scalar(sql, params(fyid, onDate)));
}

report::ReportData fillTempBS(db::Connection &conn, int fyid, std::optional<QDate> onDate)
{
    // One pass over the year's postings gives every main type's credits less debits: the
    // balance sheet's types are shown, the income statement's make the profit.
    const QString sql =
        QStringLiteral("SELECT l1.TypeID, l1.NatureID, l1.Type, n.FSID, IFNULL(b.Dif, 0) AS Dif"
                       " FROM FSNature n JOIN AccLevel1 l1 ON l1.NatureID = n.NatureID LEFT JOIN"
                       " (SELECT a.Level1ID AS Level1ID, SUM(IFNULL(st.Credit, 0)) - SUM(IFNULL(st.Debit, 0)) AS Dif"
                       " FROM Transactions t JOIN SubTransactions st ON st.TranNo = t.TranNo"
                       " JOIN AccLevel3 a ON a.AccCode = st.AccCode"
                       " WHERE t.Cancel = 0 AND t.FYID = ?1") +
        dateBound(onDate) +
        QStringLiteral(" GROUP BY a.Level1ID) b ON b.Level1ID = l1.TypeID ORDER BY l1.TypeID");
    // The left join keeps main types without postings, with a Dif of 0, so they get a row in the
    // table too.
    db::Recordset types = conn.query(sql, params(fyid, onDate));
    const int group = types.columnIndex(QStringLiteral("FSID")), dif = types.columnIndex(QStringLiteral("Dif"));
    Money profit;
    for (types.moveFirst(); !types.eof(); types.moveNext())
        if (types.value(group).toInt() >= StatementIncome)
            profit += Money::fromDb(types.value(dif));

    // The rows the table is to hold: the profit and each balance sheet type's balance.
    std::vector<QVariantList> wanted{{ProfitRowTypeId, ProfitRowNatureId, ProfitRowCaption, profit.toDb()}};
    // Income types are skipped in this pass, since the profit row already carries their sum.
    for (types.moveFirst(); !types.eof(); types.moveNext()) {
        const int statement = types.value(group).toInt();
        if (statement != StatementAssets && statement != StatementCapitalLiabilities)
            continue;
        const Money balance = Money::fromDb(types.value(dif));
        // Assets change sign so that a debit balance shows positive: debits of 1000 and credits of
        // 400 give a Dif of -600, stored as 600.
        wanted.push_back({types.value(QStringLiteral("TypeID")), types.value(QStringLiteral("NatureID")),
                          types.value(QStringLiteral("Type")), (statement == StatementAssets ? -balance : balance).toDb()});
    }

    const QStringList columns{QStringLiteral("TypeID"), QStringLiteral("NatureID"), QStringLiteral("Type"),
                              QStringLiteral("Balance")};
    db::Transaction tx(conn);
    // A table that already holds these rows (the figures shown again) is left as it is: no
    // write, and no wait for the disk on every preview.
    if (!holdsRows(conn, wanted)) {
        conn.exec(QStringLiteral("DELETE FROM TempBS"));
        for (const QVariantList &row : wanted)
            conn.insert(QStringLiteral("TempBS"), columns, row);
    }
    report::ReportData rows = balanceSheetRows(conn);
    // An exception in any step above leaves before this line, so a half-written table is never
    // committed.
    tx.commit();
    return rows;
}

report::ReportData balanceSheetRows(db::Connection &conn)
{
    // The relate calls build the levels in order: natures hang on statements by FSID, then types
    // on natures by NatureID.
    report::ReportData data(conn.query(QStringLiteral("SELECT * FROM FS WHERE FSID IN (%1) ORDER BY FSID").arg(BalanceSheetGroups)));
    data.relate(conn.query(QStringLiteral("SELECT * FROM FSNature WHERE FSID IN (%1) ORDER BY NatureID").arg(BalanceSheetGroups)),
                QStringLiteral("FSID"), QStringLiteral("FSID"));
    data.relate(conn.query(QStringLiteral("SELECT * FROM TempBS ORDER BY TypeID")), QStringLiteral("NatureID"),
                QStringLiteral("NatureID"));
    return data;
}

} // namespace kevra::ledgers
