/*
 * Pins down money as whole cents in a 64-bit integer: how typed text is read, how products round,
 * what database values mean and where the books' ceiling lies. The ways of refusing differ:
 * parsing returns an empty optional, arithmetic throws MoneyOverflow, and the ceiling checks
 * return false or an empty optional. Amounts are compared in cents or as Money, so no comparison
 * of amounts depends on floating point.
 */
#include "common/db/AmountLimit.h"
#include "common/db/AmountText.h"
#include "common/db/Money.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

using kevra::Money;

TEST(Money, ParsesTypedTextStrictly)
{
    // nullopt: the text is no amount, refused the way letters are.
    struct Case {
        const char *text;
        // Zero and refusal are different results: 0.004 gives 0 cents, while an empty text gives
        // no amount.
        std::optional<long long> cents;
    } cases[] = {
        // plain digits, one point, rounding half away from zero on the third decimal
        {"10.005", 1001}, {"-0.005", -1}, {"0.004", 0}, {"1234.56", 123456}, {"1.005", 101},
        {".5", 50}, {"5.", 500}, {"-2.675", -268}, {"99999999.999", 10000000000}, {"007", 700},
        // blanks around the number, signs and the screens' parentheses
        {" 7 ", 700}, {"\t12.3\n", 1230}, {"+4", 400}, {"-4", -400}, {"(12.30)", -1230}, {" (12.30)", -1230},
        {"1 000", std::nullopt}, {"- 5", std::nullopt}, {"--5", std::nullopt}, {"+-5", std::nullopt},
        {"-(5)", std::nullopt}, {"5-", std::nullopt}, {"(5", std::nullopt}, {"()", std::nullopt},
        // commas only as thousands separators in groups of three
        {"1,500.50", 150050}, {"1,234.5", 123450}, {"12,345,678", 1234567800}, {"999,999", 99999900},
        {"1,5", std::nullopt}, {"12,34.5", std::nullopt}, {"1,50", std::nullopt}, {"1,5000", std::nullopt},
        {"1234,567", std::nullopt}, {",500", std::nullopt}, {"1,", std::nullopt}, {"1,,000", std::nullopt},
        {"1.500,50", std::nullopt}, {"1.5,5", std::nullopt},
        // letters, exponents and other notations
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"12a", std::nullopt},
        {"1.2.3", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"1e5", std::nullopt},
        {"1E5", std::nullopt}, {"1.5e2", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"0x10", std::nullopt}, {"\xd9\xa3", std::nullopt} /* Arabic-Indic three */,
        // 15 and more digits: read exactly up to the range of cents, refused beyond it
        {"12,345,678,901,234", 1234567890123400}, {"999999999999999.99", 99999999999999999},
        {"1234567890123456789.01", std::nullopt}, {"92233720368547758.07", 9223372036854775807LL},
        {"92233720368547758.08", std::nullopt}, {"-92233720368547758.07", -9223372036854775807LL},
        {"00000000000000000000001", 100},
    };
    for (const auto &c : cases) {
        // Read as UTF-8 for the case written as two bytes, a digit outside ASCII that must not
        // pass for 3.
        const std::optional<Money> m = Money::parse(QString::fromUtf8(c.text));
        ASSERT_EQ(m.has_value(), c.cents.has_value()) << '"' << c.text << '"';
        if (m) {
            EXPECT_EQ(m->cents(), *c.cents) << c.text;
        }
    }
    // parseOrZero turns a refusal into zero, so its caller cannot tell "1,5" from a typed 0.
    EXPECT_EQ(Money::parseOrZero(QStringLiteral("x")).cents(), 0);
    EXPECT_EQ(Money::parseOrZero(QStringLiteral("1,5")).cents(), 0);
}

