// FindCashReceipts: the search list of cash receipts (type 39), opened modally from the cash
// receipt screen's Find button; it opens the chosen receipt on that screen.
#pragma once

#include "payments/FindVoucherDialog.h"

namespace kevra::receipts {

class FindCashReceipts : public payments::FindVoucherDialog {
    Q_OBJECT
public:
    // `screen` is the cash receipt screen; it is also the dialog's parent.
    FindCashReceipts(Session &session, payments::VoucherFrame *screen);
};

} // namespace kevra::receipts
