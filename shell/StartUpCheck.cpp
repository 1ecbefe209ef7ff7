/*
 * Finds faults of the installation and turns them into complete messages for the user, in two
 * stages. checkBeforeLogin looks at the settings, the file and its folder without opening the
 * database, and returns a text that is empty when nothing stands in the way. openBook then opens
 * the connection and throws a DbError whose message is already the whole text. A caller therefore
 * tests the result of the first and catches from the second.
 */
#include "shell/StartUpCheck.h"

#include "common/db/BookFile.h"
#include "common/db/Connection.h"
#include "common/db/DatabaseLock.h"
#include "common/db/InstallSettings.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

namespace kevra {

namespace {
QString cannotOpenText(const QString &path, const QString &why)
{
    return QStringLiteral("Kevrabooks cannot open its database file %1.\n\n%2")
        .arg(QDir::toNativeSeparators(path), why);
}

QString missingBookText(const QString &path)
{
    return cannotOpenText(path, QStringLiteral("The file does not exist."));
}

QString folderAsBookText(const QString &path)
{
    return cannotOpenText(path, QStringLiteral("It is a folder, not a file."));
}

// Saves need a journal beside the book, so the folder must take new files even when the lock
// file is already there.
QString folderWriteFailure(const QString &folder)
{
    // AT_EACCESS asks about the effective user, whose rights decide real writes; without it the
    // real user would be tested.
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0)
        return {};
    return folderNotWritableText(folder, QString::fromLocal8Bit(std::strerror(errno)));
}

// Extended codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff gives
// 11, which is SQLITE_CORRUPT.
bool damaged(const db::DbError &e)
{
    return (e.code() & 0xff) == SQLITE_CORRUPT; // the primary code of an extended one
}

// Why an open that the engine refused failed, in the words the user can act on.
QString openFailureText(const QString &path, const db::DbError &e)
{
    if (damaged(e))
        return damagedBookText(path);
    switch (e.code() & 0xff) {
    case SQLITE_NOTADB:
        // SQLCipher gives the same code for a wrong key and for a file that is no database, so the
        // file itself has to decide which text fits.
        if (db::mayBeEncryptedDatabase(path))
            return cannotOpenText(path, QStringLiteral("The database password in the settings file %1 does not "
                                                       "open it. Please check the password there.")
                                            .arg(InstallSettings::fileName()));
        return cannotOpenText(path, db::notABookText(path));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return cannotOpenText(path, QStringLiteral("Another program holds it locked while it writes to it. "
                                                   "Start Kevrabooks again when that program has finished."));
    case SQLITE_CANTOPEN:
        // The file can vanish after checkBeforeLogin saw it. Other causes of this code fall
        // through to the engine's own message.
        if (!QFileInfo::exists(path))
            return missingBookText(path);
        break;
    default: break;
    }
    return cannotOpenText(path, e.message());
}
} // namespace

QString damagedBookText(const QString &path)
{
    return cannotOpenText(path, QStringLiteral("The file is damaged, so its data cannot be read. Nothing has been "
                                               "changed in it. Kevravault can restore your data from a back-up."));
}

QString checkBeforeLogin(const InstallSettings &settings, DatabaseLock &inUse)
{
    if (const QString failure = settings.passwordFailure(); !failure.isEmpty())
        return failure;
    const QFileInfo book(settings.databasePath());
    if (!book.exists())
        return missingBookText(settings.databasePath());
    // exists() is also true for a folder, so this needs its own test.
    if (book.isDir())
        return folderAsBookText(settings.databasePath());
    const QString folderFailure = folderWriteFailure(settings.uninstallFolder());
    if (!folderFailure.isEmpty())
        return folderFailure;
    // The lock is tried last, so a failure found above returns without touching it.
    switch (inUse.tryLock()) {
    case DatabaseLock::Outcome::Locked: return {};
    case DatabaseLock::Outcome::CannotCreate: return inUse.failureText();
    case DatabaseLock::Outcome::Held: break;
    }
    return QStringLiteral("Kevravault is restoring or compacting your data. Start Kevrabooks again when it has "
                          "finished.");
}

void openBook(db::Connection &conn, const QString &path, const QString &key)
{
    try {
        conn.open(path, key);
    } catch (const db::DbError &e) {
        // The engine's code is kept and only the message is replaced, so a caller can still tell
        // the causes apart.
        throw db::DbError(e.code(), openFailureText(path, e));
    }
    try {
        // An empty file opens as an empty database.
        db::requireBookTables(conn);
    } catch (const db::DbError &e) {
        conn.close();
        // Damage may come to light only when the tables are read, after open() has succeeded, so
        // it is tested here as well.
        throw db::DbError(e.code(), damaged(e) ? damagedBookText(path) : cannotOpenText(path, e.message()));
    }
    // SQLite can fall back to a read-only open without an error. The answer is 1 for read-only, 0
    // for writable and -1 for an unknown database name.
    if (sqlite3_db_readonly(conn.handle(), "main") == 1) {
        conn.close();
        throw db::DbError(SQLITE_READONLY,
                          cannotOpenText(path, QStringLiteral("The file is read-only, so nothing could be saved in "
                                                              "it. Please make sure it may be changed, then start "
                                                              "Kevrabooks again.")));
    }
}

} // namespace kevra
