// What a user on the smallest supported desktop (1366x768) must be able to read in a window:
// the window is no larger than the room it opens in (the work area, or the main window's client
// area for a child window) and can be made that small; every box and list box shows at least the
// first few characters of its text; every amount column of a grid is in view as it opens; grid
// captions and the texts of every row in view are whole (not cut or shortened with "..."),
// and so are the items in view of lists; button captions fit their buttons and labels show all
// their text; a box the user cannot type into shows its text whole, or at least from its start;
// each totals box under a grid is whole while its column is, and where the grid scrolls sideways
// it sits under the column it sums and goes with it. A name longer than the 40 characters every name
// column keeps room for may be cut where there is no more room, but not while its grid leaves
// room unused. Screen tests open a window, fill it (the stress book) and expect no faults.
#pragma once

#include <QSize>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace kevra::test {

inline constexpr QSize kSmallestDesktop{1366, 768};

// One readable line per fault found among the visible widgets of a window: which widget,
// which text, how wide it is against the room it has. Empty when the window reads well.
QStringList readabilityFaults(QWidget *window);

// The largest amount the book allows, in every form a box shows an amount: negative in brackets
// or with a minus, and as a balance with its side.
inline const QStringList kLargestAmountForms{"(999,999,999,999.99)", "-999,999,999,999.99", "999,999,999,999.99 Dr",
                                             "999,999,999,999.99 Cr"};

// The width a text box gives its text: inside its frame and its own side margins.
int textRoomOf(const QLineEdit *box);
// Whether a box shows the first character of its text at its left edge (a text longer than the
// box is cut at its end, not at its start).
bool showsTextFromStart(QLineEdit *box);
// One line per box of a window that shows the end of its text where the user is not in it: a
// name, an address or a description longer than its box read from its cut end instead of its
// start ("...Services International (Private) Limited"). The box with the focus is the user's,
// unless its whole text is selected as entering it selects it.
QStringList boxesShowingTheirEnd(QWidget *window);
// Why a text box would not show a text whole from its start (too wide for the box), or empty.
QString boxCutsText(const QLineEdit *box, const QString &text);

} // namespace kevra::test
