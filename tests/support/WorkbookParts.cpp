/*
 * Reads facts out of an .xlsx file by unpacking single XML parts and streaming through them. The
 * readers get their parts from one helper that runs unzip as a child process, so that tool must be
 * on the path. Cell formats take two passes: the styles part gives a list of codes by style index,
 * then the sheet's cells look their index up in it.
 */
#include "support/WorkbookParts.h"

#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace kevra::test {

namespace {

// The format codes Excel builds in, of those a workbook may refer to by number alone.
QString builtInFormat(int id)
{
    switch (id) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    default: return QStringLiteral("built-in %1").arg(id);
    }
}

} // namespace

QByteArray WorkbookPart(const QString &xlsxPath, const QString &entry)
{
    QProcess unzip;
    // With -p the entry's bytes go to standard output, so nothing is extracted to disk.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsxPath, entry});
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
}

QString FirstSheetName(const QString &xlsxPath)
{
    QXmlStreamReader xml(WorkbookPart(xlsxPath, QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
            return xml.attributes().value(QLatin1String("name")).toString();
    }
    return {};
}

QHash<QString, QString> CellNumberFormats(const QString &xlsxPath)
{
    QHash<int, QString> codes;
    std::vector<QString> styles; // cell style (xf) index -> format code
    {
        QXmlStreamReader xml(WorkbookPart(xlsxPath, QStringLiteral("xl/styles.xml")));
        bool inXfs = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("numFmt")) {
                codes.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                             xml.attributes().value(QLatin1String("formatCode")).toString());
            } else if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs")) {
                // The styles part can hold xf elements under cellStyleXfs too; counting those
                // would shift the indexes the cells refer to.
                inXfs = true;
            } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
                inXfs = false;
            } else if (inXfs && xml.isStartElement() && xml.name() == QLatin1String("xf")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                // The numFmts element precedes cellXfs, so custom codes are known by now; id 4
                // with no entry becomes "#,##0.00".
                styles.push_back(codes.contains(id) ? codes.value(id) : builtInFormat(id));
            }
        }
    }
    QHash<QString, QString> out;
    QXmlStreamReader xml(WorkbookPart(xlsxPath, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("c"))
            continue;
        // A missing s attribute reads as 0, the first style; s="2" picks the third xf, and an
        // index past the list gives "General".
        const size_t style = xml.attributes().value(QLatin1String("s")).toUInt();
        out.insert(xml.attributes().value(QLatin1String("r")).toString(),
                   style < styles.size() ? styles[style] : builtInFormat(0));
    }
    return out;
}

} // namespace kevra::test
