/*
 * Checks that ReceiptRows lists a year's receipts in order and that its filters narrow the list,
 * against documents inserted straight into the Transactions table. SetUp seeds the same mix before
 * each test, receipt() builds a document, and refs() reduces a result to its short references so
 * that a whole list compares in one line. The seed holds rows that must stay out as well: a
 * cancelled receipt, one of another year and an invoice.
 */
#include "ReportsFixture.h"
#include "salesreports/Receipts.h"
#include "salesreports/SaleSummary.h"

using namespace kevra;
using namespace kevra::salesreports;

namespace {
class Receipts : public test::ReportsTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the inserts below need its database and session.
        ReportsTest::SetUp();
        clerk = addEmployee("Nadia");
        addCustomer(12001002, "Alpha Traders");
        receipt(38, 1, "2026-08-01", 12001002, "Alpha Traders", "HBL", "C-100", 50000, 2500, 1000, 100, clerk);
        receipt(39, 1, "2026-08-02", 12001002, "Alpha Traders", "Cash in Hand", "", 20000, 0, 0, 0, 0);
        receipt(38, 2, "2026-08-03", 0, "", "HBL", "C-101", 7000, 0, 0, 0, 0, "Petty Receipt");
        receipt(38, 3, "2026-08-04", 12001002, "Alpha Traders", "HBL", "C-102", 99900, 0, 0, 0, 0,
                "Customer Receipt", /*cancel*/ true);
        receipt(39, 4, "2026-08-05", 12001002, "Alpha Traders", "Cash in Hand", "", 88800, 0, 0, 0, 0,
                "Customer Receipt", false, /*fyid*/ 2);
        // An invoice of the same customer and year, which would show up as an extra reference if
        // the query did not select by document type.
        test::Doc invoice;
        invoice.type = 32;
        invoice.partyCode2 = 12001002;
        invoice.trAmount = 123;
        addDoc(invoice);
    }
    void receipt(int type, qint64 no, const QString &date, qint64 party, const QString &name, const QString &bank,
                 const QString &cheque, qint64 received, qint64 wh, qint64 adv, qint64 disc, qint64 emp,
                 const QString &nature = "Customer Receipt", bool cancel = false, int fyid = 1)
    {
        test::Doc d;
        d.type = type;
        d.docNo = no;
        d.date = date;
        d.partyCode = party;
        d.text1 = name;
        d.text2 = bank;
        d.d1 = cheque;
        d.received = received;
        d.carriage = wh;
        d.additionalTax = adv;
        d.discount = disc;
        // The total takes in the deductions: for the first receipt it is 50000 + 2500 + 1000 + 100
        // = 53600 cents.
        d.trAmount = received + wh + adv + disc;
        d.empId = emp;
        d.nature = nature;
        d.cancel = cancel;
        d.fyid = fyid;
        addDoc(d);
    }
    QStringList refs(const ReportFilters &f)
    {
        QStringList out;
        db::Recordset rows = ReceiptRows(db(), 1, f);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            out << rows.text("TranRefShort");
        return out;
    }
    qint64 clerk = 0;
};
} // namespace

TEST_F(Receipts, ListsTheYearsUncancelledReceiptsBySerialWithTheirTotals)
{
    EXPECT_EQ(refs({}), (QStringList{"BRV 1", "CRV 1", "BRV 2"}));
    db::Recordset rows = ReceiptRows(db(), 1, {});
    // The recordset already stands on its first row, BRV 1, which is the one stored with the
    // clerk.
    EXPECT_EQ(rows.text("EmpName"), "Nadia");
    rows.moveNext();
    EXPECT_EQ(rows.text("D1"), "");
    // 50000 + 20000 + 7000 = 77000 cents; the cancelled 99900 or the other year's 88800 would
    // change it.
    EXPECT_EQ(TotalText(SumColumn(rows, "Received")), "770.00");
    EXPECT_EQ(SumColumn(rows, "Carriage"), Money::fromCents(2500));
    EXPECT_EQ(SumColumn(rows, "AdditionalTax"), Money::fromCents(1000));
    EXPECT_EQ(SumColumn(rows, "Discount"), Money::fromCents(100));
}

TEST_F(Receipts, FiltersDropPettyReceiptsOnCustomerAndKeepTheReceiptsEmployee)
{
    ReportFilters customer;
    customer.tick(OptCustomer).customerCode = 12001002;
    // BRV 2 was stored with party 0, so neither a customer nor a customer type can match it.
    EXPECT_EQ(refs(customer), (QStringList{"BRV 1", "CRV 1"}));
    ReportFilters type;
    type.tick(OptCustomerType).customerTypeId = 12001;
    EXPECT_EQ(refs(type), (QStringList{"BRV 1", "CRV 1"}));
    ReportFilters employee;
    employee.tick(OptEmployee).employeeId = clerk;
    EXPECT_EQ(refs(employee), (QStringList{"BRV 1"}));
    ReportFilters period;
    period.tick(OptPeriod);
    period.dateFrom = QDate(2026, 8, 2);
    period.dateTo = QDate(2026, 8, 3);
    // Both bounds count: CRV 1 lies on the first day and BRV 2 on the last.
    EXPECT_EQ(refs(period), (QStringList{"CRV 1", "BRV 2"}));
}
