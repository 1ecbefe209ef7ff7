// Invoice0: the printed sale invoice, shown as a modal preview titled "Sale Invoice" right after
// an invoice is saved with Print. The item lines come from the saved lines; the header, totals
// and amount in words are taken from the invoice screen as it still shows the saved invoice
// (InvoicePrintValues), and the company lines, currency symbol, user and print format from the
// login record.
//
// Print formats (Session::InvoiceType): 1 with quantity columns, 2 without; 11 and 12 the same
// on the user's own letterhead (no company lines, logo or top bar, the page starting
// Session::InvoiceTM twips from the top). The logo is mylogo.jpg in the program folder; without
// it the company lines span the width, centred. A discount of 0 drops the discount and net
// total rows of the totals box. A line's details print under it, one band per line of text.
//
// Usage:
//     Invoice0 printout;
//     printout.initialise(session, values, savedLines);  // savedLines: stockflow rows
//     report::ShowReport(printout, screen);
#pragma once

#include "common/db/Recordset.h"
#include "common/report/Report.h"

#include <QCoreApplication>
#include <QDate>

class QWidget;

namespace kevra {
class Session;
}

namespace kevra::sales {

// What the printed invoice reads from the invoice screen.
struct InvoicePrintValues {
    QString docNo;
    QDate tranDate;
    QString terms, partyName, partyAddress, partyTel;
    QString d1, d1Date, d2, d2Date;
    QString discountText, netTotalText, receivedText, balanceText;
    QString amountInWords; // the screen's AmtWords caption
    Qt::CheckState cancel = Qt::Unchecked;
};

class Invoice0 : public report::Report {
public:
    Invoice0();
    // Captions, switches and the rows to print. `programFolder` holds the logo.
    void initialise(const Session &session, const InvoicePrintValues &values, const db::Recordset &lines,
                    const QString &programFolder = QCoreApplication::applicationDirPath());
};

// Shows the printed invoice modally.
void ShowInvoice0(const Session &session, const InvoicePrintValues &values, const db::Recordset &lines,
                  QWidget *parent = nullptr);

} // namespace kevra::sales
