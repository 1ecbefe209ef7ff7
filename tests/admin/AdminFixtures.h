// Helpers of the administration tests: users written straight into a test database.
#pragma once

#include "common/db/Connection.h"

#include <QString>

namespace kevra::test {

// Adds (or replaces) a user with a stored password value as given (plain or a hash).
inline void putUser(db::Connection &conn, int id, const QString &name, const QString &storedPassword = {})
{
    conn.exec(QStringLiteral("INSERT OR REPLACE INTO users (UserID, UserName, Password, Notes) VALUES (?, ?, ?, '')"),
              {id, name, storedPassword});
}

inline QString storedPassword(db::Connection &conn, int id)
{
    return conn.scalar(QStringLiteral("SELECT Password FROM users WHERE UserID = ?"), {id}).toString();
}

} // namespace kevra::test
