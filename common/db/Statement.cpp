/*
 * Runs one SQL statement on the connection's SQLite handle, from compiling it to reading its rows.
 * The constructor prepares it, bind() or bindAll() sets the parameters, step() moves from row to
 * row, and the column readers look at the row for which step() last returned true. Another run
 * with other values needs reset() first, as SQLite refuses to bind on a statement in mid-run. The
 * handle is borrowed, so the connection must stay open while the statement lives.
 */
#include "common/db/Statement.h"

#include "common/db/Connection.h"
#include "common/db/DatabaseLock.h"

#include <sqlcipher/sqlite3.h>

namespace kevra::db {

namespace {
// The low byte is the primary code, so extended codes count as busy too: 517 & 0xff is 5,
// SQLITE_BUSY. The DbError still carries the full code.
[[noreturn]] void fail(sqlite3 *db, int rc)
{
    // A save that outwaited its time while Kevravault copies the book is told why, in words the
    // user can act on; the screen keeps what was typed, so the save can simply be tried again.
    if ((rc & 0xff) == SQLITE_BUSY && db) {
        // An in-memory or temporary database has an empty file name, and then no backup is looked
        // for.
        const char *file = sqlite3_db_filename(db, "main");
        if (file && *file && BackUpInProgress::isRunning(QString::fromUtf8(file)))
            throw DbError(rc, BackUpInProgress::busyText());
    }
    const char *msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw DbError(rc, QString::fromUtf8(msg ? msg : "unknown database error"));
}
} // namespace

Statement::Statement(Connection &conn, const QString &sql) : m_db(conn.handle())
{
    if (!m_db)
        throw DbError(SQLITE_MISUSE, QStringLiteral("The database is not open."));
    conn.notePrepared();
    const QByteArray utf8 = sql.toUtf8();
    // Only the first statement in the text is compiled. On failure m_stmt stays null, so throwing
    // from the constructor leaves nothing to finalize.
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(m_db, rc);
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::bind(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(m_stmt, index, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once; b is gone before step() reads
            // them. The text binds below need it for the same reason.
            rc = sqlite3_bind_blob(m_stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDate:
            rc = sqlite3_bind_text(m_stmt, index,
                                   value.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8().constData(),
                                   -1, SQLITE_TRANSIENT);
            break;
        case QMetaType::QDateTime:
            rc = sqlite3_bind_text(
                m_stmt, index,
                value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8().constData(),
                -1, SQLITE_TRANSIENT);
            break;
        default: {
            const QByteArray t = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        fail(m_db, rc);
}

void Statement::bindAll(const QVariantList &values)
{
    // Checked before anything is bound, since SQLite would run a parameter left unbound as Null
    // without complaint.
    if (values.size() != sqlite3_bind_parameter_count(m_stmt))
        throw DbError(SQLITE_RANGE, QStringLiteral("Expected %1 parameters, got %2.")
                                        .arg(sqlite3_bind_parameter_count(m_stmt))
                                        .arg(values.size()));
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values[i]);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // Stop at false: stepping again would restart the statement, so an INSERT would be carried out
    // twice.
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(m_stmt);
    fail(m_db, rc);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    // sqlite3_reset alone keeps the old values; clearing them makes a parameter not bound again
    // Null.
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

QVariant Statement::value(int i) const
{
    // The type is that of the value in this row, not the column's declared one, so one column can
    // give different types from row to row.
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i)),
                                          sqlite3_column_bytes(m_stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, i)),
                                   sqlite3_column_bytes(m_stmt, i)));
    // Null becomes an invalid QVariant, which bind() writes back as Null.
    default:
        return QVariant();
    }
}

bool Statement::isNull(int i) const
{
    // Ask this before utf8() or int64(): once they have converted a value, SQLite leaves its
    // reported type undefined.
    return sqlite3_column_type(m_stmt, i) == SQLITE_NULL;
}

qint64 Statement::int64(int i) const
{
    // Null reads as 0 here; isNull() tells the two apart.
    return sqlite3_column_int64(m_stmt, i);
}

QByteArrayView Statement::utf8(int i) const
{
    // The text is fetched before its length because fetching may convert the value: the integer
    // 120 becomes "120", 3 bytes. Null gives an empty view.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
    return QByteArrayView(text, text ? sqlite3_column_bytes(m_stmt, i) : 0);
}

} // namespace kevra::db
