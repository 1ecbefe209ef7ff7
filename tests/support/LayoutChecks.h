// LayoutChecks: what every print-out test asks of its laid-out pages: no text cut by its control
// (an amount that loses a digit, a name that runs out of its box) and no text printed over
// another (a growing field that did not push what lies below it, a mark stamped over a line).
#pragma once

#include "common/report/Layout.h"

#include <QRect>
#include <QStringList>

#include <vector>

namespace kevra::test {

// Where a placed text's lines show on the paper, line by line, in twips.
std::vector<QRect> InkRects(const report::PlacedItem &item);

// Every fault on the pages, one readable line each ("page 1, PartyName: ... overlaps ...");
// empty when the pages are sound.
QStringList LayoutFaults(const report::Layout &layout);

} // namespace kevra::test
