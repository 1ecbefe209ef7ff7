/*
 * Works out what is still owed on invoices and which documents credit them, reading AgingDr joined
 * to Transactions so that cancelled documents drop out. One query builder, balanceSql, carries the
 * balance rule; the list, pending and single-invoice readers append their conditions to it and
 * turn the result into rows through readRows. A second group of functions gathers the crediting
 * documents of an invoice and words the refusals that name them. Nothing here writes, so results
 * reflect whatever the connection sees at the time of the call.
 */
#include "sales/InvoiceBalance.h"

#include "common/db/Connection.h"
#include "common/session/Codes.h"
#include "common/session/SqlCodes.h"
#include "sales/SaleTotals.h"

#include <QStringList>

namespace kevra::sales {

namespace {
// Used both to parse stored dates and to bind them as parameters, so the two directions must keep
// the same format for identity comparisons to match.
const QString kDate = QStringLiteral("yyyy-MM-dd");

// Reads columns by name, so the SELECT order may change but the names may not. BalAmt is not read,
// because balance() derives it again from the sums.
std::vector<InvoiceBalanceRow> readRows(const db::Recordset &rs)
{
    std::vector<InvoiceBalanceRow> out;
    for (int r = 0; r < rs.recordCount(); ++r) {
        const auto v = [&](const char *c) { return rs.valueAt(r, QLatin1String(c)); };
        const auto m = [&](const char *c) { return Money::fromDb(v(c)); };
        InvoiceBalanceRow row;
        row.agingSerial = v("Serial").toLongLong();
        row.tranNo = v("TranNo").toLongLong();
        row.docNo = v("DocNo").toLongLong();
        row.tranDate = QDate::fromString(v("TranDate").toString(), kDate);
        row.partyCode = v("PartyCode").toLongLong();
        row.tranType = v("TranType").toInt();
        row.trAmounts = m("TrAmounts");
        row.returns = m("Returns");
        row.payments = m("Payments");
        row.whTaxs = m("WHTaxs");
        row.advAdjs = m("AdvAdjs");
        row.discounts = m("Discounts");
        row.totPayments = m("TotPayments");
        out.push_back(row);
    }
    return out;
}

// The rule's query. With `oneParty` the group sums are taken over that customer's rows only
// (a second parameter, after the first FYID), so a customer's list reads its own rows through
// the AgingDr_Invoice index instead of summing the whole year's.
QString balanceSql(bool oneParty)
{
    // The group sums count only rows whose document exists and is not cancelled; the invoice
    // rows themselves likewise (the inner joins drop rows of missing documents).
    return QStringLiteral(
               "SELECT inv.Serial, inv.TranNo, inv.DocNo, inv.TranDate, inv.PartyCode, inv.TranType, "
               "g.TrAmounts, g.Returns, g.Payments, g.WHTaxs, g.AdvAdjs, g.Discounts, g.TotPayments, "
               "g.TrAmounts - g.TotPayments AS BalAmt "
               "FROM AgingDr inv "
               "INNER JOIN Transactions it ON it.TranNo = inv.TranNo AND it.Cancel = 0 "
               "INNER JOIN (SELECT a.DocNo, a.TranDate, a.PartyCode, a.FYID, "
               "  SUM(a.TrAmount) AS TrAmounts, SUM(a.\"Return\") AS Returns, SUM(a.Payment) AS Payments, "
               "  SUM(a.WHTax) AS WHTaxs, SUM(a.AdvAdj) AS AdvAdjs, SUM(a.Discount) AS Discounts, "
               "  SUM(a.TotPayment) AS TotPayments "
               "  FROM AgingDr a INNER JOIN Transactions t ON t.TranNo = a.TranNo AND t.Cancel = 0 "
               "  WHERE a.FYID = ?") +
           (oneParty ? QStringLiteral(" AND a.PartyCode = ?") : QString()) +
           QStringLiteral(
               " GROUP BY a.DocNo, a.TranDate, a.PartyCode, a.FYID) g "
               "ON g.PartyCode = inv.PartyCode AND g.TranDate = inv.TranDate AND g.DocNo = inv.DocNo "
               "AND g.FYID = inv.FYID "
               "WHERE inv.FYID = ? AND inv.TranType IN (") + sqlCodes({TranTypeOpeningBalance, TranTypeSalesTaxInvoice, TranTypeSaleInvoice}) + QStringLiteral(")");
}
} // namespace

QString invoiceBalanceSql()
{
    return balanceSql(false);
}

// With a customer the bound values are year, customer, year, customer; without one they are year,
// year. The customer is needed twice because the first narrows the sums and the second narrows the
// invoice rows.
std::vector<InvoiceBalanceRow> invoiceBalances(db::Connection &conn, int fyid, std::optional<qint64> partyCode)
{
    QString sql = balanceSql(partyCode.has_value());
    QVariantList params{fyid};
    if (partyCode)
        params << *partyCode;
    params << fyid;
    if (partyCode) {
        sql += QStringLiteral(" AND inv.PartyCode = ?");
        params << *partyCode;
    }
    sql += QStringLiteral(" ORDER BY inv.TranDate, inv.DocNo, inv.Serial");
    return readRows(conn.query(sql, params));
}

// Settled invoices and those credited beyond their amount are both left out, as the balance must
// be strictly above 0.
std::vector<InvoiceBalanceRow> pendingInvoices(db::Connection &conn, int fyid, qint64 partyCode)
{
    const QString sql = balanceSql(true) +
                        QStringLiteral(" AND inv.PartyCode = ? AND g.TrAmounts - g.TotPayments > 0 "
                                       "ORDER BY inv.TranDate, inv.DocNo, inv.Serial");
    return readRows(conn.query(sql, {fyid, partyCode, fyid, partyCode}));
}

// When several invoice rows share the identity, the one with the lowest Serial is returned; its
// sums are those of the whole group either way.
std::optional<InvoiceBalanceRow> invoiceBalance(db::Connection &conn, int fyid, qint64 partyCode, qint64 docNo,
                                                const QDate &tranDate)
{
    const QString sql = balanceSql(true) +
                        QStringLiteral(" AND inv.PartyCode = ? AND inv.DocNo = ? AND inv.TranDate = ? "
                                       "ORDER BY inv.Serial LIMIT 1");
    const std::vector<InvoiceBalanceRow> rows =
        readRows(conn.query(sql, {fyid, partyCode, fyid, partyCode, docNo, tranDate.toString(kDate)}));
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// Takes the current balance and adds back the net effect of the stored document. With 1000 owed,
// 300 credited by this document and 200 by another, the balance is 500 and the result 800.
Money balanceWithout(db::Connection &conn, int fyid, qint64 partyCode, qint64 docNo, const QDate &tranDate,
                     qint64 tranNo)
{
    const std::optional<InvoiceBalanceRow> invoice = invoiceBalance(conn, fyid, partyCode, docNo, tranDate);
    if (!invoice)
        return Money();
    Money balance = invoice->balance();
    // A cancelled document is already outside the balance, so the query's Cancel = 0 keeps it from
    // being added back a second time.
    if (tranNo != 0) {
        balance += Money::fromDb(conn.scalar(
            QStringLiteral("SELECT SUM(a.TotPayment) - SUM(a.TrAmount) FROM AgingDr a "
                           "INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                           "WHERE a.TranNo = ? AND t.Cancel = 0 AND a.DocNo = ? AND a.TranDate = ? "
                           "AND a.PartyCode = ? AND a.FYID = ?"),
            {tranNo, docNo, tranDate.toString(kDate), partyCode, fyid}));
    }
    return balance;
}

// With three documents and `most` 2 the text is "A, B and 1 more"; with `most` 3 it is "A, B and
// C".
QString InvoiceCredits::names(int most) const
{
    QStringList parts;
    for (const CreditingDocument &d : documents) {
        // Tested before appending, so the short form appears when at least one further document
        // remains.
        if (parts.size() == most)
            return parts.join(QStringLiteral(", ")) +
                   QStringLiteral(" and %1 more").arg(qsizetype(documents.size()) - most);
        parts << d.typeName + QStringLiteral(" No. ") + QString::number(d.docNo);
    }
    // None gives an empty text and one gives its bare name; takeLast below needs a list that is
    // not empty.
    if (parts.size() <= 1)
        return parts.join(QString());
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// Grouping by TranNo makes a document with several rows against the invoice count once, with their
// sum, and HAVING drops those whose sum is zero. Passing 0 as `invoiceTranNo` leaves the exclusion
// of invoices to the type list alone. The date is compared as given, so it must be in the stored
// text form.
InvoiceCredits creditsAgainst(db::Connection &conn, int fyid, qint64 partyCode, qint64 docNo, const QString &tranDate,
                              qint64 invoiceTranNo)
{
    // The invoice rows of the identity (the invoice itself, an opening invoice) are no credits.
    const db::Recordset rs = conn.query(
        QStringLiteral("SELECT COALESCE(ty.Name, ''), t.DocNo, SUM(a.TotPayment) FROM AgingDr a "
                       "INNER JOIN Transactions t ON t.TranNo = a.TranNo AND t.Cancel = 0 "
                       "LEFT JOIN TranType ty ON ty.TranType = t.TranType "
                       "WHERE a.FYID = ? AND a.PartyCode = ? AND a.DocNo = ? AND a.TranDate = ? AND a.TranNo <> ? "
                       "AND a.TranType NOT IN (") +
            sqlCodes({TranTypeOpeningBalance, TranTypeSalesTaxInvoice, TranTypeSaleInvoice}) +
            QStringLiteral(") GROUP BY a.TranNo HAVING SUM(a.TotPayment) <> 0 ORDER BY t.TranDate, t.TranNo"),
        {fyid, partyCode, docNo, tranDate, invoiceTranNo});
    return creditsFrom(rs);
}

// Columns are read by position, so a query feeding this must select type name, serial and amount
// in that order.
InvoiceCredits creditsFrom(const db::Recordset &rows)
{
    InvoiceCredits credits;
    for (int r = 0; r < rows.recordCount(); ++r) {
        CreditingDocument d{rows.valueAt(r, 0).toString(), rows.valueAt(r, 1).toLongLong(),
                            Money::fromDb(rows.valueAt(r, 2))};
        // Added before the move below, while `d` still holds its amount.
        credits.total += d.credited;
        credits.documents.push_back(std::move(d));
    }
    return credits;
}

std::optional<StoredInvoiceCredits> storedInvoiceCredits(db::Connection &conn, qint64 tranNo)
{
    const db::Recordset h = conn.query(
        QStringLiteral("SELECT t.DocNo, t.TranDate, t.PartyCode2, t.FYID, ty.Name FROM Transactions t "
                       "LEFT JOIN TranType ty ON ty.TranType = t.TranType "
                       "WHERE t.TranNo = ? AND t.TranType IN (") +
            sqlCodes({TranTypeSalesTaxInvoice, TranTypeSaleInvoice}) + QStringLiteral(") AND t.Cancel = 0"),
        {tranNo});
    if (h.recordCount() == 0)
        return std::nullopt;
    StoredInvoiceCredits s;
    // A type with no name on file keeps the struct's default, so the refusal text still has a word
    // for the document.
    if (!h.valueAt(0, 4).toString().isEmpty())
        s.typeName = h.valueAt(0, 4).toString();
    s.docNo = h.valueAt(0, 0).toLongLong();
    s.tranDate = h.valueAt(0, 1).toString();
    s.partyCode = h.valueAt(0, 2).toLongLong();
    // Uses the invoice's own stored year, not the session's, and the date text as read, so the
    // identity matches its AgingDr rows.
    s.credits = creditsAgainst(conn, h.valueAt(0, 3).toInt(), s.partyCode, s.docNo, s.tranDate, tranNo);
    return s;
}

QString creditedInvoiceText(const StoredInvoiceCredits &invoice, bool edit)
{
    // The last two values go in with one arg call, which fills both places in a single pass, so a
    // percent sign and digit inside a document name cannot be taken for the place of the total.
    const QString lead = QStringLiteral("%1 No. %2 has %3 against it, crediting %4 to it. ")
                             .arg(invoice.typeName)
                             .arg(invoice.docNo)
                             .arg(invoice.credits.names(), formatTotal(invoice.credits.total));
    if (!edit)
        return lead + QStringLiteral("Move or cancel them before the invoice is cancelled or deleted.");
    return lead + QStringLiteral("Its net total less the amount received cannot be less than that, and its serial, "
                                 "date and customer stay, until they are moved or cancelled.");
}

// Call it after the write and on the same connection, so that the balances include the change.
// Invoices are tried in the order given and the first failure is returned.
std::optional<QString> invoiceCreditedPastItsAmount(db::Connection &conn, int fyid,
                                                    const std::vector<InvoiceIdentity> &invoices,
                                                    const QString &typeName)
{
    for (const InvoiceIdentity &i : invoices) {
        const InvoiceCredits credits = creditsAgainst(conn, fyid, i.partyCode, i.docNo, i.tranDate, 0);
        // An invoice nobody credits may be lowered or removed freely.
        if (credits.documents.empty())
            continue;
        const std::optional<InvoiceBalanceRow> now =
            invoiceBalance(conn, fyid, i.partyCode, i.docNo, QDate::fromString(i.tranDate, kDate));
        // With 500 credited, an invoice lowered to 500 has balance 0 and passes, while one lowered
        // to 400 has -100 and is refused. A missing invoice is refused whatever the credited
        // amount.
        if (!now || now->balance().isNegative())
            return QStringLiteral("%1 No. %2 has %3 against it, crediting %4 to it. It cannot be deleted or lowered "
                                  "below that until they are moved or cancelled.")
                .arg(typeName)
                .arg(i.docNo)
                .arg(credits.names(), formatTotal(credits.total));
    }
    return std::nullopt;
}

} // namespace kevra::sales
