// NumberText: the lenient readings of typed text that the save checks share with the boxes'
// key filters. Unlike the strict amount reading (AmountText), these never refuse: they take
// what a box holds and say what number it starts with, or which account code it names.
#pragma once

#include <QString>

#include <optional>

namespace kevra::text {

// The value of the leading numeric part of a text ("12.5.3x" is 12.5; empty or non-numeric
// text is 0).
double leadingNumber(const QString &text);

// Whether an amount box may come to hold `result`, the text that a typed character leaves in it
// (what it held, with the selection replaced by the character): at most one decimal point, at
// most two decimals (the currency has two), and, when it reads as an amount, none above the
// books' ceiling, 999,999,999,999.99, nor below its negative. A text that reads as no amount at
// all (a paste the save will refuse) is left to the save.
bool typedAmountFits(const QString &result);
// Whether a decimal point in `text` is followed by more than two digits.
bool hasThirdDecimal(const QString &text);

// The account code a typed text names, when it reads as a whole number ("10001001.0" names
// 10001001; a fraction names none).
std::optional<qint64> accountCodeOf(const QString &text);

} // namespace kevra::text
