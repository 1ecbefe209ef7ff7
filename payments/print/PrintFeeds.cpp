/*
 * Runs the queries behind the voucher print-outs and joins header rows to their postings. Notes
 * take one header by key and the lines of one side, while accounting vouchers take the headers
 * that meet a condition and the postings of those same headers. In both paths the currency name is
 * put before the stored words while the header set is still a plain recordset, before it moves
 * into the report data.
 */
#include "payments/print/PrintFeeds.h"

#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "payments/print/PrintParts.h"

namespace kevra::payments::print {

namespace {

// The bank payment prints the paying bank's name after "Drawn On"; the other notes print the
// bank a cheque is drawn on (empty on cash documents).
const QString kNoteHeader = QStringLiteral(
    "SELECT TranNo, DocNo, DocNo2, TranDate, Nature, \"Desc\", D1 AS ChqNo, D1Date AS ChqDt, D2, "
    "D2Date, Text1, Text2, Text3, CASE WHEN TranType = ? THEN Text2 ELSE Text4 END AS ChqBank, "
    "Text5, Text6, Text8, Discount, Tax1, Tax2, AdditionalTax, Carriage, TrAmount, Received, "
    "Balance, WordsAmt AS WordsAmount, CASE WHEN Cancel = 0 THEN '' ELSE 'CANCELLED' END AS CStatus, "
    "TranType FROM Transactions WHERE TranNo = ?");

// This query and the receipt one below return the same column names, with the amount as Amt, so a
// print-out can bind either without knowing the side.
const QString kPaymentNoteLines = QStringLiteral(
    "SELECT TranNo, AccCode, AccName, \"Desc\", Debit AS Amt FROM SubTransactions "
    "WHERE TranNo = ? AND Debit IS NOT NULL AND Debit <> 0 ORDER BY Serial");

const QString kReceiptNoteLines = QStringLiteral(
    "SELECT TranNo, AccCode, AccName, \"Desc\", Credit AS Amt FROM SubTransactions "
    "WHERE TranNo = ? AND Credit IS NOT NULL AND Credit <> 0 ORDER BY Serial");

const QString kVoucherHeaders = QStringLiteral(
    "SELECT TranNo, DocNo, TranDate, \"Desc\", WordsAmt, TranType, "
    "CASE WHEN Cancel = 0 THEN '' ELSE 'CANCELLED' END AS CStatus FROM Transactions WHERE ");

// An empty Debit sorts after every amount, so the debit postings come first; Serial keeps
// equal amounts in line order.
const QString kVoucherPostings = QStringLiteral(
    "SELECT Serial, AccCode, AccName, TranNo, \"Desc\", Debit, Credit FROM SubTransactions "
    "WHERE (Debit <> 0 OR Credit <> 0) AND TranNo IN (SELECT TranNo FROM Transactions WHERE %1) "
    "ORDER BY Debit DESC, Credit DESC, Serial");

bool isReceipt(int tranType)
{
    return tranType == TranTypeBankReceipt || tranType == TranTypeCashReceipt;
}

db::Recordset noteHeader(Session &session, qint64 tranNo)
{
    // The values follow the order of the question marks: the type belongs to the CASE in the
    // select list, the key to the WHERE after it.
    db::Recordset header = session.Kevraconn.query(kNoteHeader, {int(TranTypeBankPayment), tranNo});
    PrefixCurrencyName(header, QStringLiteral("WordsAmount"), session.CurrencyName);
    return header;
}

// `where` is one of the fixed conditions below, with its values in `params`.
report::ReportData voucherData(Session &session, const QString &where, const QVariantList &params,
                               const QString &order = QString())
{
    db::Recordset headers = session.Kevraconn.query(kVoucherHeaders + where + order, params);
    PrefixCurrencyName(headers, QStringLiteral("WordsAmt"), session.CurrencyName);
    // The same condition text goes into the subquery, so the same params bind again unchanged. The
    // order is left out because it concerns the headers only.
    db::Recordset postings = session.Kevraconn.query(kVoucherPostings.arg(where), params);
    report::ReportData data(std::move(headers));
    // The postings are sorted by amount across the whole batch, so vouchers interleave: a debit of
    // 900 from one comes before a debit of 500 from another. Relating on TranNo is what brings
    // each posting to its own header.
    data.relate(std::move(postings), QStringLiteral("TranNo"), QStringLiteral("TranNo"));
    return data;
}

} // namespace

std::optional<int> StoredDocType(Session &session, qint64 tranNo)
{
    const QVariant type = session.Kevraconn.scalar(
        QStringLiteral("SELECT TranType FROM Transactions WHERE TranNo = ?"), {tranNo});
    // Without this test a missing row would turn into type 0, since toInt gives 0 for an invalid
    // variant.
    if (!type.isValid() || type.isNull())
        return std::nullopt;
    return type.toInt();
}

report::ReportData NoteData(Session &session, qint64 tranNo)
{
    db::Recordset header = noteHeader(session, tranNo);
    // Read the type before header is moved into the report data below. Any type that is not a
    // receipt gets the debit lines.
    const int type = int(header.integer(QStringLiteral("TranType")));
    db::Recordset lines =
        session.Kevraconn.query(isReceipt(type) ? kReceiptNoteLines : kPaymentNoteLines, {tranNo});
    report::ReportData data(std::move(header));
    data.relate(std::move(lines), QStringLiteral("TranNo"), QStringLiteral("TranNo"));
    return data;
}

db::Recordset ReceiptNoteRow(Session &session, qint64 tranNo)
{
    return noteHeader(session, tranNo);
}

report::ReportData VoucherData(Session &session, qint64 tranNo)
{
    return voucherData(session, QStringLiteral("TranNo = ?"), {tranNo});
}

report::ReportData VoucherBatchData(Session &session, const VoucherSelection &selection)
{
    QString where = QStringLiteral("TranType = ? AND FYID = ?");
    QVariantList params{selection.tranType, session.FYID};
    // A range counts only when both ends are set; with one end alone the condition is not added.
    // Date and serial ranges given together must both hold. Each block appends its values right
    // after its text, which keeps params in step with the question marks.
    if (selection.dateFrom && selection.dateTo) {
        where += QStringLiteral(" AND TranDate BETWEEN ? AND ?");
        // Dates are bound as ISO text, such as 2024-03-05, which sorts in date order.
        params << selection.dateFrom->toString(Qt::ISODate) << selection.dateTo->toString(Qt::ISODate);
    }
    if (selection.serialFrom && selection.serialTo) {
        where += QStringLiteral(" AND DocNo BETWEEN ? AND ?");
        // Both ends are included: 10 to 12 gives serials 10, 11 and 12, and a start above the end
        // gives none.
        params << *selection.serialFrom << *selection.serialTo;
    }
    // TranNo settles the order when two vouchers share a DocNo. The leading blank separates the
    // clause from the condition it is appended to.
    return voucherData(session, where, params, QStringLiteral(" ORDER BY DocNo, TranNo"));
}

} // namespace kevra::payments::print
