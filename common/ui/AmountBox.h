// Width of the boxes that show totals: wide enough for the largest amount a document may hold
// (999,999,999,999.99) with its side beside it, so no total ever loses its leading digits.
#pragma once

#include <QString>

class QLineEdit;

namespace kevra::ui {

inline const QString LargestAmountText = QStringLiteral("999,999,999,999.99");
// The most characters an amount box or cell takes: the largest amount with its separators and a
// sign, so that any amount the book may hold is typed or pasted whole and the save judges it.
constexpr int AmountTextLength = 19;

// Keeps a box at least as wide as a text shown in it needs.
void keepWideEnoughFor(QLineEdit *box, const QString &text);
// Keeps a box of a document screen that shows an amount (a total, a balance, a typed discount)
// wide enough for the largest one in each form such a box shows it: negative in brackets or
// with a minus, or with its side ("Dr" or "Cr") after it.
void keepWideEnoughForAmounts(QLineEdit *box);

} // namespace kevra::ui
