// A book as version 2 of the schema left it: documents without their Version column and the
// trigger that raises it. The upgrade tests make one out of a fresh book.
#pragma once

namespace kevra::db {
class Connection;
}

namespace kevra::test {

// Rebuilds Transactions without Version, keeping its rows, keys and the other tables' references
// to it; the table's indexes and trigger go with the old table. Leaves user_version at 2.
void removeDocumentVersions(db::Connection &conn);
// Transactions has its Version column.
bool hasDocumentVersions(db::Connection &conn);

} // namespace kevra::test
