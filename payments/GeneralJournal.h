// GeneralJournal: the general journal voucher screen (type 41), an MDI child window: free debit
// and credit lines on any accounts, one side per line, saved only when both sides agree. It is
// the voucher frame with the journal kind (two totals and their difference, no balancing
// account), the journal grid and its own search dialog; Voucher prints the saved voucher.
#pragma once

#include "payments/VoucherFrame.h"

namespace kevra::payments {

class GeneralJournal : public VoucherFrame {
    Q_OBJECT
public:
    explicit GeneralJournal(Session &session, QWidget *parent = nullptr);

protected:
    void openFindDialog() override;
};

} // namespace kevra::payments
