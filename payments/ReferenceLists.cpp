/*
 * Two queries fill lists of id and text pairs, and two linear searches translate between a typed
 * text and its id. The search must run on the list that was shown, since a completed job or
 * departed employee is in it only when its id was given to the query.
 */
#include "payments/ReferenceLists.h"

#include "common/db/Connection.h"

namespace kevra::payments {

namespace {
// Reads by position: a query passed here must select the id first and the text second.
std::vector<ReferenceEntry> entriesOf(const db::Recordset &rs)
{
    std::vector<ReferenceEntry> out;
    out.reserve(size_t(rs.recordCount()));
    for (int r = 0; r < rs.recordCount(); ++r)
        out.push_back({rs.valueAt(r, 0).toLongLong(), rs.valueAt(r, 1).toString()});
    return out;
}
} // namespace

// A key of 0 (no reference) matches no row.
std::vector<ReferenceEntry> openJobs(db::Connection &conn, qint64 keepJobId)
{
    return entriesOf(conn.query(QStringLiteral("SELECT JobID, IFNULL(JobNo, '') || ' (' || JobDesc || ')' FROM Jobs "
                                               "WHERE Status = 0 OR JobID = ? ORDER BY JobNo"),
                                {keepJobId}));
}

std::vector<ReferenceEntry> currentEmployees(db::Connection &conn, qint64 keepEmpId)
{
    return entriesOf(conn.query(
        QStringLiteral("SELECT EmpID, EmpName FROM Employees WHERE Status = 0 OR EmpID = ? ORDER BY EmpName"),
        {keepEmpId}));
}

std::optional<qint64> matchReference(const std::vector<ReferenceEntry> &entries, const QString &typed)
{
    if (typed.isEmpty())
        return std::nullopt;
    // The first match wins, so when two employees share a name, typing it gives the one listed
    // first.
    for (const ReferenceEntry &e : entries) {
        if (e.text.compare(typed, Qt::CaseInsensitive) == 0)
            return e.id;
    }
    return std::nullopt;
}

QString referenceText(const std::vector<ReferenceEntry> &entries, qint64 id)
{
    for (const ReferenceEntry &e : entries) {
        if (e.id == id)
            return e.text;
    }
    return {};
}

} // namespace kevra::payments
