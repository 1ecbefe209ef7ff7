/*
 * Shows message boxes and returns the answer as a MsgResult. The helpers fill a MsgRequest and
 * pass it to MsgBox, which gives it to the installed handler if there is one and otherwise to
 * showQt, which blocks in QMessageBox::exec until the box closes. The handler sits in one static
 * slot shared by all callers, so replacing it takes effect from the next box on.
 */
#include "common/ui/MsgBox.h"

#include <QMessageBox>

namespace kevra::ui {

namespace {
// Built on first use, so it is ready even for a call made while other static objects are being
// initialised.
MsgBoxHandler &handlerSlot()
{
    static MsgBoxHandler handler;
    return handler;
}

MsgResult showQt(const MsgRequest &r, QWidget *parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(r.title);
    box.setText(r.text);
    switch (r.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    auto toQt = [](MsgResult m) {
        switch (m) {
        case MsgResult::Ok: return QMessageBox::Ok;
        case MsgResult::Cancel: return QMessageBox::Cancel;
        case MsgResult::Yes: return QMessageBox::Yes;
        case MsgResult::No: return QMessageBox::No;
        }
        // The switch covers the four named results; this return gives the lambda a value for
        // anything else.
        return QMessageBox::Ok;
    };
    switch (r.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    if (r.buttons != MsgButtons::Ok)
        box.setDefaultButton(toQt(r.defaultButton));
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default:
        // Closing a Yes/No/Cancel box with its close button is a Cancel.
        return r.buttons == MsgButtons::Ok ? MsgResult::Ok
               : r.buttons == MsgButtons::YesNo ? MsgResult::No
                                               : MsgResult::Cancel;
    }
}
} // namespace

MsgResult MsgBox(const MsgRequest &request, QWidget *parent)
{
    // An empty std::function tests false, which leads to the real box. The handler is not told the
    // parent.
    if (handlerSlot())
        return handlerSlot()(request);
    return showQt(request, parent);
}

void MsgInfo(const QString &text, const QString &title, QWidget *parent)
{
    MsgBox({text, title, MsgButtons::Ok, MsgIcon::Information}, parent);
}

MsgResult MsgYesNo(const QString &text, const QString &title, QWidget *parent, MsgResult defaultButton)
{
    return MsgBox({text, title, MsgButtons::YesNo, MsgIcon::None, defaultButton}, parent);
}

MsgResult MsgYesNoCancel(const QString &text, const QString &title, QWidget *parent)
{
    // defaultButton keeps the struct's Yes, so Enter answers Yes.
    return MsgBox({text, title, MsgButtons::YesNoCancel, MsgIcon::None}, parent);
}

MsgBoxHandler setMsgBoxHandler(MsgBoxHandler handler)
{
    // Taken out before the slot is overwritten, so the caller can put it back later.
    MsgBoxHandler old = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return old;
}

} // namespace kevra::ui
