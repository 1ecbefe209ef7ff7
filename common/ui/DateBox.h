// DateBox: the date box of every screen. It takes a date the way bookkeepers type one, whole:
// "15-09-2026", "15/09/2026", "15.09.2026" or "15092026". Qt's date edit types into one section
// at a time instead: a day typed while the box holds June is cut to 30, a "-" jumps to the next
// section (and, once Tab leaves the box, to the next control), and digits typed after a click go
// nowhere until a section is selected. Here what is typed is what the box holds, or nothing:
//
// - A digit or separator ("-", "/", ".") starts a new date, whatever the box held and wherever the
//   cursor stands; the box shows what is typed. Day and month take one or two digits between
//   separators and the year four; without separators the date is eight digits, ddmmyyyy. A key
//   that cannot continue such a date (a fifth year digit, a third separator) is ignored.
// - The date is taken the moment it is whole, so a save or a report started then has it.
// - A whole date that does not exist (31-06-2026, 29-02-2027) or lies outside the box's range is
//   refused with a message titled "Invalid Date"; the box shows the date it held, the focus stays.
// - An entry left before it is whole (Tab, Enter, a click elsewhere, a shortcut) is refused the
//   same way: a missing year or month is never guessed. An entry rubbed out to nothing leaves the
//   date as it was, and so does Esc.
// - Backspace takes back the last character typed; outside an entry Backspace and Delete start an
//   empty one. Arrow keys, the wheel and the calendar work on the date shown as before.
// - Tab and Shift+Tab leave the box at once: Qt's own date edit spends them on the sections,
//   which costs a keyboard user three presses per date.
// - Pasted text (Ctrl+V, Shift+Insert, the context menu, the middle button) is read as if it were
//   typed over the box: taken as the date it is, or refused with the same messages. Qt's own
//   paste would move an impossible day to the month's last one, or drop what it cannot read.
#pragma once

#include <QDateEdit>
#include <QString>

#include <optional>

namespace kevra::ui {

// How a date box reads a whole text typed or pasted into it, the box's range aside: the date it
// is, or the message that refuses it ("31-04-2027 is not a date."). A grid's date cell reads its
// text the same way.
struct DateReading {
    std::optional<QDate> date;
    QString refusal;
};
DateReading readDate(const QString &text);

class DateBox : public QDateEdit {
public:
    explicit DateBox(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    QValidator::State validate(QString &text, int &pos) const override;
    void stepBy(int steps) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void type(QChar c);
    void paste(const QString &text);
    void showEntry();
    void showDate();
    // Takes the entry as the box's date or refuses it; true when the box may be left.
    bool finishEntry();
    // Takes the date read, within the box's range, or refuses it; true when taken.
    bool take(const DateReading &reading);
    bool refuse(const QString &text);

    // What has been typed since the entry began; none while the box shows its date.
    std::optional<QString> m_entry;
};

} // namespace kevra::ui
