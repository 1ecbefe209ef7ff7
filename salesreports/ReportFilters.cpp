/*
 * Turns ticked filters into SQL conditions with bound values, and into the period heading of a
 * report. CustomerConditions feeds SqlConditions one option at a time, so text and parameters grow
 * in step.
 */
#include "salesreports/ReportFilters.h"

#include "common/text/Format.h"

namespace kevra::salesreports {

// Placeholders are matched by position, so params must follow the order of the question marks in
// condition. The brackets keep an OR inside it from escaping the AND.
void SqlConditions::add(const QString &condition, const QVariantList &params)
{
    m_sql += QStringLiteral(" AND (") + condition + u')';
    m_params += params;
}

// Sector, department and region ticks add nothing here.
SqlConditions CustomerConditions(const ReportFilters &f, const FilterColumns &columns)
{
    SqlConditions c;
    if (f.has(OptCustomerType))
        c.add(SubTypeOf(columns.partyCode) + QStringLiteral(" = ?"), {f.customerTypeId});
    if (f.has(OptCustomer))
        c.add(columns.partyCode + QStringLiteral(" = ?"), {f.customerCode});
    if (f.has(OptEmployee))
        c.add(columns.employee + QStringLiteral(" = ?"), {f.employeeId});
    if (f.has(OptPeriod))
        c.add(QStringLiteral("%1 >= ? AND %1 <= ?").arg(columns.date), {DbDate(f.dateFrom), DbDate(f.dateTo)});
    return c;
}

QString DbDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString EndedOnCaption(const QDate &today)
{
    return QStringLiteral("For The Period Ended On  ") + text::Format(today, QStringLiteral("mmmm dd, yyyy"));
}

QString PeriodCaption(const ReportFilters &filters, const QDate &today)
{
    if (!filters.has(OptPeriod))
        return EndedOnCaption(today);
    const QString f = QStringLiteral("mmmm dd, yyyy");
    return QStringLiteral("For The Period From  ") + text::Format(filters.dateFrom, f) + QStringLiteral("  To  ")
        + text::Format(filters.dateTo, f);
}

// For code 12001001 the expression gives the number 12001, ready to compare with a numeric key.
QString SubTypeOf(const QString &codeColumn)
{
    return QStringLiteral("CAST(substr(%1, 1, 5) AS INTEGER)").arg(codeColumn);
}

} // namespace kevra::salesreports
