// StatementLog: the yardstick of the benchmark. While a log is alive it records every statement
// its connection runs, as SQL text with the bound values written in (what a user would type into
// the SQLCipher shell to get the same rows). runBare then runs such texts the way the shell
// does - prepare, step every row reading every column, finalize - with none of the program's own
// work around them, so the time of an operation can be set against the time of its SQL alone.
#pragma once

#include <QByteArray>
#include <vector>

struct sqlite3;

namespace kevra::db {
class Connection;
}

namespace kevra::bench {

class StatementLog {
public:
    explicit StatementLog(db::Connection &conn);
    ~StatementLog();
    StatementLog(const StatementLog &) = delete;
    StatementLog &operator=(const StatementLog &) = delete;

    // Hands over what was recorded since the last call.
    std::vector<QByteArray> take();

private:
    static int onTrace(unsigned mask, void *self, void *stmt, void *sql);
    sqlite3 *m_db;
    std::vector<QByteArray> m_sql;
};

// Runs the texts in order on the connection, reading every column of every row. Returns the
// number of rows read.
qint64 runBare(sqlite3 *db, const std::vector<QByteArray> &statements);

} // namespace kevra::bench
