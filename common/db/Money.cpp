#include "common/db/Money.h"

#include <cmath>

namespace kevra {

std::optional<Money> Money::parse(const QString &input)
{
    QString text = input.trimmed();
    bool negative = false;
    if (text.startsWith(u'(') && text.endsWith(u')')) {
        negative = true;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    if (text.startsWith(u'-')) {
        negative = !negative;
        text = text.mid(1);
    } else if (text.startsWith(u'+')) {
        text = text.mid(1);
    }
    text.remove(u',');
    if (text.isEmpty())
        return std::nullopt;

    // Decimal digits are read as text so that no binary rounding touches the amount.
    std::int64_t units = 0;
    int fraction[3] = {0, 0, 0};
    int fractionDigits = 0;
    bool seenPoint = false, seenDigit = false, roundUp = false;
    for (QChar c : text) {
        if (c == u'.') {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
        seenDigit = true;
        const int d = c.unicode() - '0';
        if (!seenPoint) {
            if (units > (INT64_MAX / 100 - 9) / 10)
                return std::nullopt; // beyond any amount the books can hold
            units = units * 10 + d;
        } else if (fractionDigits < 2) {
            fraction[fractionDigits++] = d;
        } else if (fractionDigits == 2) {
            roundUp = d >= 5; // half away from zero: only the third decimal decides
            ++fractionDigits;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    std::int64_t cents = units * 100 + fraction[0] * 10 + fraction[1] + (roundUp ? 1 : 0);
    return Money(negative ? -cents : cents);
}

Money Money::parseOrZero(const QString &text)
{
    return parse(text).value_or(Money());
}

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        return Money();
    // Printing to 2 decimals through the shortest exact representation avoids 1.005 -> 1.00.
    const QString text = QString::number(value, 'g', 15);
    if (auto parsed = parse(text))
        return *parsed;
    return Money(std::int64_t(std::llround(value * 100.0)));
}

Money Money::fromProduct(double quantity, Money rate)
{
    const long double exact = static_cast<long double>(quantity) * rate.m_cents;
    // A shortest decimal reading of the product, then rounding half away from zero.
    const QString text = QString::number(double(exact) / 100.0, 'g', 15);
    if (auto parsed = parse(text))
        return *parsed;
    return Money(std::int64_t(std::llroundl(exact)));
}

Money Money::fromDb(const QVariant &value)
{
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
    const std::int64_t a = m_cents < 0 ? -m_cents : m_cents;
    return QStringLiteral("%1%2.%3")
        .arg(m_cents < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(int(a % 100), 2, 10, QLatin1Char('0'));
}

} // namespace kevra
