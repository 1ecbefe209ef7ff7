#include "common/db/Transaction.h"

#include "common/db/Connection.h"

#include <atomic>
#include <sqlcipher/sqlite3.h>

namespace kevra::db {

namespace {
std::atomic<int> g_savepointCounter{0};
}

Transaction::Transaction(Connection &conn) : m_conn(conn)
{
    if (m_conn.handle() && sqlite3_get_autocommit(m_conn.handle())) {
        m_conn.exec(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    m_name = QStringLiteral("kevra_sp%1").arg(++g_savepointCounter);
    m_conn.exec(QStringLiteral("SAVEPOINT ") + m_name);
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            rollback();
        } catch (...) {
            // A destructor must not throw; the connection reports the state on its next use.
        }
    }
}

void Transaction::commit()
{
    m_conn.exec(m_name.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE SAVEPOINT ") + m_name);
    m_done = true;
}

void Transaction::rollback()
{
    m_done = true;
    if (m_name.isEmpty()) {
        // A failed statement may already have ended the transaction.
        if (!sqlite3_get_autocommit(m_conn.handle()))
            m_conn.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    m_conn.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
    m_conn.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
}

} // namespace kevra::db
