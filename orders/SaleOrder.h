// SaleOrder: the printed sale (work) order, shown as a modal preview titled "Sale Order" right
// after an order is saved with Print. The item lines come from the saved lines (handed over in
// Session::VoucherRst, released when the report ends); the header and the amount in words are
// taken from the order screen as it still shows the saved order (SaleOrderPrintValues), and so is
// the total: the stored one, in whole units like its amount in words, not a sum of the printed
// lines; the
// company lines, currency symbol and user from the login record. The logo is mylogo.jpg in the
// program folder; without it the company lines span the width, centred.
//
// Usage:
//     session.VoucherRst = sales::SaleLinesOf(session.Kevraconn, savedTranNo);
//     ShowSaleOrder(session, values, screen);    // modal; clears session.VoucherRst at the end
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

// What the printed order reads from the order screen.
struct SaleOrderPrintValues {
    QString docNo;
    QDate tranDate;
    QString terms, partyName, partyAddress, partyTel;
    QString d1, d1Date;
    Money total;           // the order's total as stored (the screen's TExc), whole units
    QString amountInWords; // the screen's AmtWords caption, the words of that total
    bool cancel = false;
};

class SaleOrder : public report::Report {
public:
    SaleOrder();
    // Captions, switches and the rows to print (stockflow rows). `programFolder` holds the logo.
    void initialise(const Session &session, const SaleOrderPrintValues &values, const db::Recordset &lines,
                    const QString &programFolder = QCoreApplication::applicationDirPath());
};

// Shows the printed order modally over `parent`, printing the lines in session.VoucherRst, and
// releases them when the preview closes.
void ShowSaleOrder(Session &session, const SaleOrderPrintValues &values, QWidget *parent = nullptr);

} // namespace kevra::orders
