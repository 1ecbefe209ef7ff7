// SaleTotals: the totals panel of a sale document (invoice and credit note alike): the gross
// total and the net total brought to whole units of the currency, halves to the even neighbour
// (2.5 gives 2, 3.5 gives 4), the amount received (or paid) that the walk-in customer always
// settles in full, the balance (net minus received, not rounded) and the amount in words.
//
// Usage (the screen's ComputeTotals):
//     SaleTotals t = computeSaleTotals(Lines->grossTotal(), Discount->text(), Received->text(),
//                                      isWalkInCustomer(PartyCodeTxt->text()));
//     TExc->setText(t.grossText()); NetTotal->setText(t.netText()); ...
#pragma once

#include "common/db/Money.h"

#include <QString>

namespace kevra::sales {

// Rounds to a whole unit, halves going to the even neighbour.
Money roundToWholeEven(Money amount);
// "0.00; (0.00)": 1500.00, " (12.00)" for negatives.
QString formatTotal(Money amount);
// The customer code box holds a number equal to the walk-in customer's code.
bool isWalkInCustomer(const QString &codeText);

struct SaleTotals {
    Money gross;    // rounded
    Money discount; // as typed; 0 when not a number
    Money net;      // rounded
    Money received; // as typed; the net total for the walk-in customer; 0 when not a number
    Money balance;  // net - received
    bool discountWasNumber = true;
    bool receivedWasNumber = true;
};

SaleTotals computeSaleTotals(Money grossSum, const QString &discountText, const QString &receivedText, bool walkIn);

// The net total in words as the screens show it: currency name, blank, words, " only."; past the
// ceiling, the ceiling's refusal.
QString amountInWords(const QString &currencyName, Money net);
// As stored in Transactions.WordsAmt: the words and " only.", no currency name.
QString storedWords(Money net);

} // namespace kevra::sales
