/*
 * Gives dialogs a common way to refuse, write, delete, answer keys and close. saveRow and
 * deleteRow take a finished check and a write: a refusal stops them before the write, and a
 * database error becomes a message and a false result. Keys pass through two stages: once
 * enableKeyPreview has run, the event filter offers them to previewKey first, and keyPressEvent
 * later handles an Esc that no control took.
 */
#include "accounts/MasterDialog.h"

#include "common/db/DbError.h"
#include "common/ui/BoundForm.h"
#include "common/ui/MsgBox.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace kevra::accounts {

MasterDialog::MasterDialog(Session &session, QWidget *parent)
    : QDialog(parent), m_session(session)
{
    setModal(true);
}

// The focus moves only after the message; with an empty name, or one no child bears, it is left
// alone.
void MasterDialog::refuse(const Refusal &refusal)
{
    ui::MsgInfo(refusal.text, refusal.title, this);
    if (refusal.focus.isEmpty())
        return;
    if (auto *w = findChild<QWidget *>(refusal.focus))
        w->setFocus();
}

bool MasterDialog::confirm(const QString &text, const QString &title)
{
    return ui::MsgYesNo(text, title, this) == ui::MsgResult::Yes;
}

void MasterDialog::reportFailure(const QString &title, const QString &message)
{
    ui::MsgInfo(message, title, this);
}

// Only DbError becomes a message; other exceptions pass on to the caller.
bool MasterDialog::tryWrite(const QString &failureTitle, const std::function<void()> &write)
{
    try {
        write();
        return true;
    } catch (const db::DbError &e) {
        reportFailure(failureTitle, e.message());
        return false;
    }
}

bool MasterDialog::saveRow(const Check &check, const std::function<void()> &write)
{
    if (check) {
        refuse(*check);
        return false;
    }
    return tryWrite(kCannotSave, write);
}

bool MasterDialog::deleteRow(const Check &check, const QString &question, const std::function<void()> &write)
{
    if (check) {
        refuse(*check);
        return false;
    }
    // A No ends the expression at &&, so the write is not run.
    return confirm(question, kDeleteConfirmation) && tryWrite(kCannotDelete, write);
}

QPushButton *MasterDialog::makeButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a box could
    // then press one.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QLabel *MasterDialog::makeHeading(const QString &text)
{
    auto *l = new QLabel(text, this);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel *MasterDialog::makeKeysHint(const QString &text)
{
    auto *hint = new QLabel(text, this);
    QSizePolicy room = hint->sizePolicy();
    room.setRetainSizeWhenHidden(true);
    hint->setSizePolicy(room);
    return hint;
}

// Reaches only the controls that exist at this moment; one created later needs the filter
// installed separately.
void MasterDialog::enableKeyPreview()
{
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

bool MasterDialog::previewKey(QKeyEvent *)
{
    return false;
}

bool MasterDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The window test leaves out popups, which are windows of their own. A key that a control
    // ignores goes on to its parent and is filtered again there, so previewKey may be asked twice
    // about one press.
    if (event->type() == QEvent::KeyPress)
        if (auto *w = qobject_cast<QWidget *>(watched); w && w->window() == this)
            if (previewKey(static_cast<QKeyEvent *>(event)))
                return true;
    return QDialog::eventFilter(watched, event);
}

// Forms are found among the dialog's descendants; with none the answer is false.
bool MasterDialog::holdsUnsavedWork() const
{
    const QList<ui::BoundForm *> forms = findChildren<ui::BoundForm *>();
    return std::any_of(forms.begin(), forms.end(), [](const ui::BoundForm *f) { return f->isNew() || f->isChanged(); });
}

void MasterDialog::keyPressEvent(QKeyEvent *event)
{
    // Esc closes the dialog as its close box does, which drops a change or a new row not saved:
    // with one on the screen it asks first.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepted even when the answer is No, so Esc goes no further.
        event->accept();
        if (!holdsUnsavedWork() || confirm(kCloseWithoutSaving, windowTitle()))
            close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kevra::accounts

