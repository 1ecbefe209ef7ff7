// EmployeeRules: the checks and writes of the employees dialog. An employee stays on file when
// leaving the company ("Job Left", Status 1), which only takes the name off the document
// screens' lists (activeEmployeesSql). An employee named by any document (of any year,
// cancelled ones too) or by a customer as its account manager cannot be deleted, and neither
// can the last employee on file.
#pragma once

#include "accounts/Refusal.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

namespace kevra::db { class Connection; }

namespace kevra::accounts {

struct EmployeeInput {
    QVariant empId; // Null for a new employee
    QString name, fatherName, address, telephone, email;
    QDate dateOfBirth; // invalid when not given: stored as no date
    QString nicNo, department, designation, salary;
    bool departmentNull = false; // no department on file, kept as none rather than an empty one
    QDate dateJoined, dateLeft;  // invalid when not given: stored as no date
    QString remarks, reference;
    bool hasLeft = false;
};

Check checkSaveEmployee(const EmployeeInput &in);
// Writes every field in one statement; returns the employee's key.
qint64 saveEmployee(db::Connection &conn, const EmployeeInput &in);
Check checkDeleteEmployee(db::Connection &conn, qint64 employeesOnFile, qint64 empId);
QString confirmDeleteEmployee();
void deleteEmployee(db::Connection &conn, qint64 empId);

// The departments already on file, by name.
QStringList departments(db::Connection &conn);
// What the document screens list: employees who have not left, by name.
QString activeEmployeesSql();

} // namespace kevra::accounts
