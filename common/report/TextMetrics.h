// TextMetrics: how much room a report's text takes on paper, in twips, in the very font the
// painter draws it with. The layout uses it to let a growing field take the height its text
// needs, to break wrapped text into the lines that are painted, and to find text that does not
// fit its control (an amount that loses digits is a layout fault, never something to print).
//
// Measuring happens at 1440 dots per inch, one dot per twip, as the PDF is written, so what
// the layout measures is what the page shows.
#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace kevra::report {

// The font every report uses (Arial-metric Liberation Sans), at a size in points.
QFont ReportFont(double pointSize, bool bold, bool italic, bool underline = false);

// The width of one line of text, in twips, rounded up.
int TextWidth(const QFont &font, const QString &text);

// The distance from one line of text to the next, in twips, rounded up.
int LineHeight(const QFont &font);

// Where a line of text leaves ink, in twips from the top-left corner of its line (the pen's
// start, the line's top): its glyphs' tight box, blanks and the space above capitals left out.
QRect InkBox(const QFont &font, const QString &text);

// The lines text takes at a width: its own line breaks kept, then broken between words, and a
// word longer than the width broken where it must. Empty text takes no line. `directions`, when
// given, receives the direction each line reads in: that of its paragraph.
QStringList WrapText(const QFont &font, const QString &text, int width,
                     QList<Qt::LayoutDirection> *directions = nullptr);

} // namespace kevra::report
