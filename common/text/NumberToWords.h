// NumberToWords: an amount in English words with the cents as hundredths, the one routine behind
// every amount-in-words label and stored WordsAmt ("one thousand, two hundred thirty-four and
// 50/100"). Callers add the currency name in front and " only." after.
//
// It works on exact cents, so 1234.56 ends in "and 56/100". A negative amount (a sale order may
// have negative quantities) reads "minus " and the words of its size. Amounts of 10^15 and more
// cannot be written with the group words and give "#Error#"; no document can be saved with one
// (AmountLimit.h), so that text is never stored or printed.
#pragma once

#include "common/db/Money.h"

#include <QString>

namespace kevra::text {

QString NumberToWords(Money amount);

} // namespace kevra::text
