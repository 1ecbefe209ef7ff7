#include "receipts/ReceiptKind.h"

namespace kevra::receipts {

namespace {
using C = payments::VoucherCheck;

// The two kinds differ only in the values chosen by `bank`.
ReceiptKind receiptKind(bool bank)
{
    ReceiptKind r;
    payments::VoucherKind &k = r.voucher;
    k.checks = {C::SerialNumeric, C::SerialUnique,    C::DateNotBefore,   C::DateNotAfter,
                C::AccountChosen, C::JobMatches,      C::EmployeeMatches, C::TotalPositive};
    // The lines are credits; the bank or cash account takes the balancing debit.
    k.balancing = payments::BalancingSide::Debit;
    k.gridCapacity = PettyGridCapacity;
    k.arrowBrowseCaptions = true;
    k.tranType = bank ? TranTypeBankReceipt : TranTypeCashReceipt;
    k.screenCaption = bank ? QStringLiteral("Bank Receipts") : QStringLiteral("Cash Receipts");
    k.heading = bank ? QStringLiteral("BANK RECEIPTS") : QStringLiteral("CASH RECEIPTS");
    k.accountRefusal = bank ? QStringLiteral("Select correct bank account.") : QStringLiteral("Select correct cash account.");
    k.text3 = bank ? QStringLiteral("Cheque") : QStringLiteral("Cash");
    k.storesCheque = bank;
    k.newRight = bank ? RightBankReceiptsNew : RightCashReceiptsNew;
    k.browseRight = bank ? RightBankReceiptsBrowse : RightCashReceiptsBrowse;
    k.accountMainType = bank ? MainTypeBank : MainTypeCash;
    r.receivedColumnCaption = bank ? QStringLiteral("Cheque Received for Amt.") : QStringLiteral(" Cash Received for Amt.");
    r.amountsNotePrefix = bank ? QStringLiteral("Chq Rec Rs.") : QStringLiteral("Cash Rec Rs.");
    r.creditLinePrefix = bank ? QStringLiteral("Cheque Rcvd - Invoices ") : QStringLiteral("Cash Rcvd - Invoices ");
    // The cash dialog had no title of its own; it gets one worded like the bank dialog's.
    r.findCaption = bank ? QStringLiteral("Find Bank Receipts") : QStringLiteral("Find Cash Receipts");
    return r;
}
} // namespace

const ReceiptKind &BankReceiptKind()
{
    static const ReceiptKind kind = receiptKind(true);
    return kind;
}

const ReceiptKind &CashReceiptKind()
{
    static const ReceiptKind kind = receiptKind(false);
    return kind;
}

} // namespace kevra::receipts
