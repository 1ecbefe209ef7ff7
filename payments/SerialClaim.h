// SerialClaim: the duplicate-serial check a save makes inside its own write transaction. The
// screens' checks run before the save and say which serial is taken; but another workstation
// may save the same serial between that check and the write. Run inside the save's
// transaction (which holds the write lock from its start), this check cannot be overtaken: the
// second of two saves with one serial gets the duplicate message and writes nothing. The
// database's unique index on the serial stands behind it.
#pragma once

#include "common/db/DbError.h"

#include <QString>

namespace kevra::db {
class Connection;
}

namespace kevra::payments {

// The refusal of a serial another document of the type and year already has: the system's own text,
// which for the sale invoice names its kind.
QString duplicateSerialText(int tranType);

// Thrown by a save whose serial is taken; nothing has been written. Its message is
// duplicateSerialText(tranType); a screen shows it as its own refusal, with the focus on the
// serial box.
class DuplicateSerial : public db::DbError {
public:
    explicit DuplicateSerial(int tranType) : db::DbError(0, duplicateSerialText(tranType)) {}
};

// Inside the save's transaction: throws DuplicateSerial when another document of the type and
// year carries `docNo`. `tranNo` is the document being saved (0 for a new one); a stored
// document that keeps the serial it has passes, also in a book that already held duplicates.
void claimSerial(db::Connection &conn, int tranType, int fyid, qint64 docNo, qint64 tranNo);

} // namespace kevra::payments
