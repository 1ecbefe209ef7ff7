// CashPayments: the cash payment voucher screen (type 29), an MDI child window: money paid out
// of one cash account to the accounts of the lines, the cash account credited with the total.
// It is the voucher frame with the cash payment kind, the payment grid and its own search
// dialog; Print shows the payment note and Voucher the accounting voucher of the saved voucher.
#pragma once

#include "payments/VoucherFrame.h"

namespace kevra::payments {

class CashPayments : public VoucherFrame {
    Q_OBJECT
public:
    explicit CashPayments(Session &session, QWidget *parent = nullptr);

protected:
    void openFindDialog() override;
};

} // namespace kevra::payments
