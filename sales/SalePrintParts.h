// SalePrintParts: the pieces the printed sale documents (invoice, credit note) are laid out
// from: italic captions, bold values, grey bars, the company block at the top of the page and
// the totals' number format.
#pragma once

#include "common/report/Report.h"

namespace kevra {
class Session;
}

namespace kevra::sales::printparts {

// The printable width of a sale document, in twips.
inline constexpr int kPageWidth = 10080;
// Line amounts: "#,##0.00;(#,##0.00)"; totals: "#,##0.00; (#,##0.00)".
extern const QString kLineAmount;
extern const QString kTotalAmount;

// A fixed caption in italics.
report::Item &caption(report::Section &s, const char *name, int left, int top, int width, int height, const char *text);
// A value filled at initialise, in bold.
report::Item &value(report::Section &s, const char *name, int left, int top, int width, int height);
// A grey bar (a filled box without a border).
report::Item &greyBar(report::Section &s, const char *name, int left, int top, int width, int height);

// The page of a sale document: the left margin given, the others and the section names alike.
void setUpPage(report::Report &r, int leftMargin);
// The logo and the company's name, address, telephone and e-mail lines right of it.
void addCompanyBlock(report::Section &s, int lineWidth);
// Without a logo the company lines run across the whole width, centred.
void spreadCompanyLines(report::Report &r);
// The company's lines from the business settings.
void fillCompanyLines(report::Report &r, const Session &session);

// A box's text as the totals print it; an empty box prints empty.
QString totalText(const QString &boxText);
// The totals box (T1 discount, T4 net total, T5 received or paid, T6 balance) from the screen's
// boxes, and its captions ending in the currency symbol.
void fillTotals(report::Report &r, const QString &discount, const QString &netTotal, const QString &received,
                const QString &balance);
void fillTotalsCaptions(report::Report &r, const QString &symbol, const QString &gross, const QString &received);

} // namespace kevra::sales::printparts
