/*
 * Reads, checks and stores the opening invoices of one customer and keeps the customer's posting
 * on the opening header in step. openingInvoicesRefusal is the check to run before a save, since
 * saveOpeningInvoices silently skips a row without a number or a date. The save overwrites the
 * stored AgingDr rows in place, checks the invoices it lowered against what was credited to them,
 * and then has storeCustomerLine move the SubTransactions line by the difference in totals. All of
 * this happens in one transaction that commits last.
 */
#include "years/OpeningInvoiceStore.h"

#include "common/db/AmountLimit.h"
#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "payments/SerialClaim.h"
#include "sales/InvoiceBalance.h"
#include "years/OpeningBalanceStore.h"

#include <map>

namespace kevra::years {

namespace {
const QString kIsoDate = QStringLiteral("yyyy-MM-dd");

// The customer's opening line moves by the change in its invoices' total and by nothing else,
// so an advance or any other part of the line that is not an invoice survives the save. Returns
// the line as a signed amount (a debit above 0).
Money storeCustomerLine(db::Connection &conn, qint64 headerTranNo, qint64 partyCode, const QString &partyName,
                        Money change)
{
    // Only the customer's first line by Serial is read and moved; further lines of the same
    // account on this header are left alone.
    const db::Recordset stored = conn.query(
        QStringLiteral("SELECT Serial, Debit, Credit FROM SubTransactions WHERE TranNo = ? AND AccCode = ? "
                       "ORDER BY Serial LIMIT 1"),
        {headerTranNo, partyCode});
    const bool hasLine = stored.recordCount() > 0;
    Money line;
    if (hasLine)
        line = Money::fromDb(stored.valueAt(0, 1)) - Money::fromDb(stored.valueAt(0, 2));
    // With no change nothing is written, so saving unchanged invoices does not create a line for a
    // customer who has none.
    if (change.isZero())
        return line;
    line += change;
    if (!withinAmountLimit(line))
        throw db::DbError(0, amountLimitText());
    // The sign decides the side. A line of credit 500 is -500: a change of +800 gives debit 300
    // and a null credit, while +200 gives credit 300 and a null debit. A result of exactly 0
    // leaves both sides null.
    const QVariant debit = line > Money() ? line.toDb() : QVariant();
    const QVariant credit = line.isNegative() ? (-line).toDb() : QVariant();
    if (hasLine) {
        conn.exec(QStringLiteral("UPDATE SubTransactions SET Debit = ?, Credit = ? WHERE Serial = ?"),
                  {debit, credit, stored.valueAt(0, 0)});
    } else {
        conn.insert(QStringLiteral("SubTransactions"), {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"},
                    {headerTranNo, partyCode, partyName, QString::fromLatin1(BalanceBroughtForward), debit, credit});
    }
    return line;
}
} // namespace

std::optional<QString> openingInvoicesRefusal(const std::vector<OpeningInvoice> &invoices)
{
    std::vector<OpeningInvoice> stored;
    // Blank rows are skipped but still counted, so the row number in the message is the position
    // in the grid, starting at 1.
    for (size_t row = 0; row < invoices.size(); ++row) {
        const OpeningInvoice &i = invoices[row];
        if (i.isBlank())
            continue;
        // A row typed only in part would be left out of the save: what was typed is named
        // instead, so it is completed or deleted, never dropped without a word.
        if (!i.docNo)
            return QStringLiteral("Row %1 has no invoice no. Give its invoice no. or delete the row.").arg(row + 1);
        if (!i.date)
            return QStringLiteral("Invoice No. %1 has no invoice date. Give its date or delete the row.")
                .arg(*i.docNo);
        if (i.amount.value_or(Money()).isNegative())
            return QStringLiteral("The amount of Invoice No. ") + QString::number(*i.docNo) +
                   QStringLiteral(" cannot be negative.");
        stored.push_back(i);
    }
    // By now each row that is not blank has a number and a date, so this sum covers the same
    // invoices the save would store.
    if (!sumWithinLimit(stored, [](const OpeningInvoice &i) { return i.amount.value_or(Money()); }))
        return amountLimitText();
    return std::nullopt;
}

std::vector<OpeningInvoice> loadOpeningInvoices(db::Connection &conn, qint64 headerTranNo, qint64 partyCode)
{
    const db::Recordset rs = conn.query(
        QStringLiteral("SELECT DocNo, TranDate, TrAmount FROM AgingDr WHERE TranNo = ? AND PartyCode = ? ORDER BY Serial"),
        {headerTranNo, partyCode});
    std::vector<OpeningInvoice> rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
        OpeningInvoice i;
        const QVariant docNo = rs.valueAt(r, 0);
        if (!docNo.isNull())
            i.docNo = docNo.toLongLong();
        // A stored date that cannot be read is left empty instead of failing the load.
        // openingInvoicesRefusal then names the row until a date is given.
        const QDate date = QDate::fromString(rs.valueAt(r, 1).toString(), kIsoDate);
        if (date.isValid())
            i.date = date;
        const QVariant amount = rs.valueAt(r, 2);
        if (!amount.isNull())
            i.amount = Money::fromDb(amount);
        rows.push_back(i);
    }
    return rows;
}

Money saveOpeningInvoices(db::Connection &conn, qint64 headerTranNo, qint64 partyCode, const QString &partyName,
                          int fyid, const std::vector<OpeningInvoice> &invoices)
{
    // A throw anywhere below leaves before the commit, which is how a refusal found after the rows
    // were written still undoes them.
    db::Transaction tx(conn);
    // A TranNo held by an open screen can go stale, for instance after clearYear has deleted the
    // header and written a new one.
    const QVariant type = conn.scalar(QStringLiteral("SELECT TranType FROM Transactions WHERE TranNo = ?"), {headerTranNo});
    if (type.isNull() || type.toInt() != TranTypeOpeningBalance)
        throw db::DbError(0, QStringLiteral("The opening-balance record of this financial year no longer exists."));
    // Serial order is also the order loadOpeningInvoices uses, so rewriting rows in this order
    // keeps the entered order on the next load.
    const db::Recordset stored = conn.query(
        QStringLiteral("SELECT Serial, TrAmount, DocNo, TranDate FROM AgingDr WHERE TranNo = ? AND PartyCode = ? "
                       "ORDER BY Serial"),
        {headerTranNo, partyCode});
    Money storedTotal;
    // Each stored invoice with its amount, to find those the entry lowers or removes.
    std::map<sales::InvoiceIdentity, Money> before;
    for (int r = 0; r < stored.recordCount(); ++r) {
        storedTotal += Money::fromDb(stored.valueAt(r, 1));
        // Rows that share number and date are added together, so duplicates are compared by their
        // combined amount.
        before[{stored.valueAt(r, 2).toLongLong(), stored.valueAt(r, 3).toString(), partyCode}] +=
            Money::fromDb(stored.valueAt(r, 1));
    }
    const QStringList columns = {"TranNo",  "DocNo",   "DocNo2", "TranDate", "TranDate2", "PartyCode",
                                 "TranType", "TrAmount", "Return", "Payment",  "WHTaxRt",   "WHTax",
                                 "AdvAdj",  "Discount", "TotPayment", "FYID"};
    Money total;
    int reused = 0;
    for (const OpeningInvoice &i : invoices) {
        if (!i.isStorable())
            continue;
        const Money amount = i.amount.value_or(Money());
        total += amount;
        const QString date = i.date->toString(kIsoDate);
        // The order must match columns above. Number and date are each written twice, and the
        // fields from Return to TotPayment are set to 0.
        const QVariantList values = {headerTranNo, *i.docNo, *i.docNo, date, date, partyCode,
                                     int(TranTypeOpeningBalance), amount.toDb(), 0, 0, 0.0, 0, 0, 0, 0, fyid};
        // Rows are paired by position, not by invoice number. With 3 stored rows, 2 entered
        // invoices cause two updates and one delete, and 5 cause three updates and two inserts.
        if (reused < stored.recordCount()) {
            conn.update(QStringLiteral("AgingDr"), columns, values, QStringLiteral("Serial = ?"),
                        {stored.valueAt(reused, 0)});
            ++reused;
        } else {
            conn.insert(QStringLiteral("AgingDr"), columns, values);
        }
    }
    for (int r = reused; r < stored.recordCount(); ++r)
        conn.exec(QStringLiteral("DELETE FROM AgingDr WHERE Serial = ?"), {stored.valueAt(r, 0)});
    // Receipts and credit notes that settled an opening invoice keep it owing at least what they
    // credited, as they keep a sale invoice.
    std::map<sales::InvoiceIdentity, Money> after;
    for (const OpeningInvoice &i : invoices) {
        if (i.isStorable())
            after[{*i.docNo, i.date->toString(kIsoDate), partyCode}] += i.amount.value_or(Money());
    }
    std::vector<sales::InvoiceIdentity> lowered;
    // Since rows were paired by position, changes are found by identity. An invoice cut from 1,000
    // to 800 is lowered, and so is one whose number or date was changed, because its old identity
    // is gone; one raised to 1,200 is not.
    for (const auto &[identity, amount] : before) {
        const auto kept = after.find(identity);
        if (kept == after.end() || kept->second < amount)
            lowered.push_back(identity);
    }
    if (const std::optional<QString> refusal =
            sales::invoiceCreditedPastItsAmount(conn, fyid, lowered, QStringLiteral("Opening Invoice")))
        throw payments::SaveRefused(*refusal);
    // Stored invoices of 1,000 with an advance of 300 make a debit line of 700. Entering 1,300
    // passes a change of 300, and the line becomes 1,000 with the advance still in it.
    const Money line = storeCustomerLine(conn, headerTranNo, partyCode, partyName, total - storedTotal);
    tx.commit();
    return line;
}

} // namespace kevra::years
