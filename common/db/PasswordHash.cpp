/*
 * Hashes passwords with libsodium and checks typed ones against either stored form. The prefix of
 * the stored text picks the path: a hash is verified by the library, anything else is compared as
 * text and, on a match, hashed for the caller to store.
 */
#include "common/db/PasswordHash.h"

#include <sodium.h>
#include <stdexcept>

namespace kevra {

namespace {
void ensureSodium()
{
    // sodium_init gives 1 when already started, so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The password library could not be started.");
}
} // namespace

QString hashPassword(const QString &plain)
{
    ensureSodium();
    const QByteArray utf8 = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Each call draws a new salt, so equal passwords give different texts and hashes cannot be
    // compared with each other.
    if (crypto_pwhash_str(out, utf8.constData(), utf8.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("Out of memory while hashing a password.");
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString &stored)
{
    return stored.startsWith(QLatin1String("$argon2id$")) || stored.startsWith(QLatin1String("$argon2i$"));
}

PasswordCheck checkPassword(const QString &typed, const QString &stored)
{
    PasswordCheck result;
    if (isPasswordHash(stored)) {
        ensureSodium();
        const QByteArray hash = stored.toLatin1();
        const QByteArray utf8 = typed.toUtf8();
        result.accepted = crypto_pwhash_str_verify(hash.constData(), utf8.constData(), utf8.size()) == 0;
        return result;
    }
    // A legacy plain password: compared exactly, then stored hashed by the caller.
    if (typed == stored) {
        result.accepted = true;
        result.rehash = hashPassword(typed);
    }
    return result;
}

} // namespace kevra
