// A box the program fills and the user only reads (a name looked up from a code, a balance, a
// total). Qt leaves the cursor of a box at the end of a text set into it, so a name longer than
// its box would show its end ("...orthern Bank Limited") and a read-only box is never clicked
// into to move it: such a box keeps showing the start of its text.
#pragma once

class QLineEdit;

namespace kevra::ui {

// Makes the box read only; whenever its text changes while it is read only (a box may be opened
// for typing for a while, as a walk-in customer's name is), it shows the text from its start.
void LockBox(QLineEdit *box);

} // namespace kevra::ui
