// VaultNames: the dated names of back-ups and safety copies. A name carries the date as
// dd-mm-yy and the time on the 12-hour clock with a lower-case am/pm, as users know them:
// "Kevra Accounting Data Back-Up (Date 17-12-26) (Time 02-05-09 pm)".
#pragma once

#include <QDateTime>
#include <QString>

namespace kevra::vault {

// The suggested back-up name, without a folder or an extension.
QString datedBackUpName(const QDateTime &moment);

// A path for a new safety copy in `folder`, named from `moment` with ".MDB". When that name is
// taken (a second copy within the same second) a counter is added, " (2)", " (3)"..., so that a
// safety copy is never overwritten.
QString newSafetyCopyPath(const QString &folder, const QDateTime &moment);

} // namespace kevra::vault
