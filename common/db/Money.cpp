#include "common/db/Money.h"

#include "common/db/AmountText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace kevra {

namespace {

using Wide = __int128;
constexpr Wide kInt64Max = INT64_MAX;

// digits x 10^exponent, rounded half away from zero to a whole number; throws when the result
// is no int64.
std::int64_t roundScaled(Wide digits, int exponent)
{
    const bool negative = digits < 0;
    Wide magnitude = negative ? -digits : digits;
    for (; exponent > 0; --exponent) {
        if (magnitude > kInt64Max / 10)
            throw MoneyOverflow();
        magnitude *= 10;
    }
    if (exponent < 0) {
        if (exponent < -38)
            return 0; // far below half a cent
        Wide divisor = 1;
        for (int i = 0; i < -exponent; ++i)
            divisor *= 10;
        const Wide rest = magnitude % divisor;
        magnitude /= divisor;
        if (rest * 2 >= divisor)
            ++magnitude;
    }
    if (magnitude > kInt64Max)
        throw MoneyOverflow();
    return std::int64_t(negative ? -magnitude : magnitude);
}

// A double as its 15 significant digits: mantissa x 10^exponent, the mantissa below 10^15.
struct ShortDecimal {
    Wide mantissa = 0;
    int exponent = 0;
};

ShortDecimal shortDecimal(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view text(buf, std::size_t(res.ptr - buf)); // "-1.23450000000000e+03"
    ShortDecimal d;
    bool negative = false;
    std::size_t i = 0;
    if (text[i] == '-') {
        negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.')
            d.mantissa = d.mantissa * 10 + (text[i] - '0');
    }
    int exponent = 0;
    std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    d.exponent = exponent - 14;
    if (negative)
        d.mantissa = -d.mantissa;
    return d;
}

} // namespace

std::optional<Money> Money::parse(const QString &input)
{
    const std::optional<AmountText> parts = readAmountText(input);
    if (!parts)
        return std::nullopt;
    // Decimal digits are read as text so that no binary rounding touches the amount.
    Wide cents = 0;
    for (QChar c : parts->whole) {
        cents = cents * 10 + (c.unicode() - '0');
        if (cents > kInt64Max)
            return std::nullopt; // beyond any amount the books can hold
    }
    cents *= 100;
    const QString &f = parts->fraction;
    if (f.size() > 0)
        cents += 10 * (f.at(0).unicode() - '0');
    if (f.size() > 1)
        cents += f.at(1).unicode() - '0';
    if (f.size() > 2 && f.at(2) >= u'5')
        ++cents; // half away from zero: only the third decimal decides
    if (cents > kInt64Max)
        return std::nullopt;
    return Money(parts->negative ? -std::int64_t(cents) : std::int64_t(cents));
}

Money Money::parseOrZero(const QString &text)
{
    return parse(text).value_or(Money());
}

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value) || value == 0)
        return Money();
    // 15 significant digits avoid 1.005 -> 1.00.
    const ShortDecimal d = shortDecimal(value);
    return Money(roundScaled(d.mantissa, d.exponent + 2));
}

Money Money::fromProduct(double quantity, Money rate)
{
    if (!std::isfinite(quantity) || quantity == 0)
        return Money();
    const ShortDecimal q = shortDecimal(quantity);
    // |mantissa| < 10^15 and |cents| < 2^63: the product fits in 128 bits.
    return Money(roundScaled(q.mantissa * Wide(rate.m_cents), q.exponent));
}

Money Money::fromDb(const QVariant &value)
{
    // The database's amounts are 64-bit integers: read without the general conversion, as a
    // report reads one per cell of tens of thousands of rows.
    if (value.typeId() == QMetaType::LongLong)
        return Money(*static_cast<const qlonglong *>(value.constData()));
    if (!value.isValid() || value.isNull())
        return Money();
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Money(value.toLongLong());
    case QMetaType::Double:
        return fromDouble(value.toDouble() / 100.0);
    default:
        return parseOrZero(value.toString());
    }
}

QString Money::toString() const
{
    // Through unsigned, so the lowest value has a magnitude too.
    const std::uint64_t a = m_cents < 0 ? std::uint64_t(0) - std::uint64_t(m_cents) : std::uint64_t(m_cents);
    return QStringLiteral("%1%2.%3")
        .arg(m_cents < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(int(a % 100), 2, 10, QLatin1Char('0'));
}

} // namespace kevra
