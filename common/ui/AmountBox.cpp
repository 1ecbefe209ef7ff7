#include "common/ui/AmountBox.h"

#include <QLineEdit>
#include <QStyle>

namespace kevra::ui {

void keepWideEnoughFor(QLineEdit *box, const QString &text)
{
    // The frame, the edit's own side margins of 2 pixels and a little air.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins margins = box->textMargins();
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(text) + 2 * frame + 4 + margins.left() + margins.right() + 4);
}

} // namespace kevra::ui
