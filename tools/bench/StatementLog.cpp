/*
 * Captures the SQL a connection runs and replays such texts with plain SQLite calls. SQLite calls
 * onTrace as a statement starts, which appends its text to m_sql; take empties that list, and
 * runBare runs the texts in order.
 */
#include "tools/bench/StatementLog.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"

#include <sqlcipher/sqlite3.h>

namespace kevra::bench {

StatementLog::StatementLog(db::Connection &conn) : m_db(conn.handle())
{
    // SQLite keeps one trace callback per connection, so a second log on the same connection would
    // replace this one. It also keeps this object's address, so the log must stay where it is
    // until its destructor unregisters it.
    sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementLog::onTrace, this);
}

StatementLog::~StatementLog()
{
    sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

int StatementLog::onTrace(unsigned mask, void *self, void *stmt, void *sql)
{
    // Statements of triggers arrive as comments; their work is already inside their parent's.
    if (mask != SQLITE_TRACE_STMT || (sql && qstrncmp(static_cast<const char *>(sql), "--", 2) == 0))
        return 0;
    // The text is SQLite's own allocation: it is copied into the list, then released with
    // sqlite3_free. Null, as when memory runs out, leaves the statement unrecorded.
    char *expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(stmt));
    if (expanded) {
        static_cast<StatementLog *>(self)->m_sql.emplace_back(expanded);
        sqlite3_free(expanded);
    }
    return 0;
}

std::vector<QByteArray> StatementLog::take()
{
    std::vector<QByteArray> out;
    out.swap(m_sql);
    return out;
}

qint64 runBare(sqlite3 *db, const std::vector<QByteArray> &statements)
{
    qint64 rows = 0;
    for (const QByteArray &sql : statements) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
            throw db::DbError(sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
        const int columns = sqlite3_column_count(st);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < columns; ++i) {
                // What the shell does to print a value: its text.
                (void)sqlite3_column_text(st, i);
            }
        }
        // Finalized before rc is tested, so the statement is released on the failing path too.
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            throw db::DbError(rc, QString::fromUtf8(sqlite3_errmsg(db)));
    }
    return rows;
}

} // namespace kevra::bench
