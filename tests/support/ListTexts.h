// The text of a list's current row, read so that a list with no current row reads as "(none)"
// and fails its comparison instead of ending the test program.
#pragma once

#include <QListWidget>

namespace kevra::test {

inline QString currentText(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QStringLiteral("(none)");
}

} // namespace kevra::test
