#include "common/text/NumberToWords.h"

#include "common/db/AmountLimit.h"

#include <array>

namespace kevra::text {

namespace {

const std::array<const char *, 10> kUnits = {"zero", "one", "two",   "three", "four",
                                             "five", "six", "seven", "eight", "nine"};
const std::array<const char *, 10> kTeens = {"ten",     "eleven",  "twelve",    "thirteen",
                                             "fourteen", "fifteen", "sixteen",   "seventeen",
                                             "eighteen", "nineteen"};
const std::array<const char *, 10> kTens = {"",      "ten",   "twenty",  "thirty", "forty",
                                            "fifty", "sixty", "seventy", "eighty", "ninety"};
const std::array<const char *, 5> kGroups = {"", "thousand", "million", "billion", "trillion"};

constexpr std::int64_t kLimit = 1'000'000'000'000'000; // 10^15 units: past "trillion"

} // namespace

QString NumberToWords(Money amount)
{
    if (amount.wholeUnits() >= kLimit || amount.wholeUnits() <= -kLimit)
        return QStringLiteral("#Error#");
    if (amount.isNegative())
        return QStringLiteral("minus ") + NumberToWords(-amount);

    QString result = QStringLiteral("and %1/100").arg(amount.centsPart(), 2, 10, QLatin1Char('0'));

    // The digits are walked from the right; place p counts from the units (1), and p mod 3
    // says whether the digit is the units, tens or hundreds of its group of three.
    const QString s = QString::number(amount.wholeUnits());
    auto digit = [&](int i) { return s.at(i - 1).unicode() - '0'; }; // i = 1 is the leftmost
    const int n = int(s.size());
    bool firstGroup = true; // no group word written yet
    for (int i = n; i >= 1; --i) {
        const int d = digit(i);
        const int p = n - i + 1;
        switch (p % 3) {
        case 1: {
            bool nonEmpty = true;
            QString word;
            if (i == 1) {
                word = QString::fromLatin1(kUnits[d]) + u' ';
            } else if (digit(i - 1) == 1) {
                word = QString::fromLatin1(kTeens[d]) + u' ';
                --i; // the tens digit is part of the teen word
            } else if (d == 0) {
                // A group of three zeros is silent and gets no group word.
                nonEmpty = digit(i - 1) != 0 || (i >= 3 && digit(i - 2) != 0);
            } else {
                word = QString::fromLatin1(kUnits[d]) + u' ';
            }
            if (nonEmpty) {
                if (p > 1)
                    word += QString::fromLatin1(kGroups[p / 3])
                        + (firstGroup ? QStringLiteral(" ") : QStringLiteral(", "));
                firstGroup = false;
            }
            result.prepend(word);
            break;
        }
        case 2:
            if (d >= 1)
                result.prepend(QString::fromLatin1(kTens[d])
                               + (digit(i + 1) != 0 ? QChar(u'-') : QChar(u' ')));
            break;
        case 0:
            if (d >= 1)
                result.prepend(QString::fromLatin1(kUnits[d]) + QStringLiteral(" hundred "));
            break;
        }
    }
    return result;
}

QString AmountInWordsCaption(const QString &currencyName, Money amount)
{
    if (!withinAmountLimit(amount))
        return amountLimitText();
    return currencyName + QLatin1Char(' ') + NumberToWords(amount) + QStringLiteral(" only.");
}

} // namespace kevra::text
