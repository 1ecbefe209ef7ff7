// SaleOrderStore: writes a sale (work) order, type 93, whole in one transaction or not at all:
// its Transactions row (44 columns on insert, the key read back from the insert; an update
// rewrites 40 and keeps UserAdded, TimeAdded, Text9 and Text10, so the "Invoice No. " mark of a
// converted order survives) and its item lines in stockflow (blank lines dropped, Serial 1..n,
// each carrying the order's job). An order posts nothing: no SubTransactions, no AgingDr.
//
// Usage (the order screen, and the quotation screen converting a quotation into an order):
//     sales::SaleDocumentInput in;          // newRecord = true for a new order
//     in.docNo = QString::number(orders::proposeSaleOrderSerial(session.posting()));
//     in.date = Today(); in.d1 = ...;   // customer order ref. (D1), D1Date: delivery text
//     in.partyCode = "12002001"; in.partyName = ...; in.partyAddress/partyTel/terms/desc = ...;
//     in.jobId = 0 or a job; in.empId = 0 or an employee; in.cancel = false;
//     in.lines = lines;                     // SaleLine rows; Serial is renumbered here
//     if (auto refusal = orders::validateSaleOrder(session.posting(), in)) ...  // SaleOrderRules.h (optional)
//     qint64 tranNo = orders::postSaleOrder(session.posting(), in);   // throws db::DbError, nothing stored
// Then open it in SaleOrders: session.LedgerRef = tranNo; session.LOpen = true; activate the
// screen and call its public slot EditingRecord().
//
// The stored total (TrAmount) is the sum of the line amounts brought to a whole unit, halves to
// the even neighbour, exactly as the order screen shows it; WordsAmt is its words + " only.".
#pragma once

#include "sales/SaleDocumentInput.h"

#include <QDateTime>
#include <QVariantList>

namespace kevra {
struct PostingContext;
}

namespace kevra::orders {

// The order total: the line amounts' sum brought to a whole unit, halves to the even neighbour.
Money saleOrderTotal(const std::vector<sales::SaleLine> &lines);
// 1 in a year without orders, else the year's highest order serial + 1.
qint64 proposeSaleOrderSerial(const PostingContext &ctx);
// The 44 header values in SaleDocumentStore::headerColumns() order. `balance` is the stored
// Balance: 0 for an order saved on its screen, the whole total for one converted from a quotation.
QVariantList saleOrderHeaderValues(const PostingContext &ctx, const sales::SaleDocumentInput &in, const QDateTime &now,
                                   Money balance = Money());
// Writes the order and returns its TranNo. Throws db::DbError when a write fails (nothing is
// then stored) or when the stored order being saved no longer exists.
qint64 postSaleOrder(const PostingContext &ctx, const sales::SaleDocumentInput &in, Money balance = Money());

} // namespace kevra::orders
