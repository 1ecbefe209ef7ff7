// AmountText: the one reading of a typed amount or quantity. Digits, at most one "." decimal
// point, and commas only as thousands separators in whole groups of three ("1,500.50" is
// 1500.50; "1,5" and "12,34.5" are no numbers, so a decimal comma is never read as ten times
// the amount). Blanks around the number are ignored; blanks inside it, letters, exponent forms
// ("1e5") and a second point make it no number.
//
// A leading "-" or "+", or parentheses around the number (the way the screens show a negative
// amount, "(12.30)" or " (12.30)"), give its sign. Whether a negative value is allowed is the
// caller's rule, never the reader's.
//
// Usage:
//     std::optional<Money> amount = Money::parse(text);      // cents, rounded once
//     std::optional<double> quantity = parseQuantity(text);   // quantities and rates kept as REAL
#pragma once

#include <QString>

#include <optional>

namespace kevra {

struct AmountText {
    bool negative = false;
    QString whole;    // the digits before the point, commas removed; may be empty (".5")
    QString fraction; // the digits after the point; may be empty
};

// The parts of a typed number; nothing when the text is no number by the rules above.
std::optional<AmountText> readAmountText(const QString &text);

// A typed quantity (or a rate kept as a plain number) by the same rules, as a finite double.
std::optional<double> parseQuantity(const QString &text);

} // namespace kevra
