/*
 * Makes temporary files that stay locked while their owner lives, and deletes those whose lock is
 * free. The constructor creates and locks the file and notes its path when it lies outside the
 * data folder; the destructor undoes this. The sweep takes the data folder's own files first, then
 * follows the notes.
 */
#include "common/db/LeftoverFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kevra {

namespace {
QString journalOf(const QString &path)
{
    return path + QStringLiteral("-journal");
}

// Removes a temporary file unless a running process holds it; true when it is gone.
bool removeIfAbandoned(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    // A file already gone counts as removed, so its note can go too; any other failure to open
    // keeps the note for a later sweep.
    if (fd < 0)
        return errno == ENOENT;
    const bool abandoned = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (abandoned) {
        ::unlink(name.constData());
        QFile::remove(journalOf(path));
    }
    ::close(fd);
    return abandoned;
}

QString notedPath(const QString &note)
{
    QFile f(note);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

HeldTemporaryFile::HeldTemporaryFile(const QString &target, const QString &dataFolder)
{
    const QFileInfo info(target);
    QTemporaryFile file(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.tmp").arg(info.fileName())));
    // The file must outlive this local object, which would otherwise delete it when the
    // constructor returns.
    file.setAutoRemove(false);
    if (!file.open()) {
        m_error = file.errorString();
        return;
    }
    m_path = file.fileName();
    file.close();
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0 || ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        m_error = QString::fromLocal8Bit(strerror(errno));
        if (m_fd >= 0)
            ::close(m_fd);
        // With -1 the destructor does nothing, so the file is removed right here.
        m_fd = -1;
        QFile::remove(m_path);
        return;
    }
    if (QFileInfo(m_path).absolutePath() == QDir(dataFolder).absolutePath())
        return;
    // Without the note nobody would look for it there; the back-up itself does not depend on it.
    QTemporaryFile note(QDir(dataFolder).filePath(QStringLiteral(".Kevravault.XXXXXX.note")));
    note.setAutoRemove(false);
    if (note.open()) {
        note.write(m_path.toUtf8());
        m_note = note.fileName();
    }
}

HeldTemporaryFile::~HeldTemporaryFile()
{
    if (m_fd < 0)
        return;
    // The note goes after its file and the lock last: if the process dies in between, the note
    // still leads a sweep to what is left.
    if (!m_kept) {
        QFile::remove(m_path);
        QFile::remove(journalOf(m_path));
    }
    if (!m_note.isEmpty())
        QFile::remove(m_note);
    ::close(m_fd);
}

void removeLeftoverFiles(const QString &dataFolder)
{
    const QDir dir(dataFolder);
    // The six characters are what replaces XXXXXX: ".Uninstall.MDB.a1B2c3.tmp" fits, while
    // ".notes.tmp" does not and is left alone.
    static const QRegularExpression temporary(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}\\.tmp$"));
    for (const QString &name : dir.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden)) {
        if (temporary.match(name).hasMatch())
            removeIfAbandoned(dir.filePath(name));
    }
    for (const QString &name : dir.entryList({QStringLiteral(".Kevravault.*.note")}, QDir::Files | QDir::Hidden)) {
        const QString note = dir.filePath(name);
        const QString noted = notedPath(note);
        // The noted name must fit the pattern too, as a note could hold any path; the note stays
        // while its file is locked.
        if (noted.isEmpty() || (temporary.match(QFileInfo(noted).fileName()).hasMatch() && removeIfAbandoned(noted)))
            QFile::remove(note);
    }
}

} // namespace kevra
