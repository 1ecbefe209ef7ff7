#include "common/report/TextMetrics.h"

#include "common/text/ScriptFonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <cmath>

namespace kevra::report {

namespace {

// A paint device of one dot per twip: metrics taken on it are in twips.
const QImage &TwipDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = int(std::lround(1440 / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

} // namespace

QFont ReportFont(double pointSize, bool bold, bool italic, bool underline)
{
    // Letters Liberation Sans lacks come from the fallback fonts, ahead of whatever the system
    // would pick: an Urdu narration prints whole and in one design, italic too (the fallback's
    // upright letters are slanted as the line is).
    static const bool fallbacks = [] {
        QFont::insertSubstitutions(QStringLiteral("Liberation Sans"), text::ScriptFallbackFamilies);
        return true;
    }();
    Q_UNUSED(fallbacks);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

int TextWidth(const QFont &font, const QString &text)
{
    return int(std::ceil(QFontMetricsF(font, &TwipDevice()).horizontalAdvance(text)));
}

int LineHeight(const QFont &font)
{
    return int(std::ceil(QFontMetricsF(font, &TwipDevice()).lineSpacing()));
}

QRect InkBox(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font, &TwipDevice());
    return metrics.tightBoundingRect(text).translated(0, metrics.ascent()).toAlignedRect();
}

QStringList WrapText(const QFont &font, const QString &text, int width, QList<Qt::LayoutDirection> *directions)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : plain.split(QLatin1Char('\n'))) {
        // A paragraph reads in the direction of its first letter, every line of it alike: a
        // line of its own would take the direction of the first word it happens to start with.
        const Qt::LayoutDirection direction = paragraph.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        if (paragraph.isEmpty()) {
            lines << QString();
            if (directions)
                *directions << direction;
            continue;
        }
        QTextLayout layout(paragraph, font, &TwipDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // The spaces a line breaks at belong to no line.
            if (line.textStart() + line.textLength() < paragraph.size())
                while (part.endsWith(QLatin1Char(' ')))
                    part.chop(1);
            lines << part;
            if (directions)
                *directions << direction;
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace kevra::report
