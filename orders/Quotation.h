// Quotation: the printed quotation, shown as a modal preview titled "Quotation" right after a
// quotation is saved with Print. The item lines come from the saved lines (Session::VoucherRst);
// the header, the amount in words, the terms and conditions and the cancel mark are taken from
// the quotation screen as it still shows the saved quotation (QuotationPrintValues), and so is
// the total: the stored one, in whole units like its amount in words, not a sum of the printed
// lines; the company lines, currency symbol, user and print format from the login record.
//
// Print formats (Session::QuoteType): 1 with the quantity, unit and rate columns, 2 without;
// 11 and 12 the same on the user's own letterhead (no company lines, logo or head bar, the page
// starting Session::QuoteTM twips from the top). Any other format changes nothing: no company
// lines, every column. The logo is mylogo.jpg in the program folder; without it the company
// lines span the width, centred. A line's details print under it, one band per line of text.
//
// Usage:
//     Quotation printout;
//     printout.initialise(session, values, session.VoucherRst);
//     report::ShowReport(printout, screen);
#pragma once

#include "common/db/Money.h"
#include "common/db/Recordset.h"
#include "common/report/Report.h"

#include <QCoreApplication>
#include <QDate>

class QWidget;

namespace kevra {
class Session;
}

namespace kevra::orders {

// What the printed quotation reads from the quotation screen.
struct QuotationPrintValues {
    QString docNo;
    QDate tranDate;
    QString terms, partyName, partyAddress, partyTel, partyContact;
    QString validTill, subject;
    Money total;           // the quotation's total as stored (the screen's TExc), whole units
    QString amountInWords; // the screen's AmtWords caption, the words of that total
    QString conditions;
    bool cancelled = false;
};

class Quotation : public report::Report {
public:
    Quotation();
    // Captions, switches and the rows to print. `programFolder` holds the logo.
    void initialise(const Session &session, const QuotationPrintValues &values, const db::Recordset &lines,
                    const QString &programFolder = QCoreApplication::applicationDirPath());
};

// Shows the printed quotation modally.
void ShowQuotation(const Session &session, const QuotationPrintValues &values, const db::Recordset &lines,
                   QWidget *parent = nullptr);

} // namespace kevra::orders
