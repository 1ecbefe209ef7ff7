// BankPayments: the bank payment voucher screen (type 28), an MDI child window: money paid out
// of one bank account to the accounts of the lines, the bank credited with the total. It is the
// voucher frame with the bank payment kind, the payment grid and its own search dialog.
#pragma once

#include "payments/VoucherFrame.h"

namespace kevra::payments {

class BankPayments : public VoucherFrame {
    Q_OBJECT
public:
    explicit BankPayments(Session &session, QWidget *parent = nullptr);

protected:
    void openFindDialog() override;
};

} // namespace kevra::payments
