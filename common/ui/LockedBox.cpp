/*
 * Makes a box read only and hands its cursor to KeepShowingStart.
 */
#include "common/ui/LockedBox.h"

#include "common/ui/WidgetRules.h"

#include <QLineEdit>

namespace kevra::ui {

void LockBox(QLineEdit *box)
{
    box->setReadOnly(true);
    KeepShowingStart(box);
}

} // namespace kevra::ui
