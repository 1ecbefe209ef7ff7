// FindCashPayments: the search list of cash payment vouchers, opened modally from the cash
// payment screen's Find button; it opens the chosen voucher on that screen.
#pragma once

#include "payments/FindVoucherDialog.h"

namespace kevra::payments {

class FindCashPayments : public FindVoucherDialog {
    Q_OBJECT
public:
    // `screen` is the cash payment screen; it is also the dialog's parent.
    FindCashPayments(Session &session, VoucherFrame *screen);
};

} // namespace kevra::payments
