// CashReceipts: the cash receipt voucher screen (type 39), an MDI child window: the bank
// receipt's design on a cash account, without cheque fields.
#pragma once

#include "receipts/ReceiptFrame.h"

namespace kevra::receipts {

class CashReceipts : public ReceiptFrame {
    Q_OBJECT
public:
    explicit CashReceipts(Session &session, QWidget *parent = nullptr);

protected:
    void openFindDialog() override;
};

} // namespace kevra::receipts
