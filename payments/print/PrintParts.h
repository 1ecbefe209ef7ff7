// PrintParts: the pieces the voucher print-outs share: the company lines at the top, the text
// styles of captions and bound values, the "CANCELLED" band, the signature places and the
// amount in words with the currency name in front.
//
// The currency name is added here, in C++, to the stored words: it never becomes part of a
// query's text, so a name such as "Dinar's" prints as typed.
#pragma once

#include "common/db/Recordset.h"
#include "common/report/Preview.h"
#include "common/report/Report.h"
#include "payments/print/PrintFeeds.h"

#include <QStringList>
#include <initializer_list>

namespace kevra {
class Session;
}

namespace kevra::payments::print {

// The width of a voucher print-out's content, twips.
inline constexpr int kContentWidth = 9780;
// Money as the print-outs show it.
inline const QString kAmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");

// CoName (15.75-point bold), CoAdd and CoTel at 0, 432 and 720, a thin rule at 1008.
void AddCompanyLines(report::Section &section);
// Fills CoName, CoAdd and CoTel from the login record.
void FillCompanyLines(report::Report &report, const Session &session);

// The heading of the payment and receipt notes: the company lines, the title VLabel at 1224,
// "Date" with TranDate and "Serial No" with DocNo at 1296.
void AddNoteHeading(report::Section &section);

// The type caption NatureLbl with Text3, "Cheque No." with ChqNo and "Dated" with ChqDt on one
// row, "Drawn On" with ChqBank on another; values start at valueLeft.
void AddChequeRows(report::Section &section, int typeTop, int drawnTop, int valueLeft);

// What a document type makes of a note: a payment note (28, 29), a receipt note (38, 39), or
// neither (the designed captions stay).
enum class NoteKind { Other, Payment, Receipt };
// Sets the note's window caption, VLabel, PartyName and NatureLbl by document type.
NoteKind SetNoteCaptions(report::Report &report, int docType);

// A fixed caption (9-point italic) and a bound value (9-point bold), 285 high.
report::Item &Caption(report::Section &section, const QString &name, int left, int top,
                      int width, const QString &text);
report::Item &Value(report::Section &section, const QString &name, const QString &column,
                    int left, int top, int width);
// An amount bound to a column of cents, right-aligned, "#,##0.00;(#,##0.00)".
report::Item &Amount(report::Section &section, const QString &name, const QString &column,
                     int left, int top, int width);

// CStatus across the whole width in large letters, on a line of its own: it takes no room on a
// document that stands, and on a cancelled one pushes down what lies below it rather than
// print over it.
report::Item &AddStatusBand(report::Section &section, int top);

// Signature captions, each under a line 1725 long, at the given lefts; PrintByLbl (the
// printing user's name, filled at initialise) under the first one.
struct Signature {
    QString caption;
    int left;
};
void AddSignatures(report::Section &section, int top, std::initializer_list<Signature> places);

// "Page n of m" at the right of every page's foot, so each page of a document says where it
// belongs.
void AddPageNumbers(report::Report &report);

// Puts the currency name and a blank in front of the stored words in every row.
void PrefixCurrencyName(db::Recordset &rows, const QString &column, const QString &currencyName);

// Shows a print-out of a stored document as a modal preview, initialised with the document's
// type and the rows feed(session, tranNo) reads; false when there is no such document.
template <class Printout, class Feed>
bool ShowStored(Session &session, qint64 tranNo, QWidget *parent, Feed feed)
{
    const std::optional<int> type = StoredDocType(session, tranNo);
    if (!type)
        return false;
    Printout printout;
    printout.initialise(session, *type, feed(session, tranNo));
    report::ShowReport(printout, parent);
    return true;
}

} // namespace kevra::payments::print
