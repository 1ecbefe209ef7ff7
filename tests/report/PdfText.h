// PdfText: reads back the text of the PDF files the report painter writes (deflated content
// streams, glyphs shown one by one with "<gid> Tj", fonts with a ToUnicode map), so tests can
// check what a printed page says without a PDF library.
#pragma once

#include <QString>
#include <QStringList>

namespace kevra::test {

// The text of each content stream (one per page), in file order; each text run starts on a new
// line. A glyph the font lacks (the box a font draws for a letter it has not, glyph 0) reads as
// U+FFFD. Empty when the file cannot be read.
QStringList PdfPageTexts(const QString &path);

} // namespace kevra::test
