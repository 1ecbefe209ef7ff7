// FocusWalk: what a keyboard user meets when tabbing through a screen: the system names of the
// controls the focus visits, from the one that holds it, one Tab at a time.
//
// Usage:
//     screen->show();
//     QApplication::setActiveWindow(screen.get());
//     EXPECT_EQ(names(tabWalk(expected.size() + 1)), names(expected + QStringList{expected.front()}));
#pragma once

#include <QStringList>
#include <string>

namespace kevra::test {

// The name of the control holding the focus: the focused widget's own name, or that of the
// nearest named widget around it (the editor inside a date box answers as the date box). Empty
// when nothing has the focus.
QString focusedControl();

// The control holding the focus and those reached by steps - 1 presses of Tab (Shift+Tab when
// backwards), in order.
QStringList tabWalk(int steps, bool backwards = false);

// The names as one readable text, for comparing walks in a test's failure message.
std::string names(const QStringList &list);

} // namespace kevra::test
