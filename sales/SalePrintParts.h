// SalePrintParts: the pieces the printed sale documents (invoice, credit note, quotation, sale
// order) are laid out from: italic captions, bold values, grey bars, the company block at the top
// of the page, the item columns, the letterhead print formats and the totals' number format.
#pragma once

#include "common/db/Money.h"
#include "common/db/Recordset.h"
#include "common/report/Report.h"

#include <QImage>

class QDate;

namespace kevra {
class Session;
}

namespace kevra::sales::printparts {

// The printable width of a sale document, in twips.
inline constexpr int kPageWidth = 10080;
// Line amounts: "#,##0.00;(#,##0.00)"; totals: "#,##0.00; (#,##0.00)".
// The item columns (left, width), wide enough for the largest amount in bold.
struct Column { int left, width; };
inline constexpr Column kSerialColumn{0, 720}, kItemColumn{864, 4036}, kQuantityColumn{4960, 1000},
    kUnitColumn{5980, 580}, kRateColumn{6580, 1740}, kAmountColumn{8340, 1740};
extern const QString kLineAmount;
extern const QString kTotalAmount;

// A fixed caption in italics.
report::Item &caption(report::Section &s, const char *name, int left, int top, int width, int height, const char *text);
// A value filled at initialise, in bold.
report::Item &value(report::Section &s, const char *name, int left, int top, int width, int height);
// A grey bar (a filled box without a border).
report::Item &greyBar(report::Section &s, const char *name, int left, int top, int width, int height);
// A value filled at initialise, in bold, growing downwards to fit its text.
report::Item &growingValue(report::Section &s, const char *name, int left, int top, int width, int height);
// A box drawn as a border only.
report::Item &outlineBox(report::Section &s, const char *name, int left, int top, int width, int height);

// The margins of a sale document's page: the left margin given, the others alike.
void setUpMargins(report::Report &r, int leftMargin);
// The page of a sale document: the margins as above, the section names alike and the pages
// numbered.
void setUpPage(report::Report &r, int leftMargin);
// "Page n of N" at the foot of every page: a document that runs on to more pages shows which
// page each one is and that none is missing.
void addPageNumbers(report::Report &r);
// The logo and the company's name, address, telephone and e-mail lines right of it.
void addCompanyBlock(report::Section &s, int lineWidth);
// Without a logo the company lines run across the whole width, centred.
void spreadCompanyLines(report::Report &r);
// The company's lines from the business settings.
void fillCompanyLines(report::Report &r, const Session &session);
// The company logo, mylogo.jpg in `programFolder`; a null picture when there is none.
QImage companyLogo(const QString &programFolder);
// The logo, mylogo.jpg in `programFolder`; without it the company lines span the width.
void showLogo(report::Report &r, const QString &programFolder);
// Print formats 1 (with the quantity columns) and 2 (without) show and fill the company block;
// 11 and 12, the same on the user's own letterhead, hide it and start the page
// `letterheadTopMargin` twips from the top. Any other format changes nothing.
void applyPrintFormat(report::Report &r, int format, int letterheadTopMargin, const Session &session);

// "CANCELLED" in large type on a line of its own at `top`: it takes no room until it is shown,
// then pushes what lies below it down, so it covers nothing.
report::Item &addCancelMark(report::Section &s, int top);

// The column heads of the invoice and the order over their item lines, `top` being the heads'
// top: the grey bar above them and the line under them.
void addColumnHeads(report::Section &s, int top);
// One item line of the invoice and the order: serial, name, quantity, unit, rate and value.
void addItemFields(report::Section &s);
// The total line, the grey bar and the words caption heading the invoice's and order's footer.
void addTotalLine(report::Section &s);
// One row of the totals box (5904 to 10089) of the invoice and the credit note, `top` being its
// top: the caption right-aligned, then the total, which ends a little inside the box's border.
void addTotalsRow(report::Section &s, const char *label, const char *text, const char *total, int top);
// The signature caption and line and the "Prepared By" line under them, from `top`.
void addSignatures(report::Section &s, int top);

// The header values every sale document shows of its party.
void fillPartyHeader(report::Report &r, const QString &docNo, const QDate &tranDate, const QString &terms,
                     const QString &partyName, const QString &partyAddress, const QString &partyTel);
// The exact sum of the printed lines' values.
Money linesTotal(const db::Recordset &lines);
// "Prepared By: " and the user's name.
void fillPreparedBy(report::Report &r, const Session &session);
// The details of each line, one row per line of text, related to the line by its serial
// (columns DetailSerial, productserials).
db::Recordset detailRows(const db::Recordset &lines);

// A box's text as the totals print it; an empty box prints empty.
QString totalText(const QString &boxText);
// The totals box (T1 discount, T4 net total, T5 received or paid, T6 balance) from the screen's
// boxes, and its captions ending in the currency symbol.
void fillTotals(report::Report &r, const QString &discount, const QString &netTotal, const QString &received,
                const QString &balance);
void fillTotalsCaptions(report::Report &r, const QString &symbol, const QString &gross, const QString &received);

} // namespace kevra::sales::printparts
