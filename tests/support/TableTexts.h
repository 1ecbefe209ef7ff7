// The texts a QTableWidget shows, read so that a cell or heading the screen never filled reads
// as "(none)" and fails its comparison instead of ending the test program.
#pragma once

#include <QStringList>
#include <QTableWidget>

namespace kevra::test {

inline QString cellText(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QStringLiteral("(none)");
}

inline QString headingText(const QTableWidget *grid, int column)
{
    const QTableWidgetItem *item = grid->horizontalHeaderItem(column);
    return item ? item->text() : QStringLiteral("(none)");
}

// One row's cells, left to right.
inline QStringList rowTexts(const QTableWidget *grid, int row)
{
    QStringList out;
    for (int c = 0; c < grid->columnCount(); ++c)
        out << cellText(grid, row, c);
    return out;
}

inline QStringList headingTexts(const QTableWidget *grid)
{
    QStringList out;
    for (int c = 0; c < grid->columnCount(); ++c)
        out << headingText(grid, c);
    return out;
}

} // namespace kevra::test
