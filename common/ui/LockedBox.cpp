#include "common/ui/LockedBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>

namespace kevra::ui {

namespace {
// Puts the cursor of a box back to its start whenever the user is not reading or typing in it.
// Qt moves the cursor to the end on every setText, even of the text the box already holds
// (which emits no textChanged), so the cursor's own moves are watched, not the text.
class StartKeeper : public QObject {
public:
    explicit StartKeeper(QLineEdit *box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] {
            // The user's own moves stay: keys in the box, or the mouse selecting a part of it.
            if (!m_box->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton)
                home();
        });
        // A name the program puts into a read-only box the user stands in reads from its start too.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (m_box->isReadOnly())
                home();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            home();
        return false;
    }

private:
    void home()
    {
        if (m_box->cursorPosition() != 0)
            m_box->setCursorPosition(0);
    }
    QLineEdit *m_box;
};
} // namespace

void LockBox(QLineEdit *box)
{
    box->setReadOnly(true);
    new StartKeeper(box);
}

} // namespace kevra::ui
