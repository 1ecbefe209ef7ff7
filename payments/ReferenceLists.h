// ReferenceLists: the optional job and employee references of a voucher: the open jobs shown as
// "JobNo (JobDesc)" and the current employees by name, and the match of a typed text against
// them (the whole text, without regard to case).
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

std::vector<ReferenceEntry> openJobs(db::Connection &conn);
std::vector<ReferenceEntry> currentEmployees(db::Connection &conn);

// The id of the entry whose text is the typed text; nothing for no match (and for empty text).
std::optional<qint64> matchReference(const std::vector<ReferenceEntry> &entries, const QString &typed);
// The text of the entry with this id, or empty.
QString referenceText(const std::vector<ReferenceEntry> &entries, qint64 id);

} // namespace kevra::payments
