/*
 * Pins the English wording that NumberToWords gives a Money amount and the caption
 * AmountInWordsCaption puts round it. Expected texts stand in tables or single checks: amounts
 * written as text go through Money::parse, and the extreme ones come straight from cents. The two
 * functions stop at different sizes: the words run up to 999 trillion, while the caption turns to
 * a refusal text just past 999,999,999,999.99. Sums between those limits therefore have words but
 * no worded caption.
 */
#include "common/text/NumberToWords.h"

#include <gtest/gtest.h>

using kevra::Money;
using kevra::text::AmountInWordsCaption;
using kevra::text::NumberToWords;

// The rows fix the joints of the wording: a hyphen between tens and units, a comma between groups
// of three digits, and "and" just before the cents. A group of zeros leaves no trace, so
// 2000000005 goes from "two billion" straight to "five". The cents keep two digits, so 0.5 reads
// 50/100.
TEST(NumberToWords, WritesEachAmountAsTheDigitWalkDoes)
{
    struct Case {
        const char *amount;
        const char *words;
    } cases[] = {
        {"0", "zero and 00/100"},
        {"0.5", "zero and 50/100"},
        {"10", "ten and 00/100"},
        {"11", "eleven and 00/100"},
        {"19", "nineteen and 00/100"},
        {"40", "forty and 00/100"},
        {"45", "forty-five and 00/100"},
        {"100", "one hundred and 00/100"},
        {"110", "one hundred ten and 00/100"},
        {"100.25", "one hundred and 25/100"},
        {"515", "five hundred fifteen and 00/100"},
        {"1000", "one thousand and 00/100"},
        {"1001", "one thousand, one and 00/100"},
        {"1234.5", "one thousand, two hundred thirty-four and 50/100"},
        {"1234.56", "one thousand, two hundred thirty-four and 56/100"},
        {"15000", "fifteen thousand and 00/100"},
        {"21000", "twenty-one thousand and 00/100"},
        {"100000", "one hundred thousand and 00/100"},
        {"1000000", "one million and 00/100"},
        {"1000100", "one million, one hundred and 00/100"},
        {"1234567.89",
         "one million, two hundred thirty-four thousand, five hundred sixty-seven and 89/100"},
        {"2000000005", "two billion, five and 00/100"},
        {"12000013000", "twelve billion, thirteen thousand and 00/100"},
        {"999999999999999.99",
         "nine hundred ninety-nine trillion, nine hundred ninety-nine billion, nine hundred "
         "ninety-nine million, nine hundred ninety-nine thousand, nine hundred ninety-nine and "
         "99/100"},
    };
    // The parse result is dereferenced unchecked, so each amount in the table has to be one that
    // Money::parse accepts.
    for (const auto &c : cases)
        EXPECT_EQ(NumberToWords(*Money::parse(QString::fromLatin1(c.amount))),
                  QString::fromLatin1(c.words))
            << c.amount;
}

TEST(NumberToWords, NegativeAmountsReadMinus)
{
    // Minus one cent has a whole part of zero, which carries no sign, so "minus" has to come from
    // the full amount.
    EXPECT_EQ(NumberToWords(Money::fromCents(-1)), QStringLiteral("minus zero and 01/100"));
    EXPECT_EQ(NumberToWords(*Money::parse(QStringLiteral("-1234.5"))),
              QStringLiteral("minus one thousand, two hundred thirty-four and 50/100"));
    EXPECT_EQ(NumberToWords(*Money::parse(QStringLiteral("-999,999,999,999.99"))),
              QStringLiteral("minus nine hundred ninety-nine billion, nine hundred ninety-nine million, nine hundred "
                             "ninety-nine thousand, nine hundred ninety-nine and 99/100"));
}

TEST(NumberToWords, OnlyAmountsPastTheTrillionsGiveError)
{
    // 10^17 cents are 10^15 whole units, one cent more than the largest amount in the table above.
    EXPECT_EQ(NumberToWords(Money::fromCents(100'000'000'000'000'000)), QStringLiteral("#Error#"));
    EXPECT_EQ(NumberToWords(Money::fromCents(-100'000'000'000'000'000)), QStringLiteral("#Error#"));
    // INT64_MIN has no positive counterpart in 64 bits, so code that negates the amount before
    // checking its size would overflow here.
    EXPECT_EQ(NumberToWords(Money::fromCents(INT64_MIN)), QStringLiteral("#Error#"));
}

// The labels of vouchers, receipts, invoices, orders and quotations show an amount past the ceiling
// as the refusal its save meets, never "#Error#" nor words for an amount the books do not take.
TEST(NumberToWords, TheLabelsShowTheCeilingsRefusalPastIt)
{
    const QString ceiling = QStringLiteral("An amount or total cannot be more than 999,999,999,999.99.");
    // The rows sit on both sides of the ceiling: 99'999'999'999'999 cents are 999,999,999,999.99
    // and still get words, one cent more gets the refusal. NumberToWords has words for that next
    // amount, so the caption cannot wait for "#Error#" to notice the ceiling.
    struct Case {
        qint64 cents;
        QString caption;
    } cases[] = {
        {150'00, QStringLiteral("Rupees one hundred fifty and 00/100 only.")},
        {-150'00, QStringLiteral("Rupees minus one hundred fifty and 00/100 only.")},
        {99'999'999'999'999, QStringLiteral("Rupees ") + NumberToWords(Money::fromCents(99'999'999'999'999)) +
                                 QStringLiteral(" only.")},
        {100'000'000'000'000, ceiling},
        {-100'000'000'000'000, ceiling},
        {100'000'000'000'000'000, ceiling}, // 10^15: no words at all
        {-100'000'000'000'000'000, ceiling},
        {INT64_MAX, ceiling},
        {INT64_MIN, ceiling},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AmountInWordsCaption(QStringLiteral("Rupees"), Money::fromCents(c.cents)), c.caption) << c.cents;
}
