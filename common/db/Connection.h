// Connection: one open, keyed SQLCipher database.
//
// Every value reaches SQL as a bound parameter ("?" in the text, a QVariant in the list); no
// value is ever pasted into SQL text. Money binds as its cents; an invalid QVariant binds NULL.
// Opening verifies the key at once with a schema read, because SQLCipher accepts any key
// silently and only fails on the first real read.
#pragma once

#include "common/db/DbError.h"
#include "common/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;

namespace kevra::db {

class Statement;

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    // An open connection changes hands without keying the file again (the login dialog hands
    // its connection to the main window); the one moved from is closed.
    Connection(Connection &&other) noexcept;
    Connection &operator=(Connection &&other) noexcept;

    // Opens an existing database file with its key. Throws DbError with a readable message
    // when the file is missing, is not a database, or the key is wrong.
    void open(const QString &path, const QString &key);
    // Creates (or opens) a database file with its key; used only by the set-up tool.
    void create(const QString &path, const QString &key);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    // Runs one statement; returns the number of rows changed.
    int exec(const QString &sql, const QVariantList &params = {});
    // Runs several statements without parameters (schema scripts).
    void execScript(const QString &sql);
    // Runs a query and returns a snapshot of all its rows.
    Recordset query(const QString &sql, const QVariantList &params = {});
    // The first column of the first row, or an invalid QVariant when there is none.
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    // Inserts one row and returns the key the database gave it (read on this connection).
    qint64 insert(const QString &table, const QStringList &columns, const QVariantList &values);
    // Updates the rows matched by `where` (with its own parameters) with the listed columns.
    int update(const QString &table, const QStringList &columns, const QVariantList &values,
               const QString &where, const QVariantList &whereParams);
    qint64 lastInsertRowId() const;

    sqlite3 *handle() const { return m_db; }
    // How many statements this connection has prepared (tests use it to show that a check
    // made no query).
    qint64 preparedCount() const { return m_prepared; }
    void notePrepared() { ++m_prepared; }

    // A literal-substring LIKE pattern for typed search text: use with "LIKE ? ESCAPE '\'".
    static QString likeContains(const QString &text);
    // The typed text between two "%", its own "%" and "_" left as wildcards: use with "LIKE ?"
    // and no escape character.
    static QString likePattern(const QString &text);
    static QString escapeLike(const QString &text);

private:
    void openRaw(const QString &path, const QString &key, int flags);
    void applySettings();

    sqlite3 *m_db = nullptr;
    QString m_path;
    qint64 m_prepared = 0;
};

} // namespace kevra::db
