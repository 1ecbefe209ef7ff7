// PendingInvoicesTarget: what the pending-invoices pop-up needs of the receipt screen that opens
// it (bank receipt 38, cash receipt 39). The receipt screen implements it; the pop-up reads the
// receipt's customer, writes the chosen invoice into the receipt's current allocation row and
// has the receipt re-sum its allocation rows.
//
// A receipt screen opens the pop-up from F4 in its allocation grid with
//     ShowPendingInvoices(session, *this, TranTypeBankReceipt, this);   // or TranTypeCashReceipt
// which refuses without a customer ("Select Customer") and otherwise sets Session::DocType and
// shows the pop-up modally.
#pragma once

#include "common/db/Money.h"

#include <QDate>
#include <QString>

namespace kevra::sales {

// The chosen invoice allocated in full: its whole balance received and credited, with no tax,
// advance or discount; the user adjusts the row in the receipt afterwards.
struct InvoiceAllocation {
    qint64 docNo = 0;     // column 0, invoice number (DocNo)
    QDate tranDate;       // column 1, invoice date (TranDate)
    Money payment;        // column 2, amount received for the invoice: its balance
    Money whTax;          // column 4, withholding tax: 0
    Money advAdj;         // column 5, advance adjusted: 0
    Money discount;       // column 6, discount given: 0
    Money totPayment;     // column 7, total credited to the customer: its balance
    qint64 partyCode = 0; // column 8, the invoice's customer code
};

class PendingInvoicesTarget {
public:
    virtual ~PendingInvoicesTarget() = default;

    // The receipt's customer code box (PartyCode) and customer name box (PartyAcc) as shown.
    virtual QString pendingPartyCode() const = 0;
    virtual QString pendingPartyName() const = 0;
    // Writes columns 0, 1, 2, 4, 5, 6, 7 and 8 of the current row of the allocation grid
    // (AgingGrid), overwriting what they held; column 3, the withholding-tax rate, keeps its value.
    virtual void allocateInvoice(const InvoiceAllocation &allocation) = 0;
    // Re-sums the allocation rows into the receipt's totals and amount in words.
    virtual void TotalValue2() = 0;
};

} // namespace kevra::sales
