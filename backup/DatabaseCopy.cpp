#include "backup/DatabaseCopy.h"

#include "backup/VaultError.h"
#include "common/db/BookFile.h"
#include "common/db/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <utility>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

namespace kevra::vault {

namespace {
// Kevradesk may be committing at the moment a batch starts: each batch waits for it as a save
// would (the connection's busy wait), and a few times over before the copy fails.
constexpr int kBusyRetries = 3;
constexpr int kBusyWaitMs = 50;
// A batch of 4 MB holds the source for some tens of milliseconds; the pause after it is the
// moment a waiting save takes the file.
constexpr int kFirstBatchPages = 1024;
constexpr int kPauseMs = 5;

WrittenFileHook &writtenFileHook()
{
    static WrittenFileHook hook;
    return hook;
}

void written(const QString &path)
{
    if (writtenFileHook())
        writtenFileHook()(path);
}

int primaryCode(const db::DbError &e)
{
    return e.code() & 0xff;
}

// The engine's failure in the words of the file at fault.
[[noreturn]] void rethrowInWords(const db::DbError &e, const QString &path)
{
    switch (primaryCode(e)) {
    case SQLITE_CORRUPT: throw VaultError(damagedFileText());
    case SQLITE_NOTADB:
        // An encrypted-looking file may be another installation's: its own words say so. A text
        // file or a plain SQLite file is simply no book.
        if (!db::mayBeEncryptedDatabase(path))
            throw VaultError(db::notABookText(path));
        break;
    default: break;
    }
    throw e;
}

void openDatabase(db::Connection &conn, const QString &path, const QString &key)
{
    if (QFileInfo(path).isDir())
        throw VaultError(folderNotBookText(path));
    try {
        conn.open(path, key);
    } catch (const db::DbError &e) {
        rethrowInWords(e, path);
    }
}

// The copy is written without a sync at each batch; it is made durable once, whole, here.
void syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw VaultError(QStringLiteral("The copy could not be written to the disk."));
    }
    ::close(fd);
}

// Runs the back-up to its end: batches with pauses between them, larger batches after each new
// start, and patience while a save holds the source.
int runBackUp(sqlite3_backup *backup)
{
    int batch = kFirstBatchPages;
    int copied = 0;
    int busy = 0;
    for (;;) {
        const int rc = sqlite3_backup_step(backup, batch);
        if (rc == SQLITE_DONE)
            return rc;
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (++busy > kBusyRetries)
                return rc;
            sqlite3_sleep(kBusyWaitMs);
            continue;
        }
        if (rc != SQLITE_OK)
            return rc;
        busy = 0;
        const int now = sqlite3_backup_pagecount(backup) - sqlite3_backup_remaining(backup);
        // Fewer pages than the batch added: a save changed the source and the copy began again.
        if (now < copied + batch && batch < (1 << 30))
            batch *= 2;
        copied = now;
        sqlite3_sleep(kPauseMs);
    }
}
} // namespace

WrittenFileHook setWrittenFileHook(WrittenFileHook hook)
{
    return std::exchange(writtenFileHook(), std::move(hook));
}

QString damagedFileText()
{
    return QStringLiteral("The file is damaged and cannot be used.");
}

QString folderNotBookText(const QString &path)
{
    return QStringLiteral("%1 is a folder, not a Kevrabooks database.").arg(QDir::toNativeSeparators(path));
}

void copyDatabase(const QString &source, const QString &destination, const QString &key)
{
    db::Connection from;
    openDatabase(from, source, key);
    db::Connection to;
    to.create(destination, key);
    // The source keeps the connection's own busy wait, which looks again every few
    // milliseconds: a save holds the file only briefly, and a copy must not miss every gap.
    sqlite3_busy_timeout(to.handle(), kBusyWaitMs);
    // A small cache writes the copied pages out as the copy goes, so the last batch, which
    // still holds the source, has little left to write.
    to.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    to.exec(QStringLiteral("PRAGMA cache_size = -4096"));
    sqlite3_backup *backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!backup)
        throw db::DbError(sqlite3_errcode(to.handle()), QString::fromUtf8(sqlite3_errmsg(to.handle())));
    const int rc = runBackUp(backup);
    const int finished = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        rethrowInWords(db::DbError(rc, QString::fromUtf8(sqlite3_errstr(rc))), source);
    if (finished != SQLITE_OK)
        throw db::DbError(finished, QString::fromUtf8(sqlite3_errmsg(to.handle())));
    to.close();
    syncFile(destination);
    written(destination);
}

void verifyDatabase(const QString &path, const QString &key, Check check)
{
    db::Connection conn;
    openDatabase(conn, path, key);
    try {
        db::requireBookTables(conn);
        if (check == Check::Sound) {
            const QString answer = conn.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
            if (answer != QLatin1String("ok"))
                throw VaultError(damagedFileText());
        }
    } catch (const db::DbError &e) {
        rethrowInWords(e, path);
    }
}

void compactDatabase(const QString &path, const QString &key)
{
    db::Connection conn;
    openDatabase(conn, path, key);
    conn.exec(QStringLiteral("VACUUM"));
    conn.close();
    written(path);
}

} // namespace kevra::vault
