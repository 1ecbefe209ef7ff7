#include "common/ui/InputFilters.h"

#include "common/db/Money.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace kevra::ui {

namespace {

// Backspace, Enter, Tab, Esc and other control characters are keys, not characters to judge.
bool isTypedCharacter(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    return c.unicode() >= 0x20 && c.unicode() != 0x7f;
}

// Drops a typed character the box's rule refuses; the rule sees the box and the character.
class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit *box, std::function<bool(const QLineEdit *, const QString &)> passes)
        : QObject(box), m_passes(std::move(passes))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isTypedCharacter(key))
            return false;
        return !m_passes(static_cast<QLineEdit *>(watched), key->text()); // true: dropped
    }

private:
    std::function<bool(const QLineEdit *, const QString &)> m_passes;
};

// Selects the whole text with the cursor at its start, so that a name longer than its box shows
// its start, as it did before the box was entered; typing replaces it all the same.
void selectWholeFromStart(QLineEdit *box)
{
    box->end(false);
    box->home(true);
}

class SelectAllFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After the event: a click places the cursor after the focus arrives, which would
            // undo a selection made now.
            QPointer<QLineEdit> box = static_cast<QLineEdit *>(watched);
            QTimer::singleShot(0, box, [box] {
                if (box && box->hasFocus())
                    selectWholeFromStart(box);
            });
            selectWholeFromStart(box);
        }
        return false;
    }
};

} // namespace

bool digitKeyPasses(const QString &text, QChar typed, int maxLength)
{
    if (typed.unicode() == 8)
        return true;
    if (text.size() >= maxLength)
        return false;
    return typed >= u'0' && typed <= u'9';
}

QString textAfterTyping(const QLineEdit *box, const QString &typed)
{
    QString text = box->text();
    if (box->hasSelectedText())
        return text.replace(box->selectionStart(), box->selectionLength(), typed);
    return text.insert(box->cursorPosition(), typed);
}

bool numericKeyPasses(const QString &result, QChar typed)
{
    if (typed.unicode() == 8)
        return true;
    if (typed != u'.' && !(typed >= u'0' && typed <= u'9'))
        return false;
    return text::typedAmountFits(result);
}

bool amountCellKeyPasses(const QString &result)
{
    return !text::hasThirdDecimal(result);
}

void SelectAllOnFocus(QLineEdit *box)
{
    box->installEventFilter(new SelectAllFilter(box));
}

void FilterDigitKey(QLineEdit *box, int maxLength)
{
    box->installEventFilter(new KeyFilter(box, [maxLength](const QLineEdit *b, const QString &typed) {
        for (QChar c : typed) {
            if (!digitKeyPasses(b->text(), c, maxLength))
                return false;
        }
        return true;
    }));
}

void FilterNumericKey(QLineEdit *box)
{
    box->installEventFilter(new KeyFilter(box, [](const QLineEdit *b, const QString &typed) {
        const QString result = textAfterTyping(b, typed);
        for (QChar c : typed) {
            if (!numericKeyPasses(result, c))
                return false;
        }
        return true;
    }));
    // Typing never leaves a third decimal; a paste may. The amount it reads as, rounded to the
    // cent, is what the box then shows, so what is stored is what is seen.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        if (!text::hasThirdDecimal(text))
            return;
        if (const std::optional<Money> amount = Money::parse(text))
            box->setText(amount->toString());
    });
}

void FilterThirdDecimalKey(QLineEdit *box)
{
    box->installEventFilter(new KeyFilter(box, [](const QLineEdit *b, const QString &typed) {
        return amountCellKeyPasses(textAfterTyping(b, typed));
    }));
}

bool pastedNoAmount(const QString &text)
{
    if (Money::parse(text))
        return false;
    for (const QChar c : text) {
        if (!c.isDigit() && c != QLatin1Char('.'))
            return true;
    }
    return false;
}

} // namespace kevra::ui
