/*
 * Recovers text from a PDF by scanning its bytes for numbered objects, with no use of the
 * cross-reference table. The objects go into a hash by number; from it come the fonts'
 * glyph-to-text maps and the table from resource names to font objects. Both must be complete
 * before any content is read, since a page may have a lower object number than its fonts. Each
 * content stream is then walked operator by operator, and its glyph ids are turned into text
 * through the font chosen last. The patterns cover just the syntax looked for here, so this is no
 * general PDF reader.
 */
#include "PdfText.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace kevra::test {

namespace {

// The dict holds the raw bytes between "obj" and "stream", or up to "endobj" for an object without
// a stream, whose stream then stays empty.
struct PdfObject {
    QByteArray dict;
    QByteArray stream; // inflated when it was deflated
};

QByteArray inflate(const QByteArray &data)
{
    // qUncompress wants the expected size in front; it grows the buffer when that is short.
    QByteArray framed(4, '\0');
    // The hint guesses eightfold growth plus some room for tiny streams: 100 bytes give 1824,
    // written in front as 00 00 07 20, high byte first.
    const quint32 hint = quint32(data.size()) * 8 + 1024;
    framed[0] = char(hint >> 24), framed[1] = char(hint >> 16), framed[2] = char(hint >> 8),
    framed[3] = char(hint);
    // Data that is not valid zlib gives an empty array, so a broken stream later reads as one
    // without text.
    return qUncompress(framed + data);
}

QHash<int, PdfObject> readObjects(const QByteArray &file)
{
    QHash<int, PdfObject> objects;
    static const QRegularExpression header(QStringLiteral("(\\d+) 0 obj"));
    // Takes a length written as a plain number and refuses a reference such as "/Length 12 0 R".
    // The \b matters: without it the digits could backtrack to "1", and the lookahead would let
    // that through.
    static const QRegularExpression length(QStringLiteral("/Length (\\d+)\\b(?!\\s+\\d+\\s+R)"));
    qsizetype pos = 0;
    // Latin-1 gives one character per byte, so offsets matched in this string are also valid in
    // the byte array.
    const QString latin = QString::fromLatin1(file);
    while (true) {
        const auto m = header.match(latin, pos);
        if (!m.hasMatch())
            break;
        const int id = m.captured(1).toInt();
        const qsizetype bodyStart = m.capturedEnd();
        const qsizetype streamAt = file.indexOf("stream", bodyStart);
        const qsizetype endObj = file.indexOf("endobj", bodyStart);
        PdfObject object;
        // A "stream" found past this object's "endobj" belongs to a later object, so the order of
        // the two decides whether this one has a stream.
        if (streamAt >= 0 && (endObj < 0 || streamAt < endObj)) {
            object.dict = file.mid(bodyStart, streamAt - bodyStart);
            // Six is the length of "stream"; the line end after it, CR LF or LF alone, is not part
            // of the data.
            qsizetype dataStart = streamAt + 6;
            if (file.at(dataStart) == '\r')
                ++dataStart;
            if (file.at(dataStart) == '\n')
                ++dataStart;
            const auto lm = length.match(QString::fromLatin1(object.dict));
            // A known length is preferred because compressed bytes may happen to spell
            // "endstream"; the search serves when the length is a reference.
            qsizetype dataEnd = lm.hasMatch() ? dataStart + lm.captured(1).toLongLong()
                                              : file.indexOf("endstream", dataStart);
            QByteArray data = file.mid(dataStart, dataEnd - dataStart);
            object.stream = object.dict.contains("/FlateDecode") ? inflate(data) : data;
            // The search resumes behind the data, so that stream bytes resembling "endobj" or an
            // object header are not taken for real ones.
            pos = file.indexOf("endobj", dataEnd);
        } else {
            object.dict = file.mid(bodyStart, endObj - bodyStart);
            pos = endObj;
        }
        // Stored before the check for a missing "endobj", so an unterminated last object is kept.
        // A number met twice keeps its later object.
        objects.insert(id, object);
        if (pos < 0)
            break;
    }
    return objects;
}

QString utf16FromHex(const QByteArray &hex)
{
    QString out;
    // Four hex digits make one UTF-16 unit: "00410042" gives "AB". Characters beyond 16 bits
    // arrive as two surrogates, and leftover digits are dropped.
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        out += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    return out;
}

// glyph id -> text, from a ToUnicode CMap's bfchar and bfrange blocks.
QHash<uint, QString> readCMap(const QByteArray &cmap)
{
    QHash<uint, QString> map;
    const QString text = QString::fromLatin1(cmap);
    // Dot matches line ends because a block spans several lines, and the lazy match stops at the
    // first end mark, so two blocks do not merge into one.
    static const QRegularExpression charBlock(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rangeBlock(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression pair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    static const QRegularExpression range(QStringLiteral(
        "<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(<[0-9A-Fa-f]+>|\\[[^\\]]*\\])"));
    static const QRegularExpression hexItem(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto blocks = charBlock.globalMatch(text); blocks.hasNext();) {
        const QString block = blocks.next().captured(1);
        for (auto it = pair.globalMatch(block); it.hasNext();) {
            const auto m = it.next();
            map.insert(m.captured(1).toUInt(nullptr, 16), utf16FromHex(m.captured(2).toLatin1()));
        }
    }
    for (auto blocks = rangeBlock.globalMatch(text); blocks.hasNext();) {
        const QString block = blocks.next().captured(1);
        for (auto it = range.globalMatch(block); it.hasNext();) {
            const auto m = it.next();
            const uint from = m.captured(1).toUInt(nullptr, 16), to = m.captured(2).toUInt(nullptr, 16);
            const QString target = m.captured(3);
            if (target.startsWith(u'[')) {
                // With a list, each glyph from the start of the range takes the next item; the
                // walk ends at whichever runs out first.
                uint g = from;
                for (auto items = hexItem.globalMatch(target); items.hasNext() && g <= to; ++g)
                    map.insert(g, utf16FromHex(items.next().captured(1).toLatin1()));
            } else {
                // With a single target the text counts up along with the glyph: <0003> <0005>
                // <0041> maps 3 to "A", 4 to "B" and 5 to "C".
                const uint first = target.mid(1, target.size() - 2).toUInt(nullptr, 16);
                for (uint g = from; g <= to; ++g)
                    map.insert(g, QString(QChar(char16_t(first + (g - from)))));
            }
        }
    }
    return map;
}

} // namespace

QStringList PdfPageTexts(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray file = f.readAll();
    const QHash<int, PdfObject> objects = readObjects(file);

    // Font objects and their ToUnicode maps; resource names "/F<n>" name font objects.
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode\\s+(\\d+)\\s+0\\s+R"));
    static const QRegularExpression fontRef(QStringLiteral("/(F\\d+)\\s+(\\d+)\\s+0\\s+R"));
    QHash<int, QHash<uint, QString>> cmapOfFont;
    // One table serves the whole file, so a resource name has to mean the same font object
    // wherever it appears.
    QHash<QString, int> fontOfName;
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const QString dict = QString::fromLatin1(it->dict);
        const auto m = toUnicode.match(dict);
        if (m.hasMatch())
            cmapOfFont.insert(it.key(), readCMap(objects.value(m.captured(1).toInt()).stream));
        for (auto refs = fontRef.globalMatch(dict); refs.hasNext();) {
            const auto r = refs.next();
            fontOfName.insert(r.captured(1), r.captured(2).toInt());
        }
    }

    // Page content: "/F7 9 Tf" picks the font, "<0003> Tj" shows glyphs, "BT" starts a run.
    static const QRegularExpression op(QStringLiteral("/(F\\d+)\\s+[-\\d.]+\\s+Tf|<([0-9A-Fa-f]*)>\\s*Tj|\\bBT\\b"));
    // A QHash has no order of its own. Sorting by object number gives the page order as long as
    // content streams are numbered in the order of their pages.
    QList<int> ids = objects.keys();
    std::sort(ids.begin(), ids.end());
    QStringList pages;
    for (int id : ids) {
        const QByteArray &stream = objects[id].stream;
        if (!stream.contains(" Tj") && !stream.contains(" Tf"))
            continue;
        if (objects[id].dict.contains("/Subtype"))
            continue; // a font program, not page content
        QString text;
        // Starts empty for each stream: glyphs shown before a font is chosen, or in a font without
        // a map, add nothing. A BT leaves the chosen font in force.
        const QHash<uint, QString> *cmap = nullptr;
        for (auto it = op.globalMatch(QString::fromLatin1(stream)); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                const auto found = cmapOfFont.constFind(fontOfName.value(m.captured(1)));
                cmap = found == cmapOfFont.constEnd() ? nullptr : &*found;
            } else if (m.captured(0) == QLatin1String("BT")) {
                text += u'\n';
            } else if (cmap) {
                const QByteArray hex = m.captured(2).toLatin1();
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
                    const uint glyph = hex.mid(i, 4).toUInt(nullptr, 16);
                    // Glyph 0 is tested before the map, so a missing letter shows up even if the
                    // map has an entry for it. Other glyphs absent from the map add an empty
                    // string.
                    text += glyph == 0 ? QString(QChar::ReplacementCharacter) : cmap->value(glyph);
                }
            }
        }
        pages << text;
    }
    return pages;
}

} // namespace kevra::test
