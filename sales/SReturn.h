// SReturn: the printed credit note ("Sale Return / Credit Note"): company block and logo, the
// title "CREDIT NOTE", the note's serial and date, the customer box headed "From: M/s", the
// returned sale invoice's number and date, the terms, the description, one band per item line
// (serial, particulars, quantity, unit, rate, amount), and after the last line the gross total
// (the screen's, in whole units), the totals box (discount, net total, amount paid, balance), the
// amount in words, the signature place and the printed-by line. "CANCELLED" crosses the page
// header of a cancelled note.
//
// The item lines are the note's stored lines; everything else is what the credit note screen
// shows for the saved note. Unlike the printed invoice it has no print format: the company
// lines, the quantity columns and all four totals rows always print.
#pragma once

#include "common/db/Recordset.h"
#include "common/report/Report.h"

#include <QDate>
#include <QImage>
#include <QString>

class QWidget;

namespace kevra {
class Session;
}

namespace kevra::sales {

// The screen's values the print-out shows, as the boxes show them.
struct SReturnFields {
    QString docNo;
    QDate date;
    QString terms;
    QString partyName, partyAddress, partyTel;
    QString invoiceNo; // D1: the returned sale invoice's number
    QDate invoiceDate; // D1Dt
    QString desc;
    QString discount, netTotal, received, balance; // the totals boxes' texts
    QString amountInWords;                         // the screen's AmtWords caption
    bool cancelled = false;
};

class SReturn : public report::Report {
public:
    SReturn();
    // Company lines and logo (a null picture re-lays the company lines over the full width),
    // the screen's values, the captions with the currency symbol, the printing user, and the
    // note's stored lines (stockflow rows: serial, itemname, stockout, unit, rate, itemvalue).
    void initialise(const Session &session, const SReturnFields &fields, db::Recordset lines,
                    const QImage &logo);
};

// Shows the printed credit note as a modal preview; returns when it is closed.
void ShowSReturn(const Session &session, const SReturnFields &fields, db::Recordset lines, const QImage &logo,
                 QWidget *parent = nullptr);

} // namespace kevra::sales
