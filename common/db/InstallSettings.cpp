/*
 * Finds the installation's files from one program folder and reads its settings from an INI file
 * there. Paths are built from that folder on each call, and values are read through a fresh
 * QSettings, so the object holds no copy of the password or the other settings. A key that is
 * absent reads as an empty string.
 */
#include "common/db/InstallSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kevra {

InstallSettings::InstallSettings(const QString &programFolder)
    : m_folder(QDir(programFolder).absolutePath())
{
}

InstallSettings InstallSettings::forApplication()
{
    // Needs the application object to exist first, as main arranges, because Qt takes the folder
    // from it.
    return InstallSettings(QCoreApplication::applicationDirPath());
}

QString InstallSettings::settingsPath() const
{
    return QDir(m_folder).filePath(fileName());
}

bool InstallSettings::exists() const
{
    return QFileInfo::exists(settingsPath());
}

QString InstallSettings::value(const QString &key) const
{
    QSettings s(settingsPath(), QSettings::IniFormat);
    return s.value(key).toString();
}

QString InstallSettings::databasePassword() const
{
    return value(QStringLiteral("Database/Password"));
}

QString InstallSettings::missingText() const
{
    return QStringLiteral("Kevrabooks cannot find its settings file %1. Please reinstall the program.")
        .arg(QDir::toNativeSeparators(settingsPath()));
}

QString InstallSettings::passwordFailure() const
{
    // The file is checked first because a missing one would also read as an empty password and
    // give the wrong message. An empty answer means a password was found.
    if (!exists())
        return missingText();
    if (databasePassword().isEmpty())
        return noPasswordText();
    return {};
}

QString InstallSettings::noPasswordText()
{
    return QStringLiteral("The installation's settings file (%1) holds no database password.").arg(fileName());
}

QString InstallSettings::uninstallFolder() const
{
    return QDir(m_folder).filePath(QStringLiteral("Uninstall"));
}

QString InstallSettings::databasePath() const
{
    return QDir(uninstallFolder()).filePath(QStringLiteral("Uninstall.MDB"));
}

QString InstallSettings::makerDetails() const
{
    return value(QStringLiteral("Maker/Details"));
}

QString InstallSettings::makerWebAddress() const
{
    return value(QStringLiteral("Maker/WebAddress"));
}

} // namespace kevra
