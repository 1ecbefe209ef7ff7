/*
 * Lets a finished file take a target's name by renaming, so that name leads to either the old file
 * or the new one. The constructor makes an empty file for the target, the caller fills it through
 * path(), and then replace or moveToNewName gives it its final name. Both call keep only after the
 * rename has worked, and sync the folder last.
 */
#include "backup/FileSwap.h"

#include "backup/VaultError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kevra::vault {

namespace {
std::filesystem::path nativePath(const QString &path)
{
    // Qt's own file name encoding is used, so that std::filesystem and QFile reach the same name.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Makes a rename in `folder` survive a power cut.
void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}
} // namespace

TemporaryDatabaseFile::TemporaryDatabaseFile(const QString &target, const QString &dataFolder)
    : m_file(target, dataFolder)
{
    if (!m_file.isValid())
        throw VaultError(QStringLiteral("A new file cannot be made in %1: %2")
                             .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()), m_file.errorString()));
}

void TemporaryDatabaseFile::replace(const QString &target)
{
    // Done before the rename, so the new file already carries the old one's permissions when it
    // appears under the target name.
    if (QFileInfo::exists(target))
        QFile::setPermissions(path(), QFile::permissions(target));
    std::error_code ec;
    std::filesystem::rename(nativePath(path()), nativePath(target), ec);
    if (ec)
        throw VaultError(QStringLiteral("%1 cannot be replaced: %2")
                             .arg(QDir::toNativeSeparators(target), QString::fromStdString(ec.message())));
    // Until this call the guard still owns the temporary file, so the throw above leaves it to be
    // removed.
    m_file.keep();
    syncFolder(QFileInfo(target).absolutePath());
}

void TemporaryDatabaseFile::moveToNewName(const QString &target)
{
    // QFile::rename refuses an existing target instead of replacing it.
    QFile file(path());
    if (!file.rename(target))
        throw VaultError(QStringLiteral("%1 cannot be written: %2")
                             .arg(QDir::toNativeSeparators(target), file.errorString()));
    m_file.keep();
    syncFolder(QFileInfo(target).absolutePath());
}

bool isSameFile(const QString &a, const QString &b)
{
    // With an error code a missing file gives false instead of an exception, as for a back-up
    // destination not yet made.
    std::error_code ec;
    const bool same = std::filesystem::equivalent(nativePath(a), nativePath(b), ec);
    return !ec && same;
}

void removeDatabaseFile(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

} // namespace kevra::vault
