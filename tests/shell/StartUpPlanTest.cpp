// The start-up path must stay instant on a large book: the login and the start screen's daily
// summary read the posting tables only through their indexes, one aggregate statement per
// figure group.
#include "common/session/Codes.h"
#include "shell/DailySummary.h"
#include "shell/LoginData.h"
#include "support/Fixtures.h"

#include <sqlcipher/sqlite3.h>

using namespace kevra;
using kevra::test::SessionTest;

namespace {

// Records the statements a connection runs, with their bound values written in.
class StatementRecorder {
public:
    explicit StatementRecorder(db::Connection &conn) : m_conn(conn)
    {
        sqlite3_trace_v2(m_conn.handle(), SQLITE_TRACE_STMT, &StatementRecorder::traced, this);
    }
    ~StatementRecorder() { stop(); }
    void stop() { sqlite3_trace_v2(m_conn.handle(), 0, nullptr, nullptr); }
    const QStringList &statements() const { return m_statements; }

private:
    static int traced(unsigned, void *self, void *stmt, void *)
    {
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(stmt));
        if (sql && !QByteArray(sql).startsWith("--"))
            static_cast<StatementRecorder *>(self)->m_statements << QString::fromUtf8(sql);
        sqlite3_free(sql);
        return 0;
    }
    db::Connection &m_conn;
    QStringList m_statements;
};

// The plan steps that read a whole table, but for the few small tables of settings and users
// (a scan of a posting table may be named by its alias, so every other scan counts).
QStringList fullScans(db::Connection &conn, const QString &sql)
{
    static const QStringList small{"users", "FinancialYear", "businessinfo", "userrights"};
    QStringList scans;
    db::Recordset plan = conn.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    for (plan.moveFirst(); !plan.eof(); plan.moveNext()) {
        const QString detail = plan.text(QStringLiteral("detail"));
        if (!detail.startsWith(QStringLiteral("SCAN ")))
            continue;
        // Older engines write "SCAN TABLE name".
        const QString table = QString(detail).remove(QStringLiteral("TABLE ")).section(u' ', 1, 1);
        if (!small.contains(table))
            scans << detail;
    }
    return scans;
}

} // namespace

TEST_F(SessionTest, LoginAndDailySummarySeekThroughIndexesWithTheSalesAndBothPositionsInTwoStatements)
{
    StatementRecorder recorder(db());
    readLoginLists(db());
    DeleteOrphanAccounts(db());
    VerifyUserPassword(db(), 1, QStringLiteral("wrong"));
    session().fillLoginRecord(1, 1);
    const qsizetype loginStatements = recorder.statements().size();
    computeDailySummary(session(), QDate(2026, 9, 15));
    recorder.stop();

    // The administrator's rights need no reading: the sales, then cash and banks with the
    // receivables in one pass.
    EXPECT_EQ(recorder.statements().size() - loginStatements, 2) << recorder.statements().join(u'\n').toStdString();
    for (const QString &sql : recorder.statements()) {
        if (sql.startsWith(QStringLiteral("SAVEPOINT")) || sql.startsWith(QStringLiteral("RELEASE")))
            continue;
        EXPECT_EQ(fullScans(db(), sql), QStringList()) << sql.toStdString();
    }
}