TEST(Money, QuantitiesFollowTheSameReading)
{
    // The C library's strtod would accept inf, nan and 0x1p3 (which is 8), so these rows fail if
    // the text is simply handed to it.
    struct Case {
        const char *text;
        std::optional<double> value;
    } cases[] = {
        {"2.5", 2.5}, {"1,500.25", 1500.25}, {"-3", -3.0}, {" 12 ", 12.0}, {".5", 0.5}, {"99999999", 99999999.0},
        {"1,5", std::nullopt}, {"1e5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"12x", std::nullopt}, {"", std::nullopt}, {"0x1p3", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<double> q = kevra::parseQuantity(QString::fromLatin1(c.text));
        ASSERT_EQ(q.has_value(), c.value.has_value()) << c.text;
        if (q) {
            // Plain equality is right here, because the expected values in the table are all exact
            // as doubles.
            EXPECT_EQ(*q, *c.value) << c.text;
        }
    }
}

TEST(Money, ArithmeticThatWouldOverflowIsAnError)
{
    const Money top = Money::fromCents(INT64_MAX);
    const Money bottom = Money::fromCents(INT64_MIN);
    const Money cent = Money::fromCents(1);
    EXPECT_THROW(top + cent, kevra::MoneyOverflow);
    EXPECT_THROW(bottom - cent, kevra::MoneyOverflow);
    // INT64_MIN has no positive counterpart in 64 bits, so both negation and abs have to throw.
    // One cent above it, abs gives exactly top, as checked below.
    EXPECT_THROW(-bottom, kevra::MoneyOverflow);
    EXPECT_THROW(bottom.abs(), kevra::MoneyOverflow);
    Money sum = top;
    EXPECT_THROW(sum += cent, kevra::MoneyOverflow);
    EXPECT_EQ(sum, top); // unchanged, never wrapped
    // Evaluated from the left, so the cent is taken off before it is added back; the other order
    // would throw.
    EXPECT_EQ(top - cent + cent, top);
    EXPECT_EQ((bottom + cent).abs(), top);

    // The largest line the sale grid can hold is exact; ten of them do not fit in cents.
    const Money rate = *Money::parse(QStringLiteral("99999999"));
    // 99999999 times 9999999900 cents. Nine such lines come to about 9.0e18, just under INT64_MAX
    // at about 9.22e18; a tenth would make about 1.0e19.
    const Money line = Money::fromProduct(99999999, rate);
    EXPECT_EQ(line.cents(), 999999980000000100LL);
    Money total;
    for (int i = 0; i < 9; ++i)
        total += line;
    EXPECT_EQ(total.cents(), 8999999820000000900LL);
    EXPECT_THROW(total += line, kevra::MoneyOverflow);
    EXPECT_THROW(Money::fromProduct(1e300, rate), kevra::MoneyOverflow);
    EXPECT_THROW(Money::fromProduct(-1e12, rate), kevra::MoneyOverflow);
    EXPECT_THROW(Money::fromDouble(1e30), kevra::MoneyOverflow);
    // Infinity gives zero, unlike the finite value above, which is out of range and throws.
    EXPECT_EQ(Money::fromDouble(std::numeric_limits<double>::infinity()), Money());
}

TEST(Money, TheBooksCeilingBoundsLinesAndTotals)
{
    using kevra::withinAmountLimit;
    // The ceiling, 99999999999999 cents, lies far inside the 64-bit range. It counts as allowed,
    // and it applies in the same way below zero.
    const Money largest = *Money::parse(QStringLiteral("999,999,999,999.99"));
    EXPECT_EQ(kevra::kLargestAmount, largest);
    EXPECT_TRUE(withinAmountLimit(largest));
    EXPECT_TRUE(withinAmountLimit(-largest));
    EXPECT_FALSE(withinAmountLimit(largest + Money::fromCents(1)));
    EXPECT_FALSE(withinAmountLimit(-largest - Money::fromCents(1)));
    // The list form fails as soon as one amount is over; here it is the third, by a single cent.
    EXPECT_FALSE(withinAmountLimit({Money(), largest, *Money::parse(QStringLiteral("1000000000000"))}));
    EXPECT_EQ(kevra::amountLimitText(), QStringLiteral("An amount or total cannot be more than 999,999,999,999.99."));

    // Tells sumWithinLimit how to get the amount out of an element. The elements here are amounts
    // already, so it returns them unchanged.
    const auto cents = [](const Money &m) { return m; };
    // Twice this amount is one cent over the ceiling, so taking a cent off one half lands exactly
    // on it.
    const Money half = *Money::parse(QStringLiteral("500,000,000,000"));
    EXPECT_EQ(kevra::sumWithinLimit(std::vector<Money>{half, half - Money::fromCents(1)}, cents),
              largest);
    EXPECT_FALSE(kevra::sumWithinLimit(std::vector<Money>{half, half}, cents).has_value());
    // The full sum would be minus nothing but one cent, well inside the limit, yet it is refused
    // because the first amount is over the ceiling by itself.
    EXPECT_FALSE(kevra::sumWithinLimit(std::vector<Money>{largest + Money::fromCents(1), -largest}, cents));
    // Sums that would overflow are refused, never wrapped into range.
    EXPECT_FALSE(kevra::sumWithinLimit(std::vector<Money>(3, Money::fromCents(INT64_MAX / 2)), cents));
}

TEST(Money, SumsAreExact)
{
    Money total;
    // 0.10 has no exact double, so a sum kept in floating point would drift over 100,000
    // additions; 10 cents as an integer does not.
    const Money dime = *Money::parse(QStringLiteral("0.10"));
    for (int i = 0; i < 100000; ++i)
        total += dime;
    EXPECT_EQ(total, *Money::parse(QStringLiteral("10000.00")));
    EXPECT_EQ(total.toString(), QStringLiteral("10000.00"));
}

TEST(Money, ProductRoundsOnceToTheCent)
{
    // Exact decimal arithmetic: no cent is lost beyond 2^53 cents.
    EXPECT_EQ(Money::fromProduct(99999999, *Money::parse(QStringLiteral("99999999.99"))).cents(),
              999999989900000001LL);
    EXPECT_EQ(Money::fromProduct(1234567.5, *Money::parse(QStringLiteral("7654321.01"))).cents(),
              944977595351318LL); // 9449775953513.175: the half cent rounds up
    // Half a cent goes away from zero on both sides: 0.5 becomes 1 and, in the next line, -0.5
    // becomes -1.
    EXPECT_EQ(Money::fromProduct(0.1, *Money::parse(QStringLiteral("0.05"))).cents(), 1); // 0.005
    EXPECT_EQ(Money::fromProduct(-0.1, *Money::parse(QStringLiteral("0.05"))).cents(), -1);
    EXPECT_EQ(Money::fromProduct(3, *Money::parse(QStringLiteral("0.10"))).cents(), 30);
    EXPECT_EQ(Money::fromProduct(0.5, *Money::parse(QStringLiteral("0.05"))).cents(), 3); // 0.025
    EXPECT_EQ(Money::fromProduct(1.5, *Money::parse(QStringLiteral("-0.01"))).cents(), -2);
    EXPECT_EQ(Money::fromProduct(2.5, *Money::parse(QStringLiteral("1234567.89"))).cents(), 308641973); // .725
}

TEST(Money, ReadsDatabaseValues)
{
    EXPECT_EQ(Money::fromDb(QVariant()).cents(), 0);
    // The type decides the meaning: an integer is a count of cents, a string is an amount with
    // decimals, so 1234 and "12.34" are the same money.
    EXPECT_EQ(Money::fromDb(QVariant(qlonglong(1234))).cents(), 1234);
    EXPECT_EQ(Money::fromDb(QVariant(QStringLiteral("12.34"))).cents(), 1234);
    EXPECT_EQ(Money::fromDb(QVariant(2.675)).cents(), 3); // a REAL count of cents
    // Here the number is an amount and not cents: 2.675 is 267.5 cents and gives 268, although the
    // nearest double lies slightly below 2.675.
    EXPECT_EQ(Money::fromDouble(2.675).cents(), 268);
    EXPECT_EQ(Money::fromDouble(-1e15).cents(), -100000000000000000LL);
    // The text has to come out right although the sign of this value cannot be flipped in 64 bits.
    EXPECT_EQ(Money::fromCents(INT64_MIN).toString(), QStringLiteral("-92233720368547758.08"));
    // The whole part is 0 and carries no sign, so the minus has to be written separately.
    EXPECT_EQ(Money(Money::fromCents(-5)).toString(), QStringLiteral("-0.05"));
}
