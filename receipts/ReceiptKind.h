// ReceiptKind: what sets the bank receipt (type 38) apart from the cash receipt (type 39). The
// two screens are one design; beside the voucher frame's kind (type, captions, balancing debit
// on the bank or cash account, cheque fields, browse right, account scope) a receipt names the
// caption of the allocation grid's amount column and the texts its postings start with.
#pragma once

#include "payments/VoucherKind.h"

namespace kevra::receipts {

inline const QString kCustomerReceipt = QStringLiteral("Customer Receipt");
inline const QString kPettyReceipt = QStringLiteral("Petty Receipt");

inline constexpr int AllocationGridCapacity = 50;
inline constexpr int PettyGridCapacity = 100;

struct ReceiptKind {
    payments::VoucherKind voucher;
    QString receivedColumnCaption; // the allocation grid's column 2
    QString amountsNotePrefix;     // "Chq Rec Rs."
    QString creditLinePrefix;      // "Cheque Rcvd - Invoices "
    QString findCaption;           // the search dialog's window title
};

const ReceiptKind &BankReceiptKind();
const ReceiptKind &CashReceiptKind();

} // namespace kevra::receipts
