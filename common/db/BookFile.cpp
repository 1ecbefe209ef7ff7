#include "common/db/BookFile.h"

#include "common/db/Connection.h"

#include <QDir>
#include <QFile>
#include <sqlcipher/sqlite3.h>

namespace kevra::db {

namespace {
// The tables every Kevrabooks database has; a file without them is some other database.
const char *const kSystemTables[] = {"businessinfo", "users", "FinancialYear", "Transactions",
                                     "SubTransactions"};

// No page of any SQLite database is smaller.
constexpr qint64 kSmallestPage = 512;
} // namespace

QString notABookText(const QString &path)
{
    return QStringLiteral("%1 is not a Kevrabooks database.").arg(QDir::toNativeSeparators(path));
}

bool mayBeEncryptedDatabase(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    if (size == 0 || size % kSmallestPage != 0)
        return false;
    return !f.read(16).startsWith(QByteArrayLiteral("SQLite format 3"));
}

void requireBookTables(Connection &conn)
{
    for (const char *table : kSystemTables) {
        const QVariant found = conn.scalar(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? "
                           "COLLATE NOCASE"),
            {QString::fromLatin1(table)});
        if (found.toInt() == 0)
            throw DbError(SQLITE_NOTADB, notABookText(conn.path()));
    }
}

} // namespace kevra::db
