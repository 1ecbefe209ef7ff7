// InvoiceBalance: the invoice balance rule every reader of open invoices uses (receipts, the
// pending-invoices pop-up, carry-forward, receivables and sale realisation reports).
//
// An invoice is the AgingDr row of type 11, 31 or 32 of a year whose own document is not
// cancelled; it is identified by DocNo, TranDate, PartyCode and FYID. Every AgingDr row of the
// year with those four values, whose document exists and is not cancelled, adds to its sums;
// the balance is TrAmounts - TotPayments. An invoice is pending when its balance is above 0;
// pending lists are ordered by invoice date, then number. A cancelled invoice is never listed;
// a cancelled receipt or credit note simply stops counting.
//
// Usage:
//     std::vector<InvoiceBalanceRow> open = pendingInvoices(conn, session.FYID, customerCode);
//     std::optional<InvoiceBalanceRow> one = invoiceBalance(conn, fyid, customer, docNo, date);
// Readers that need the rule inside a larger query use invoiceBalanceSql() (two parameters,
// FYID and FYID; add "AND inv.PartyCode = ?" etc. before the ORDER BY they choose).
#pragma once

#include "common/db/Money.h"

#include <QDate>
#include <QString>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace kevra::db {
class Connection;
class Recordset;
}

namespace kevra::sales {

// One invoice row of AgingDr with the sums of its group.
struct InvoiceBalanceRow {
    qint64 agingSerial = 0; // AgingDr.Serial of the invoice row
    qint64 tranNo = 0;      // the document that wrote the invoice row
    qint64 docNo = 0;
    QDate tranDate;
    qint64 partyCode = 0;
    int tranType = 0;       // 11, 31 or 32
    Money trAmounts, returns, payments, whTaxs, advAdjs, discounts, totPayments;
    Money balance() const { return trAmounts - totPayments; } // BalAmt
};

// SELECT of every invoice row of a year joined to its group's sums, columns:
// Serial, TranNo, DocNo, TranDate, PartyCode, TranType, TrAmounts, Returns, Payments, WHTaxs,
// AdvAdjs, Discounts, TotPayments, BalAmt; the alias of the invoice rows is "inv". It takes the
// FYID twice (group, invoices) and ends with a WHERE, so callers append "AND ..." conditions.
QString invoiceBalanceSql();

// Every invoice of the year (optionally of one customer), by date and number.
std::vector<InvoiceBalanceRow> invoiceBalances(db::Connection &conn, int fyid, std::optional<qint64> partyCode = {});
// The invoices of a customer whose balance is above 0, by invoice date, then number.
std::vector<InvoiceBalanceRow> pendingInvoices(db::Connection &conn, int fyid, qint64 partyCode);
// One invoice by its identity, or nothing when no uncancelled invoice row carries it.
std::optional<InvoiceBalanceRow> invoiceBalance(db::Connection &conn, int fyid, qint64 partyCode, qint64 docNo,
                                                const QDate &tranDate);
// The balance the invoice has without what the stored document `tranNo` (a receipt or credit
// note being saved again; 0 for a new one) credits to it now, so a document is never judged
// against its own earlier amounts. An invoice no longer on the books has none (0).
Money balanceWithout(db::Connection &conn, int fyid, qint64 partyCode, qint64 docNo, const QDate &tranDate,
                     qint64 tranNo);

// A document (receipt, credit note) crediting an invoice, with what it credits to it.
struct CreditingDocument {
    QString typeName; // "Bank Receipt Voucher"
    qint64 docNo = 0;
    Money credited;   // its TotPayments against the invoice
};
struct InvoiceCredits {
    std::vector<CreditingDocument> documents; // by date, then key
    Money total;
    // "Bank Receipt Voucher No. 3 and Credit Note No. 1"; beyond `most` documents the first
    // ones and "and 4 more".
    QString names(int most = std::numeric_limits<int>::max()) const;
};
// Rows of (type name, serial, amount) read as documents with their total.
InvoiceCredits creditsFrom(const db::Recordset &rows);
// Every uncancelled document other than the invoice `invoiceTranNo` crediting the invoice of
// this identity.
InvoiceCredits creditsAgainst(db::Connection &conn, int fyid, qint64 partyCode, qint64 docNo, const QString &tranDate,
                              qint64 invoiceTranNo);

// A stored sale or sales-tax invoice as its receivable is known (serial, date, customer) with
// what other documents credit to it; nothing when `tranNo` is no uncancelled invoice of either.
struct StoredInvoiceCredits {
    QString typeName = QStringLiteral("Sale Invoice"); // "Sales Tax Invoice", "Opening Invoice"
    qint64 docNo = 0;
    QString tranDate; // yyyy-MM-dd
    qint64 partyCode = 0;
    InvoiceCredits credits;
};
std::optional<StoredInvoiceCredits> storedInvoiceCredits(db::Connection &conn, qint64 tranNo);

// Why the stored invoice cannot be cancelled or deleted (`edit` false), or saved with a smaller
// balance or another serial, date or customer (`edit` true), while documents credit it.
QString creditedInvoiceText(const StoredInvoiceCredits &invoice, bool edit);

// One invoice's identity under the balance rule.
struct InvoiceIdentity {
    qint64 docNo = 0;
    QString tranDate; // yyyy-MM-dd
    qint64 partyCode = 0;
    bool operator<(const InvoiceIdentity &o) const
    {
        return std::tie(partyCode, docNo, tranDate) < std::tie(o.partyCode, o.docNo, o.tranDate);
    }
};
// After a write that lowered or removed invoice rows of these identities (opening invoices): the
// first that documents now credit past what it owes, or that they credit while no invoice is
// left to carry it, as the refusal text naming them; nothing when every one still covers them.
std::optional<QString> invoiceCreditedPastItsAmount(db::Connection &conn, int fyid,
                                                    const std::vector<InvoiceIdentity> &invoices,
                                                    const QString &typeName);

} // namespace kevra::sales
