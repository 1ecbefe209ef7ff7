// NumberToWords: an amount in English words with the cents as hundredths, the one routine behind
// every amount-in-words label and stored WordsAmt ("one thousand, two hundred thirty-four and
// 50/100"). Callers add the currency name in front and " only." after.
//
// It works on exact cents, so 1234.56 ends in "and 56/100". A negative amount (a sale order may
// have negative quantities) reads "minus " and the words of its size. Amounts of 10^15 and more
// cannot be written with the group words and give "#Error#"; no document can be saved with one
// (AmountLimit.h), so that text is never stored or printed, and the labels show no words for it.
#pragma once

#include "common/db/Money.h"

#include <QString>

namespace kevra::text {

QString NumberToWords(Money amount);

// The amount in words as the screens' labels show it: the currency name, a blank, the words and
// " only.". An amount past the ceiling of the books cannot be saved (and from 10^15 on has no
// words): the label gives the ceiling's refusal instead, the text a save would meet.
QString AmountInWordsCaption(const QString &currencyName, Money amount);

} // namespace kevra::text
