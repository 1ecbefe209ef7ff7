/*
 * Guards and performs the changes to the Employees table and supplies the employee and department
 * lists. The two check functions write nothing: they return a refusal to show or an empty result,
 * and the save and delete functions do not repeat them, so a caller must run the check first.
 */
#include "accounts/EmployeeRules.h"

#include "common/db/Connection.h"

namespace kevra::accounts {

namespace {
// A date not given (the birth date may be unknown) is stored as no date.
QVariant dateText(const QDate &d)
{
    // An invalid QDate turns into an empty text, so a null variant takes its place; 5 March 2020
    // is stored as 2020-03-05.
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
}
} // namespace

Check checkSaveEmployee(const EmployeeInput &in)
{
    if (in.name.isEmpty())
        return Refusal{"Give employee name to save record.", kCannotSave, QString()};
    return std::nullopt;
}

qint64 saveEmployee(db::Connection &conn, const EmployeeInput &in)
{
    // Columns and values are paired by position: a field added to one list must go at the same
    // place in the other.
    const QStringList columns{"EmpName", "FatherName", "Address", "Telephone", "EMail", "DateofBirth",
                              "NICNo", "Department", "Designation", "Salary", "DateJoin", "DateLeft",
                              "Remarks", "Reference", "Status"};
    const QVariant department = in.departmentNull ? QVariant() : QVariant(in.department);
    const QVariantList values{in.name, in.fatherName, in.address, in.telephone, in.email,
                              dateText(in.dateOfBirth), in.nicNo, department, in.designation, in.salary,
                              dateText(in.dateJoined), dateText(in.dateLeft), in.remarks, in.reference,
                              in.hasLeft ? 1 : 0};
    // A null key means insert and returns the new row's key; otherwise the row is updated and its
    // own key comes back, so the form can use either result alike.
    if (in.empId.isNull())
        return conn.insert("Employees", columns, values);
    conn.update("Employees", columns, values, "EmpID = ?", {in.empId});
    return in.empId.toLongLong();
}

Check checkDeleteEmployee(db::Connection &conn, qint64 employeesOnFile, qint64 empId)
{
    if (employeesOnFile == 1)
        return Refusal{"You cannot delete the last employee in record.", kCannotDelete, QStringLiteral("EmpTxt0")};
    // One matching row is enough to refuse, hence LIMIT 1; a valid result means a row was found.
    if (conn.scalar("SELECT 1 FROM Transactions WHERE EmpID = ? LIMIT 1", {empId}).isValid())
        return Refusal{"There have been transactions recorded for the selected employee.", kCannotDelete, QString()};
    if (conn.scalar("SELECT 1 FROM AccLevel3 WHERE EmpID = ? LIMIT 1", {empId}).isValid())
        return Refusal{"There have been customers linked with the selected employee.", kCannotDelete, QString()};
    return std::nullopt;
}

QString confirmDeleteEmployee()
{
    return QStringLiteral("Are you sure, you want to delete this employee?");
}

void deleteEmployee(db::Connection &conn, qint64 empId)
{
    conn.exec("DELETE FROM Employees WHERE EmpID = ?", {empId});
}

QStringList departments(db::Connection &conn)
{
    // Grouping lists each department once.
    db::Recordset rs = conn.query("SELECT Department FROM Employees WHERE Department IS NOT NULL "
                                  "AND Department <> '' GROUP BY Department ORDER BY Department");
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text("Department");
    return out;
}

QString activeEmployeesSql()
{
    return QStringLiteral("SELECT EmpID, EmpName FROM Employees WHERE Status = 0 ORDER BY EmpName");
}

} // namespace kevra::accounts
