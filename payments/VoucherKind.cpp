/*
 * Builds the fixed descriptions that steer the shared voucher code, one each for bank payments,
 * cash payments and the general journal. Each is filled by a lambda on the first call, kept in a
 * function-local static and handed out by const reference, so callers share one object. The order
 * in `checks` matters, because validateVoucher stops at the first check that fails. VoucherStore
 * reads the balancing side, the document type and the stored texts from the same object.
 */
#include "payments/VoucherKind.h"

namespace kevra::payments {

using C = VoucherCheck;

const VoucherKind &BankPaymentKind()
{
    static const VoucherKind kind = [] {
        VoucherKind k;
        k.tranType = TranTypeBankPayment;
        k.screenCaption = QStringLiteral("Bank Payments");
        k.heading = QStringLiteral("BANK PAYMENTS");
        k.checks = {C::SerialNumeric,    C::SerialUnique,       C::DateNotBefore,   C::DateNotAfter,
                    C::AccountChosen,    C::JobMatches,         C::EmployeeMatches, C::LinesNotNegative,
                    C::AmountsWithinLimit, C::TotalPositive};
        k.balancing = BalancingSide::Credit;
        k.accountRefusal = QStringLiteral("Select correct bank account.");
        k.text3 = QStringLiteral("Cheque");
        k.storesCheque = true;
        k.newRight = RightBankPaymentsNew;
        k.browseRight = RightBankPaymentsBrowse;
        k.accountMainType = MainTypeBank;
        k.gridCapacity = 100;
        return k;
    }();
    return kind;
}

const VoucherKind &CashPaymentKind()
{
    // The bank payment's frame on a cash account: no cheque, the date checks before the serial's.
    static const VoucherKind kind = [] {
        // Starts from a copy, so whatever is not set again below follows the bank payment: the
        // credit balancing side and the grid capacity of 100, for example. A change to the bank
        // kind can therefore change this one too.
        VoucherKind k = BankPaymentKind();
        k.tranType = TranTypeCashPayment;
        k.screenCaption = QStringLiteral("Cash Payments");
        k.heading = QStringLiteral("CASH PAYMENTS");
        // SerialUnique may run before SerialNumeric because it passes a serial that is no number.
        // With serial "12a" and a date before the year, this order refuses the date, while the
        // bank payment's order refuses the serial.
        k.checks = {C::SerialUnique,     C::DateNotBefore,      C::DateNotAfter,    C::SerialNumeric,
                    C::AccountChosen,    C::JobMatches,         C::EmployeeMatches, C::LinesNotNegative,
                    C::AmountsWithinLimit, C::TotalPositive};
        k.accountRefusal = QStringLiteral("Select correct cash account.");
        k.text3 = QStringLiteral("Cash");
        k.storesCheque = false;
        k.newRight = RightCashPaymentsNew;
        k.browseRight = RightCashPaymentsBrowse;
        k.accountMainType = MainTypeCash;
        k.pickListWidthTwips = 7680;
        k.pickListHeightTwips = 2985;
        k.arrowBrowseCaptions = true;
        return k;
    }();
    return kind;
}

const VoucherKind &GeneralJournalKind()
{
    static const VoucherKind kind = [] {
        VoucherKind k;
        k.tranType = TranTypeGeneralJournal;
        k.screenCaption = QStringLiteral("General Journal Voucher");
        k.heading = QStringLiteral("GENERAL JOURNAL VOUCHER");
        // No AccountChosen here, since the journal has no account of its own. TotalsBalance stands
        // in for TotalPositive: debits of 500 against credits of 499 are refused.
        k.checks = {C::SerialUnique,     C::DateNotBefore,      C::DateNotAfter,  C::SerialNumeric,
                    C::JobMatches,       C::EmployeeMatches,    C::LinesNotNegative,
                    C::AmountsWithinLimit, C::TotalsBalance};
        // With None, VoucherStore writes no balancing posting and treats all the stored postings
        // as grid lines.
        k.balancing = BalancingSide::None;
        k.newRight = RightGeneralJournalNew;
        k.browseRight = RightGeneralJournalBrowse;
        k.gridCapacity = 200;
        k.descLabel = QStringLiteral("Description");
        k.printsNote = false;
        k.voucherPrintMode = 1;
        k.pickListAboveFromRow = 6;
        k.pickListWidthTwips = 7680;
        k.pickListHeightTwips = 3660;
        k.twoSidedTotals = true;
        k.arrowBrowseCaptions = true;
        return k;
    }();
    return kind;
}

} // namespace kevra::payments
