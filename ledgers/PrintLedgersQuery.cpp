/*
 * Rewrites and reads the running balances stored with the postings. RewriteStoredBalances walks
 * the whole year account by account and stores each posting's absolute balance and side.
 * LoadMultiLedgers takes an account's closing balance from those columns, so the rewrite must come
 * first whenever postings have changed. The selection of accounts is one piece of SQL text with
 * its parameters, made once and used in up to three queries.
 */
#include "ledgers/PrintLedgersQuery.h"

#include "common/db/Connection.h"
#include "common/db/Statement.h"
#include "common/db/Transaction.h"
#include "ledgers/LedgerQuery.h"

#include <QHash>

namespace kevra::ledgers {

namespace {

QString dateText(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The accounts condition of a selection (on AccLevel3 as a) and its parameters.
QString selectionCondition(const MultiLedgerRequest &r, QVariantList &params)
{
    // Each condition begins with AND and appends its values in the order of its question marks; a
    // caller must place text and values at the same point of its query.
    switch (r.selection) {
    case LedgerSelection::All: return QString();
    case LedgerSelection::MainType: params << r.typeId; return QStringLiteral(" AND a.Level1ID = ?");
    case LedgerSelection::SubType: params << r.typeId; return QStringLiteral(" AND a.Level2ID = ?");
    case LedgerSelection::Range:
        params << r.codeFrom << r.codeTo;
        return QStringLiteral(" AND a.AccCode >= ? AND a.AccCode <= ?");
    }
    return QString();
}

} // namespace

// Reads everything first and writes afterwards, so that no SELECT is still stepping over the table
// while it is updated. The walk takes no account of a period, and each account starts from zero.
// Postings without a non-zero amount keep what they have stored. Returns the number of postings
// rewritten.
int RewriteStoredBalances(db::Connection &conn, int fyid)
{
    struct Posting {
        qint64 serial;
        qint64 balance;
        bool credit;
    };
    std::vector<Posting> postings;
    {
        db::Statement read(conn, QStringLiteral(
            "SELECT s.Serial, s.AccCode, IFNULL(s.Debit, 0), IFNULL(s.Credit, 0) "
            "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
            "WHERE (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = ? AND t.Cancel = 0 "
            "ORDER BY s.AccCode, t.TranDate, t.TranNo, s.Serial"));
        read.bind(1, fyid);
        qint64 account = 0;
        bool first = true;
        Money running;
        while (read.step()) {
            const qint64 code = read.value(1).toLongLong();
            if (first || code != account) {
                running = Money();
                account = code;
                first = false;
            }
            // A debit of 300.00 and then a credit of 500.00 are stored as 30000 Debit and 20000
            // Credit.
            running += Money::fromDb(read.value(2)) - Money::fromDb(read.value(3));
            postings.push_back({read.value(0).toLongLong(), running.abs().cents(), running.isNegative()});
        }
    }
    // One transaction holds all updates: nothing is committed until the last one has run, and
    // SQLite is spared a commit for each row.
    db::Transaction tx(conn);
    db::Statement write(conn, QStringLiteral("UPDATE SubTransactions SET Balance = ?, Status = ? WHERE Serial = ?"));
    const QString debit = QStringLiteral("Debit"), credit = QStringLiteral("Credit");
    for (const Posting &p : postings) {
        // SQLite takes new values only on a statement that has been reset.
        write.reset();
        write.bindAll({p.balance, p.credit ? credit : debit, p.serial});
        write.step();
    }
    tx.commit();
    return int(postings.size());
}

MultiLedgers LoadMultiLedgers(db::Connection &conn, const MultiLedgerRequest &request)
{
    QVariantList accountParams;
    const QString selection = selectionCondition(request, accountParams);
    // The condition 1 = 1 lets the selection, which starts with AND or is empty, follow directly.
    const db::Recordset accounts = conn.query(
        QStringLiteral("SELECT a.AccCode, a.AccName FROM AccLevel3 a WHERE 1 = 1") + selection
            + QStringLiteral(" ORDER BY a.AccCode"),
        accountParams);

    // Opening balances: the postings of the year before the period, one grouped query.
    QHash<qint64, Money> opening;
    if (request.period) {
        QVariantList params{request.fyid, dateText(request.from)};
        params += accountParams;
        const db::Recordset ob = conn.query(
            QStringLiteral("SELECT s.AccCode, SUM(IFNULL(s.Debit, 0)) - SUM(IFNULL(s.Credit, 0)) AS Diff "
                           "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                           "JOIN AccLevel3 a ON a.AccCode = s.AccCode "
                           "WHERE t.FYID = ? AND t.Cancel = 0 AND t.TranDate < ?")
                + selection + QStringLiteral(" GROUP BY s.AccCode"),
            params);
        for (int i = 0; i < ob.recordCount(); ++i)
            opening.insert(ob.valueAt(i, QStringLiteral("AccCode")).toLongLong(), Money::fromDb(ob.valueAt(i, QStringLiteral("Diff"))));
    }

    QVariantList params{request.fyid};
    QString period;
    if (request.period) {
        period = QStringLiteral(" AND t.TranDate >= ? AND t.TranDate <= ?");
        params << dateText(request.from) << dateText(request.to);
    }
    // The values follow the text: year, period, selection.
    params += accountParams;
    MultiLedgers out;
    out.postings = conn.query(
        QStringLiteral("SELECT t.TranNo, t.TranDate, tt.short || ' ' || t.DocNo AS TranRefShort, s.AccCode, "
                       "s.\"Desc\" AS \"Desc\", s.Debit, s.Credit, s.Balance, s.Status, s.Serial "
                       "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                       "JOIN TranType tt ON tt.TranType = t.TranType JOIN AccLevel3 a ON a.AccCode = s.AccCode "
                       "WHERE (s.Debit <> 0 OR s.Credit <> 0) AND t.FYID = ? AND t.Cancel = 0")
            + period + selection + QStringLiteral(" ORDER BY s.AccCode, t.TranDate, t.TranNo, s.Serial"),
        params);

    // The closing balance is the stored running balance after the account's last listed posting.
    QHash<qint64, int> lastPosting;
    // insert() replaces an earlier entry, so with each account's postings in date order the index
    // of its last one remains.
    for (int i = 0; i < out.postings.recordCount(); ++i)
        lastPosting.insert(out.postings.valueAt(i, QStringLiteral("AccCode")).toLongLong(), i);

    std::vector<db::Recordset::Row> rows;
    rows.reserve(size_t(accounts.recordCount()));
    for (int i = 0; i < accounts.recordCount(); ++i) {
        const qint64 code = accounts.valueAt(i, QStringLiteral("AccCode")).toLongLong();
        // An account without an entry gets zero, which counts as Debit.
        const Money ob = opening.value(code);
        QVariant clBalance = ob.abs().toDb();
        QVariant clStatus = BalanceSide(ob);
        // The stored balance has run since the start of the year and already holds the opening:
        // 1000.00 before the period and a debit of 250.00 in it give 1250.00. Without a listed
        // posting, or with a Null balance, the account closes at its opening.
        if (auto it = lastPosting.constFind(code); it != lastPosting.cend()) {
            const QVariant stored = out.postings.valueAt(*it, QStringLiteral("Balance"));
            if (!stored.isNull()) {
                clBalance = stored;
                clStatus = out.postings.valueAt(*it, QStringLiteral("Status"));
            }
        }
        rows.push_back({code, accounts.valueAt(i, QStringLiteral("AccName")), ob.abs().toDb(), BalanceSide(ob),
                        clBalance, clStatus});
    }
    // The names must stand in the order in which the loop filled each row. Every selected account
    // has a row, even without postings.
    out.accounts = db::Recordset({QStringLiteral("AccCode"), QStringLiteral("AccountName"), QStringLiteral("OpBalance"),
                                  QStringLiteral("OpStatus"), QStringLiteral("ClBalance"), QStringLiteral("ClStatus")},
                                 std::move(rows));
    return out;
}

} // namespace kevra::ledgers
