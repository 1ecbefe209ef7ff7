// ReferenceLists: the optional job and employee references of a voucher: the open jobs shown as
// "JobNo (JobDesc)" and the current employees by name, and the match of a typed text against
// them (the whole text, without regard to case). A stored document's own job and employee are
// listed with them however they stand now (completed, left), so that showing and saving the
// document again keeps them.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kevra::db { class Connection; }

namespace kevra::payments {

struct ReferenceEntry {
    qint64 id = 0;
    QString text;
};

// The open jobs, and the job `keepJobId` whatever its state.
std::vector<ReferenceEntry> openJobs(db::Connection &conn, qint64 keepJobId = 0);
// The current employees, and the employee `keepEmpId` whatever its state.
std::vector<ReferenceEntry> currentEmployees(db::Connection &conn, qint64 keepEmpId = 0);

// The id of the entry whose text is the typed text; nothing for no match (and for empty text).
std::optional<qint64> matchReference(const std::vector<ReferenceEntry> &entries, const QString &typed);
// The text of the entry with this id, or empty.
QString referenceText(const std::vector<ReferenceEntry> &entries, qint64 id);

} // namespace kevra::payments
