// FindBankPayments: the search list of bank payment vouchers, opened modally from the bank
// payment screen's Find button; it opens the chosen voucher on that screen.
#pragma once

#include "payments/FindVoucherDialog.h"

namespace kevra::payments {

class FindBankPayments : public FindVoucherDialog {
    Q_OBJECT
public:
    // `screen` is the bank payment screen; it is also the dialog's parent.
    FindBankPayments(Session &session, VoucherFrame *screen);
};

} // namespace kevra::payments
