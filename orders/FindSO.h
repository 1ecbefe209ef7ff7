// FindSO: the search list of sale orders, opened modally from the order screen's Find button;
// it opens the chosen order on that screen under the browse right 88.
#pragma once

#include "payments/FindVoucherDialog.h"

namespace kevra::sales {
class SaleDocumentFrame;
}

namespace kevra::orders {

class FindSO : public payments::FindVoucherDialog {
    Q_OBJECT
public:
    // `screen` is the sale order screen; it is also the dialog's parent.
    FindSO(Session &session, sales::SaleDocumentFrame *screen);
};

} // namespace kevra::orders
