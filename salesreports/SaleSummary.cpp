/*
 * Reads the sale invoices and returns of one financial year under the chosen filters, for the
 * screens and for the print-outs. The filters become SQL conditions with bound values, and the
 * list by document and the list by party share those conditions, the joins and the WHERE clause.
 * Each query gives amounts twice: as stored, and signed so that returns count against invoices.
 * For printing, the two document kinds are the outer rows and the documents or parties are related
 * to them by TranType. The functions at the end total a column of such rows and format the result.
 */
#include "salesreports/SaleSummary.h"

#include "common/db/Connection.h"
#include "common/session/Codes.h"
#include "common/session/SqlCodes.h"
#include "common/text/Format.h"

namespace kevra::salesreports {

namespace {

// The conditions of the eight options, on Transactions t, Employees e and AccLevel3 a, in the
// order customer type, customer, main region, sub region, sector, department, employee, period.
SqlConditions SummaryConditions(const ReportFilters &f)
{
    // Placeholders are positional, so each condition is added together with its values, in the
    // order of its question marks. Options that are not set add nothing.
    SqlConditions c;
    if (f.has(OptCustomerType))
        c.add(QStringLiteral("a.Level2ID = ?"), {f.customerTypeId});
    if (f.has(OptCustomer))
        c.add(QStringLiteral("t.PartyCode2 = ?"), {f.customerCode});
    if (f.has(OptRegion1))
        c.add(QStringLiteral("a.Region1ID = ?"), {f.region1Id});
    if (f.has(OptRegion2))
        c.add(QStringLiteral("a.Region2ID = ?"), {f.region2Id});
    if (f.has(OptSector))
        c.add(QStringLiteral("a.SectorID = ?"), {f.sectorId});
    // A document without an employee has no department to compare, so this condition leaves it out
    // even though the join keeps it.
    if (f.has(OptDepartment)) // the chosen name as a pattern without wildcards
        c.add(QStringLiteral("e.Department LIKE ? ESCAPE '\\'"), {db::Connection::escapeLike(f.department)});
    if (f.has(OptEmployee))
        c.add(QStringLiteral("t.EmpID = ?"), {f.employeeId});
    // Both end dates belong to the period.
    if (f.has(OptPeriod))
        c.add(QStringLiteral("t.TranDate >= ? AND t.TranDate <= ?"), {DbDate(f.dateFrom), DbDate(f.dateTo)});
    return c;
}

// Negates the expression for a sale return. The brackets matter for a sum: with amount 900 and
// discount 100, -(900 + 100) is -1000, while -900 + 100 would be -800.
QString Signed(const QString &expr)
{
    return QStringLiteral("CASE WHEN t.TranType = %1 THEN -(%2) ELSE (%2) END").arg(sqlCodes({TranTypeSaleReturn}), expr);
}

// The left join keeps documents without an employee; the inner join drops those whose party has no
// row in AccLevel3.
const QString SummaryJoins = QStringLiteral(
    " FROM Transactions t"
    " LEFT JOIN Employees e ON e.EmpID = t.EmpID"
    " JOIN AccLevel3 a ON a.AccCode = t.PartyCode2");
const QString SaleKinds = sqlCodes({TranTypeSaleInvoice, TranTypeSaleReturn});
// SaleKinds has to be defined above this line, as constants in one file are initialised in order.
// The year's placeholder comes before those of the filters, so the year is the first value bound.
const QString SummaryWhere = QStringLiteral(" WHERE t.Cancel = 0 AND t.FYID = ? AND t.TranType IN (%1)").arg(SaleKinds);

// The outer rows of the print-outs. They are read without the filters, so a kind has its row here
// even when none of its documents match.
db::Recordset Kinds(db::Connection &conn)
{
    return conn.query(QStringLiteral(
        "SELECT TranType, CASE WHEN TranType = %1 THEN 'SALE RETURNS' ELSE 'SALES INVOICES' END AS TypeName"
        " FROM TranType WHERE TranType IN (%2) ORDER BY TranType").arg(sqlCodes({TranTypeSaleReturn}), SaleKinds));
}

} // namespace

db::Recordset SaleSummaryRows(db::Connection &conn, int fyid, const ReportFilters &filters)
{
    const SqlConditions c = SummaryConditions(filters);
    // TrAmount is the amount after discount, so gross adds the discount back: 900.00 and 100.00
    // give 1,000.00.
    const QString sql = QStringLiteral(
        "SELECT t.TranNo, t.TranType, t.TranDate, k.short || ' ' || t.DocNo AS TranRefShort, t.D1, t.Nature,"
        " t.Text1, COALESCE(e.EmpName, '') AS EmpName, COALESCE(e.Department, '') AS Department,"
        " a.Level2ID, a.Region1ID, a.Region2ID, a.SectorID,"
        " t.TrAmount, t.Discount, t.TrAmount + t.Discount AS TrGross, ")
        + Signed(QStringLiteral("t.TrAmount")) + QStringLiteral(" AS TotAmount, ")
        + Signed(QStringLiteral("t.Discount")) + QStringLiteral(" AS TotDiscount, ")
        + Signed(QStringLiteral("t.TrAmount + t.Discount")) + QStringLiteral(" AS TotGross")
        + SummaryJoins + QStringLiteral(" JOIN TranType k ON k.TranType = t.TranType") + SummaryWhere + c.sql()
        + QStringLiteral(" ORDER BY t.TranDate, t.DocNo, t.TranNo");
    return conn.query(sql, QVariantList{fyid} + c.params());
}

namespace {
db::Recordset PartyRows(db::Connection &conn, int fyid, const ReportFilters &filters, bool byKind)
{
    const SqlConditions c = SummaryConditions(filters);
    // The same keys serve SELECT and GROUP BY, so the plain columns are exactly the grouped ones.
    // The print-out needs TranType among them to relate each row to its kind. Without it, a
    // party's invoices and returns fall into one row: three invoices and one return count as 4,
    // and only the signed sums net them. A party stored under two names gives two rows.
    const QString keys = byKind ? QStringLiteral("t.PartyCode2, t.Text1, t.Text2, t.Text4, t.TranType")
                                : QStringLiteral("t.PartyCode2, t.Text1, t.Text2, t.Text4, t.Text5");
    const QString sql = QStringLiteral("SELECT ") + keys + QStringLiteral(
        ", COUNT(t.DocNo) AS TotInvoices, SUM(t.TrAmount) AS TotIncAmount, SUM(t.Discount) AS TtlDiscount,"
        " SUM(t.TrAmount + t.Discount) AS TotExcAmount,")
        + QStringLiteral(" SUM(") + Signed(QStringLiteral("t.TrAmount")) + QStringLiteral(") AS TotTrAmount,")
        + QStringLiteral(" SUM(") + Signed(QStringLiteral("t.Discount")) + QStringLiteral(") AS TotDiscount,")
        + QStringLiteral(" SUM(") + Signed(QStringLiteral("t.TrAmount + t.Discount")) + QStringLiteral(") AS TotGross,")
        + QStringLiteral(" SUM(") + Signed(QStringLiteral("t.TrAmount + t.Discount")) + QStringLiteral(") AS TotExTax")
        + SummaryJoins + SummaryWhere + c.sql() + QStringLiteral(" GROUP BY ") + keys
        + QStringLiteral(" ORDER BY t.Text1, t.PartyCode2, t.Text2");
    return conn.query(sql, QVariantList{fyid} + c.params());
}
} // namespace

db::Recordset PartySummaryRows(db::Connection &conn, int fyid, const ReportFilters &filters)
{
    return PartyRows(conn, fyid, filters, false);
}

report::ReportData SaleSummaryPrintData(db::Connection &conn, int fyid, const ReportFilters &filters)
{
    report::ReportData data(Kinds(conn));
    data.relate(SaleSummaryRows(conn, fyid, filters), QStringLiteral("TranType"), QStringLiteral("TranType"));
    return data;
}

report::ReportData PartySummaryPrintData(db::Connection &conn, int fyid, const ReportFilters &filters)
{
    report::ReportData data(Kinds(conn));
    data.relate(PartyRows(conn, fyid, filters, true), QStringLiteral("TranType"), QStringLiteral("TranType"));
    return data;
}

// A report holds tens of thousands of rows: the column is looked up once, not per row.
Money SumColumn(const db::Recordset &rows, const QString &column)
{
    Money sum;
    // A column the rows do not have gives a negative index; the loop then does not run and the
    // total is zero.
    const int c = rows.columnIndex(column);
    for (int r = 0; c >= 0 && r < rows.recordCount(); ++r)
        sum += Money::fromDb(rows.cell(r, c));
    return sum;
}

// Adds whole numbers such as TotInvoices, which are not money; an empty cell counts as 0.
qint64 SumCount(const db::Recordset &rows, const QString &column)
{
    qint64 sum = 0;
    const int c = rows.columnIndex(column);
    for (int r = 0; c >= 0 && r < rows.recordCount(); ++r)
        sum += rows.cell(r, c).toLongLong();
    return sum;
}

QString TotalText(Money amount)
{
    return text::Format(amount, TotalFormat);
}

QString CountText(qint64 count)
{
    // The part after the semicolon is for negative counts, which show in brackets.
    return text::Format(count, QStringLiteral("#,##0; (#,##0)"));
}

} // namespace kevra::salesreports
