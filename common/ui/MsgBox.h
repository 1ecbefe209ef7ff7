// MsgBox: the one way every screen shows a message box. Production shows a QMessageBox with
// the icon the screen asks for; tests install a scripted handler that records each box and
// answers its questions.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kevra::ui {

enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MsgRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::Information;
    // For YesNo and YesNoCancel: which answer Enter gives.
    MsgResult defaultButton = MsgResult::Yes;
};

using MsgBoxHandler = std::function<MsgResult(const MsgRequest &)>;

MsgResult MsgBox(const MsgRequest &request, QWidget *parent = nullptr);

// A notice or refusal with the information icon and an OK button.
void MsgInfo(const QString &text, const QString &title, QWidget *parent = nullptr);
// A question without icon; answers Yes or No.
MsgResult MsgYesNo(const QString &text, const QString &title, QWidget *parent = nullptr,
                   MsgResult defaultButton = MsgResult::Yes);
// A question without icon; answers Yes, No or Cancel.
MsgResult MsgYesNoCancel(const QString &text, const QString &title, QWidget *parent = nullptr);

// Replaces the production handler (tests); an empty handler restores it. Returns the old one.
MsgBoxHandler setMsgBoxHandler(MsgBoxHandler handler);

} // namespace kevra::ui
