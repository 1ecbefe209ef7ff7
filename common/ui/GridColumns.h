// Column widths of a grid on the smallest desktop: each column is as wide as the larger of its
// designed width, its caption and a typical value of it (the largest amount the book allows, a
// date, a status, a long party name), so neither caption nor value is cut short with "...";
// the description column, when a grid has one, takes the room left over and never less than
// that. Only captions and the given samples are measured, never the rows, so sizing costs the
// same for ten rows as for ten thousand.
#pragma once

#include "common/db/Money.h"

#include <QString>
#include <vector>

class QListWidget;
class QTableView;

namespace kevra::ui {

// Typical values to size columns by: the largest amount the book allows (a negative one is
// shown in brackets), a date, and a party name as long as real ones run.
inline const QString TypicalAmount = QStringLiteral("(999,999,999,999.99)");
inline const QString TypicalDate = QStringLiteral("00-00-0000");
// The name is in capitals, as many are typed: room for it is room for any 40-character name.
inline const QString TypicalName = QStringLiteral("NORTHERN TEXTILE MILLS (PRIVATE) LIMITED");
// A name as long as the longest real ones (80 characters): shown whole where a grid has room.
inline const QString TypicalLongName =
    QStringLiteral("Northern Textile Mills (Private) Limited, Spinning and Weaving Division, Unit 02");

// One column of a read-only grid: its designed width, a typical value, and whether it holds
// text (a name or a description) rather than a figure or a date.
struct ColumnPlan {
    int designedPixels = 80;
    QString typical;
    bool text = false;
};
// Sizes every column by its plan; the widest text column stretches when the grid has more
// than two columns.
void sizeColumns(QTableView *grid, const std::vector<ColumnPlan> &plans);
// The typical value of a column shown through a format: a long amount for amounts, a date for
// a date format, nothing otherwise.
QString typicalValue(bool money, const QString &format);
// The widest text any amount up to a magnitude takes in a format: its digits all nines, shown
// negative. A read-only grid sizes an amount column by it from the largest amount its rows hold,
// rather than for the largest the book allows, so that columns of small amounts stay narrow.
QString widestAmountUpTo(Money magnitude, const QString &format);

// Sets a column's width to the designed width, widened to its caption and to a typical value.
void sizeColumn(QTableView *grid, int column, int designedPixels, const QString &typical = QString());
// Lets a column take the width the others leave, never narrower than its caption nor than
// floorPixels (by default its present width); when the others leave less, the grid scrolls
// sideways instead.
void stretchColumn(QTableView *grid, int column, int floorPixels = -1);
// Lets several text columns share the width the others leave, in proportion to their present
// widths (their floors, never less than their captions); when the others leave less, the grid
// scrolls sideways instead.
void shareRoomLeft(QTableView *grid, const std::vector<int> &columns);
// Like stretchColumn, but the room left goes first to a name column (kept at least at its
// present width), up to the width of a long name, and the stretching column takes the rest.
void shareRoom(QTableView *grid, int nameColumn, int column, int floorPixels = 0);
// Lets name columns share the width the others leave evenly, each from its present width up to
// its widest name, and the text column `column` (a description; -1 for none) take what they
// leave; with none, the first name takes it. A name longer than its share is cut, so that no
// figure is pushed out of view by it.
void shareRoomAmongNames(QTableView *grid, const std::vector<int> &names, int column);
// Lets name columns and a text column (a description) share the width the others leave evenly,
// each from its present width up to its widest text, and the text column take what is left
// beyond that: neither a name nor a description is cut while the other stretches beside it.
void shareRoomEvenly(QTableView *grid, const std::vector<int> &names, int column);
// Keeps a list of names wide enough for a name as long as real ones run, beside a scroll bar; a
// longer name is cut with "..." and read whole in its tooltip.
void keepRoomForNames(QListWidget *list);
// Cuts a name longer than the list is wide with "..." (read whole in its tooltip), for the names
// the list holds now: the list never scrolls sideways to show one.
void cutLongNames(QListWidget *list);
// Cuts the names as above, now and as the list is filled again or a name in it changes.
void keepCuttingLongNames(QListWidget *list);
// The width a text needs in a cell of the grid (margins included).
int cellTextWidth(const QTableView *grid, const QString &text);
// The width the widest text of a column's rows needs (the first 2,000 rows: enough to size a
// column by, and a bound on the time a long list takes).
int widestCellText(const QTableView *grid, int column);
// The width a grid needs to show its columns side by side: columnsWidth (by default the visible
// columns at their present widths), the row header, the frame and a vertical scroll bar.
int widthToShowColumns(const QTableView *grid, int columnsWidth = -1);

} // namespace kevra::ui
