/*
 * Reads a typed number in two stages: readAmountText checks the text and splits it into a sign and
 * two strings of digits, and parseQuantity turns those parts into a double. Nothing is rounded
 * while the text is being judged. The first character or group that breaks the rules ends the
 * reading, and the refusal reaches the caller as an empty optional.
 */
#include "common/db/AmountText.h"

#include <cmath>

namespace kevra {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView s)
{
    // Empty text passes, which lets "5." and ".5" through; readAmountText refuses a number with
    // both sides empty.
    for (QChar c : s) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

// The whole part: plain digits, or 1 to 3 digits followed by groups of ",ddd".
std::optional<QString> wholeDigits(QStringView s)
{
    if (!s.contains(u','))
        return allDigits(s) ? std::optional<QString>(s.toString()) : std::nullopt;
    const QList<QStringView> groups = s.split(u',');
    const QStringView first = groups.front();
    // "1,500" becomes "1500", while ",500" fails on its empty first group and "1234,567" on a
    // first group of four.
    if (first.isEmpty() || first.size() > 3 || !allDigits(first))
        return std::nullopt;
    QString digits = first.toString();
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups[i].size() != 3 || !allDigits(groups[i]))
            return std::nullopt;
        digits += groups[i];
    }
    return digits;
}

} // namespace

std::optional<AmountText> readAmountText(const QString &input)
{
    QStringView text = QStringView(input).trimmed();
    AmountText out;
    // Only one sign is taken off, so "(-5)" fails later in wholeDigits.
    if (text.size() >= 2 && text.front() == u'(' && text.back() == u')') {
        out.negative = true;
        text = text.mid(1, text.size() - 2).trimmed();
    } else if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        out.negative = text.front() == u'-';
        text = text.mid(1);
    }
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    if (!allDigits(fraction))
        return std::nullopt; // a second point, a comma or a letter after the point
    const std::optional<QString> digits = wholeDigits(whole);
    if (!digits || (digits->isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    out.whole = *digits;
    out.fraction = fraction.toString();
    return out;
}

std::optional<double> parseQuantity(const QString &text)
{
    const std::optional<AmountText> parts = readAmountText(text);
    if (!parts)
        return std::nullopt;
    // Filling an empty side with "0" turns ".5" into "0.5" and "-5" into "-5.0".
    const QString plain = (parts->negative ? QStringLiteral("-") : QString()) +
                          (parts->whole.isEmpty() ? QStringLiteral("0") : parts->whole) + QLatin1Char('.') +
                          (parts->fraction.isEmpty() ? QStringLiteral("0") : parts->fraction);
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace kevra
