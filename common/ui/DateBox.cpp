#include "common/ui/DateBox.h"

#include "common/ui/MsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

namespace kevra::ui {

namespace {

const QString kInvalidDate = QStringLiteral("Invalid Date");
const QString kTypeWholeDate = QStringLiteral("Type the day, the month and the year, as dd-mm-yyyy.");

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSeparator(QChar c)
{
    return c == u'-' || c == u'/' || c == u'.';
}

// The day, month and year typed so far, as far as they go.
QStringList fieldsOf(const QString &entry)
{
    QStringList fields{QString()};
    for (const QChar c : entry) {
        if (isSeparator(c))
            fields.append(QString());
        else
            fields.last().append(c);
    }
    return fields;
}

// Whether c can continue the entry towards a whole date: d[d]-m[m]-yyyy or ddmmyyyy.
bool continues(const QString &entry, QChar c)
{
    const QStringList fields = fieldsOf(entry);
    const qsizetype current = fields.last().size();
    switch (fields.size()) {
    case 1: // the day, or the whole date without separators
        return isSeparator(c) ? current >= 1 && current <= 2 : isDigit(c) && current < 8;
    case 2: // the month
        return isSeparator(c) ? current >= 1 : isDigit(c) && current < 2;
    default: // the year
        return isDigit(c) && current < 4;
    }
}

struct TypedDate {
    int day = 0, month = 0, year = 0;
};

// The day, month and year of a whole entry; none while a part is missing.
std::optional<TypedDate> wholeDate(const QString &entry)
{
    const QStringList f = fieldsOf(entry);
    if (f.size() == 1 && f[0].size() == 8)
        return TypedDate{f[0].left(2).toInt(), f[0].mid(2, 2).toInt(), f[0].right(4).toInt()};
    if (f.size() == 3 && !f[0].isEmpty() && !f[1].isEmpty() && f[2].size() == 4)
        return TypedDate{f[0].toInt(), f[1].toInt(), f[2].toInt()};
    return std::nullopt;
}

QString shown(const QDate &date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

} // namespace

DateReading readDate(const QString &text)
{
    // The keys typing would take, one by one; a character typing would pass over refuses the
    // whole text instead, as a date read out of part of it would be another date than was meant.
    const QString whole = text.trimmed();
    QString entry;
    for (const QChar c : whole) {
        if (!(isDigit(c) || isSeparator(c)) || !continues(entry, c))
            return {std::nullopt, whole + QStringLiteral(" is not a date. ") + kTypeWholeDate};
        entry += c;
    }
    const std::optional<TypedDate> typed = wholeDate(entry);
    if (!typed)
        return {std::nullopt, entry + QStringLiteral(" is not a whole date. ") + kTypeWholeDate};
    const QDate date(typed->year, typed->month, typed->day);
    if (!date.isValid())
        return {std::nullopt, entry + QStringLiteral(" is not a date.")};
    return {date, QString()};
}

DateBox::DateBox(QWidget *parent) : QDateEdit(parent)
{
    // The calendar, or the screen itself, setting another date ends the entry under way.
    connect(this, &QDateEdit::dateChanged, this, [this] { m_entry.reset(); });
    // The middle button pastes into the line edit itself, past the box's keys.
    lineEdit()->installEventFilter(this);
}

bool DateBox::event(QEvent *event)
{
    if (m_entry && event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            // Esc gives up the entry before it reaches the screen.
            event->accept();
            return true;
        }
        // A paste replaces the entry under way: what was typed so far is not judged first; nor
        // is it on the press of Ctrl alone, which comes before the V of a paste.
        const bool modifierAlone = key->key() == Qt::Key_Control || key->key() == Qt::Key_Shift ||
                                   key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta;
        if (key->matches(QKeySequence::Paste) || modifierAlone) {
            event->accept();
            return true;
        }
        // A shortcut acts on the date the box shows, so an entry is taken or refused first.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            finishEntry();
    }
    return QDateEdit::event(event);
}

void DateBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        paste(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && text.size() == 1 && text.front().isPrint()) {
        // Whatever is not a digit or a separator is no part of a date and lands nowhere.
        if (isDigit(text.front()) || isSeparator(text.front()))
            type(text.front());
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (m_entry)
            m_entry->chop(1);
        else
            m_entry = QString();
        showEntry();
        event->accept();
        return;
    case Qt::Key_Delete:
        m_entry = QString();
        showEntry();
        event->accept();
        return;
    case Qt::Key_Escape:
        if (m_entry) {
            m_entry.reset();
            showDate();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_entry && !finishEntry()) {
            event->accept();
            return;
        }
        break;
    default:
        // Arrow keys and the like would step a date the box does not show yet.
        if (m_entry) {
            event->accept();
            return;
        }
        break;
    }
    QDateEdit::keyPressEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent *event)
{
    if (m_entry) {
        if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
            // Another window or a menu has the keyboard for a while; the entry goes on after it.
            // The spin box's own handling would put the date back over what is typed.
            QCoreApplication::sendEvent(lineEdit(), event);
            QWidget::focusOutEvent(event);
            return;
        }
        if (!finishEntry()) {
            // Refused while the focus moved on (a click elsewhere): it comes back to the date.
            setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QDateEdit::focusOutEvent(event);
}

bool DateBox::focusNextPrevChild(bool next)
{
    // A refused entry keeps the focus; otherwise Tab goes past the date edit's own section
    // stepping, straight to the screen's order.
    if (m_entry && !finishEntry())
        return true;
    return QWidget::focusNextPrevChild(next);
}

QValidator::State DateBox::validate(QString &text, int &pos) const
{
    // The date edit would read an unfinished entry as a date of its own and change it.
    if (m_entry)
        return QValidator::Intermediate;
    return QDateEdit::validate(text, pos);
}

void DateBox::stepBy(int steps)
{
    if (m_entry) {
        m_entry.reset();
        showDate();
    }
    QDateEdit::stepBy(steps);
}

void DateBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The line edit's own menu, as the date edit shows it, with its Paste read as typed text.
    QPointer<QMenu> menu = lineEdit()->createStandardContextMenu();
    if (!menu)
        return;
    for (QAction *action : menu->actions()) {
        // Named "edit-paste" by newer Qt; by its words, which the line edit gives it, before.
        const bool isPaste = action->objectName() == QLatin1String("edit-paste") ||
                             action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
        if (!isPaste)
            continue;
        action->disconnect(lineEdit());
        connect(action, &QAction::triggered, this, [this] { paste(QGuiApplication::clipboard()->text()); });
    }
    menu->addSeparator();
    QAction *up = menu->addAction(tr("&Step up"));
    up->setEnabled(stepEnabled() & StepUpEnabled);
    QAction *down = menu->addAction(tr("Step &down"));
    down->setEnabled(stepEnabled() & StepDownEnabled);
    const QAction *chosen = menu->exec(event->globalPos());
    delete menu;
    if (chosen == up)
        stepBy(1);
    else if (chosen == down)
        stepBy(-1);
    event->accept();
}

