// FindSalesSimple: the search list of sale invoices, opened modally from the invoice screen's
// Find button; it opens the chosen invoice on that screen under the browse right 94.
#pragma once

#include "payments/FindVoucherDialog.h"

namespace kevra::sales {

class SaleDocumentFrame;

class FindSalesSimple : public payments::FindVoucherDialog {
    Q_OBJECT
public:
    // `screen` is the sale invoice screen; it is also the dialog's parent.
    FindSalesSimple(Session &session, SaleDocumentFrame *screen);
};

// The search target of a sale document screen (its type, browse right and EditingRecord).
payments::FindTarget saleFindTarget(SaleDocumentFrame *screen);

// Building blocks of the sale documents' search lists (FindSalesSimple, FindSReturns):
// a criterion on one column with its refusal text;
using payments::findOnColumn;
// "Serial No.", "Date", the document's reference columns, "Customer", "Terms of Payment",
// "Amount" (TrAmount) and "Status";
std::vector<payments::FoundColumn> saleFoundColumns(std::vector<payments::FoundColumn> references);
// "Serial No.", "Date", "Terms of Payment", the reference criteria, "Customer Name", "Amount".
std::vector<payments::FindCriterion> saleFindCriteria(std::vector<payments::FindCriterion> references);

} // namespace kevra::sales
