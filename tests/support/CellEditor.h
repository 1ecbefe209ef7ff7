// A grid cell's editor opened as the user's F2 or first key opens it: the cell made current and
// its line editor returned, or null when the cell refuses to be edited.
#pragma once

#include <QAbstractItemView>
#include <QLineEdit>
#include <QModelIndex>

namespace kevra::test {

inline QLineEdit *openCellEditor(QAbstractItemView *grid, const QModelIndex &index)
{
    grid->setCurrentIndex(index);
    grid->edit(index);
    return qobject_cast<QLineEdit *>(grid->indexWidget(index));
}

} // namespace kevra::test
