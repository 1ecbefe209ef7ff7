// GuardedRead: runs a report screen's reading of the book so that a database failure (a locked,
// full or damaged file) is told in a box titled with the screen's caption instead of escaping
// the slot, which would end the program.
#pragma once

#include <functional>

class QWidget;

namespace kevra::ledgers {

// Returns false, after the box, when the read failed.
bool GuardedRead(QWidget *screen, const std::function<void()> &read);

} // namespace kevra::ledgers
