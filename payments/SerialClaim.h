// SerialClaim: the duplicate-serial check a save makes inside its own write transaction. The
// screens' checks run before the save and say which serial is taken; but another workstation
// may save the same serial between that check and the write. Run inside the save's
// transaction (which holds the write lock from its start), this check cannot be overtaken: the
// second of two saves with one serial gets the duplicate message and writes nothing. The
// database's unique index on the serial stands behind it.
//
// The same holds for every check that reads what another workstation can change (an invoice's
// balance, a conversion's mark, the document being saved itself): the saves repeat it after
// the write lock is taken and throw SaveRefused with the check's own text.
#pragma once

#include "common/db/DbError.h"

#include <QString>
#include <optional>

namespace kevra::db {
class Connection;
}

namespace kevra::payments {

// The refusal of a serial another document of the type and year already has: the system's own text,
// which for the sale invoice names its kind.
QString duplicateSerialText(int tranType);

// Thrown by a save that a check inside its transaction refused; nothing has been written. A
// screen shows its message alone, as the refusal of its own checks.
class SaveRefused : public db::DbError {
public:
    explicit SaveRefused(const QString &text) : db::DbError(0, text) {}
};

// Thrown by a save whose serial is taken; nothing has been written. Its message is
// duplicateSerialText(tranType); a screen shows it with the focus on the serial box.
class DuplicateSerial : public SaveRefused {
public:
    explicit DuplicateSerial(int tranType) : SaveRefused(duplicateSerialText(tranType)) {}
};

// "Sale Invoice No. 5 was changed on another workstation after you opened it. Open it again to
// see the change."
QString changedElsewhereText(const QString &typeName, qint64 docNo);

// Inside the save's transaction: throws DuplicateSerial when another document of the type and
// year carries `docNo`. `tranNo` is the document being saved (0 for a new one); a stored
// document that keeps the serial it has passes, also in a book that already held duplicates.
void claimSerial(db::Connection &conn, int tranType, int fyid, qint64 docNo, qint64 tranNo);

// The Version of a stored document (0 when it is gone).
qint64 storedVersion(db::Connection &conn, qint64 tranNo);

// Inside the save's (or delete's) transaction: throws SaveRefused (changedElsewhereText) when the
// stored document `tranNo` no longer carries the Version the screen read when it opened it. No
// version (a document built elsewhere than on its screen) and a document that is gone pass; the
// store reports the latter in its own words.
void claimVersion(db::Connection &conn, qint64 tranNo, std::optional<qint64> openedVersion);

} // namespace kevra::payments
