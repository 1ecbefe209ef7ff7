/*
 * Works out the totals of a sale document from the line sum and the typed boxes, without touching
 * the screen or the database. computeSaleTotals rounds gross first, then net, and derives the
 * balance last. Text that is no number counts as zero and is flagged.
 */
#include "sales/SaleTotals.h"

#include "common/session/Codes.h"
#include "common/text/Format.h"
#include "common/text/NumberToWords.h"

namespace kevra::sales {

Money roundToWholeEven(Money amount)
{
    const qint64 c = amount.cents();
    qint64 whole = c / 100;
    qint64 rest = c % 100; // same sign as c
    // 250 cents gives whole 2, rest 50 and stays 2; 350 gives 3, rest 50 and becomes 4; -350 gives
    // -3, rest -50 and becomes -4.
    if (rest > 50 || (rest == 50 && (whole % 2) != 0))
        ++whole;
    else if (rest < -50 || (rest == -50 && (whole % 2) != 0))
        --whole;
    qint64 cents = 0;
    if (__builtin_mul_overflow(whole, qint64(100), &cents))
        throw MoneyOverflow();
    return Money::fromCents(cents);
}

QString formatTotal(Money amount)
{
    return text::Format(amount, QStringLiteral("0.00; (0.00)"));
}

bool isWalkInCustomer(const QString &codeText)
{
    bool ok = false;
    const qint64 code = codeText.trimmed().toLongLong(&ok);
    return ok && code == AccWalkInCustomer;
}

SaleTotals computeSaleTotals(Money grossSum, const QString &discountText, const QString &receivedText, bool walkIn)
{
    SaleTotals t;
    t.gross = roundToWholeEven(grossSum);
    const std::optional<Money> discount = Money::parse(discountText);
    t.discountWasNumber = discount.has_value();
    t.discount = discount.value_or(Money());
    // The discount comes off the rounded gross: 10.50 becomes 10, less 0.60 is 9.40, so net is 9,
    // not the 10 that 9.90 would give.
    t.net = roundToWholeEven(t.gross - t.discount);
    if (walkIn) {
        // The typed amount is not even parsed, so receivedWasNumber stays true and the balance is
        // zero.
        t.received = t.net;
    } else {
        const std::optional<Money> received = Money::parse(receivedText);
        t.receivedWasNumber = received.has_value();
        t.received = received.value_or(Money());
    }
    t.balance = t.net - t.received;
    return t;
}

QString amountInWords(const QString &currencyName, Money net)
{
    return text::AmountInWordsCaption(currencyName, net);
}

QString storedWords(Money net)
{
    return text::NumberToWords(net) + QStringLiteral(" only.");
}

} // namespace kevra::sales
