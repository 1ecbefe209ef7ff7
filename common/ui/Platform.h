// Platform: the seams for effects outside the program, so tests can replace them: file dialogs,
// starting another program, opening a web address and opening a written file. The clock lives
// in common/session/Clock.h, where code without windows reads it; its hook can be set here too,
// with the others.
#pragma once

#include "common/session/Clock.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;

namespace kevra::ui {

struct FileDialogRequest {
    QString title;
    QString folder;
    QString fileName;  // suggested name
    QString filter;    // "Back-Up Files (*.MDB);;All Files (*)"
    bool save = false; // save dialog (ask before overwriting) or open dialog (file must exist)
};

struct PlatformHooks {
    ClockHook now; // installed as the clock (setClock)
    // Returns the chosen path, or an empty text when the user cancels.
    std::function<QString(const FileDialogRequest &)> fileDialog;
    // Starts a program by absolute path without arguments and without a shell; false when it
    // cannot be started.
    std::function<bool(const QString &program)> startProgram;
    // Opens an http or https address in the web browser.
    std::function<bool(const QString &url)> openUrl;
    // Opens a local file in the desktop's program for its type.
    std::function<bool(const QString &path)> openFile;
};

using kevra::Now;
using kevra::Today;
QString FileDialog(const FileDialogRequest &request, QWidget *parent = nullptr);
bool StartProgram(const QString &absolutePath);
// Refuses any address that is not http or https.
bool OpenWebAddress(const QString &url);
// Opens a local file (a written workbook) in the desktop's program for it; false when none
// takes it.
bool OpenFile(const QString &path);

// Replaces the effects (an empty member means the production effect). Returns the old hooks.
PlatformHooks setPlatformHooks(PlatformHooks hooks);

} // namespace kevra::ui
