/*
 * Loads, saves and deletes receipts, and works out the ledger lines of a customer receipt. A save
 * runs in one transaction: it claims the version of a stored receipt, repeats the balance and
 * advance checks, then writes by mode. A customer receipt gets its header, allocation rows and
 * postings here, in that order, because the later two carry the header's TranNo; a petty receipt
 * goes through the shared voucher store and is marked afterwards. A refusal leaves as SaveRefused
 * before the commit. Loading joins the voucher store's part with the receipt's own columns and
 * rows, whose serials let the next save find them again.
 */
#include "receipts/ReceiptStore.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/RowsInPlace.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "common/text/NumberToWords.h"
#include "payments/SerialClaim.h"
#include "payments/VoucherRules.h"
#include "receipts/ReceiptRules.h"

#include <algorithm>

namespace kevra::receipts {

namespace {
// The same form in which the receipt rules parse an allocation row's invoiceDate.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// An absent amount becomes an invalid QVariant, bound as NULL, so a posting's unused side is
// stored as NULL and not as zero.
QVariant amountOrNull(const std::optional<Money> &m)
{
    return m ? m->toDb() : QVariant();
}

// The stored words of a total; a negative total reads as zero, as its shown text in
// parentheses always has.
QString wordsOf(Money total)
{
    return text::NumberToWords(total.isNegative() ? Money() : total) + QStringLiteral(" only.");
}

// A posting of one side by the sign of the amount: a debit above zero, a credit of the amount
// turned positive below it.
ReceiptPosting signedPosting(qint64 code, const QString &name, const QString &desc, Money amount)
{
    // An amount of -250 gives a credit of 250 and leaves the debit empty. Zero would fall to the
    // credit side as a credit of zero, so customerPostings leaves zero amounts out before calling.
    ReceiptPosting p{code, name, desc, {}, {}};
    if (amount > Money())
        p.debit = amount;
    else
        p.credit = -amount;
    return p;
}
} // namespace

// Built from the input alone, without the database. With totals of 900 received, 50 tax, 40
// advance adjusted, 10 discount and 1,000 credited, the lines are debits of 900, 50, 40 and 10
// against one credit of 1,000. They balance only while the credited total equals the sum of the
// other four, which rests on receiptTotals.
std::vector<ReceiptPosting> customerPostings(const ReceiptKind &kind, const ReceiptInput &in)
{
    const ReceiptTotals t = in.totals();
    const QString list = invoiceList(in.allocations);
    const QString note = amountsNote(kind, t);
    const qint64 bank = in.voucher.accountCode;
    const qint64 customer = in.partyCode();
    const QString bankLineDesc = in.partyName + QStringLiteral(" - Invoices ") + list + note;

    std::vector<ReceiptPosting> lines;
    // A receipt that only adjusts an advance receives nothing into the bank or cash.
    if (!t.received.isZero())
        lines.push_back({bank, in.voucher.accountName, bankLineDesc, t.received, {}});
    // Added even when the total is zero, so a customer receipt has at least this line.
    lines.push_back({customer, in.partyName, kind.creditLinePrefix + list + note, {}, t.credited});
    if (!t.whTax.isZero())
        lines.push_back(signedPosting(AccAdvanceIncomeTax, QStringLiteral("Advance Income Tax Deducted"), bankLineDesc,
                                      t.whTax));
    // The customer's second line: the credit above covers the invoices in full, and this debit
    // uses up the part that came from an advance already credited to the same account.
    if (!t.advAdj.isZero())
        lines.push_back(signedPosting(customer, in.partyName,
                                      QStringLiteral("Advance Adjusted - Invoices ") + list + note, t.advAdj));
    if (!t.discount.isZero())
        lines.push_back(signedPosting(AccDiscountGiven, QStringLiteral("Discount Given to Parties"), bankLineDesc,
                                      t.discount));
    return lines;
}

ReceiptStore::ReceiptStore(const PostingContext &ctx, const ReceiptKind &kind)
    : m_ctx(ctx), m_kind(kind), m_vouchers(ctx, kind.voucher)
{
}

// Gives nothing when the voucher store finds no such voucher. The rows come back in Serial order,
// and a petty receipt saved by post has none, because post deletes them.
std::optional<StoredReceipt> ReceiptStore::load(qint64 tranNo) const
{
    std::optional<payments::StoredVoucher> v = m_vouchers.load(tranNo);
    if (!v)
        return std::nullopt;
    db::Connection &conn = m_ctx.conn;
    const db::Recordset h = conn.query(
        QStringLiteral("SELECT Nature, PartyCode, Text4, Balance FROM Transactions WHERE TranNo = ?"), {tranNo});
    StoredReceipt r;
    r.voucher = std::move(*v);
    r.nature = h.text(QStringLiteral("Nature"));
    r.partyCode = h.integer(QStringLiteral("PartyCode"));
    r.chequeBank = h.text(QStringLiteral("Text4"));
    r.advance = Money::fromDb(h.value(QStringLiteral("Balance")));
    const db::Recordset rows = conn.query(
        QStringLiteral("SELECT Serial, DocNo, TranDate, Payment, WHTaxRt, WHTax, AdvAdj, Discount, TotPayment, PartyCode "
                       "FROM AgingDr WHERE TranNo = ? ORDER BY Serial"),
        {tranNo});
    for (int i = 0; i < rows.recordCount(); ++i) {
        const auto at = [&](const char *c) { return rows.valueAt(i, QString::fromLatin1(c)); };
        // Keeps NULL apart from zero: NULL loads as no amount. writeAllocations stores zero for an
        // absent amount, so a cell left empty comes back as zero after a save.
        const auto amount = [&](const char *c) {
            const QVariant value = at(c);
            return value.isNull() ? std::nullopt : std::optional<Money>(Money::fromDb(value));
        };
        AllocationRow a;
        // Must travel with the row through the screen: writeAllocations matches it against the
        // stored serials to update this row instead of inserting a new one.
        a.serial = at("Serial").toLongLong();
        if (!at("DocNo").isNull())
            a.docNo = at("DocNo").toLongLong();
        a.invoiceDate = at("TranDate").toString();
        a.payment = amount("Payment");
        // The column cannot hold "no rate": a row stored without one reads 0, and a rate of 0
        // is shown as none, so a tax typed by hand is not recomputed to 0 on the next edit.
        if (const double rate = at("WHTaxRt").toDouble(); rate != 0)
            a.rate = rate;
        a.whTax = amount("WHTax");
        a.advAdj = amount("AdvAdj");
        a.discount = amount("Discount");
        a.totPayment = amount("TotPayment");
        a.partyCode = at("PartyCode").toLongLong();
        r.allocations.push_back(std::move(a));
    }
    return r;
}

// Returns the receipt's TranNo, new or unchanged. The two checks throw text only, so the row to
// move to, which the screen's own check supplies, is not passed on from here.
qint64 ReceiptStore::post(const ReceiptInput &in) const
{
    db::Connection &conn = m_ctx.conn;
    db::Transaction tx(conn);
    if (!in.voucher.newRecord)
        payments::claimVersion(conn, in.voucher.tranNo, in.voucher.storedVersion);
    // Checked again with the write lock held: a receipt another workstation saved since the
    // screen's checks has changed the invoices' balances.
    if (const std::optional<ReceiptRefusal> refusal = overAllocation(m_ctx, in))
        throw payments::SaveRefused(refusal->text);
    if (const std::optional<ReceiptRefusal> refusal = advanceShortfall(m_ctx, in))
        throw payments::SaveRefused(refusal->text);
    qint64 tranNo = 0;
    if (in.mode == ReceiptMode::Customer) {
        tranNo = writeCustomerHeader(in);
        writeAllocations(tranNo, in);
        writeCustomerPostings(tranNo, in);
    } else {
        // The petty receipt is written as the payment vouchers write theirs (lines kept in
        // place, one balancing line), and then told apart from them.
        tranNo = m_vouchers.post(in.voucher);
        conn.exec(QStringLiteral("UPDATE Transactions SET Nature = ?, Text4 = ? WHERE TranNo = ?"),
                  {kPettyReceipt, m_kind.voucher.storesCheque ? in.chequeBank : QString(), tranNo});
        // A receipt saved earlier for a customer may still have allocation rows; left behind, they
        // would stay attached to what is now a petty receipt.
        conn.exec(QStringLiteral("DELETE FROM AgingDr WHERE TranNo = ?"), {tranNo});
    }
    tx.commit();
    return tranNo;
}

// Starts from the voucher store's values, which follow headerInsertColumns, and overwrites the
// receipt's own by column name. Each name set here must be in that list, as indexOf gives -1 for
// an unknown one. Some columns hold something other than their name says: AdditionalTax takes the
// advance adjusted, Carriage the tax withheld, and Balance the unallocated advance, which load
// reads back.
QVariantList ReceiptStore::customerHeaderValues(const ReceiptInput &in, const QDateTime &now) const
{
    const QStringList &all = payments::headerInsertColumns();
    QVariantList values = m_vouchers.headerValues(in.voucher, now);
    const ReceiptTotals t = in.totals();
    const auto set = [&](const char *column, const QVariant &value) {
        values[all.indexOf(QString::fromLatin1(column))] = value;
    };
    set("Nature", kCustomerReceipt);
    set("PartyCode", in.partyCode());
    set("Text1", in.partyName);
    set("Text4", m_kind.voucher.storesCheque ? in.chequeBank : QString());
    set("Text8", invoiceList(in.allocations));
    set("Discount", t.discount.toDb());
    set("AdditionalTax", t.advAdj.toDb());
    set("Carriage", t.whTax.toDb());
    set("TrAmount", t.credited.toDb());
    set("Received", t.received.toDb());
    set("Balance", in.advance.toDb());
    set("WordsAmt", wordsOf(t.credited));
    return values;
}

qint64 ReceiptStore::writeCustomerHeader(const ReceiptInput &in) const
{
    db::Connection &conn = m_ctx.conn;
    const QStringList &all = payments::headerInsertColumns();
    QVariantList values = customerHeaderValues(in, m_ctx.now());
    // The serial is claimed before the header is written, inside the transaction post has opened.
    // A new receipt passes 0 as its own number, a stored one its TranNo.
    payments::claimSerial(conn, m_kind.voucher.tranType, m_ctx.fyid,
                          payments::serialValue(in.voucher.docNo).value_or(0),
                          in.voucher.newRecord ? 0 : in.voucher.tranNo);
    if (in.voucher.newRecord)
        return conn.insert(QStringLiteral("Transactions"), all, values);
    // An update leaves the stored record of who added the receipt and when. Both indexes come from
    // the full list, so the later column has to be removed first: this order needs UserAdded to
    // stand before TimeAdded, and what remains must match headerUpdateColumns in order.
    values.removeAt(all.indexOf(QStringLiteral("TimeAdded")));
    values.removeAt(all.indexOf(QStringLiteral("UserAdded")));
    const int changed = conn.update(QStringLiteral("Transactions"), payments::headerUpdateColumns(), values,
                                    QStringLiteral("TranNo = ? AND TranType = ? AND FYID = ?"),
                                    {in.voucher.tranNo, m_kind.voucher.tranType, m_ctx.fyid});
    // The type and year are part of the condition, so a TranNo belonging to another kind of
    // voucher or another year also ends here, and the exception leaves before post commits.
    if (changed != 1)
        throw db::DbError(0, QStringLiteral("The voucher being saved no longer exists. It may have been deleted."));
    return in.voucher.tranNo;
}

// Reuses stored rows by Serial, inserts the others and deletes those no longer in the grid. With
// 11, 12 and 13 stored and grid rows carrying 11, 13 and 13 again, 11 and 13 are updated, the
// second 13 is inserted as a new row, and 12 is deleted.
void ReceiptStore::writeAllocations(qint64 tranNo, const ReceiptInput &in) const
{
    db::Connection &conn = m_ctx.conn;
    const db::Recordset stored =
        conn.query(QStringLiteral("SELECT Serial FROM AgingDr WHERE TranNo = ? ORDER BY Serial"), {tranNo});
    std::vector<qint64> storedSerials;
    for (int r = 0; r < stored.recordCount(); ++r)
        storedSerials.push_back(stored.valueAt(r, 0).toLongLong());
    const auto contains = [](const std::vector<qint64> &list, qint64 serial) {
        return std::find(list.begin(), list.end(), serial) != list.end();
    };
    const QStringList columns = {"TranNo",  "DocNo",   "DocNo2", "TranDate", "TranDate2", "PartyCode",
                                 "TranType", "TrAmount", "Return", "Payment", "WHTaxRt", "WHTax",
                                 "AdvAdj",  "Discount", "TotPayment", "FYID"};
    const qint64 serial = payments::serialValue(in.voucher.docNo).value_or(0);
    std::vector<qint64> kept;
    for (const AllocationRow &a : in.allocations) {
        if (a.isBlank())
            continue;
        // The order must match the columns list above. PartyCode is the receipt's customer, not
        // the row's own; validateReceipt refuses rows that name a different one.
        const QVariantList values = {tranNo,
                                     *a.docNo,
                                     serial,
                                     a.invoiceDate,
                                     in.voucher.date.toString(kDateFormat),
                                     in.partyCode(),
                                     m_kind.voucher.tranType,
                                     qlonglong(0),
                                     qlonglong(0),
                                     a.payment.value_or(Money()).toDb(),
                                     a.rate.value_or(0.0),
                                     a.whTax.value_or(Money()).toDb(),
                                     a.advAdj.value_or(Money()).toDb(),
                                     a.discount.value_or(Money()).toDb(),
                                     a.totPayment.value_or(Money()).toDb(),
                                     m_ctx.fyid};
        // The serial must be among those read for this TranNo, so the update by Serial alone
        // cannot reach another receipt's row. The test against kept stops a repeated serial from
        // overwriting the row just written.
        if (contains(storedSerials, a.serial) && !contains(kept, a.serial)) {
            conn.update(QStringLiteral("AgingDr"), columns, values, QStringLiteral("Serial = ?"), {a.serial});
            kept.push_back(a.serial);
        } else {
            conn.insert(QStringLiteral("AgingDr"), columns, values);
        }
    }
    for (const qint64 s : storedSerials) {
        if (!contains(kept, s))
            conn.exec(QStringLiteral("DELETE FROM AgingDr WHERE Serial = ?"), {s});
    }
}

// The advance check has to come before the removal, because it finds the customer through the
// stored header; with the header gone it would find none and refuse nothing.
void ReceiptStore::remove(qint64 tranNo, std::optional<qint64> openedVersion) const
{
    db::Transaction tx(m_ctx.conn);
    // With the write lock held, so a receipt adjusting this advance on another desk is seen.
    if (const std::optional<QString> refusal = advanceRefusalOnDelete(m_ctx, tranNo))
        throw payments::SaveRefused(*refusal);
    m_vouchers.remove(tranNo, openedVersion);
    tx.commit();
}

// Turns each posting into a row in the order of the column list below, with TranNo first.
void ReceiptStore::writeCustomerPostings(qint64 tranNo, const ReceiptInput &in) const
{
    std::vector<QVariantList> rows;
    for (const ReceiptPosting &p : customerPostings(m_kind, in))
        rows.push_back({tranNo, p.accCode, p.accName, p.desc, amountOrNull(p.debit), amountOrNull(p.credit)});
    // Over the stored postings, so a receipt saved unchanged keeps them as they were.
    db::writeRowsInPlace(m_ctx.conn, QStringLiteral("SubTransactions"), QStringLiteral("TranNo = ?"), {tranNo},
                         {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"}, rows);
}

} // namespace kevra::receipts
