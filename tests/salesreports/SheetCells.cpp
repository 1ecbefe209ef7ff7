/*
 * Reads three parts of the workbook in turn: the shared strings, the styles, then the first sheet.
 * The order matters because a cell holds only indexes into the first two. Cells land in maps keyed
 * by their reference, so a cell absent from the sheet reads as an empty text.
 */
#include "SheetCells.h"

#include "support/WorkbookParts.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace kevra::test {

SheetCells ReadSheet(const QString &xlsxPath)
{
    QStringList shared;
    QXmlStreamReader s(WorkbookPart(xlsxPath, QStringLiteral("xl/sharedStrings.xml")));
    // One entry per si keeps the list's positions equal to the indexes cells use; including child
    // elements joins the runs of a rich text into one string.
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == u"si")
            shared << s.readElementText(QXmlStreamReader::IncludeChildElements);

    // Which cell styles (xf index) are bold.
    QList<bool> fontBold, xfBold;
    QXmlStreamReader st(WorkbookPart(xlsxPath, QStringLiteral("xl/styles.xml")));
    QString section;
    // Fonts "plain, bold" give fontBold {false, true}; an xf with fontId 1 then adds true to
    // xfBold. Tracking cellStyleXfs as a section keeps its xf entries out of that list, which
    // would shift every style index.
    while (!st.atEnd()) {
        st.readNext();
        if (st.isStartElement()) {
            if (st.name() == u"fonts" || st.name() == u"cellXfs" || st.name() == u"cellStyleXfs")
                section = st.name().toString();
            else if (section == u"fonts" && st.name() == u"font")
                fontBold << false;
            else if (section == u"fonts" && st.name() == u"b" && !fontBold.isEmpty())
                fontBold.last() = true;
            else if (section == u"cellXfs" && st.name() == u"xf")
                xfBold << fontBold.value(st.attributes().value(QStringLiteral("fontId")).toInt());
        }
    }

    SheetCells cells;
    QXmlStreamReader x(WorkbookPart(xlsxPath, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != u"c")
            continue;
        const QString ref = x.attributes().value(QStringLiteral("r")).toString();
        const QString type = x.attributes().value(QStringLiteral("t")).toString();
        const int style = x.attributes().value(QStringLiteral("s")).toInt();
        if (xfBold.value(style))
            cells.bold.insert(ref);
        QString v;
        // Stops at the cell's own end tag, so an empty cell keeps an empty v.
        while (!(x.isEndElement() && x.name() == u"c") && !x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"v")
                v = x.readElementText();
        }
        cells.types[ref] = type == u"s" ? QStringLiteral("s") : QStringLiteral("n");
        // A cell of type s with v 3 takes shared entry 3; an index past the list gives an empty
        // text.
        cells.values[ref] = type == u"s" ? shared.value(v.toInt()) : v;
    }
    return cells;
}

} // namespace kevra::test
