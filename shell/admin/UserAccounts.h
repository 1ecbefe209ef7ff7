// UserAccounts: the users table as the administration dialogs use it: the lists of users, the
// id a new user takes, saving a login name, resetting and changing passwords, and checking a
// typed password against the stored form.
//
// Passwords are stored only as Argon2id hashes. A stored value that is not a hash is a legacy
// plain password: it is accepted once when typed exactly, and replaced by its hash at once.
#pragma once

#include "common/db/Connection.h"

#include <QList>
#include <QString>

namespace kevra {

struct UserRow {
    int id = 0;
    QString name;
};

class UserAccounts {
public:
    static constexpr int MaxUsers = 10;

    explicit UserAccounts(db::Connection &conn) : m_conn(conn) {}

    // All users by id (the logins dialog), by name (the password dialog), and the operators
    // (users above 1) by name (the rights dialog).
    QList<UserRow> usersById();
    QList<UserRow> usersByName();
    QList<UserRow> operatorsByName();
    int userCount();

    // The lowest id from 2 to 10 that no user holds, or 0 when none is free. Taking the count
    // of users instead would collide with an existing key once ids have a gap.
    int nextFreeUserId();

    // The first failing check of a login name, or an empty text.
    static QString checkLoginName(const QString &name);

    // Writes a login name. A new user is created with the hash of the empty password, so he
    // first logs in with an empty password; an existing user keeps his password and notes.
    void saveUser(int id, const QString &name, bool isNew);
    // Sets a user's password to the hash of the empty password.
    void resetPassword(int id) { setPassword(id, QString()); }
    void setPassword(int id, const QString &plain);

    // True when the typed text opens the user's login; a matching legacy plain value is
    // replaced by its hash before this returns.
    bool verifyUserPassword(int id, const QString &typed);

private:
    QList<UserRow> list(const QString &sql);
    db::Connection &m_conn;
};

} // namespace kevra
