// FindQuotations: the search list of the year's quotations, opened modally from the quotation
// screen's Find button; narrows by serial, date, customer name or amount, sorts by serial or
// date, and opens the chosen quotation on that screen under the browse right 84.
#pragma once

#include "payments/FindVoucherDialog.h"

namespace kevra::sales {
class SaleDocumentFrame;
}

namespace kevra::orders {

class FindQuotations : public payments::FindVoucherDialog {
    Q_OBJECT
public:
    // `screen` is the quotation screen; it is also the dialog's parent.
    FindQuotations(Session &session, sales::SaleDocumentFrame *screen);
};

} // namespace kevra::orders
