#include "backup/Vault.h"

#include "backup/DatabaseCopy.h"
#include "common/db/DatabaseLock.h"
#include "backup/FileSwap.h"
#include "backup/VaultError.h"
#include "backup/VaultNames.h"
#include "common/db/DbError.h"
#include "common/db/InstallSettings.h"

#include <QFile>
#include <QFileInfo>

namespace kevra::vault {

namespace {
const QString kInUse = QStringLiteral(
    "The main application is still using your data. Close it, then try again.");

// Takes the lock for the whole operation, so Kevradesk cannot open the data half-way through.
void lockOrRefuse(DatabaseLock &lock)
{
    switch (lock.tryLock()) {
    case DatabaseLock::Outcome::Locked: return;
    case DatabaseLock::Outcome::Held: throw VaultError(kInUse);
    case DatabaseLock::Outcome::CannotCreate: throw VaultError(lock.failureText());
    }
}

// A journal SQLite would roll back into the live file at its next open. Taking a safety copy
// would itself roll it back (reading a database does), and a new file put in the live file's
// place would have the old file's changes rolled into it, so nothing is done until the main
// application has opened the data once. A journal whose header is zeroed (a transaction that
// never reached its first sync) or an empty one is not hot: SQLite ignores it, and so do we.
bool hasPendingJournal(const QString &databasePath)
{
    QFile journal(databasePath + QStringLiteral("-journal"));
    if (!journal.open(QIODevice::ReadOnly))
        return false;
    char first = 0;
    return journal.getChar(&first) && first != 0;
}

void requireNoPendingJournal(const QString &databasePath)
{
    if (hasPendingJournal(databasePath))
        throw VaultError(QStringLiteral("Your data has an unfinished change pending. Start and close "
                                        "the main application once, then try again."));
}

// The safety copy of one attempt. An attempt that fails before the live file is replaced has
// left the data as it was, so its copy is removed: failed tries on a nearly full disk must not
// pile up full-size copies.
class AttemptSafetyCopy {
public:
    explicit AttemptSafetyCopy(QString path) : m_path(std::move(path)) {}
    ~AttemptSafetyCopy()
    {
        if (!m_kept)
            removeDatabaseFile(m_path);
    }
    AttemptSafetyCopy(const AttemptSafetyCopy &) = delete;
    AttemptSafetyCopy &operator=(const AttemptSafetyCopy &) = delete;
    QString path() const { return m_path; }
    QString keep()
    {
        m_kept = true;
        return m_path;
    }

private:
    QString m_path;
    bool m_kept = false;
};
} // namespace

Vault::Vault(const QString &databasePath, const QString &password)
    : m_databasePath(QFileInfo(databasePath).absoluteFilePath()), m_password(password)
{
}

Vault Vault::forInstallation(const InstallSettings &settings)
{
    Vault vault(settings.databasePath(), settings.databasePassword());
    vault.m_passwordFailure = settings.passwordFailure();
    return vault;
}

QString Vault::safetyCopyFolder() const
{
    return QFileInfo(m_databasePath).absolutePath();
}

void Vault::requirePassword() const
{
    if (!m_passwordFailure.isEmpty())
        throw VaultError(m_passwordFailure);
    // An empty key would make plain, unencrypted copies.
    if (m_password.isEmpty())
        throw VaultError(InstallSettings::noPasswordText());
}

template <typename Step> VaultResult Vault::run(Step step) const
{
    VaultResult result;
    try {
        requirePassword();
        step(result);
        result.ok = true;
    } catch (const VaultError &e) {
        result.failure = e.text();
    } catch (const db::DbError &e) {
        result.failure = e.message();
    }
    return result;
}

QString Vault::makeSafetyCopy(const QDateTime &now) const
{
    const QString path = newSafetyCopyPath(safetyCopyFolder(), now);
    TemporaryDatabaseFile copy(path, safetyCopyFolder());
    copyDatabase(m_databasePath, copy.path(), m_password);
    verifyDatabase(copy.path(), m_password, Check::Opens);
    copy.moveToNewName(path);
    return path;
}

VaultResult Vault::backUpTo(const QString &destination) const
{
    return run([&](VaultResult &) {
        if (isSameFile(destination, m_databasePath))
            throw VaultError(QStringLiteral("A back-up cannot be saved over your current data."));
        TemporaryDatabaseFile copy(destination, safetyCopyFolder());
        {
            const BackUpInProgress running(m_databasePath);
            copyDatabase(m_databasePath, copy.path(), m_password);
        }
        verifyDatabase(copy.path(), m_password, Check::Opens);
        copy.replace(destination);
    });
}

VaultResult Vault::restoreFrom(const QString &backUpFile, const QDateTime &now) const
{
    return run([&](VaultResult &result) {
        if (isSameFile(backUpFile, m_databasePath))
            throw VaultError(QStringLiteral("The selected file is your current data itself."));
        DatabaseLock lock(m_databasePath);
        lockOrRefuse(lock);
        requireNoPendingJournal(m_databasePath);
        verifyDatabase(backUpFile, m_password, Check::Sound);
        AttemptSafetyCopy safety(makeSafetyCopy(now));
        TemporaryDatabaseFile restored(m_databasePath, safetyCopyFolder());
        copyDatabase(backUpFile, restored.path(), m_password);
        verifyDatabase(restored.path(), m_password, Check::Sound);
        restored.replace(m_databasePath);
        result.safetyCopy = safety.keep();
    });
}

VaultResult Vault::compact(const QDateTime &now) const
{
    return run([&](VaultResult &result) {
        DatabaseLock lock(m_databasePath);
        lockOrRefuse(lock);
        requireNoPendingJournal(m_databasePath);
        AttemptSafetyCopy safety(makeSafetyCopy(now));
        TemporaryDatabaseFile compacted(m_databasePath, safetyCopyFolder());
        copyDatabase(safety.path(), compacted.path(), m_password);
        compactDatabase(compacted.path(), m_password);
        verifyDatabase(compacted.path(), m_password, Check::Sound);
        compacted.replace(m_databasePath);
        result.safetyCopy = safety.keep();
    });
}

} // namespace kevra::vault
