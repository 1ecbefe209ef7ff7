// PasswordHash: the stored form of a user's password, an Argon2id hash in libsodium's encoded
// text ("$argon2id$v=19$m=...,t=...,p=...$salt$hash"), which names its scheme and parameters.
// A stored value not in that form is a legacy plain password: it is accepted when the typed
// text equals it exactly, and the caller then replaces it by its hashed form at once.
#pragma once

#include <QString>

namespace kevra {

struct PasswordCheck {
    bool accepted = false;
    // Set when the stored value was a plain password that matched: the hash to store instead.
    QString rehash;
};

QString hashPassword(const QString &plain);
bool isPasswordHash(const QString &stored);
PasswordCheck checkPassword(const QString &typed, const QString &stored);

} // namespace kevra
