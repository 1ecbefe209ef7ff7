// A box the program fills and the user only reads (a name looked up from a code, a balance, a
// total). Qt leaves the cursor of a box at the end of a text set into it, so a name longer than
// its box would show its end ("...orthern Bank Limited") and a read-only box is never clicked
// into to move it: such a box keeps showing the start of its text.
#pragma once

class QLineEdit;

namespace kevra::ui {

// Makes the box read only. It shows its text from the start whenever the user is not in it: when
// the program sets a text, and when the user leaves it. A box opened for typing for a while (a
// walk-in customer's name) keeps the cursor where the user puts it while the user is in it.
void LockBox(QLineEdit *box);

} // namespace kevra::ui
