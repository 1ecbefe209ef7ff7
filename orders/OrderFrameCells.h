// OrderFrameCells: the changes the quotation and sale order screens make to the shared sale
// document frame's layout: hiding the unnamed cells of its grids (the income account, the totals
// below the gross total) and renaming the caption beside D1Dt.
#pragma once

class QGridLayout;
class QString;

namespace kevra::orders {

// Hides whatever widget a grid layout holds at a place (the frame's labels have no names); no
// grid or an empty place, nothing.
void hideCell(QGridLayout *grid, int row, int column);
// Hides the totals rows under the gross total: discount, net total, received and balance.
void hideTotalsBelowGross(QGridLayout *totals);
// The caption beside D1Dt in the frame's head grid.
void setD1DateCaption(QGridLayout *head, const QString &text);

} // namespace kevra::orders
