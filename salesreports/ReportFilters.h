// ReportFilters: the values the report filter block hands to a report's query: for each option
// (its index is its name on every report screen) whether it is ticked, and the value of its
// input. An option that is not ticked restricts nothing, whatever its input holds.
//
// SqlConditions collects the conditions a report appends to its WHERE clause together with
// their bound values, so that no chosen value is ever pasted into SQL text.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

namespace kevra::salesreports {

enum FilterOption : int {
    OptCustomer = 0,
    OptEmployee = 1,
    OptCustomerType = 2,
    OptPeriod = 3,
    OptSector = 4,
    OptDepartment = 5,
    OptRegion1 = 6,
    OptRegion2 = 7,
    FilterOptionCount = 8,
};

struct ReportFilters {
    std::array<bool, FilterOptionCount> ticked{};
    qint64 customerCode = 0;
    qint64 employeeId = 0;
    qint64 customerTypeId = 0; // Level2ID, the first five digits of a customer's code
    QDate dateFrom, dateTo;
    qint64 sectorId = 0;
    QString department;
    qint64 region1Id = 0;
    qint64 region2Id = 0;

    bool has(FilterOption o) const { return ticked[size_t(o)]; }
    ReportFilters &tick(FilterOption o, bool on = true) { ticked[size_t(o)] = on; return *this; }
};

class SqlConditions {
public:
    // Appends " AND (condition)" with the condition's own parameters.
    void add(const QString &condition, const QVariantList &params = {});
    QString sql() const { return m_sql; }
    const QVariantList &params() const { return m_params; }

private:
    QString m_sql;
    QVariantList m_params;
};

// The columns the customer, employee and period options of a customer report restrict.
struct FilterColumns {
    QString partyCode;
    QString employee;
    QString date;
};
// The conditions of the options customer type (the first five digits of the party code),
// customer, employee and period, in that order.
SqlConditions CustomerConditions(const ReportFilters &filters, const FilterColumns &columns);

// A date as the database stores it.
QString DbDate(const QDate &date);

// The heading of a report for its period: "For The Period Ended On  " and today when the
// period option is not ticked, else "For The Period From  " from "  To  " to.
QString PeriodCaption(const ReportFilters &filters, const QDate &today);
// The heading of a report read up to today, without a period.
QString EndedOnCaption(const QDate &today);

// The first five digits of an account code (its sub type) as an SQL expression of a column.
QString SubTypeOf(const QString &codeColumn);

} // namespace kevra::salesreports
