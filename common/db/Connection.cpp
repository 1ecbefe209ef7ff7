#include "common/db/Connection.h"

#include "common/db/DatabaseLock.h"
#include "common/db/Statement.h"

#include <QFileInfo>
#include <utility>
#include <sqlcipher/sqlite3.h>

namespace kevra::db {

namespace {
// How long a statement waits for a lock another program holds on the file.
constexpr int kBusyTimeoutMs = 5000;
// How long it waits while Kevravault is copying the file for a back-up: long enough for the
// copy's last read of the whole book, short enough that a stalled back-up costs a save a
// message (BackUpInProgress::busyText) instead of a window that no longer answers.
constexpr int kBackUpWaitMs = 10000;
constexpr int kBusyPollMs = 2;

// Another workstation's save holds the write lock for a few milliseconds at a time. Looking
// again every few milliseconds (SQLite's own wait backs off to 100 ms) keeps a save from
// missing every gap between a busy neighbour's saves until the time is up. Past that time it
// waits on only while Kevravault is copying the file for a back-up, up to the back-up's time.
int waitForLock(void *connection, int attempt)
{
    const int waited = attempt * kBusyPollMs;
    if (waited >= kBackUpWaitMs)
        return 0;
    if (waited >= kBusyTimeoutMs &&
        !BackUpInProgress::isRunning(static_cast<const Connection *>(connection)->path()))
        return 0;
    sqlite3_sleep(kBusyPollMs);
    return 1;
}
} // namespace

Connection::~Connection()
{
    close();
}

Connection::Connection(Connection &&other) noexcept
{
    *this = std::move(other);
}

Connection &Connection::operator=(Connection &&other) noexcept
{
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
        m_prepared = std::exchange(other.m_prepared, 0);
        if (m_db)
            sqlite3_busy_handler(m_db, waitForLock, this); // the handler is told its connection
    }
    return *this;
}

void Connection::openRaw(const QString &path, const QString &key, int flags)
{
    close();
    sqlite3 *db = nullptr;
    // A connection belongs to one thread (the window's, or a test's worker with its own
    // connection): without the per-call lock every value read of a long report is cheaper.
    const int rc = sqlite3_open_v2(QFileInfo(path).absoluteFilePath().toUtf8().constData(), &db,
                                   flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw DbError(rc, msg);
    }
    m_db = db;
    m_path = path;
    // Kevravault may be copying the file at the moment of a save; wait for it rather than
    // refuse the save at once.
    sqlite3_busy_handler(m_db, waitForLock, this);
    const QByteArray k = key.toUtf8();
    if (sqlite3_key(m_db, k.constData(), int(k.size())) != SQLITE_OK) {
        close();
        throw DbError(SQLITE_ERROR, QStringLiteral("The database key could not be applied."));
    }
    try {
        applySettings();
        // The key is only tested by the first read of the schema.
        scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DbError &e) {
        close();
        if (e.code() == SQLITE_NOTADB)
            throw DbError(e.code(), QStringLiteral("The database cannot be opened: the file is not a "
                                                   "Kevrabooks database or its password is wrong."));
        throw;
    }
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    exec(QStringLiteral("PRAGMA synchronous = FULL"));
}

void Connection::applySettings()
{
    // Must follow the key and precede any read. 4096-byte pages and a large cache make the
    // reports several times faster on a big book.
    sqlite3_exec(m_db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
    sqlite3_exec(m_db, "PRAGMA cache_size = -262144", nullptr, nullptr, nullptr);
}

void Connection::open(const QString &path, const QString &key)
{
    if (!QFileInfo::exists(path))
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("The database file %1 does not exist.").arg(path));
    openRaw(path, key, SQLITE_OPEN_READWRITE);
}

void Connection::create(const QString &path, const QString &key)
{
    openRaw(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Connection::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

int Connection::exec(const QString &sql, const QVariantList &params)
{
    Statement st(*this, sql);
    st.bindAll(params);
    while (st.step()) {
    }
    return sqlite3_changes(m_db);
}

void Connection::execScript(const QString &sql)
{
    if (!m_db)
        throw DbError(SQLITE_MISUSE, QStringLiteral("The database is not open."));
    char *err = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errstr(rc));
        sqlite3_free(err);
        throw DbError(rc, msg);
    }
}

Recordset Connection::query(const QString &sql, const QVariantList &params)
{
    Statement st(*this, sql);
    st.bindAll(params);
    QStringList columns;
    for (int i = 0; i < st.columnCount(); ++i)
        columns << st.columnName(i);
    std::vector<Recordset::Row> rows;
    while (st.step()) {
        Recordset::Row row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row << st.value(i);
        rows.push_back(std::move(row));
    }
    return Recordset(columns, std::move(rows));
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params)
{
    Statement st(*this, sql);
    st.bindAll(params);
    if (st.step() && st.columnCount() > 0)
        return st.value(0);
    return {};
}

namespace {
QString quoted(const QString &identifier)
{
    // Identifiers come from fixed lists in the code; quoting lets reserved words such as
    // "Desc", "Default" and "Return" be column names.
    return u'"' + QString(identifier).replace(u'"', QLatin1String("\"\"")) + u'"';
}
} // namespace

qint64 Connection::insert(const QString &table, const QStringList &columns, const QVariantList &values)
{
    if (columns.size() != values.size())
        throw DbError(SQLITE_RANGE, QStringLiteral("%1 columns but %2 values for %3.")
                                        .arg(columns.size()).arg(values.size()).arg(table));
    QStringList names, marks;
    for (const QString &c : columns) {
        names << quoted(c);
        marks << QStringLiteral("?");
    }
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
             .arg(quoted(table), names.join(u','), marks.join(u',')),
         values);
    return lastInsertRowId();
}

int Connection::update(const QString &table, const QStringList &columns, const QVariantList &values,
                       const QString &where, const QVariantList &whereParams)
{
    if (columns.size() != values.size())
        throw DbError(SQLITE_RANGE, QStringLiteral("%1 columns but %2 values for %3.")
                                        .arg(columns.size()).arg(values.size()).arg(table));
    QStringList sets;
    for (const QString &c : columns)
        sets << quoted(c) + QStringLiteral(" = ?");
    return exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(quoted(table), sets.join(u','), where),
                values + whereParams);
}

qint64 Connection::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

QString Connection::escapeLike(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

QString Connection::likeContains(const QString &text)
{
    return u'%' + escapeLike(text) + u'%';
}

QString Connection::likePattern(const QString &text)
{
    return u'%' + text + u'%';
}

} // namespace kevra::db
