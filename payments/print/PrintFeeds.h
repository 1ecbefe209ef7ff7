// PrintFeeds: the rows each voucher print-out is handed, read from what was stored (never from
// a screen's boxes): the voucher's header row with the names the print-outs bind (ChqNo, ChqDt,
// ChqBank, WordsAmount or WordsAmt, CStatus) and, for the notes and the accounting vouchers,
// its postings related on TranNo.
//
// The stored words get the currency name and a blank in front in C++; every value reaches the
// queries as a bound parameter.
#pragma once

#include "common/db/Recordset.h"
#include "common/report/ReportData.h"

#include <QDate>
#include <optional>

namespace kevra {
class Session;
}

namespace kevra::payments::print {

// The document type of a stored header, or nothing when there is no such header.
std::optional<int> StoredDocType(Session &session, qint64 tranNo);

// Payment or receipt note (RecPayPetty): the header and the lines that carry an amount, in
// line order, as Amt: the debits of a payment, the credits of a petty receipt. The bank or
// cash posting that balances them is not among them.
report::ReportData NoteData(Session &session, qint64 tranNo);

// Detailed receipt note (RecPay): the one header row of a customer receipt.
db::Recordset ReceiptNoteRow(Session &session, qint64 tranNo);

// Accounting vouchers (Voucher1, Voucher2): a header row per voucher and its postings with a
// debit or a credit other than 0, debits first, each side largest first.
report::ReportData VoucherData(Session &session, qint64 tranNo);

// The vouchers of one type in the logged-in year, cancelled ones included, by serial: all of
// them, or those of a date range, or those of a serial range (batch printing).
struct VoucherSelection {
    int tranType = 0;
    std::optional<QDate> dateFrom, dateTo;
    std::optional<qint64> serialFrom, serialTo;
};
report::ReportData VoucherBatchData(Session &session, const VoucherSelection &selection);

} // namespace kevra::payments::print
