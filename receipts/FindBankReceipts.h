// FindBankReceipts: the search list of bank receipts (type 38), opened modally from the bank
// receipt screen's Find button; it opens the chosen receipt on that screen.
#pragma once

#include "payments/FindVoucherDialog.h"

namespace kevra::receipts {

class FindBankReceipts : public payments::FindVoucherDialog {
    Q_OBJECT
public:
    // `screen` is the bank receipt screen; it is also the dialog's parent.
    FindBankReceipts(Session &session, payments::VoucherFrame *screen);
};

} // namespace kevra::receipts
