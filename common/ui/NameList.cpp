/*
 * Fixes a combo box's width by a character count instead of its entries, and keeps the tooltips in
 * step through signals as entries arrive or the choice changes.
 */
#include "common/ui/NameList.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace kevra::ui {

namespace {
void showWholeInTooltips(QComboBox *list, int first, int last)
{
    // An empty list arrives as 0 to -1 and the loop does not run.
    for (int i = first; i <= last && i < list->count(); ++i)
        list->setItemData(i, list->itemText(i), Qt::ToolTipRole);
}
} // namespace

void KeepNamesToWidth(QComboBox *list, int characters)
{
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(characters);
    list->view()->setTextElideMode(Qt::ElideRight);
    showWholeInTooltips(list, 0, list->count() - 1);
    list->setToolTip(list->currentText());
    // Covers entries added later; the call above covers those already there.
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                     [list](const QModelIndex &, int first, int last) { showWholeInTooltips(list, first, last); });
    QObject::connect(list, &QComboBox::currentTextChanged, list, [list](const QString &text) { list->setToolTip(text); });
}

} // namespace kevra::ui
