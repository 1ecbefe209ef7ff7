// VoucherStore: reads and writes the vouchers of one type in the logged-in year: the header set
// in serial order that browsing steps through, opening a stored voucher (header, its lines
// without the balancing posting, its total), posting a voucher whole in one transaction, and
// deleting one with every row that carries its TranNo.
//
// Posting writes the header (44 columns on insert, 42 on update, the new key read from the
// insert), the grid lines in place (a line loaded from a stored row keeps that row and its
// Serial, typed lines are inserted, rows of lines removed in the grid are deleted), and then
// replaces the single
// balancing posting on the voucher's account, so it is always the voucher's last posting and
// equals the exact sum of the posted lines.
#pragma once

#include "common/db/Recordset.h"
#include "common/session/PostingContext.h"
#include "payments/VoucherInput.h"
#include "payments/VoucherKind.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

namespace kevra::db {
class Connection;
}

namespace kevra::payments {

// A row of the header set: the browse order is the serial order.
struct HeaderKey {
    qint64 tranNo = 0;
    qint64 docNo = 0;
};

// A stored voucher as a screen shows it.
struct StoredVoucher {
    qint64 tranNo = 0;
    qint64 docNo = 0;
    QDate date;
    qint64 accountCode = 0; // PartyCode2
    QString chequeNo;       // D1
    QString chequeDate;     // D1Date
    qint64 jobId = 0;
    qint64 empId = 0;
    QString desc;
    bool cancel = false;
    qint64 version = 0;     // Version, for the save's check that nobody changed it since
    db::Recordset lines;    // its postings without the balancing one, in Serial order
    Money total;
};

// The 44 header columns in the order an insert writes them; an update leaves out UserAdded and
// TimeAdded (42 columns).
const QStringList &headerInsertColumns();
QStringList headerUpdateColumns();

class VoucherStore {
public:
    VoucherStore(const PostingContext &ctx, const VoucherKind &kind);

    const VoucherKind &kind() const { return m_kind; }

    // Every voucher of the type in the logged-in year, cancelled ones included, by serial.
    std::vector<HeaderKey> headerSet() const;
    qint64 proposeSerial() const;

    // The voucher with this key when it is of the type and year; nothing otherwise.
    std::optional<StoredVoucher> load(qint64 tranNo) const;

    // The header values of an input, in headerInsertColumns() order.
    QVariantList headerValues(const VoucherInput &in, const QDateTime &now) const;

    // Writes the voucher whole or not at all and returns its TranNo. Throws db::DbError when a
    // write fails (nothing is then stored). Run only after validateVoucher passed.
    qint64 post(const VoucherInput &in) const;

    // Deletes the header and every posting (and any line or receivable row) of the voucher;
    // refuses (payments::SaveRefused) one changed since it was opened at `openedVersion`.
    void remove(qint64 tranNo, std::optional<qint64> openedVersion = {}) const;

private:
    QString linesCondition() const;
    void writeLines(qint64 tranNo, const VoucherInput &in) const;
    void writeBalancing(qint64 tranNo, const VoucherInput &in, Money total) const;

    PostingContext m_ctx;
    const VoucherKind &m_kind;
};

} // namespace kevra::payments
