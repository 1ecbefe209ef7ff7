// ReceiptInput: a receipt voucher as the screen hands it to the save checks and the posting,
// with nothing of the widgets left in it: the voucher frame's part (serial, date, the bank or
// cash account, cheque, job, employee, remarks, cancel mark, the petty lines as credits) and
// the receipt's own part (the mode, the drawn-on bank, the customer, the allocation rows as the
// grid holds them, blank rows included, and the unallocated advance).
#pragma once

#include "payments/VoucherInput.h"
#include "receipts/Allocation.h"

namespace kevra::receipts {

enum class ReceiptMode { Customer, Petty };

struct ReceiptInput {
    payments::VoucherInput voucher;
    ReceiptMode mode = ReceiptMode::Customer;
    QString chequeBank;     // the bank the cheque is drawn on (Text4)
    QString partyCodeText;  // the customer code box as typed
    QString partyName;      // its account's name; empty when the code names none
    std::vector<AllocationRow> allocations; // grid rows in order, blank rows included
    Money advance;          // the unallocated advance (AdvTxt)
    bool advanceIsAmount = true; // false when the box holds pasted text that is no amount

    qint64 partyCode() const { return partyCodeText.trimmed().toLongLong(); }
    ReceiptTotals totals() const { return receiptTotals(allocations, advance); }
    // The petty lines' total (the credits of the lines with an account).
    Money pettyTotal() const;
};

} // namespace kevra::receipts
