/*
 * Reads and writes what the login needs from the book: the users and financial years to choose
 * from, the remembered defaults, the password check and the clearing of empty account groups. Each
 * function is a separate step on the caller's connection and keeps no state between calls.
 */
#include "shell/LoginData.h"

#include "common/db/PasswordHash.h"

#include <QLocale>

namespace kevra {

LoginLists readLoginLists(db::Connection &conn)
{
    LoginLists lists;
    db::Recordset biz = conn.query(QStringLiteral("SELECT userid, FYID FROM businessinfo LIMIT 1"));
    lists.defaultUserId = int(biz.integer(QStringLiteral("userid")));
    lists.defaultFYID = int(biz.integer(QStringLiteral("FYID")));
    db::Recordset users = conn.query(QStringLiteral("SELECT UserID, UserName FROM users ORDER BY rowid"));
    for (users.moveFirst(); !users.eof(); users.moveNext())
        lists.users.append({int(users.integer(QStringLiteral("UserID"))), users.text(QStringLiteral("UserName"))});
    db::Recordset years = conn.query(QStringLiteral(
        "SELECT FYID, Abbreviation, FinancialYearStart, FinancialYearEnd FROM FinancialYear ORDER BY Abbreviation"));
    for (years.moveFirst(); !years.eof(); years.moveNext()) {
        // A date text that is not in ISO form gives an invalid QDate and no error.
        lists.years.append({int(years.integer(QStringLiteral("FYID"))), years.text(QStringLiteral("Abbreviation")),
                            QDate::fromString(years.text(QStringLiteral("FinancialYearStart")), Qt::ISODate),
                            QDate::fromString(years.text(QStringLiteral("FinancialYearEnd")), Qt::ISODate)});
    }
    return lists;
}

bool VerifyUserPassword(db::Connection &conn, int userId, const QString &typed)
{
    db::Recordset row = conn.query(QStringLiteral("SELECT Password FROM users WHERE UserID = ?"), {userId});
    if (row.eof())
        return false;
    const PasswordCheck check = checkPassword(typed, row.text(QStringLiteral("Password")));
    // A replacement hash is stored only after the typed password was accepted, so a wrong attempt
    // never changes the stored one.
    if (check.accepted && !check.rehash.isEmpty())
        conn.exec(QStringLiteral("UPDATE users SET Password = ? WHERE UserID = ?"), {check.rehash, userId});
    return check.accepted;
}

void storeLoginDefaults(db::Connection &conn, int userId, int fyid)
{
    // There is no WHERE, so every row gets the same defaults and the LIMIT 1 read finds them
    // whichever row it meets.
    conn.exec(QStringLiteral("UPDATE businessinfo SET userid = ?, FYID = ?"), {userId, fyid});
}

void DeleteOrphanAccounts(db::Connection &conn)
{
    // Both conditions must hold: a group without a type stays as long as an account in AccLevel3
    // still refers to it.
    conn.exec(QStringLiteral("DELETE FROM AccLevel2 WHERE TypeID IS NULL AND NOT EXISTS "
                             "(SELECT 1 FROM AccLevel3 WHERE AccLevel3.Level2ID = AccLevel2.Level2ID)"));
}

QString financialYearStatusText(QDate start, QDate end)
{
    // The C locale keeps the month names English on any system, as in "Jul 1, 2023".
    const QLocale c = QLocale::c();
    const QString format = QStringLiteral("MMM d, yyyy");
    return QStringLiteral("Financial Year Starting From  ") + c.toString(start, format) + QStringLiteral("  To  ")
           + c.toString(end, format);
}

} // namespace kevra
