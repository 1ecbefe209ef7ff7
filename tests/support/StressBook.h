// StressBook: the book that windows and print-outs are tried on as a busy business fills them.
// Names run to the lengths real ones reach (40 characters, the aim every name column keeps room
// for; 70 for the employee, the bank and the accounts; 60 for the region, sub region, sector and
// sub types a customer is filed under), a job's description runs to 200 characters and the
// addresses to their full 255, amounts sit at the ceiling a single document may hold, totals and
// balances of many documents go past it, some balances are negative, lists run to hundreds of
// rows, documents run to 45 lines, a receipt carries every deduction a receipt can, and a
// cancelled document sits among the rest. Receipts name the account they are received in, and
// cheque dates are stored as a user types them, as the screens store them. It is written
// straight into a fresh database as the stores write their rows, in one transaction, and takes
// well under a second.
#pragma once

#include "common/db/Connection.h"

#include <QDate>
#include <QString>

namespace kevra::test::stress {

// The largest amount one document or line may hold: 999,999,999,999.99, in cents.
inline constexpr qint64 Ceiling = 99999999999999;

// The company's name at its field's full length (100 characters).
extern const QString CompanyName;

// Customers 12001002 on, this many of them; each has a sale invoice.
inline constexpr qint64 FirstCustomer = 12001002;
inline constexpr int Customers = 300;
// The first customer: a name of exactly 40 characters, two invoices at the ceiling, so its
// balance is past it.
extern const QString Customer40;
// The second customer: a name past 70 characters (it sorts first), one invoice at the ceiling.
inline constexpr qint64 LongCustomer = FirstCustomer + 1;
extern const QString LongCustomerName;
// The third customer paid an advance at the ceiling beyond a small invoice: a negative balance.
inline constexpr qint64 AdvanceCustomer = FirstCustomer + 2;

// A bank account with a name past 70 characters; its 45-line payment voucher and the payments
// at the ceiling leave it with a negative balance.
inline constexpr qint64 Bank = 11001001;
extern const QString BankName;
// The sub types the customers and the bank stand under (60 characters).
extern const QString SubTypeName;
extern const QString BankSubTypeName;
// An expense account with a name past 70 characters, the bank payments' other side.
inline constexpr qint64 Expense = 60001003;
extern const QString ExpenseName;

// The account manager of every customer and the employee of the documents (70 characters).
inline constexpr qint64 Employee = 1;
extern const QString EmployeeName;

// The documents' first day; the invoices spread over the 90 days from it.
inline const QDate FirstDay{2026, 7, 1};

// Numbers (DocNo) of documents the print-outs look at.
inline constexpr qint64 LongInvoiceNo = Customers + 2;    // a sale invoice of 45 lines
inline constexpr qint64 CancelledInvoiceNo = Customers + 3;
inline constexpr qint64 LongBankPaymentNo = 1;            // a bank payment of 45 lines
inline constexpr qint64 LongSaleOrderNo = 1;              // a sale order of 45 lines
inline constexpr qint64 BankReceiptNo = 100;              // a bank receipt of every deduction
inline constexpr int LongDocumentLines = 45;

// Writes the stress book into year 1 of a fresh database.
void fillStressBook(db::Connection &conn);

} // namespace kevra::test::stress
