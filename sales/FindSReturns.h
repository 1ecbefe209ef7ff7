// FindSReturns: the search list of credit notes ("Find Sale Returns"), opened modally from the
// credit note screen's Find button; it opens the chosen note on that screen under the browse
// right 100.
#pragma once

#include "payments/FindVoucherDialog.h"

namespace kevra::sales {

class SaleDocumentFrame;

class FindSReturns : public payments::FindVoucherDialog {
    Q_OBJECT
public:
    // `screen` is the credit note screen; it is also the dialog's parent.
    FindSReturns(Session &session, SaleDocumentFrame *screen);
};

} // namespace kevra::sales
