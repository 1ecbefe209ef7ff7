// LoginData: what the login dialog reads and writes, apart from its widgets: the users and the
// financial years with the stored defaults, the password check (with the one-time hashing of a
// legacy plain password), the stored defaults, and the clean-up of orphaned accounts that runs
// at every start.
#pragma once

#include "common/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kevra {

struct LoginUser {
    int userId = 0;
    QString userName;
};

struct LoginYear {
    int fyid = 0;
    QString abbreviation;
    QDate start, end;
};

struct LoginLists {
    QList<LoginUser> users; // table order
    QList<LoginYear> years; // by Abbreviation, which is date order
    int defaultUserId = 0;  // businessinfo.userid
    int defaultFYID = 0;    // businessinfo.FYID
};

LoginLists readLoginLists(db::Connection &conn);

// Whether `typed` is the password of the user. A stored hash is verified by its scheme; a
// legacy plain password must match exactly and is replaced at once by its hash. An unknown
// user is refused.
bool VerifyUserPassword(db::Connection &conn, int userId, const QString &typed);

// Stores the user and year the next start opens on.
void storeLoginDefaults(db::Connection &conn, int userId, int fyid);

// Removes sub types that lost their main type. A sub type that still holds an account is kept,
// so no account is ever removed. Accounts themselves cannot lose a parent: the table requires
// both their main type and their sub type.
void DeleteOrphanAccounts(db::Connection &conn);

// Panel 2 of the main window's status bar: "Financial Year Starting From  Jul 1, 2026  To  Jun 30, 2027".
QString financialYearStatusText(QDate start, QDate end);

} // namespace kevra
