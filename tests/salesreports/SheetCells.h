// SheetCells: reads the cells of the first worksheet of an .xlsx file back (unzip -p), as the
// texts Excel would show before formatting: shared strings as text, numbers as their stored
// value; and which cells carry a bold style.
#pragma once

#include <QMap>
#include <QSet>
#include <QString>

namespace kevra::test {

struct SheetCells {
    QMap<QString, QString> values; // "A1" -> value
    QMap<QString, QString> types;  // "A1" -> "s" (text), "n" (number)
    QSet<QString> bold;
    QString value(const QString &cell) const { return values.value(cell); }
};

SheetCells ReadSheet(const QString &xlsxPath);

} // namespace kevra::test
