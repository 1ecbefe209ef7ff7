// Sale documents with one line, as the invoice and credit note screens hand them over (totals by
// the screens' own rule), and the refusals of what they may credit to an invoice, for the tests
// of receivables across the subsystems.
#pragma once

#include "common/session/Codes.h"
#include "sales/SaleDocumentInput.h"
#include "sales/SaleTotals.h"

namespace kevra::test {

// A sale invoice on the sales account of one line of `gross`, `received` paid at the sale.
inline sales::SaleDocumentInput oneLineInvoice(qint64 serial, const QDate &date, qint64 customer, const QString &name,
                                               const QString &gross, const QString &received = QStringLiteral("0"))
{
    sales::SaleDocumentInput in;
    in.docNo = QString::number(serial);
    in.date = date;
    in.incomeCode = QString::number(AccSales);
    in.incomeName = QStringLiteral("Sales");
    in.partyCode = QString::number(customer);
    in.partyName = name;
    const Money amount = Money::parseOrZero(gross);
    in.lines.push_back({1, QStringLiteral("Design"), 1, QString(), amount, amount, QString()});
    in.setTotals(sales::computeSaleTotals(amount, QStringLiteral("0"), received, false));
    return in;
}

// A credit note on the sale returns account naming invoice `invoiceNo` of `invoiceDate`
// (yyyy-MM-dd), one line of `net`, `paid` refunded.
inline sales::SaleDocumentInput oneLineCreditNote(qint64 serial, const QDate &date, qint64 customer,
                                                  const QString &name, qint64 invoiceNo, const QString &invoiceDate,
                                                  const QString &net, const QString &paid = QStringLiteral("0"))
{
    sales::SaleDocumentInput in = oneLineInvoice(serial, date, customer, name, net, paid);
    in.incomeCode = QString::number(AccSaleReturns);
    in.incomeName = QStringLiteral("Sale Returns");
    in.lines.front().itemName = QStringLiteral("Returned work");
    in.d1 = QString::number(invoiceNo);
    in.d1Date = invoiceDate;
    return in;
}

inline QString receiptBeyondInvoiceText(qint64 invoiceNo, const QString &balance)
{
    return QStringLiteral("Sale Invoice No. %1 has a balance of %2. The total credited to it cannot be more than its "
                          "balance; receive the rest as Prepayment / Advance.")
        .arg(invoiceNo)
        .arg(balance);
}

inline QString creditNoteBeyondInvoiceText(qint64 invoiceNo, const QString &balance)
{
    return QStringLiteral("Sale Invoice No. %1 has a balance of %2. The balance of the credit note cannot be more "
                          "than the balance of its invoice; refund the rest as Amount Paid.")
        .arg(invoiceNo)
        .arg(balance);
}

} // namespace kevra::test
