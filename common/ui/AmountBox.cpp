/*
 * Sets minimum box widths by measuring text in the box's own font: the amounts routine picks the
 * widest form and passes it on to have frame and margins added.
 */
#include "common/ui/AmountBox.h"

#include <QLineEdit>
#include <QStringList>
#include <QStyle>

namespace kevra::ui {

void keepWideEnoughFor(QLineEdit *box, const QString &text)
{
    // The frame, the edit's own side margins of 2 pixels and a little air.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins margins = box->textMargins();
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(text) + 2 * frame + 4 + margins.left() + margins.right() + 4);
}

void keepWideEnoughForAmounts(QLineEdit *box)
{
    const QString forms[] = {QStringLiteral("(") + LargestAmountText + QStringLiteral(")"),
                             QStringLiteral("-") + LargestAmountText, LargestAmountText + QStringLiteral(" Dr"),
                             LargestAmountText + QStringLiteral(" Cr")};
    // Which form is widest depends on the font, so each is measured; the empty start has width 0
    // and gives way to the first.
    QString widest;
    for (const QString &form : forms)
        if (box->fontMetrics().horizontalAdvance(form) > box->fontMetrics().horizontalAdvance(widest))
            widest = form;
    keepWideEnoughFor(box, widest);
}

} // namespace kevra::ui
