// RecPayPetty: the payment note or receipt note of one voucher of a bank or cash account: the
// company lines, the title, the date and serial, the payment or receipt type with the cheque,
// one line per account paid or received (name, description, amount), the total, the amount in
// words with the currency name, the remarks and the signature places. Bank and cash payments
// print it (28, 29), and bank and cash receipts that are petty receipts (38, 39).
#pragma once

#include "common/report/Report.h"

class QWidget;

namespace kevra {
class Session;
}

namespace kevra::payments::print {

class RecPayPetty : public report::Report {
public:
    RecPayPetty();
    // Captions by document type and from the login record, then the rows to print.
    void initialise(const Session &session, int docType, report::ReportData data);
};

// Shows the note of a stored voucher as a modal preview; false when there is no such voucher.
bool ShowRecPayPetty(Session &session, qint64 tranNo, QWidget *parent = nullptr);

} // namespace kevra::payments::print
