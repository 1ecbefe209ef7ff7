// Input filters: the small behaviours many text boxes share. A box selects its whole text when it
// gets the focus; serial-number boxes take only digits up to a length; amount boxes take digits
// and one decimal point below 9999999. The filters judge typed characters only: control keys
// (Backspace, Enter, Tab, Esc, shortcuts) always pass, and pasted text is held by the box's own
// maximum length, so the save checks remain the real guard.
//
// Usage:
//     ui::SelectAllOnFocus(DocNo);
//     ui::FilterDigitKey(DocNo, 9);    DocNo->setMaxLength(8);
//     ui::FilterNumericKey(Advance);
// The pure decisions (digitKeyPasses, numericKeyPasses) are what the attached filters apply.
#pragma once

#include "common/text/NumberText.h"

#include <QChar>
#include <QString>
#include <QValidator>

class QLineEdit;

namespace kevra::ui {

// The box selects its whole text whenever it gets the focus (by Tab or by a click).
void SelectAllOnFocus(QLineEdit *box);
// Whole numbers: digits pass while the text is shorter than maxLength; at maxLength or more
// nothing but Backspace does, even when the text is selected.
void FilterDigitKey(QLineEdit *box, int maxLength);
// Amounts: digits and one decimal point pass while the value of the text is below 9999999.
void FilterNumericKey(QLineEdit *box);
// Amounts of 0 or more: a validator refuses any edit, typed or pasted, that leaves text which can
// never be such an amount ("-100", "5x"). Text the program sets (a stored negative shown as
// " (12.00)") is shown as it is; the save checks still judge the value.
void AcceptUnsignedAmount(QLineEdit *box);

// Whether an amount box (FilterNumericKey) holds text that is no amount and that typing could not
// have made, the filter letting only digits and a point in: a paste. The screens leave such text
// for the save to refuse instead of turning it into "0.00" without a word.
bool pastedNoAmount(const QString &text);

// Whether a typed character is let through into a box holding `text`.
bool digitKeyPasses(const QString &text, QChar typed, int maxLength);
bool numericKeyPasses(const QString &text, QChar typed);
using text::leadingNumber;
// How the AcceptUnsignedAmount validator judges a text.
QValidator::State unsignedAmountState(const QString &text);

} // namespace kevra::ui
