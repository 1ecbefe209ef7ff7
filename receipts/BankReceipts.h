// BankReceipts: the bank receipt voucher screen (type 38), an MDI child window: money received
// into a bank account from a customer against its invoices, or from any accounts line by line,
// with the cheque's number, date and drawn-on bank.
#pragma once

#include "receipts/ReceiptFrame.h"

namespace kevra::receipts {

class BankReceipts : public ReceiptFrame {
    Q_OBJECT
public:
    explicit BankReceipts(Session &session, QWidget *parent = nullptr);

protected:
    void openFindDialog() override;
};

} // namespace kevra::receipts
