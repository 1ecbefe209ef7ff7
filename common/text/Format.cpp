/*
 * Formats numbers, amounts and database values by a pattern. The Format overloads deal with empty
 * and date patterns first, then turn a number into a Decimal for formatNumber, which picks a
 * section by sign, rounds to that section's places with scaledDigits and lays the digits out with
 * applySection. Dates go through the QVariant overload to FormatDate. Digits stay text all the
 * way, so apart from reading a double as 15 digits the only rounding is the one the pattern asks
 * for.
 */
#include "common/text/Format.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <optional>

namespace kevra::text {

namespace {

// A decimal value digits x 10^exponent, kept as text so that no binary rounding touches it.
struct Decimal {
    // digits is the magnitude and may carry leading zeros: "-12.345" is 12345 with exponent -3,
    // "0.5" is 05 with exponent -1.
    bool negative = false;
    QString digits = QStringLiteral("0");
    int exponent = 0;
};

// "-12.345", "7", "1e5", "0.5": the plain decimal notations; nothing when the text is no number.
std::optional<Decimal> parseDecimal(QString text)
{
    text = text.trimmed();
    Decimal d;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        d.negative = text.startsWith(u'-');
        text.remove(0, 1);
    }
    // The written exponent is the start, and each digit after the point lowers it by one: "2.50e1"
    // starts at 1 and ends as 250 with exponent -1, which is 25.0.
    int exponent = 0;
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        bool ok = false;
        exponent = text.mid(e + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        text.truncate(e);
    }
    QString digits;
    bool seenPoint = false;
    for (QChar c : text) {
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= u'0' && c <= u'9') {
            digits += c;
            if (seenPoint)
                --exponent;
        } else {
            return std::nullopt;
        }
    }
    // A lone sign, a lone point or an empty text arrives here without a digit.
    if (digits.isEmpty())
        return std::nullopt;
    d.digits = digits;
    d.exponent = exponent;
    return d;
}

Decimal fromDouble(double value)
{
    // 15 significant digits, as Money reads doubles: 2.675 is 2.675, not 2.67499999...
    char buf[64];
    // One digit before the point and 14 after it make the 15. The value must be finite, which
    // Format checks first; otherwise the parse would fail and zero come out.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    return parseDecimal(QString::fromLatin1(buf, int(res.ptr - buf))).value_or(Decimal());
}

Decimal fromInteger(qint64 value)
{
    Decimal d;
    d.negative = value < 0;
    // Through unsigned, so the lowest qint64 has a magnitude too.
    const quint64 magnitude = d.negative ? quint64(0) - quint64(value) : quint64(value);
    d.digits = QString::number(magnitude);
    return d;
}

Decimal fromMoney(Money value)
{
    // 1234 cents become digits 1234 with exponent -2, so 12.34 needs no division.
    Decimal d = fromInteger(value.cents());
    d.exponent = -2;
    return d;
}

// The magnitude times 10^decimals, rounded half away from zero, as a digit string without
// leading zeros ("0" for zero).
QString scaledDigits(const Decimal &value, int decimals)
{
    QString digits = value.digits;
    // For 2.675 at 2 decimals, digits 2675 and exponent -3 give shift -1: one digit is dropped,
    // and as it is a 5, 267 becomes 268.
    const int shift = value.exponent + decimals;
    if (shift >= 0) {
        digits += QString(shift, u'0');
    } else {
        const int drop = -shift;
        // Padding guarantees that a digit remains after the drop: 5 cents at 0 decimals goes from
        // 5 to 005, loses two digits and leaves 0.
        if (digits.size() <= drop)
            digits = QString(drop - digits.size() + 1, u'0') + digits;
        const bool roundUp = digits.at(digits.size() - drop) >= u'5';
        digits.truncate(digits.size() - drop);
        if (roundUp) {
            // The carry runs left through nines: 9.995 at 2 decimals leaves 999, which turns into
            // 000 and gains a leading 1.
            int i = int(digits.size()) - 1;
            while (i >= 0 && digits.at(i) == u'9')
                digits[i--] = u'0';
            if (i < 0)
                digits.prepend(u'1');
            else
                digits[i] = QChar(digits.at(i).unicode() + 1);
        }
    }
    // isZero compares with a single "0", so leading zeros must be gone.
    while (digits.size() > 1 && digits.at(0) == u'0')
        digits.remove(0, 1);
    return digits;
}

// Literal text of a format: quotes and backslashes mark literal characters.
QString literal(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"')
            continue;
        if (c == u'\\' && i + 1 < text.size())
            out += text.at(++i);
        else
            out += c;
    }
    return out;
}

// One section between semicolons, taken apart: "#,##0.0#" gives decimals 2, minDecimals 1,
// minInteger 1 and grouping.
struct NumberSection {
    QString prefix, suffix;
    int decimals = 0;    // digit places after the point
    int minDecimals = 0; // of which '0' (always shown)
    int minInteger = 0;  // '0' places before the point
    bool grouping = false;
};

