/*
 * Hands the cash kind's captions, columns and criteria to the shared voucher search, all taken
 * from one kind so that they describe the same vouchers.
 */
#include "receipts/FindCashReceipts.h"

#include "payments/VoucherFrame.h"
#include "receipts/FindReceipts.h"
#include "receipts/ReceiptKind.h"

namespace kevra::receipts {

FindCashReceipts::FindCashReceipts(Session &session, payments::VoucherFrame *screen)
    : FindVoucherDialog(session, screen, CashReceiptKind().findCaption, CashReceiptKind().voucher.screenCaption,
                        receiptFindColumns(CashReceiptKind()), receiptFindCriteria(CashReceiptKind()), screen)
{
}

} // namespace kevra::receipts
