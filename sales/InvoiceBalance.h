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
#include <optional>
#include <vector>

namespace kevra::db {
class Connection;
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

} // namespace kevra::sales
