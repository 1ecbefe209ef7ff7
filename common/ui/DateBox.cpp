#include "common/ui/DateBox.h"

namespace kevra::ui {

bool DateBox::focusNextPrevChild(bool next)
{
    // Past the date edit's own section stepping, straight to the screen's order.
    return QWidget::focusNextPrevChild(next);
}

} // namespace kevra::ui
