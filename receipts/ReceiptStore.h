// ReceiptStore: reads and writes the receipts of one type (bank 38, cash 39) in the logged-in
// year. A save writes the whole receipt in one transaction, or nothing:
//   customer receipt: the header (44 columns on insert, 42 on update, the key read from the
//     insert) with the totals, the customer and the list of allocated invoices (Text8); the
//     allocation rows in AgingDr (a row loaded from the database keeps its Serial, typed rows
//     are added, rows removed in the grid are deleted), each stamped with the receipt's key,
//     serial, date, customer, type and year; then every posting of the receipt is deleted and
//     written again: bank or cash debit (when anything was received), customer credit, withholding tax (14001001), advance
//     adjusted (customer), discount (60001002), the last three only when not zero;
//   petty receipt: the header and the petty lines in place with the one balancing debit, as the
//     payment vouchers write theirs, and no allocation rows.
#pragma once

#include "payments/VoucherStore.h"
#include "receipts/ReceiptInput.h"
#include "receipts/ReceiptKind.h"

#include <optional>

namespace kevra::receipts {

// A stored receipt as the screen shows it: the frame's part (header fields and the postings
// without a debit, in Serial order) and the receipt's own.
struct StoredReceipt {
    payments::StoredVoucher voucher;
    QString nature;     // "Customer Receipt", "Petty Receipt", or what else was stored
    qint64 partyCode = 0;
    QString chequeBank; // Text4
    Money advance;      // Balance
    std::vector<AllocationRow> allocations; // its AgingDr rows in Serial order
};

// The posting descriptions and lines a customer receipt gets, in posting order.
struct ReceiptPosting {
    qint64 accCode = 0;
    QString accName;
    QString desc;
    std::optional<Money> debit, credit;
};
std::vector<ReceiptPosting> customerPostings(const ReceiptKind &kind, const ReceiptInput &in);

class ReceiptStore {
public:
    ReceiptStore(const PostingContext &ctx, const ReceiptKind &kind);

    std::optional<StoredReceipt> load(qint64 tranNo) const;
    // A customer receipt's header values, in payments::headerInsertColumns() order.
    QVariantList customerHeaderValues(const ReceiptInput &in, const QDateTime &now) const;
    // Writes the receipt whole or not at all and returns its TranNo. Throws db::DbError when a
    // write fails. Run only after validateReceipt passed.
    qint64 post(const ReceiptInput &in) const;
    // Deletes the receipt with its postings and allocation rows, whole or not at all. Throws
    // payments::SaveRefused when it was changed since it was opened at `openedVersion` or other
    // receipts adjusted the advance it received.
    void remove(qint64 tranNo, std::optional<qint64> openedVersion = {}) const;

private:
    qint64 writeCustomerHeader(const ReceiptInput &in) const;
    void writeAllocations(qint64 tranNo, const ReceiptInput &in) const;
    void writeCustomerPostings(qint64 tranNo, const ReceiptInput &in) const;

    PostingContext m_ctx;
    const ReceiptKind &m_kind;
    payments::VoucherStore m_vouchers;
};

} // namespace kevra::receipts
