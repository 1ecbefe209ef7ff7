#include "common/ui/WidgetRules.h"

#include "common/text/ScriptFonts.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace kevra::ui {

namespace {

// Puts the cursor of a box back to its start whenever the user is not reading or typing in it.
// Qt moves the cursor to the end on every setText, even of the text the box already holds
// (which emits no textChanged), so the cursor's own moves are watched, not the text.
class StartKeeper : public QObject {
public:
    explicit StartKeeper(QLineEdit *box) : QObject(box), m_box(box)
    {
        setObjectName(QStringLiteral("StartKeeper"));
        box->installEventFilter(this);
        // The box of an editable list box takes the focus through the list box, which hands its
        // focus events on straight, past any filter: the user leaving is seen on the list box.
        if (QWidget *proxy = box->focusProxy()) {
            m_proxy = proxy;
            proxy->installEventFilter(this);
        }
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] {
            // The user's own moves stay: keys in the box, the mouse selecting a part of it, and
            // a selection made for the user (a grid or a focus rule selecting the whole text).
            if (!m_box->hasFocus() && !m_selecting && !m_keying && !m_box->hasSelectedText())
                home();
        });
        // A name the program puts into a read-only box the user stands in reads from its start too.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (m_box->isReadOnly())
                home();
        });
        if (!box->hasFocus())
            home();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_proxy && watched != m_box) {
            if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit *>(static_cast<QObject *>(m_box)))
                leftBy(static_cast<QFocusEvent *>(event)->reason());
            return false;
        }
        // A box taken down with the focus gives it up in the base widget's destructor, when it
        // is no longer a line box.
        if (watched != m_box || !qobject_cast<QLineEdit *>(watched))
            return false;
        // A key the box is handling moves its cursor as the user means, even where the box has
        // no focus of its own (keys sent to it straight).
        m_keying = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_selecting = true;
            break;
        case QEvent::MouseButtonRelease:
            m_selecting = false;
            break;
        case QEvent::FocusOut:
            leftBy(static_cast<QFocusEvent *>(event)->reason());
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A box left for another of its window's controls reads from its start again. One left for a
    // popup (a completer, its menu) or for another window (a message box) is come back to where
    // the user was typing.
    void leftBy(Qt::FocusReason reason)
    {
        m_selecting = false;
        if (reason != Qt::PopupFocusReason && (m_box->isReadOnly() || reason != Qt::ActiveWindowFocusReason))
            home();
    }
    void home()
    {
        if (m_box->cursorPosition() != 0 || m_box->hasSelectedText())
            m_box->setCursorPosition(0);
    }
    QLineEdit *m_box;
    QPointer<QWidget> m_proxy;
    bool m_selecting = false;
    bool m_keying = false;
};

// The boxes whose cursor is their owner's business: a spin box's (a date edit's cursor is its
// current section) and a grid's cell editor (which selects its text as it opens).
bool ownedByAnother(const QLineEdit *box)
{
    for (const QWidget *p = box->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QAbstractItemView *>(p))
            return true;
        if (p->isWindow())
            break;
    }
    return false;
}

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && !(key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
}

class WidgetRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            if (auto *box = qobject_cast<QLineEdit *>(watched); box && !ownedByAnother(box))
                KeepShowingStart(box);
            break;
        case QEvent::KeyPress:
            // A button Enter would press anyway (a dialog's default) is left to Qt.
            if (auto *button = qobject_cast<QPushButton *>(watched);
                button && button->hasFocus() && button->isEnabled() && !button->autoDefault() && !button->isDefault()
                && isEnter(static_cast<QKeyEvent *>(event))) {
                button->click();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void KeepShowingStart(QLineEdit *box)
{
    if (!box->findChild<StartKeeper *>(QStringLiteral("StartKeeper"), Qt::FindDirectChildrenOnly))
        new StartKeeper(box);
}

void InstallWidgetRules(QApplication &app)
{
    app.installEventFilter(new WidgetRules(&app));
    // Letters the screens' font lacks (Urdu ones) come from the fallback fonts before any other
    // the system would pick, so an Urdu name shows whole wherever a screen shows it.
    const QString family = QFontInfo(QApplication::font()).family();
    if (!QFont::substitutes(family).contains(text::ScriptFallbackFamilies.first()))
        QFont::insertSubstitutions(family, text::ScriptFallbackFamilies);
}

} // namespace kevra::ui
