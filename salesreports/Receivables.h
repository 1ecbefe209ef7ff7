// Receivables: the reports read from AgingDr under the invoice balance rule. The rows of the
// logged-in year whose writing document is not cancelled are grouped per invoice (DocNo,
// TranDate, PartyCode, FYID); an invoice's amount is the sum of TrAmount, what was taken off it
// the sum of TotPayment, its balance the difference. The invoices are the rows of types 11, 31
// and 32 whose own document is not cancelled.
//
// - the receivables aging: the pending invoices (balance above 0) with their age on a reference
//   day and the balance in one 10-day and one 30-day bucket;
// - the sale realisation by invoice: every invoice with the sums of its rows, and the rows
//   (documents) behind one invoice;
// - the sale realisation by customer: the sums of every customer's rows.
//
// Amounts are cents; each report is one statement with its values bound.
#pragma once

#include "common/db/LargeArray.h"
#include "common/db/Money.h"
#include "common/db/Recordset.h"
#include "ledgers/GridRowSource.h"
#include "salesreports/ReportFilters.h"

#include <array>
#include <memory>

namespace kevra::db {
class Connection;
}

namespace kevra::salesreports {

// The aging's choice of customers: all, or one customer; and optionally only the customers
// whose account manager is one employee.
struct AgingFilters {
    bool oneCustomer = false;
    qint64 customerCode = 0;
    bool byEmployee = false;
    qint64 employeeId = 0;
};

// The bucket columns, 10-day set first, then the 30-day set.
extern const std::array<const char *, 8> AgingBucketColumns;

struct AgingTotals {
    std::array<Money, 8> buckets{};
    Money balance;
};

// The aging's rows as the screen holds them: one small line an invoice, each customer's name
// once, a cell's value made only when it is shown. Fields and values are those of AgingRows.
class AgingList : public ledgers::GridRowSource {
public:
    static const QStringList &fields();
    int rowCount() const override { return int(m_lines.size()); }
    int fieldIndex(const QString &name) const override;
    QVariant value(int row, int field) const override;
    std::optional<Money> largestAmount(int field) const override;
    const AgingTotals &totals() const { return m_totals; }
    db::Recordset toRecordset() const { return ledgers::ToRecordset(*this, fields()); }

private:
    friend std::shared_ptr<const AgingList> LoadAging(db::Connection &, int, const AgingFilters &, const QDate &);
    struct Party {
        QVariant name, empId;
    };
    struct Line {
        qint64 tranNo, docNo, partyCode, cancel;
        qint64 amount, paid, balance, days; // cents; days past
        quint32 date, party;                // indexes into m_dates, m_parties
        qint8 ten, thirty;                  // the bucket of each set, -1 for none
        bool docNoNull, amountNull, paidNull, daysNull;
    };
    std::vector<QString> m_dates;
    std::vector<Party> m_parties;
    db::LargeArray<Line> m_lines; // given back to the system when the list goes
    AgingTotals m_totals;
    std::array<Money, 11> m_largest{}; // TrAmounts, Payments, BalAmt, the eight buckets
};

// One row per pending invoice, oldest first: TranNo, DocNo, TranDate, PartyCode, AccName, EmpID,
// Cancel, TrAmounts, Payments, BalAmt, DaysPast, then the buckets "010Days", "1120Days",
// "2130Days", "Above30Days", "030Days", "3160Days", "6190Days", "Above90Days", each holding
// the balance when the age falls into it and Null otherwise. An age counts from the invoice
// date to `today`; a bound belongs to the lower bucket.
std::shared_ptr<const AgingList> LoadAging(db::Connection &conn, int fyid, const AgingFilters &filters,
                                           const QDate &today);
// The same rows as a recordset (the print-out reads one).
db::Recordset AgingRows(db::Connection &conn, int fyid, const AgingFilters &filters, const QDate &today);

AgingTotals SumAging(const db::Recordset &rows);

// One row per invoice, by date then number: TranNo, TranType, DocNo, TranDate, PartyCode,
// TrAmounts, Returns, Payments, WHTaxs, AdvAdjs, Discounts, TotPayments, BalAmt, AccName,
// EmpName, Cancel. Filters: customer type (first five digits of the code), customer, the
// employee of the invoice's own document, and the period on the invoice date.
db::Recordset RealisationByInvoice(db::Connection &conn, int fyid, const ReportFilters &filters);

// The rows of one invoice, by the writing document's date then TranNo: TranNo, TranType, Name,
// DocRef, DocNo2, TranDate2, TrAmount, Return, Payment, WHTax, AdvAdj, Discount, TotPayment.
db::Recordset RealisationDetail(db::Connection &conn, int fyid, qint64 docNo, const QString &tranDate,
                                qint64 partyCode);

// One row per customer, by name: PartyCode, AccName, EmpID, EmpName, TrAmounts, Returns,
// Payments, WHTaxs, AdvAdjs, Discounts, TotPayments, TotBalance. Filters: customer, customer
// type, the customer's account manager, and the period on the writing document's date.
db::Recordset RealisationByCustomer(db::Connection &conn, int fyid, const ReportFilters &filters);

} // namespace kevra::salesreports
