// Vault: the three operations of Kevravault on the installation's database, without any window.
// - backUpTo copies the live database into a file of the user's choice.
// - restoreFrom checks the chosen file, leaves a dated safety copy of the live data, and puts a
//   copy of the chosen file in the live database's place.
// - compact leaves a dated safety copy and puts a compacted copy in the live database's place.
// The live file is replaced only by one atomic rename of a finished, checked copy; any failure
// before that leaves it exactly as it was, and removes the safety copy of that attempt. Restore
// and compact refuse while Kevradesk runs and while a change to the live file is pending.
#pragma once

#include <QDateTime>
#include <QString>

namespace kevra {
class InstallSettings;
}

namespace kevra::vault {

struct VaultResult {
    bool ok = false;
    QString failure;    // why it failed, for the message box
    QString safetyCopy; // the safety copy this operation left, if any
};

class Vault {
public:
    Vault(const QString &databasePath, const QString &password);
    static Vault forInstallation(const InstallSettings &settings);

    QString databasePath() const { return m_databasePath; }
    QString safetyCopyFolder() const;

    VaultResult backUpTo(const QString &destination) const;
    VaultResult restoreFrom(const QString &backUpFile, const QDateTime &now) const;
    VaultResult compact(const QDateTime &now) const;

private:
    void requirePassword() const;
    QString makeSafetyCopy(const QDateTime &now) const;
    template <typename Step> VaultResult run(Step step) const;

    QString m_databasePath;
    QString m_password;
    QString m_passwordFailure; // why the installation gave no password (forInstallation)
};

} // namespace kevra::vault
