// FindReceipts: the columns and criteria of the receipt search lists. The bank list has the
// cheque criterion and columns, the cash list has neither; everything else is one design.
#pragma once

#include "payments/FindVoucherDialog.h"

namespace kevra::receipts {

struct ReceiptKind;

std::vector<payments::FoundColumn> receiptFindColumns(const ReceiptKind &kind);
std::vector<payments::FindCriterion> receiptFindCriteria(const ReceiptKind &kind);

} // namespace kevra::receipts
