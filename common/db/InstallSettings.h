// InstallSettings: the installation's settings file (Kevra.ini) in the program folder, shared
// by Kevradesk and Kevravault. It holds the database password and the maker's texts. The set-up
// step writes it from its template when it is absent; the programs only read it, and never
// log or show the password.
#pragma once

#include <QString>

namespace kevra {

class InstallSettings {
public:
    // Reads the settings file of the given program folder (the folder of the executable).
    explicit InstallSettings(const QString &programFolder);
    // The settings of the running program's folder.
    static InstallSettings forApplication();

    static QString fileName() { return QStringLiteral("Kevra.ini"); }
    QString programFolder() const { return m_folder; }
    QString settingsPath() const;
    bool exists() const;

    // The message both programs give when the settings file is not there.
    QString missingText() const;
    // Why the database password cannot be had (the file missing, or no password in it), or an
    // empty text when it can.
    QString passwordFailure() const;

    QString databasePassword() const;
    // The message both programs give when the settings file holds no database password (an empty
    // key would read and write plain, unencrypted files).
    static QString noPasswordText();
    // <program folder>/Uninstall/Uninstall.MDB
    QString databasePath() const;
    QString uninstallFolder() const;
    QString makerDetails() const;
    QString makerWebAddress() const;

private:
    QString value(const QString &key) const;
    QString m_folder;
};

} // namespace kevra
