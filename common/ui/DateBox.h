// DateBox: a date entry box that Tab leaves. Qt's date box spends Tab on moving from day to
// month to year, so a keyboard user would need three presses to get past every date of a
// screen; here the day, month and year are reached with the arrow keys or by typing, and Tab
// and Shift+Tab move to the next or previous control like everywhere else.
#pragma once

#include <QDateEdit>

namespace kevra::ui {

class DateBox : public QDateEdit {
public:
    explicit DateBox(QWidget *parent = nullptr) : QDateEdit(parent) {}

protected:
    bool focusNextPrevChild(bool next) override;
};

} // namespace kevra::ui