bool DateBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}

void DateBox::paste(const QString &text)
{
    if (isReadOnly() || text.trimmed().isEmpty())
        return;
    // Over an entry under way as well: the pasted text is the whole entry.
    take(readDate(text));
}

void DateBox::type(QChar c)
{
    const QString entry = m_entry.value_or(QString());
    if (!continues(entry, c))
        return;
    m_entry = entry + c;
    showEntry();
    if (wholeDate(*m_entry))
        finishEntry();
}

void DateBox::showEntry()
{
    // Quietly, so the date edit does not read what is shown as the date yet.
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(*m_entry);
    lineEdit()->setCursorPosition(int(m_entry->size()));
}

void DateBox::showDate()
{
    const QSignalBlocker quiet(lineEdit());
    const bool blank = !specialValueText().isEmpty() && date() == minimumDate();
    lineEdit()->setText(blank ? specialValueText() : textFromDateTime(dateTime()));
    selectAll();
}

bool DateBox::finishEntry()
{
    if (!m_entry)
        return true;
    if (m_entry->isEmpty()) {
        m_entry.reset();
        showDate();
        return true;
    }
    return take(readDate(*m_entry));
}

bool DateBox::take(const DateReading &reading)
{
    if (!reading.date)
        return refuse(reading.refusal);
    if (*reading.date < minimumDate() || *reading.date > maximumDate()) {
        return refuse(QStringLiteral("The date must lie between %1 and %2.")
                          .arg(shown(minimumDate()), shown(maximumDate())));
    }
    m_entry.reset();
    setDate(*reading.date);
    showDate();
    return true;
}

bool DateBox::refuse(const QString &text)
{
    // The entry ends before the box shows, so the focus it takes does not finish it again.
    m_entry.reset();
    showDate();
    MsgInfo(text, kInvalidDate, this);
    return false;
}

} // namespace kevra::ui
