// Rules every window of Kevradesk keeps without each screen asking for them, installed once on
// the application object:
//
// - A text box shows its text from the start whenever the user is not in it. Qt leaves the
//   cursor at the end of every text set into a box, so a name, an address or a description
//   longer than its box would show its end ("...national (Private) Limited") however it got there:
//   a record opened from a list, a row moved to, a default filled in. Boxes of grids' cell editors
//   and of date and number spin boxes are theirs to manage and are left alone.
// - Enter on a focused push button presses it, as Space does (dialogs whose buttons are kept
//   from being "default", so that Enter in a box presses nothing, otherwise ignore it there).
#pragma once

class QApplication;
class QLineEdit;

namespace kevra::ui {

void InstallWidgetRules(QApplication &app);

// Keeps one box showing its text from the start (what the rules do for every box once it is
// shown); a box may be given more than once.
void KeepShowingStart(QLineEdit *box);

} // namespace kevra::ui