NumberSection parseSection(const QString &section)
{
    NumberSection s;
    qsizetype start = -1, end = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == u'"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == u'\\') {
            ++i;
            continue;
        }
        // A comma counts only once the number has begun; before that it is prefix text. A point
        // may open the number, as in ".00".
        if (c == u'0' || c == u'#' || ((c == u'.' || c == u',') && start >= 0)
            || (c == u'.' && start < 0)) {
            if (start < 0)
                start = i;
            end = i + 1;
        } else if (start >= 0) {
            break;
        }
    }
    if (start < 0) {
        // A section without digit places is text alone. As the zero section it prints just that
        // text, since applySection strips the 0 to nothing.
        s.prefix = literal(section);
        return s;
    }
    s.prefix = literal(section.left(start));
    s.suffix = literal(section.mid(end));
    const QString number = section.mid(start, end - start);
    const qsizetype point = number.indexOf(u'.');
    const QString integerPart = point < 0 ? number : number.left(point);
    const QString fractionPart = point < 0 ? QString() : number.mid(point + 1);
    s.minInteger = int(integerPart.count(u'0'));
    s.grouping = integerPart.contains(u',');
    for (QChar c : fractionPart) {
        if (c == u'0') {
            ++s.decimals;
            // The last 0 sets the minimum, so a # before it is always shown too.
            s.minDecimals = s.decimals;
        } else if (c == u'#') {
            ++s.decimals;
        }
    }
    return s;
}

// scaled has no point in it, so it must have been made with this section's own decimals.
QString applySection(const NumberSection &s, const QString &scaled)
{
    QString digits = scaled;
    // 5 at 2 decimals is padded to 005, which splits into 0 and 05.
    if (digits.size() <= s.decimals)
        digits = QString(s.decimals - digits.size() + 1, u'0') + digits;
    QString integer = digits.left(digits.size() - s.decimals);
    QString fraction = digits.right(s.decimals);
    // Under "0.##", 2.50 loses its last zero and 3.00 its whole fraction, and then the point is
    // left out too.
    while (fraction.size() > s.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // Zeros are stripped before the pattern's minimum is put back: "#.00" shows 0.5 as .50, "00"
    // shows 7 as 07.
    while (!integer.isEmpty() && integer.at(0) == u'0')
        integer.remove(0, 1);
    if (integer.size() < s.minInteger)
        integer = QString(s.minInteger - integer.size(), u'0') + integer;
    if (s.grouping) {
        // Working from the right leaves the positions still to come unmoved: 1234567 becomes
        // 1234,567, then 1,234,567.
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, u',');
    }
    QString out = s.prefix + integer;
    if (!fraction.isEmpty())
        out += u'.' + fraction;
    return out + s.suffix;
}

bool isZero(const QString &digits) { return digits == QLatin1String("0"); }

QString formatNumber(const Decimal &value, const QString &format)
{
    QString fmt = format;
    if (fmt.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        fmt = QStringLiteral("0.00");
    else if (fmt.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        fmt = QStringLiteral("#,##0.00");

    const QStringList sections = fmt.split(u';');
    const NumberSection positive = parseSection(sections.at(0));
    // An empty second section counts as absent, and the negative then takes the first section with
    // a minus in front.
    if (value.negative && sections.size() > 1 && !sections.at(1).isEmpty()) {
        const NumberSection negative = parseSection(sections.at(1));
        const QString scaled = scaledDigits(value, negative.decimals);
        if (!isZero(scaled))
            return applySection(negative, scaled);
    } else if (value.negative) {
        const QString scaled = scaledDigits(value, positive.decimals);
        if (!isZero(scaled))
            return u'-' + applySection(positive, scaled);
    }
    // Zero, or a negative that rounds to zero: shown as zero, without a sign.
    const QString scaled = scaledDigits(value, positive.decimals);
    // The test uses the first section's rounding, so 0.004 under "0.00" takes the zero section as
    // well.
    if (isZero(scaled) && sections.size() > 2 && !sections.at(2).isEmpty()) {
        const NumberSection zero = parseSection(sections.at(2));
        return applySection(zero, scaledDigits(value, zero.decimals));
    }
    return applySection(positive, scaled);
}

// Integers bypass double, so digits past the fifteenth survive.
bool isIntegerType(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

} // namespace

QString Format(Money value, const QString &format)
{
    if (format.isEmpty())
        return value.toString();
    if (IsDateFormat(format))
        return value.toString();
    return formatNumber(fromMoney(value), format);
}

QString Format(double value, const QString &format)
{
    // Infinity and NaN have no digits to lay out and show as blank.
    if (!std::isfinite(value))
        return QString();
    if (format.isEmpty() || IsDateFormat(format))
        return QString::number(value, 'g', 15);
    return formatNumber(fromDouble(value), format);
}

QString Format(qint64 value, const QString &format)
{
    if (format.isEmpty() || IsDateFormat(format))
        return QString::number(value);
    return formatNumber(fromInteger(value), format);
}

// Without this overload an int would convert equally well to double and qint64, and the call would
// be ambiguous.
QString Format(int value, const QString &format) { return Format(qint64(value), format); }

QString Format(const QDate &value, const QString &format)
{
    return Format(QVariant(value), format);
}

QString Format(const QDateTime &value, const QString &format)
{
    return Format(QVariant(value), format);
}

QString Format(const QVariant &value, const QString &format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    // Asked before the empty-pattern case, so Money's own text is used there too.
    if (value.metaType() == QMetaType::fromType<Money>())
        return Format(value.value<Money>(), format);
    if (format.isEmpty()) {
        // Limits the text to 15 digits, so 0.1 + 0.2 shows as 0.3.
        if (value.metaType().id() == QMetaType::Double)
            return Format(value.toDouble(), format);
        return value.toString();
    }
    if (IsDateFormat(format)) {
        const QDateTime moment = ToDateTime(value);
        return moment.isValid() ? FormatDate(moment, format) : value.toString();
    }
    if (isIntegerType(value))
        return formatNumber(fromInteger(value.toLongLong()), format);
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: return Format(value.toDouble(), format);
    case QMetaType::QString: {
        // Numbers kept as text are formatted exactly as written; other text is shown as is.
        if (auto decimal = parseDecimal(value.toString()))
            return formatNumber(*decimal, format);
        return value.toString();
    }
    default: return value.toString();
    }
}

} // namespace kevra::text
