// WorkbookParts: what a written .xlsx file says beyond its cells' values: the name of its first
// sheet, and the number format each cell of that sheet is shown in.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace kevra::test {

// One part of the workbook's zip ("xl/styles.xml"), read through the unzip tool; empty when it
// has none.
QByteArray WorkbookPart(const QString &xlsxPath, const QString &entry);
// The name on the first sheet's tab.
QString FirstSheetName(const QString &xlsxPath);
// Cell ("E6") -> the format code its number is shown in ("#,##0.00"); "General" for a cell
// without one. Only the cells the first sheet holds.
QHash<QString, QString> CellNumberFormats(const QString &xlsxPath);

} // namespace kevra::test
