// SaleDocumentStore: the database side every sale document screen shares (invoice, credit
// note, and later quotation and sale order): the year's headers of one type in serial order,
// the next serial, a stored header and its lines, the customer's balance, the writing steps a
// posting is made of, and deleting a document with all its rows.
//
// Posting pieces (run inside the caller's db::Transaction, in this order):
//     qint64 tranNo = store.writeHeader(in.newRecord, in.tranNo, values);  // key from the insert
//     store.writeLines(tranNo, lines, jobId);        // over the stored lines, Serial 1..n
//     store.writePostings(tranNo, postings);         // replaces every posting
//     store.writeAgingRow(tranNo, row);              // replaces the AgingDr rows (nullopt: none)
// writeHeader takes values for headerColumns(); an update leaves out UserAdded, TimeAdded and
// the columns the caller names as kept (the invoice keeps Text10).
#pragma once

#include "common/db/Money.h"
#include "common/db/Recordset.h"
#include "common/session/PostingContext.h"
#include "sales/SaleLine.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace kevra::sales {

struct SaleHeaderKey {
    qint64 tranNo = 0;
    qint64 docNo = 0;
};

// One ledger posting of a document: debit or credit, the other side stays Null.
struct SalePosting {
    qint64 accCode = 0;
    QString accName;
    QString desc;
    std::optional<Money> debit;
    std::optional<Money> credit;
};

// One AgingDr row (the columns every writer fills; Serial comes from the database).
struct AgingRow {
    qint64 docNo = 0, docNo2 = 0;
    QDate tranDate, tranDate2;
    qint64 partyCode = 0;
    int tranType = 0;
    Money trAmount, returnAmount, payment;
    double whTaxRt = 0;
    Money whTax, discount, advAdj, totPayment;
    int fyid = 0;
};

// The customer's balance in the logged-in year: debits - credits of uncancelled documents.
struct PartyBalance {
    bool hasPostings = false;
    Money dif;
    // "1250.50 Dr" when debits exceed credits, "1250.50 Cr" when credits do; "0.00" when they are
    // equal or there are no postings.
    QString text() const;
};

// The lines of stockflow rows (SaleLinesOf), in the rows' order.
std::vector<SaleLine> saleLinesFrom(const db::Recordset &rows);

class SaleDocumentStore {
public:
    SaleDocumentStore(const PostingContext &ctx, int tranType) : m_ctx(ctx), m_tranType(tranType) {}
    int tranType() const { return m_tranType; }

    // Every document of the type in the logged-in year, cancelled ones included, by serial.
    std::vector<SaleHeaderKey> headerSet() const;
    // 1 in a year without documents of the type, else the highest serial + 1.
    qint64 proposeSerial() const;
    // The header row when the key is a document of the type in the logged-in year.
    std::optional<db::Recordset> loadHeader(qint64 tranNo) const;
    // A document of the type and year already carries this serial (other than `except`).
    bool serialTaken(qint64 docNo, qint64 exceptTranNo) const;
    // Inside the save's transaction: throws payments::DuplicateSerial when another document of
    // the type and year has the serial (a stored document keeping its own passes).
    void claimSerial(qint64 docNo, qint64 tranNo) const;
    PartyBalance partyBalance(qint64 partyCode) const;
    // The stored lines of a document as a save writes them: Serial order, renumbered 1..n,
    // lines without a description dropped.
    std::vector<SaleLine> loadLines(qint64 tranNo) const;

    // The 44 header columns in insert order.
    static const QStringList &headerColumns();
    // Claims the serial (claimSerial), then inserts (newRecord) or updates the header; returns
    // its TranNo.
    qint64 writeHeader(bool newRecord, qint64 tranNo, const QVariantList &values,
                       const QStringList &keptOnUpdate = {}) const;
    void writeLines(qint64 tranNo, const std::vector<SaleLine> &lines, qint64 jobId) const;
    void writePostings(qint64 tranNo, const std::vector<SalePosting> &postings) const;
    void writeAgingRow(qint64 tranNo, const std::optional<AgingRow> &row) const;
    // Deletes the header and every SubTransactions, stockflow and AgingDr row of it, in one
    // transaction. Throws db::DbError when it fails (nothing is then deleted), and
    // payments::SaveRefused when the document was changed since it was opened at `openedVersion`
    // or, an invoice, still has receipts or credit notes against it.
    void remove(qint64 tranNo, std::optional<qint64> openedVersion = {}) const;
    // Why the stored document cannot be deleted (an invoice that documents credit); the screen
    // asks it before the user confirms, remove() again with the write lock held.
    std::optional<QString> removeRefusal(qint64 tranNo) const;

private:
    PostingContext m_ctx;
    int m_tranType;
};

} // namespace kevra::sales
