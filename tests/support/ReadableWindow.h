// What a user on the smallest supported desktop (1366x768) must be able to read in a window:
// grid captions and the texts of the rows in view are whole (not cut or shortened with "..."),
// button captions fit their buttons and labels show all their text. Screen tests open a window,
// fill it with a few rows and expect no faults from here.
#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

namespace kevra::test {

inline constexpr QSize kSmallestDesktop{1366, 768};

// One readable line per fault found among the visible widgets of a window: which widget,
// which text, how wide it is against the room it has. Empty when the window reads well.
QStringList readabilityFaults(QWidget *window);

} // namespace kevra::test
