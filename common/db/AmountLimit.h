// AmountLimit: the largest amount the books take for any line and any document total,
// 999,999,999,999.99. Below it every amount has words (NumberToWords reaches the trillions), sums
// of a document's lines stay far inside the range of cents, and the reports that add up whole
// books cannot overflow. A save that would store a line or a total beyond it is refused with
// amountLimitText() and writes nothing.
//
// Usage (in a save check):
//     if (!sumWithinLimit(in.lines, [](const Line &l) { return l.amount; }) ||
//         !withinAmountLimit({in.discount, in.received}))
//         return refusal(amountLimitText());
#pragma once

#include "common/db/Money.h"

#include <QString>

#include <initializer_list>
#include <optional>

namespace kevra {

inline constexpr Money kLargestAmount = Money::fromCents(99'999'999'999'999);

// Whether the amount lies between -999,999,999,999.99 and 999,999,999,999.99.
constexpr bool withinAmountLimit(Money amount)
{
    return amount <= kLargestAmount && amount >= -kLargestAmount;
}
constexpr bool withinAmountLimit(std::initializer_list<Money> amounts)
{
    for (const Money m : amounts) {
        if (!withinAmountLimit(m))
            return false;
    }
    return true;
}

// The sum of amountOf(item) over the items, when every one of them and the sum lie within the
// limit; nothing otherwise (an addition that would overflow included).
template <class Items, class AmountOf>
std::optional<Money> sumWithinLimit(const Items &items, AmountOf amountOf)
{
    Money sum;
    try {
        for (const auto &item : items) {
            const Money m = amountOf(item);
            if (!withinAmountLimit(m))
                return std::nullopt;
            sum += m;
        }
    } catch (const MoneyOverflow &) {
        return std::nullopt;
    }
    if (!withinAmountLimit(sum))
        return std::nullopt;
    return sum;
}

// The refusal naming the limit, shown with the title "Cannot Save".
inline QString amountLimitText()
{
    return QStringLiteral("An amount or total cannot be more than 999,999,999,999.99.");
}

} // namespace kevra
