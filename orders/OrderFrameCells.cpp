#include "orders/OrderFrameCells.h"

#include <QGridLayout>
#include <QLabel>

namespace kevra::orders {

void hideCell(QGridLayout *grid, int row, int column)
{
    if (QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr) {
        if (QWidget *w = item->widget())
            w->hide();
    }
}

void hideTotalsBelowGross(QGridLayout *totals)
{
    for (int row = 1; row <= 4; ++row) {
        hideCell(totals, row, 0);
        hideCell(totals, row, 1);
    }
}

void setD1DateCaption(QGridLayout *head, const QString &text)
{
    if (QLayoutItem *item = head ? head->itemAtPosition(1, 2) : nullptr) {
        if (auto *label = qobject_cast<QLabel *>(item->widget()))
            label->setText(text);
    }
}

} // namespace kevra::orders
