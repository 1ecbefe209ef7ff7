/*
 * Feeds the shared voucher search with the bank kind's captions, columns and criteria; the same
 * kind must supply them all, or captions and columns would disagree.
 */
#include "receipts/FindBankReceipts.h"

#include "payments/VoucherFrame.h"
#include "receipts/FindReceipts.h"
#include "receipts/ReceiptKind.h"

namespace kevra::receipts {

FindBankReceipts::FindBankReceipts(Session &session, payments::VoucherFrame *screen)
    : FindVoucherDialog(session, screen, BankReceiptKind().findCaption, BankReceiptKind().voucher.screenCaption,
                        receiptFindColumns(BankReceiptKind()), receiptFindCriteria(BankReceiptKind()), screen)
{
}

} // namespace kevra::receipts
