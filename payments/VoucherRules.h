// VoucherRules: the save checks of the voucher screens. A voucher type runs its checks in its
// own order (VoucherKind::checks); the first that fails is the refusal the screen shows with the
// title "Cannot Save", and nothing is written. Also the serial proposal and the totals every
// voucher type derives from its lines.
#pragma once

#include "payments/VoucherInput.h"
#include "payments/VoucherKind.h"

#include <optional>

namespace kevra {
struct PostingContext;
namespace db { class Connection; }
} // namespace kevra

namespace kevra::payments {

inline const QString kCannotSave = QStringLiteral("Cannot Save");

struct SaveRefusal {
    VoucherCheck check;
    QString text;
    bool focusSerial = false; // the duplicate serial sends the focus back to the serial box
};

// The serial as a whole number: digits only, at most 18 of them ("007" is 7); a sign makes
// it no serial.
std::optional<qint64> serialValue(const QString &typed);

// One above the highest serial of the type in the year, cancelled documents counted; 1 for none.
qint64 proposeSerial(db::Connection &conn, int tranType, int fyid);
// Whether another document of the type and year has this serial.
bool serialTaken(db::Connection &conn, int tranType, int fyid, qint64 serial);

// The sums of the lines that are posted: the debits and the credits.
struct LineTotals {
    Money debit;
    Money credit;
};
LineTotals lineTotals(const std::vector<PostingLine> &lines);
// The voucher's amount: the lines' side for payments and receipts, the debits for the journal.
Money voucherTotal(const VoucherKind &kind, const std::vector<PostingLine> &lines);

// No posted line has a negative amount on either side.
bool linesNotNegative(const std::vector<PostingLine> &lines);
// Every posted line and the total of each side lie within the books' ceiling (AmountLimit.h).
bool amountsWithinLimit(const std::vector<PostingLine> &lines);

// The text of a check's refusal.
QString checkText(const VoucherKind &kind, VoucherCheck check);

// Runs the kind's checks in order against the session's year; nothing when all pass.
std::optional<SaveRefusal> validateVoucher(const PostingContext &ctx, const VoucherKind &kind, const VoucherInput &in);

} // namespace kevra::payments
