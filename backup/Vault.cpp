#include "backup/Vault.h"

#include "backup/DatabaseCopy.h"
#include "common/db/DatabaseLock.h"
#include "backup/FileSwap.h"
#include "backup/VaultError.h"
#include "backup/VaultNames.h"
#include "common/db/DbError.h"
#include "common/db/InstallSettings.h"

#include <QFileInfo>

namespace kevra::vault {

namespace {
const QString kInUse = QStringLiteral(
    "The main application is still using your data. Close it, then try again.");

// Takes the lock for the whole operation, so Kevradesk cannot open the data half-way through.
void lockOrRefuse(DatabaseLock &lock)
{
    if (!lock.tryLock())
        throw VaultError(kInUse);
}

// The live file must not be replaced while a journal of it is waiting to be rolled back.
void requireNoJournal(const QString &databasePath)
{
    if (QFileInfo::exists(databasePath + QStringLiteral("-journal")))
        throw VaultError(QStringLiteral("Your data has an unfinished change pending. Start and close "
                                        "the main application once, then try again."));
}
} // namespace

Vault::Vault(const QString &databasePath, const QString &password)
    : m_databasePath(QFileInfo(databasePath).absoluteFilePath()), m_password(password)
{
}

Vault Vault::forInstallation(const InstallSettings &settings)
{
    return Vault(settings.databasePath(), settings.databasePassword());
}

QString Vault::safetyCopyFolder() const
{
    return QFileInfo(m_databasePath).absolutePath();
}

void Vault::requirePassword() const
{
    // An empty key would make plain, unencrypted copies.
    if (m_password.isEmpty())
        throw VaultError(QStringLiteral("The installation's settings file (%1) holds no database "
                                        "password.").arg(InstallSettings::fileName()));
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
    TemporaryDatabaseFile copy(path);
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
        TemporaryDatabaseFile copy(destination);
        copyDatabase(m_databasePath, copy.path(), m_password);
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
        verifyDatabase(backUpFile, m_password, Check::Sound);
        result.safetyCopy = makeSafetyCopy(now);
        TemporaryDatabaseFile restored(m_databasePath);
        copyDatabase(backUpFile, restored.path(), m_password);
        verifyDatabase(restored.path(), m_password, Check::Sound);
        requireNoJournal(m_databasePath);
        restored.replace(m_databasePath);
    });
}

VaultResult Vault::compact(const QDateTime &now) const
{
    return run([&](VaultResult &result) {
        DatabaseLock lock(m_databasePath);
        lockOrRefuse(lock);
        result.safetyCopy = makeSafetyCopy(now);
        TemporaryDatabaseFile compacted(m_databasePath);
        copyDatabase(result.safetyCopy, compacted.path(), m_password);
        compactDatabase(compacted.path(), m_password);
        verifyDatabase(compacted.path(), m_password, Check::Sound);
        requireNoJournal(m_databasePath);
        compacted.replace(m_databasePath);
    });
}

} // namespace kevra::vault
