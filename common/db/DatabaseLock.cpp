#include "common/db/DatabaseLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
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

DatabaseLock::Outcome DatabaseLock::tryLock()
{
    if (m_locked)
        return Outcome::Locked;
    if (m_fd < 0) {
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            m_reason = QString::fromLocal8Bit(std::strerror(errno));
            return Outcome::CannotCreate;
        }
    }
    const int op = (m_mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    m_locked = ::flock(m_fd, op) == 0;
    return m_locked ? Outcome::Locked : Outcome::Held;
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

QString DatabaseLock::failureText() const
{
    return folderNotWritableText(QFileInfo(m_path).absolutePath(), m_reason);
}

QString folderNotWritableText(const QString &folder, const QString &reason)
{
    return QStringLiteral("The folder %1, which holds your data, cannot be written (%2). Please make sure "
                          "that files in it may be made and changed, then try again.")
        .arg(QDir::toNativeSeparators(folder), reason);
}

} // namespace kevra
