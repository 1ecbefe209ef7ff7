/*
 * Reads and writes sale documents of one type in the session's year. A document is one
 * Transactions row, and its TranNo ties the stockflow, SubTransactions and AgingDr rows to it. A
 * save starts with writeHeader, because the TranNo it returns is the key the other three writers
 * need, and none of the four opens or commits a transaction. remove is the exception: it checks,
 * deletes and commits in a transaction of its own.
 */
#include "sales/SaleDocumentStore.h"

#include "common/db/Connection.h"
#include "common/db/RowsInPlace.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "payments/SerialClaim.h"
#include "payments/VoucherRules.h"
#include "payments/VoucherStore.h"
#include "sales/InvoiceBalance.h"

namespace kevra::sales {

namespace {
const QString kDate = QStringLiteral("yyyy-MM-dd");

// An absent amount becomes an invalid QVariant, stored as Null, while an amount that is present is
// written even when it is zero.
QVariant amountOrNull(const std::optional<Money> &m)
{
    return m ? m->toDb() : QVariant();
}
} // namespace

// Columns are found by name, so their order in the query does not matter. Rows are neither skipped
// nor renumbered here; loadLines does both.
std::vector<SaleLine> saleLinesFrom(const db::Recordset &rows)
{
    std::vector<SaleLine> lines;
    for (int r = 0; r < rows.recordCount(); ++r) {
        SaleLine l;
        l.serial = rows.valueAt(r, QStringLiteral("Serial")).toInt();
        l.itemName = rows.valueAt(r, QStringLiteral("ItemName")).toString();
        l.quantity = rows.valueAt(r, QStringLiteral("StockOut")).toDouble();
        l.unit = rows.valueAt(r, QStringLiteral("Unit")).toString();
        l.rate = Money::fromDb(rows.valueAt(r, QStringLiteral("Rate")));
        l.itemValue = Money::fromDb(rows.valueAt(r, QStringLiteral("ItemValue")));
        l.productSerials = rows.valueAt(r, QStringLiteral("ProductSerials")).toString();
        lines.push_back(std::move(l));
    }
    return lines;
}

QString PartyBalance::text() const
{
    // A settled account owes nothing either way: no side beside its zero.
    if (!hasPostings || dif.cents() == 0)
        return QStringLiteral("0.00");
    // The sign leaves the figure and becomes the side: a dif of -5000 cents reads "50.00 Cr".
    return dif.abs().toString() + (dif.cents() > 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
}

std::vector<SaleHeaderKey> SaleDocumentStore::headerSet() const
{
    // TranNo settles the order of documents that share a DocNo. The loop below reads by position,
    // so TranNo must stay first in the select list and DocNo second.
    const db::Recordset rs = m_ctx.conn.query(
        QStringLiteral("SELECT TranNo, DocNo FROM Transactions WHERE TranType = ? AND FYID = ? ORDER BY DocNo, TranNo"),
        {m_tranType, m_ctx.fyid});
    std::vector<SaleHeaderKey> keys;
    keys.reserve(size_t(rs.recordCount()));
    for (int r = 0; r < rs.recordCount(); ++r)
        keys.push_back({rs.valueAt(r, 0).toLongLong(), rs.valueAt(r, 1).toLongLong()});
    return keys;
}

qint64 SaleDocumentStore::proposeSerial() const
{
    return payments::proposeSerial(m_ctx.conn, m_tranType, m_ctx.fyid);
}

// A TranNo that exists under another type or year gives nullopt, just like one that does not
// exist. postSaleInvoice relies on this to notice that its invoice is gone.
std::optional<db::Recordset> SaleDocumentStore::loadHeader(qint64 tranNo) const
{
    db::Recordset rs = m_ctx.conn.query(
        QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ? AND TranType = ? AND FYID = ?"),
        {tranNo, m_tranType, m_ctx.fyid});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return rs;
}

bool SaleDocumentStore::serialTaken(qint64 docNo, qint64 exceptTranNo) const
{
    // The query selects a constant, so the scalar is valid exactly when a row matched, whatever
    // that row holds.
    return m_ctx.conn
        .scalar(QStringLiteral("SELECT 1 FROM Transactions WHERE DocNo = ? AND TranType = ? AND FYID = ? AND TranNo <> ? "
                               "LIMIT 1"),
                {docNo, m_tranType, m_ctx.fyid, exceptTranNo})
        .isValid();
}

void SaleDocumentStore::claimSerial(qint64 docNo, qint64 tranNo) const
{
    payments::claimSerial(m_ctx.conn, m_tranType, m_ctx.fyid, docNo, tranNo);
}

PartyBalance SaleDocumentStore::partyBalance(qint64 partyCode) const
{
    // An aggregate without GROUP BY returns one row even when nothing matches, so row 0 can be
    // read unchecked. Each SUM needs its own COALESCE: with debits of 500 and every Credit Null,
    // 500 - NULL would be NULL instead of 500. Cancelled documents keep their postings, hence the
    // test on Cancel.
    const db::Recordset rs = m_ctx.conn.query(
        QStringLiteral("SELECT COUNT(*), COALESCE(SUM(s.Debit), 0) - COALESCE(SUM(s.Credit), 0) "
                       "FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
                       "WHERE s.AccCode = ? AND t.Cancel = 0 AND t.FYID = ?"),
        {partyCode, m_ctx.fyid});
    PartyBalance b;
    // The count tells an account without postings from one whose debits and credits are equal; dif
    // is 0 in both.
    b.hasPostings = rs.valueAt(0, 0).toLongLong() > 0;
    b.dif = Money::fromDb(rs.valueAt(0, 1));
    return b;
}

std::vector<SaleLine> SaleDocumentStore::loadLines(qint64 tranNo) const
{
    std::vector<SaleLine> lines;
    // The vector returned by saleLinesFrom lives as long as the loop and belongs to nobody else,
    // so its lines can be moved out.
    for (SaleLine &l : saleLinesFrom(SaleLinesOf(m_ctx.conn, tranNo))) {
        if (l.itemName.isEmpty())
            continue;
        l.serial = int(lines.size()) + 1;
        lines.push_back(std::move(l));
    }
    return lines;
}

const QStringList &SaleDocumentStore::headerColumns()
{
    return payments::headerInsertColumns();
}

// The values are matched to headerColumns() by position, so both lists must have the same order
// and length.
qint64 SaleDocumentStore::writeHeader(bool newRecord, qint64 tranNo, const QVariantList &values,
                                      const QStringList &keptOnUpdate) const
{
    db::Connection &conn = m_ctx.conn;
    const QStringList &columns = headerColumns();
    // Claimed before the header is touched, so a duplicate serial throws with no header written. A
    // new document has no key yet and passes 0 as the one to except.
    claimSerial(values.value(columns.indexOf(QStringLiteral("DocNo"))).toLongLong(), newRecord ? 0 : tranNo);
    if (newRecord)
        return conn.insert(QStringLiteral("Transactions"), columns, values);
    QStringList updateColumns;
    QVariantList updateValues;
    for (int i = 0; i < columns.size(); ++i) {
        const QString &c = columns[i];
        // A skipped column keeps what is stored. Its place in values is still counted, because i
        // runs over the full column list.
        if (c == QLatin1String("UserAdded") || c == QLatin1String("TimeAdded") || keptOnUpdate.contains(c))
            continue;
        updateColumns << c;
        updateValues << values.value(i);
    }
    // The key alone selects the row; type and year are not tested here. A caller must have
    // confirmed them, as postSaleInvoice does through loadHeader.
    conn.update(QStringLiteral("Transactions"), updateColumns, updateValues, QStringLiteral("TranNo = ?"), {tranNo});
    return tranNo;
}

// Serials are stored as given and blank lines are not filtered out, so the caller passes lines
// already numbered and cleaned. The one jobId goes on every line.
void SaleDocumentStore::writeLines(qint64 tranNo, const std::vector<SaleLine> &lines, qint64 jobId) const
{
    static const QStringList columns = {"Serial", "TranNo",    "ItemName",       "StockOut", "Unit",
                                        "Rate",   "ItemValue", "ProductSerials", "JobID"};
    std::vector<QVariantList> rows;
    for (const SaleLine &l : lines) {
        rows.push_back({l.serial, tranNo, l.itemName, l.quantity, l.unit, l.rate.toDb(), l.itemValue.toDb(),
                        l.productSerials, jobId});
    }
    // Over the stored lines, as the postings: a document saved unchanged keeps them as they were.
    // A line's Serial is its number in the document, not a key, so the lines go by their rowid.
    db::writeRowsInPlace(m_ctx.conn, QStringLiteral("stockflow"), QStringLiteral("TranNo = ?"), {tranNo}, columns,
                         rows, QStringLiteral("rowid"));
}

void SaleDocumentStore::writePostings(qint64 tranNo, const std::vector<SalePosting> &postings) const
{
    static const QStringList columns = {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"};
    std::vector<QVariantList> rows;
    // The side a posting leaves unset goes in as Null through amountOrNull.
    for (const SalePosting &p : postings)
        rows.push_back({tranNo, p.accCode, p.accName, p.desc, amountOrNull(p.debit), amountOrNull(p.credit)});
    // Over the stored postings, so a document saved unchanged keeps them as they were.
    db::writeRowsInPlace(m_ctx.conn, QStringLiteral("SubTransactions"), QStringLiteral("TranNo = ?"), {tranNo}, columns,
                         rows);
}

void SaleDocumentStore::writeAgingRow(qint64 tranNo, const std::optional<AgingRow> &row) const
{
    static const QStringList columns = {"TranNo",  "DocNo",   "DocNo2", "TranDate", "TranDate2",  "PartyCode",
                                        "TranType", "TrAmount", "Return", "Payment", "WHTaxRt",   "WHTax",
                                        "Discount", "AdvAdj",  "TotPayment", "FYID"};
    // Stays empty when there is no row, and passing the empty list on is what clears the
    // receivable of a cancelled invoice.
    std::vector<QVariantList> rows;
    if (row) {
        rows.push_back({tranNo, row->docNo, row->docNo2, row->tranDate.toString(kDate), row->tranDate2.toString(kDate),
                        row->partyCode, row->tranType, row->trAmount.toDb(), row->returnAmount.toDb(),
                        row->payment.toDb(), row->whTaxRt, row->whTax.toDb(), row->discount.toDb(), row->advAdj.toDb(),
                        row->totPayment.toDb(), row->fyid});
    }
    db::writeRowsInPlace(m_ctx.conn, QStringLiteral("AgingDr"), QStringLiteral("TranNo = ?"), {tranNo}, columns, rows);
}

// Gives nullopt when deletion may go ahead. Types other than the two invoices get that answer
// without a query.
std::optional<QString> SaleDocumentStore::removeRefusal(qint64 tranNo) const
{
    // An invoice that receipts or credit notes credit would leave them crediting nothing.
    if (m_tranType != TranTypeSaleInvoice && m_tranType != TranTypeSalesTaxInvoice)
        return std::nullopt;
    const std::optional<StoredInvoiceCredits> stored = storedInvoiceCredits(m_ctx.conn, tranNo);
    if (!stored || stored->credits.documents.empty())
        return std::nullopt;
    // The same wording postSaleInvoice uses when it refuses to cancel a credited invoice.
    return creditedInvoiceText(*stored, false);
}

void SaleDocumentStore::remove(qint64 tranNo, std::optional<qint64> openedVersion) const
{
    db::Connection &conn = m_ctx.conn;
    // Every way out before tx.commit(), whether a throw or the plain return, leaves the
    // transaction uncommitted.
    db::Transaction tx(conn);
    // The version is claimed before the credits are read, so the refusal is judged on the document
    // as the user opened it.
    payments::claimVersion(conn, tranNo, openedVersion);
    if (const std::optional<QString> refusal = removeRefusal(tranNo))
        throw payments::SaveRefused(*refusal);
    // Only a document of the screen's type and year is deleted, never another's rows.
    if (!conn.scalar(QStringLiteral("SELECT 1 FROM Transactions WHERE TranNo = ? AND TranType = ? AND FYID = ?"),
                     {tranNo, m_tranType, m_ctx.fyid})
             .isValid())
        return;
    // The children also go by the foreign keys' cascade; naming them keeps the rule visible.
    for (const char *table : {"SubTransactions", "stockflow", "AgingDr"})
        conn.exec(QStringLiteral("DELETE FROM %1 WHERE TranNo = ?").arg(QLatin1String(table)), {tranNo});
    // Last, when no child row refers to the header any more. The child deletes above go by TranNo
    // alone, which is why type and year are tested before them.
    conn.exec(QStringLiteral("DELETE FROM Transactions WHERE TranNo = ? AND TranType = ? AND FYID = ?"),
              {tranNo, m_tranType, m_ctx.fyid});
    tx.commit();
}

} // namespace kevra::sales
