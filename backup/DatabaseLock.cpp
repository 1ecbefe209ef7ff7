#include "backup/DatabaseLock.h"

namespace kevra::vault {

DatabaseLock::DatabaseLock(const QString &databasePath)
    : m_lock(lockPathFor(databasePath))
{
    // A lock is stale only when its program is gone, never because Kevradesk has simply been
    // running for a long time.
    m_lock.setStaleLockTime(0);
}

QString DatabaseLock::lockPathFor(const QString &databasePath)
{
    return databasePath + QStringLiteral(".lock");
}

bool DatabaseLock::tryLock()
{
    return m_lock.tryLock(0);
}

} // namespace kevra::vault
