// RecPay: the detailed receipt note of a customer receipt allocated against invoices: the
// header, the customer, the cheque, the invoices it settles, the amount received and below it
// the withholding tax deducted, the advance adjusted, the discount and the total credited, each
// of these four only when it has something to say. A line without an amount gives its place
// to the line below it; the total is left blank (its place kept) when it equals the amount
// received.
#pragma once

#include "common/db/Recordset.h"
#include "common/report/Report.h"

class QWidget;

namespace kevra {
class Session;
}

namespace kevra::payments::print {

class RecPay : public report::Report {
public:
    RecPay();
    // Captions by document type and from the login record, the amount lines collapsed by the
    // row's values, then the row to print.
    void initialise(const Session &session, int docType, db::Recordset row);

private:
    void collapseAmountLines(const db::Recordset &row);
};

// Shows the note of a stored receipt as a modal preview; false when there is no such receipt.
bool ShowRecPay(Session &session, qint64 tranNo, QWidget *parent = nullptr);

} // namespace kevra::payments::print
