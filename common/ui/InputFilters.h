// Input filters: the small behaviours many text boxes share. A box selects its whole text when it
// gets the focus; serial-number boxes take only digits up to a length; amount boxes take digits
// and one decimal point, at most two decimals, up to the books' ceiling (999,999,999,999.99);
// amount cells of the entry grids, and amount boxes kept as typed (a job's cost and value), take
// no third decimal. The filters judge typed characters only, by the text they would leave (what
// the box holds with its selection replaced by the character): control keys (Backspace, Enter,
// Tab, Esc, shortcuts) always pass, and pasted text is held by the box's own maximum length, so
// the save checks remain the real guard. An amount pasted into an amount box with more decimals
// is shown rounded to the cent at once.
//
// Usage:
//     ui::SelectAllOnFocus(DocNo);
//     ui::FilterDigitKey(DocNo, 9);    DocNo->setMaxLength(8);
//     ui::FilterNumericKey(Advance);
//     ui::FilterThirdDecimalKey(editor); // a grid's amount cell editor, a job's value
// The pure decisions (digitKeyPasses, numericKeyPasses, amountCellKeyPasses) are what the
// attached filters apply.
#pragma once

#include "common/text/NumberText.h"

#include <QChar>
#include <QString>

class QLineEdit;

namespace kevra::ui {

// The box selects its whole text whenever it gets the focus (by Tab or by a click), showing the
// text from its start.
void SelectAllOnFocus(QLineEdit *box);
// Whole numbers: digits pass while the text is shorter than maxLength; at maxLength or more
// nothing but Backspace does, even when the text is selected.
void FilterDigitKey(QLineEdit *box, int maxLength);
// Amounts: digits and a decimal point pass when the text they leave fits an amount
// (numericKeyPasses); a pasted amount with more than two decimals is shown rounded to the cent.
void FilterNumericKey(QLineEdit *box);
// An amount cell's editor, or a box of an amount kept as typed: any character passes but one that
// would leave a third decimal.
void FilterThirdDecimalKey(QLineEdit *box);

// Whether an amount box (FilterNumericKey) holds text that is no amount and that typing could not
// have made, the filter letting only digits and a point in: a paste. The screens leave such text
// for the save to refuse instead of turning it into "0.00" without a word.
bool pastedNoAmount(const QString &text);

// Whether a typed character is let through into a box holding `text`.
bool digitKeyPasses(const QString &text, QChar typed, int maxLength);
// The text a box would hold once `typed` replaces its selection, or goes in at the cursor.
QString textAfterTyping(const QLineEdit *box, const QString &typed);
// Whether a character typed into an amount box is let through, `result` being the text it would
// leave (textAfterTyping): a digit or a decimal point, leaving a text that fits an amount
// (text::typedAmountFits).
bool numericKeyPasses(const QString &result, QChar typed);
// Whether a character typed into an amount cell (FilterThirdDecimalKey) is let through, `result`
// being the text it would leave: any but one that leaves a third decimal.
bool amountCellKeyPasses(const QString &result);
using text::leadingNumber;

} // namespace kevra::ui
