// Allocation: the rows of a customer receipt that settle the customer's pending invoices, and
// the rules of the allocation grid that are not about widgets: which typed values a column
// takes, the withholding tax a rate gives (rate / 100 x total credited, rounded to whole units,
// halves to the even unit), the amount received of a row (total credited less withholding tax,
// advance adjusted and discount), the voucher's totals with the unallocated advance, and the
// texts the posting builds from them (the invoice list, the amounts note).
//
// Every amount is exact Money; an empty cell is "nothing" and counts as 0 in every sum.
#pragma once

#include "common/db/Money.h"
#include "sales/InvoiceBalance.h"
#include "sales/PendingInvoicesTarget.h"

#include <QString>
#include <optional>
#include <vector>

namespace kevra::receipts {

struct ReceiptKind;

struct AllocationRow {
    qint64 serial = 0;           // the stored AgingDr row it came from; 0 for a row typed now
    std::optional<qint64> docNo; // the invoice number; nothing on a blank row
    QString invoiceDate;         // yyyy-MM-dd
    std::optional<Money> payment;   // amount received for the invoice (derived)
    std::optional<double> rate;     // withholding tax rate in percent
    std::optional<Money> whTax;
    std::optional<Money> advAdj;
    std::optional<Money> discount;
    std::optional<Money> totPayment; // total credited to the customer for the invoice
    std::optional<qint64> partyCode; // the invoice's customer

    bool isBlank() const { return !docNo.has_value(); }
};

// The totals boxes: Amt, WHTax, AdvAdj, Disc, Amt2Party, with the advance in AdvTtl.
struct ReceiptTotals {
    Money advance;   // AdvTtl
    Money received;  // Amt: advance + amounts received
    Money whTax;
    Money advAdj;
    Money discount;
    Money credited;  // Amt2Party: advance + totals credited
};

// The books' ceiling for any amount, 999,999,999,999.99.
inline constexpr qint64 MaxAllocationAmountCents = 99'999'999'999'999;
inline constexpr double MaxWithholdingRate = 100.0;

// A typed amount of columns 4 to 7: a number within the books' ceiling, 999,999,999,999.99,
// either way.
std::optional<Money> allocationAmount(const QString &typed);
// A typed rate of column 3: a number not above 100.
std::optional<double> withholdingRate(const QString &typed);
// rate / 100 x total credited, rounded to a whole unit with halves to the even unit. Throws
// MoneyOverflow when a (very negative) rate gives a tax beyond the range of cents.
Money withholdingTax(double ratePercent, Money totalCredited);
// RecalcAgingRow: Payment = TotPayment - WHTax - AdvAdj - Discount (empty cells count 0).
void recalcPayment(AllocationRow &row);
// Every amount of the row lies within the books' ceiling (AmountLimit.h).
bool rowWithinLimit(const AllocationRow &row);

// An invoice allocated in full: its balance received and credited, no deductions.
sales::InvoiceAllocation fullAllocation(const sales::InvoiceBalanceRow &invoice);
// The row an allocated invoice gives; the rate is the one the row already held.
AllocationRow rowForInvoice(const sales::InvoiceAllocation &allocation, std::optional<double> keptRate);
// The first pending invoice with this number (the set is in date order, so the earlier of two
// invoices with one number); nothing when none.
const sales::InvoiceBalanceRow *findPendingInvoice(const std::vector<sales::InvoiceBalanceRow> &pending,
                                                   qint64 docNo);

ReceiptTotals receiptTotals(const std::vector<AllocationRow> &rows, Money advance);

// "0.00; (0.00)": 12.50, " (12.50)".
QString formatTotal(Money amount);
// "101, 102, " for the rows naming invoices, in row order; empty when none does.
QString invoiceList(const std::vector<AllocationRow> &rows);
// "Chq Rec Rs.4750.00, WHT Rs.250.00": the amount received, then each deduction above zero.
QString amountsNote(const ReceiptKind &kind, const ReceiptTotals &totals);

} // namespace kevra::receipts
