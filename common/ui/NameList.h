// NameList: a list box of names the user picks from (regions, sectors, employees, jobs) that
// keeps the width of a given number of characters whatever its entries hold. A name longer than
// that is cut with "..." in the box and in the dropped list, and read whole in its tooltip; the
// box's own tooltip is the chosen name, whole. Without it a list box widens to its longest entry,
// and one 200-character job pushes its window past the edge of the desktop.
#pragma once

class QComboBox;

namespace kevra::ui {

// Keeps the list box `characters` wide (average characters), for entries added before or after.
void KeepNamesToWidth(QComboBox *list, int characters);

} // namespace kevra::ui
