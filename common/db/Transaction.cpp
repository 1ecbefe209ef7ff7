#include "common/db/Transaction.h"

#include "common/db/Connection.h"

#include <atomic>

namespace kevra::db {

namespace {
std::atomic<int> g_savepointCounter{0};
}

Transaction::Transaction(Connection &conn)
    : m_conn(conn), m_name(QStringLiteral("kevra_sp%1").arg(++g_savepointCounter))
{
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
    m_conn.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
    m_done = true;
}

void Transaction::rollback()
{
    m_done = true;
    m_conn.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
    m_conn.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
}

} // namespace kevra::db
