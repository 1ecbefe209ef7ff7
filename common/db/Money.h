// Money: an exact amount of the company's currency, held as a whole number of cents.
//
// Every amount that is summed, posted, compared or printed is a Money, stored in the database
// as an INTEGER count of cents. Parsing and conversion from quantities round half away from
// zero to the cent, once; sums are exact integer additions, so 100,000 lines of 0.10 add up
// to exactly 10,000.00.
//
// Arithmetic is checked: a sum, difference or product that does not fit throws MoneyOverflow
// instead of wrapping round to an unrelated (often negative) amount. The books' own ceiling for
// a line or a total is far below that limit (AmountLimit.h).
#pragma once

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace kevra {

class MoneyOverflow : public std::overflow_error {
public:
    MoneyOverflow() : std::overflow_error("amount out of range") {}
};

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents); }

    // Parses "1234", "-10.005", "1,234.50", " 12.3 " and "(12.30)" (parentheses mean negative)
    // by the rules of AmountText.h. Empty text, text that is not a number ("1,5", "1e5") and
    // amounts beyond the range of cents give nothing; extra decimals round half away from zero.
    static std::optional<Money> parse(const QString &text);
    // Like parse, but empty or non-numeric text counts as 0 (the readers' rule for Null).
    static Money parseOrZero(const QString &text);
    // A binary double, read as its 15 significant digits, rounded half away from zero to the
    // cent (values read from REAL columns); not finite gives 0. Throws MoneyOverflow when out of range.
    static Money fromDouble(double value);
    // Quantity (read as its 15 significant digits) times rate, in exact decimal arithmetic,
    // rounded to the cent once. Throws MoneyOverflow when the product does not fit.
    static Money fromProduct(double quantity, Money rate);
    // Null reads as 0; integers are cents; text is parsed.
    static Money fromDb(const QVariant &value);

    constexpr std::int64_t cents() const { return m_cents; }
    double toDouble() const { return double(m_cents) / 100.0; }
    QVariant toDb() const { return QVariant(qlonglong(m_cents)); }
    // "1234.50", "-0.01": plain, no grouping; the report formats do the rest.
    QString toString() const;

    constexpr bool isZero() const { return m_cents == 0; }
    constexpr bool isNegative() const { return m_cents < 0; }
    constexpr Money abs() const { return m_cents < 0 ? -*this : *this; }
    constexpr std::int64_t wholeUnits() const { return m_cents / 100; }
    constexpr int centsPart() const { return int(m_cents % 100 < 0 ? -(m_cents % 100) : m_cents % 100); }

    constexpr Money operator-() const { return Money() - *this; }
    constexpr Money operator+(Money o) const
    {
        std::int64_t r = 0;
        if (__builtin_add_overflow(m_cents, o.m_cents, &r))
            throw MoneyOverflow();
        return Money(r);
    }
    constexpr Money operator-(Money o) const
    {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(m_cents, o.m_cents, &r))
            throw MoneyOverflow();
        return Money(r);
    }
    constexpr Money &operator+=(Money o) { return *this = *this + o; }
    constexpr Money &operator-=(Money o) { return *this = *this - o; }
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(std::int64_t cents) : m_cents(cents) {}
    std::int64_t m_cents = 0;
};

} // namespace kevra
