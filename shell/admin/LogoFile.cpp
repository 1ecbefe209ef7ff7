/*
 * Keeps the logo as a single file and works out its path anew at each call, so nothing is cached
 * and a change on disk shows at the next load. The folder override is the only shared state.
 */
#include "shell/admin/LogoFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace kevra {

namespace {
// Returns a reference to the one static string, so the setter can assign through it.
QString &folderOverride()
{
    static QString folder;
    return folder;
}

QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    // Makes the reader ignore the file extension.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}
} // namespace

QString LogoFile::programFolder()
{
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void LogoFile::setProgramFolder(const QString &folder)
{
    folderOverride() = folder;
}

QString LogoFile::path()
{
    return QDir(programFolder()).filePath(fileName());
}

bool LogoFile::exists()
{
    return QFileInfo(path()).isFile();
}

QImage LogoFile::load()
{
    return exists() ? readPicture(path()) : QImage();
}

QString LogoFile::replaceWith(const QString &chosenPath)
{
    const QFileInfo chosen(chosenPath);
    // Canonical paths resolve links and "..", so the logo is recognised by any route. Both files
    // must exist, as a missing one has an empty canonical path and two of those would match.
    if (exists() && chosen.exists() && chosen.canonicalFilePath() == QFileInfo(path()).canonicalFilePath())
        return {};
    if (readPicture(chosenPath).isNull())
        return QStringLiteral("The selected file is not a picture. Please select a .jpg or .gif picture.");

    QFile source(chosenPath);
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("The logo could not be set: ") + source.errorString();
    const QByteArray bytes = source.readAll();
    QSaveFile target(path());
    // Direct writing would truncate the old logo before the new one is complete.
    target.setDirectWriteFallback(false);
    // The tests stop at the first failure. Without a successful commit() the temporary file is
    // dropped and the old logo stays.
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        return QStringLiteral("The logo could not be set: ") + target.errorString();
    return {};
}

QString LogoFile::remove()
{
    QFile logo(path());
    if (!logo.exists())
        return {};
    if (!logo.remove())
        return QStringLiteral("The logo could not be removed: ") + logo.errorString();
    return {};
}

} // namespace kevra
