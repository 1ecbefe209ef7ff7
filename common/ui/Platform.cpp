/*
 * Sends each outside effect to its hook when one is set and to Qt otherwise. The hooks share one
 * static PlatformHooks, except the clock, which setPlatformHooks passes on to setClock.
 */
#include "common/ui/Platform.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace kevra::ui {

namespace {
PlatformHooks &hooks()
{
    static PlatformHooks h;
    return h;
}
} // namespace

QString FileDialog(const FileDialogRequest &r, QWidget *parent)
{
    if (hooks().fileDialog)
        return hooks().fileDialog(r);
    const QString start = r.fileName.isEmpty() ? r.folder : QFileInfo(r.folder, r.fileName).filePath();
    return r.save ? QFileDialog::getSaveFileName(parent, r.title, start, r.filter)
                  : QFileDialog::getOpenFileName(parent, r.title, start, r.filter);
}

bool StartProgram(const QString &absolutePath)
{
    if (hooks().startProgram)
        return hooks().startProgram(absolutePath);
    // A relative path would depend on the current directory, so it is refused before anything
    // starts.
    if (!QFileInfo(absolutePath).isAbsolute() || !QFileInfo(absolutePath).isExecutable())
        return false;
    return QProcess::startDetached(absolutePath, {}, QFileInfo(absolutePath).absolutePath());
}

bool OpenWebAddress(const QString &address)
{
    // Checked ahead of the hook, so a replacement too sees only valid http or https addresses.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    if (hooks().openUrl)
        return hooks().openUrl(url.toString());
    return QDesktopServices::openUrl(url);
}

bool OpenFile(const QString &path)
{
    if (hooks().openFile)
        return hooks().openFile(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

PlatformHooks setPlatformHooks(PlatformHooks h)
{
    PlatformHooks old = hooks();
    // The clock in use is held by setClock, so the old one comes from its return value, not from
    // the copy above.
    old.now = setClock(std::move(h.now));
    hooks() = std::move(h);
    return old;
}

} // namespace kevra::ui
