#include "backup/DatabaseCopy.h"

#include "backup/VaultError.h"
#include "common/db/BookFile.h"
#include "common/db/Connection.h"

#include <sqlcipher/sqlite3.h>

namespace kevra::vault {

namespace {
// Kevradesk may be committing at the moment of the copy; wait for it rather than fail.
constexpr int kBusyRetries = 100;
constexpr int kBusyWaitMs = 50;
} // namespace

void copyDatabase(const QString &source, const QString &destination, const QString &key)
{
    db::Connection from;
    from.open(source, key);
    db::Connection to;
    to.create(destination, key);
    // The loop below does the waiting, a short step at a time.
    sqlite3_busy_timeout(from.handle(), kBusyWaitMs);
    sqlite3_busy_timeout(to.handle(), kBusyWaitMs);
    sqlite3_backup *backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!backup)
        throw db::DbError(sqlite3_errcode(to.handle()), QString::fromUtf8(sqlite3_errmsg(to.handle())));
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt <= kBusyRetries; ++attempt) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        sqlite3_sleep(kBusyWaitMs);
    }
    const int finished = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throw db::DbError(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    if (finished != SQLITE_OK)
        throw db::DbError(finished, QString::fromUtf8(sqlite3_errmsg(to.handle())));
}

void verifyDatabase(const QString &path, const QString &key, Check check)
{
    db::Connection conn;
    conn.open(path, key);
    db::requireBookTables(conn);
    if (check == Check::Sound) {
        const QString answer = conn.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
        if (answer != QLatin1String("ok"))
            throw VaultError(QStringLiteral("The file is damaged and cannot be used."));
    }
}

void compactDatabase(const QString &path, const QString &key)
{
    db::Connection conn;
    conn.open(path, key);
    conn.exec(QStringLiteral("VACUUM"));
}

} // namespace kevra::vault
