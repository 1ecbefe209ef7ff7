// FindGJV: the search list of general journal vouchers, opened modally from the journal
// screen's Find button; it opens the chosen voucher on that screen.
#pragma once

#include "payments/FindVoucherDialog.h"

namespace kevra::payments {

class FindGJV : public FindVoucherDialog {
    Q_OBJECT
public:
    // `screen` is the general journal screen; it is also the dialog's parent.
    FindGJV(Session &session, VoucherFrame *screen);
};

} // namespace kevra::payments
