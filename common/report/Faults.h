// Faults: what is wrong with laid-out pages, as a reader of the paper would see it. The layout
// marks a text that does not fit its control (cut) and an amount's control too narrow for the
// largest amount it may show (narrow); on top of these the check finds, page by page:
// - two texts whose drawn lines overlap, or stand so close on one line (less than two blanks
//   apart) that they read as one ("2,010,983.762,010,983.76");
// - a text that touches or crosses the border of a drawn box or a rule ("Credit" on the
//   border of its totals box).
// Every print-out is held to an empty list; the preview never shows faults, they are for tests
// and for whoever lays out a new print-out.
#pragma once

#include "common/report/Layout.h"

#include <QRect>
#include <QStringList>

#include <vector>

namespace kevra::report {

// Where a placed text's lines are drawn on the paper, line by line, in twips: each line's ink
// from its first to its last non-blank character, as tall as a line, within its control.
std::vector<QRect> InkRects(const PlacedItem &item);

// Every fault on the pages, one readable line each ("page 1, Amt "1,000.00" over Side
// "Debit""); empty when the pages are sound.
QStringList LayoutFaults(const Layout &layout);

} // namespace kevra::report
