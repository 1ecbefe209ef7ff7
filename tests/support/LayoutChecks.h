// LayoutChecks: what every print-out test asks of its laid-out pages is the engine's own fault
// check (common/report/Faults.h): no text cut by its control, none printed over or against
// another, none on a border.
#pragma once

#include "common/report/Faults.h"

namespace kevra::test {

using report::InkRects;
using report::LayoutFaults;

} // namespace kevra::test
