// Statement: one prepared SQL statement with bound parameters, stepped row by row. Reports and
// running balances step through rows here instead of loading a whole Recordset.
#pragma once

#include "common/db/DbError.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace kevra::db {

class Connection;

class Statement {
public:
    Statement(Connection &conn, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, const QVariant &value); // 1-based
    void bindAll(const QVariantList &values);
    // Advances to the next row; false at the end. Throws DbError on failure.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    QVariant value(int i) const;
    // The current row's column without a QVariant, for readers of many rows: whether it is
    // Null, its integer, and its text as UTF-8 bytes valid until the next step.
    bool isNull(int i) const;
    qint64 int64(int i) const;
    QByteArrayView utf8(int i) const;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace kevra::db
