// DatabaseLock: the lock file that tells the two programs the database is in use.
// Kevradesk holds it for as long as it runs; Kevravault takes it for the length of a restore or
// a compact and refuses to start one while Kevradesk holds it, because replacing the file under
// a running Kevradesk would lose whatever it writes afterwards. The lock lives beside the
// database ("Uninstall.MDB.lock") and is a QLockFile, so a lock left by a program that crashed
// is recognised as stale and taken over.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace kevra::vault {

class DatabaseLock {
public:
    explicit DatabaseLock(const QString &databasePath);
    static QString lockPathFor(const QString &databasePath);

    // Takes the lock without waiting; false while another program (or another holder in this
    // one) has it.
    bool tryLock();
    bool isLocked() const { return m_lock.isLocked(); }
    void unlock() { m_lock.unlock(); }

private:
    QLockFile m_lock;
};

} // namespace kevra::vault
