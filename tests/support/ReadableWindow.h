// What a user on the smallest supported desktop (1366x768) must be able to read in a window:
// grid captions and the texts of the rows in view are whole (not cut or shortened with "..."),
// button captions fit their buttons and labels show all their text. Screen tests open a window,
// fill it with a few rows and expect no faults from here.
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
// Why a text box would not show a text whole from its start (too wide for the box), or empty.
QString boxCutsText(const QLineEdit *box, const QString &text);

} // namespace kevra::test
