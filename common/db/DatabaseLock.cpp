/*
 * Keeps two separate marks in one lock file beside the database: a flock on the file for the
 * in-use lock, and a write lock on a single byte for a running back-up. Both are tied to an open
 * descriptor, so each object keeps its descriptor while it holds its mark, and closing it gives
 * the mark up. Asking whether a back-up runs only tests the byte and takes nothing.
 */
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
    // The descriptor stays open after Held, so a later try only repeats the flock.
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

namespace {
// Open-file-description locks belong to the descriptor, not the process, so Kevradesk finds
// the mark even where both programs' parts run in one process (the tests).
struct flock backUpByte(short type)
{
    // The zeroing matters: the F_OFD commands demand an l_pid of 0.
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    // Byte 1 need not exist, since a lock may lie past the end of the file.
    fl.l_start = 1;
    fl.l_len = 1;
    return fl;
}
} // namespace

BackUpInProgress::BackUpInProgress(const QString &databasePath)
{
    m_fd = ::open(QFile::encodeName(DatabaseLock::lockPathFor(databasePath)).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                  0600);
    struct flock fl = backUpByte(F_WRLCK);
    if (m_fd >= 0 && ::fcntl(m_fd, F_OFD_SETLK, &fl) != 0) {
        ::close(m_fd);
        // With -1 the destructor has nothing to close.
        m_fd = -1;
    }
}

BackUpInProgress::~BackUpInProgress()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the mark
}

bool BackUpInProgress::isRunning(const QString &databasePath)
{
    // Without O_CREAT a missing lock file means no back-up, and asking leaves no file behind.
    const int fd = ::open(QFile::encodeName(DatabaseLock::lockPathFor(databasePath)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock fl = backUpByte(F_RDLCK);
    // F_OFD_GETLK sets l_type to F_UNLCK when the read lock could be placed; a write lock in its
    // way is reported there instead.
    const bool held = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

QString BackUpInProgress::busyText()
{
    return QStringLiteral("Kevravault is copying your data for a back-up, so nothing could be saved just now. "
                          "What you typed is kept: please save again in a moment.");
}

QString folderNotWritableText(const QString &folder, const QString &reason)
{
    return QStringLiteral("The folder %1, which holds your data, cannot be written (%2). Please make sure "
                          "that files in it may be made and changed, then try again.")
        .arg(QDir::toNativeSeparators(folder), reason);
}

} // namespace kevra
