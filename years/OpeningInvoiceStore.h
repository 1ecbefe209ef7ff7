// OpeningInvoiceStore: a customer's opening balance is made of the invoices it had not yet paid
// when the year began. They are the customer's AgingDr rows of type 11 on the year's
// opening-balance header (the opening-invoice kind of row), so the invoice balance rule makes
// them pending invoices that receipts settle. This unit reads a customer's rows and stores the
// entered invoices in place, in one transaction with the customer's opening line (which moves by
// the change in their total, so an advance held on the line survives), whatever the opening
// balances screen does next.
#pragma once

#include "common/db/Money.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace kevra::db {
class Connection;
}

namespace kevra::years {

inline constexpr int OpeningInvoiceCapacity = 100;
inline constexpr qint64 MaxInvoiceNumber = 99999999;

struct OpeningInvoice {
    std::optional<qint64> docNo;
    std::optional<QDate> date;
    std::optional<Money> amount;
    bool isBlank() const { return !docNo && !date && !amount; }
    // Only an invoice with a number and a date is stored.
    bool isStorable() const { return docNo && date; }
};

// The save check of the invoices that would be stored: the first row typed only in part (a number
// without a date, named by its invoice, or a date or an amount without a number, named by its
// row), the first amount below 0 (named by its invoice), or an amount or the total beyond the
// books' ceiling; nothing when they may be saved.
std::optional<QString> openingInvoicesRefusal(const std::vector<OpeningInvoice> &invoices);

// The header's rows for the customer, in Serial order.
std::vector<OpeningInvoice> loadOpeningInvoices(db::Connection &conn, qint64 headerTranNo, qint64 partyCode);

// Stores the invoices that have a number and a date (an empty amount as 0) over the customer's
// rows of the header and moves the customer's first opening line by the change in their total
// (one is added under partyName when there is none and the total changed), whole or not at all,
// and returns that line as a signed amount (a debit above 0, a credit below). Throws
// db::DbError when the header is not an opening-balance header, the line would pass the books'
// ceiling, or a write fails.
Money saveOpeningInvoices(db::Connection &conn, qint64 headerTranNo, qint64 partyCode, const QString &partyName,
                          int fyid, const std::vector<OpeningInvoice> &invoices);

} // namespace kevra::years
