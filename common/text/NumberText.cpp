/*
 * Reads typed text leniently, as a leading number, an amount still being typed or an account code.
 * The functions keep no state and do not call one another, except that typedAmountFits uses
 * hasThirdDecimal.
 */
#include "common/text/NumberText.h"

#include "common/db/AmountLimit.h"
#include "common/db/AmountText.h"

#include <cmath>

namespace kevra::text {

double leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    bool point = false;
    while (end < t.size() && (t[end].isDigit() || (t[end] == u'.' && !point))) {
        if (t[end] == u'.')
            point = true;
        ++end;
    }
    bool ok = false;
    // A lone sign or an empty text fails this conversion and gives 0.
    const double value = t.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

bool hasThirdDecimal(const QString &text)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return false;
    int decimals = 0;
    for (qsizetype i = point + 1; i < text.size() && text[i].isDigit(); ++i)
        ++decimals;
    return decimals > 2;
}

bool typedAmountFits(const QString &result)
{
    // Comes first because a text that reads as no amount is let through just below.
    if (result.count(u'.') > 1 || hasThirdDecimal(result))
        return false;
    if (!readAmountText(result))
        return true;
    // A number beyond the range of cents reads as no amount too.
    const std::optional<Money> amount = Money::parse(result);
    return amount && withinAmountLimit(*amount);
}

std::optional<qint64> accountCodeOf(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 code = t.toLongLong(&ok);
    if (ok)
        return code;
    const double value = t.toDouble(&ok);
    // Below 9e15 a double holds every whole number exactly, so the cast cannot land on a
    // neighbouring code.
    if (ok && std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e15)
        return qint64(value);
    return std::nullopt;
}

} // namespace kevra::text
