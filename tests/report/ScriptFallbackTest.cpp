// Urdu names and narrations show and print whole: the letters the text fonts lack come from the
// fallback fonts the set-up installs, in every style a print-out uses (narrations print italic),
// and one word is set in one font (a word whose letters come from two fonts by turns reads
// as two designs). Latin and Chinese text are set as they were: the fallback takes no letter
// the text font or the system's own fallback has.
#include "common/report/Layout.h"
#include "common/report/Painter.h"
#include "common/report/TextMetrics.h"
#include "common/text/ScriptFonts.h"
#include "PdfText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace kevra;
using namespace kevra::report;

namespace {

const QString kUrdu = QString::fromUtf8("کراچی کے لیے ادائیگی، ٹرک کا کرایہ اور گاڑی");
const QString kChinese = QString::fromUtf8("上海贸易有限公司");
const QString kLatin = QStringLiteral("Office Rent for July (Karachi)");

struct Style {
    const char *name;
    bool bold, italic;
};
const Style kStyles[] = {{"regular", false, false}, {"bold", true, false}, {"italic", false, true}, {"bold italic", true, true}};

struct Glyphs {
    QStringList families; // the fonts of its letters (a run of spaces between words may come from another)
    int missing = 0;
};

// The fonts a line's letters are set in, as the painter sets them, and how many letters it lacks.
Glyphs glyphsOf(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Glyphs out;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> space = raw.glyphIndexesForString(QStringLiteral(" "));
        bool letters = false;
        for (quint32 glyph : run.glyphIndexes()) {
            out.missing += glyph == 0 ? 1 : 0;
            letters = letters || !space.contains(glyph);
        }
        if (letters && !out.families.contains(raw.familyName()))
            out.families << raw.familyName();
    }
    return out;
}

} // namespace

TEST(ScriptFallback, UrduIsSetWholeAndInOneFontOnPaperAndOnScreen)
{
    const QFont screen = QApplication::font();
    for (const Style &s : kStyles) {
        SCOPED_TRACE(s.name);
        const Glyphs paper = glyphsOf(ReportFont(9, s.bold, s.italic), kUrdu);
        EXPECT_EQ(paper.missing, 0);
        EXPECT_EQ(paper.families, QStringList{text::ScriptFallbackFamilies.first()});
        QFont screenFont = screen;
        screenFont.setBold(s.bold);
        screenFont.setItalic(s.italic);
        EXPECT_EQ(glyphsOf(screenFont, kUrdu).missing, 0);
    }
}

TEST(ScriptFallback, LatinAndChineseTakeNoLetterFromTheFallback)
{
    const bool chineseFont = !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty();
    for (const Style &s : kStyles) {
        SCOPED_TRACE(s.name);
        const QFont font = ReportFont(9, s.bold, s.italic);
        // Latin letters are Liberation Sans's own, glyph for glyph.
        const Glyphs latin = glyphsOf(font, kLatin);
        EXPECT_EQ(latin.missing, 0);
        EXPECT_EQ(latin.families, QStringList{QStringLiteral("Liberation Sans")});
        QTextLayout layout(kLatin, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QList<quint32> set;
        for (const QGlyphRun &run : layout.glyphRuns())
            set += run.glyphIndexes();
        EXPECT_EQ(set, QRawFont::fromFont(font).glyphIndexesForString(kLatin));
        // Chinese comes from wherever the system finds it, never from the Arabic script fonts,
        // and whole where the machine has a font for it.
        const Glyphs chinese = glyphsOf(font, kChinese);
        for (const QString &family : text::ScriptFallbackFamilies)
            EXPECT_FALSE(chinese.families.contains(family)) << family.toStdString();
        if (chineseFont) {
            EXPECT_EQ(chinese.missing, 0);
        }
    }
}

// A printed page of Urdu, Chinese and Latin in each style: no Urdu letter prints as a box, the
// Latin reads back whole, and Chinese prints as the machine's fonts allow (boxes only where it
// has no font for Chinese at all).
TEST(ScriptFallback, APrintedPageShowsEveryUrduLetter)
{
    Report r;
    int top = 0;
    for (const Style &s : kStyles)
        for (const QString &text : {kUrdu, kChinese, kLatin}) {
            r.reportHeader.label(QStringLiteral("Line%1").arg(top / 400), 0, top, 9000, 400, text)
                .size(9).bold(s.bold).italic(s.italic);
            top += 400;
        }
    r.reportHeader.height = top;
    const Layout layout = LayOut(r, QDate(2026, 12, 18));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("urdu.pdf"));
    ASSERT_TRUE(WritePdf(layout, path));
    // KEVRA_PRINT_PDF_DIR keeps the page, to look at by eye.
    if (const QString keep = qEnvironmentVariable("KEVRA_PRINT_PDF_DIR"); !keep.isEmpty()) {
        QFile::remove(QDir(keep).filePath(QStringLiteral("urdu.pdf")));
        QFile::copy(path, QDir(keep).filePath(QStringLiteral("urdu.pdf")));
    }
    QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 1);
    pages[0].replace(QLatin1Char('\t'), QLatin1Char(' ')); // the PDF's word spaces read back as tabs
    const bool chineseFont = !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty();
    const qsizetype boxes = pages[0].count(QChar::ReplacementCharacter);
    EXPECT_EQ(boxes, chineseFont ? 0 : 4 * kChinese.size()) << pages[0].toStdString();
    EXPECT_EQ(pages[0].count(kLatin), 4) << pages[0].toStdString();
    if (chineseFont) {
        EXPECT_EQ(pages[0].count(kChinese), 4) << pages[0].toStdString();
    }
}
