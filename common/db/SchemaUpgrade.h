// SchemaUpgrade: brings a book made by an older version of the program up to the schema this
// version relies on, when Kevradesk opens it. The programs never create tables, but the
// indexes are part of what the code counts on: the reports' speed and the database's own
// refusal of a duplicate document serial. The schema's version is the book's user_version
// (database/schema.sql sets it for a new book).
//
// The upgrade runs in one write transaction: every missing index is added, and the documents'
// Version column with the trigger that raises it (version 3), then the version is raised. A book that already holds documents sharing a serial cannot take the unique
// serial index; it keeps a plain index on the same columns, stays at its old version (so the
// next open tries again), and the documents concerned are returned so the administrator can
// be told which ones to renumber. The saves check the serial inside their own transaction
// either way.
#pragma once

#include <QString>
#include <vector>

namespace kevra::db {

class Connection;

inline constexpr int CurrentSchemaVersion = 3;

// Documents of one type and year that carry the same serial.
struct SharedSerial {
    int tranType = 0;
    QString typeName; // "Cash Payment Voucher"
    int fyid = 0;
    QString year;     // the year's abbreviation, "2026-27"
    qint64 docNo = 0;
    std::vector<qint64> tranNos; // ascending
};

struct SchemaCheck {
    bool upgraded = false;                  // indexes were added and the version raised
    std::vector<SharedSerial> sharedSerials; // the reason the unique serial index is missing
};

// The book's schema version (its user_version).
int schemaVersion(Connection &conn);

// Every serial used by more than one document of its type and year, by year, type and serial.
std::vector<SharedSerial> sharedSerials(Connection &conn);

// Adds what an older book lacks; does nothing on a current one. Throws DbError when the
// book cannot be written (nothing is then changed).
SchemaCheck upgradeSchema(Connection &conn);

// The administrator's notice naming the documents that share a serial (at most `shown` of
// the groups, then how many more).
QString sharedSerialsText(const std::vector<SharedSerial> &shared, int shown = 20);

} // namespace kevra::db
