#include "common/db/DatabaseLock.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kevra {

DatabaseLock::DatabaseLock(const QString &databasePath, Mode mode)
    : m_path(lockPathFor(databasePath)), m_mode(mode)
{
}

DatabaseLock::~DatabaseLock()
{
    unlock();
}

QString DatabaseLock::lockPathFor(const QString &databasePath)
{
    return databasePath + QStringLiteral(".lock");
}

bool DatabaseLock::tryLock()
{
    if (m_locked)
        return true;
    if (m_fd < 0) {
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return false;
    }
    const int op = (m_mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    m_locked = ::flock(m_fd, op) == 0;
    return m_locked;
}

void DatabaseLock::unlock()
{
    if (m_fd >= 0) {
        if (m_locked)
            ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
    m_fd = -1;
    m_locked = false;
}

} // namespace kevra
