/*
 * Reads and writes the users table for the administration dialogs. The three user lists share one
 * query helper and differ only in their SQL. Passwords pass through hashPassword before they are
 * stored, and verifyUserPassword may write too, when the check hands back a new hash.
 */
#include "shell/admin/UserAccounts.h"

#include "common/db/PasswordHash.h"

#include <QSet>

namespace kevra {

// The SQL must select both UserID and UserName, since they are read by name; the query's order
// becomes the order of the list.
QList<UserRow> UserAccounts::list(const QString &sql)
{
    QList<UserRow> rows;
    db::Recordset rs = m_conn.query(sql);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.append({int(rs.integer(QStringLiteral("UserID"))), rs.text(QStringLiteral("UserName"))});
    return rows;
}

QList<UserRow> UserAccounts::usersById()
{
    return list(QStringLiteral("SELECT UserID, UserName FROM users ORDER BY UserID"));
}

QList<UserRow> UserAccounts::usersByName()
{
    return list(QStringLiteral("SELECT UserID, UserName FROM users ORDER BY UserName, UserID"));
}

QList<UserRow> UserAccounts::operatorsByName()
{
    return list(QStringLiteral("SELECT UserID, UserName FROM users WHERE UserID > 1 ORDER BY UserName, UserID"));
}

int UserAccounts::userCount()
{
    return m_conn.scalar(QStringLiteral("SELECT count(*) FROM users")).toInt();
}

int UserAccounts::nextFreeUserId()
{
    QSet<int> taken;
    for (const UserRow &u : usersById())
        taken.insert(u.id);
    // With ids 1, 2 and 4 taken, this returns 3. The search starts at 2 because 1 is the
    // administrator's id.
    for (int id = 2; id <= MaxUsers; ++id)
        if (!taken.contains(id))
            return id;
    return 0;
}

QString UserAccounts::checkLoginName(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Give login name to save record.");
    return {};
}

void UserAccounts::saveUser(int id, const QString &name, bool isNew)
{
    if (isNew) {
        m_conn.insert(QStringLiteral("users"), {"UserID", "UserName", "Password", "Notes"},
                      {id, name, hashPassword(QString()), QString()});
        return;
    }
    m_conn.update(QStringLiteral("users"), {"UserName"}, {name}, QStringLiteral("UserID = ?"), {id});
}

void UserAccounts::setPassword(int id, const QString &plain)
{
    m_conn.update(QStringLiteral("users"), {"Password"}, {hashPassword(plain)}, QStringLiteral("UserID = ?"),
                  {id});
}

bool UserAccounts::verifyUserPassword(int id, const QString &typed)
{
    const QVariant stored = m_conn.scalar(QStringLiteral("SELECT Password FROM users WHERE UserID = ?"), {id});
    // An invalid value means that no row has this id, so the answer is false before any password
    // is compared.
    if (!stored.isValid())
        return false;
    const PasswordCheck check = checkPassword(typed, stored.toString());
    // The hash is written only after an accepted check, so a wrong password changes nothing. If
    // the write throws, the caller gets the exception and not true.
    if (check.accepted && !check.rehash.isEmpty())
        m_conn.update(QStringLiteral("users"), {"Password"}, {check.rehash}, QStringLiteral("UserID = ?"), {id});
    return check.accepted;
}

} // namespace kevra
