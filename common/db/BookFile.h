// BookFile: tells whether a file is a Kevrabooks book. A book is a keyed database holding the
// system's tables. SQLCipher answers "not a database" both for a wrong key and for a file that
// is no database at all; the file's own bytes tell the two apart well enough to give the user
// the right advice: an encrypted database is a whole number of pages of random-looking bytes,
// while an empty file, a text file or a plain SQLite file of another program is not.
#pragma once

#include <QString>

namespace kevra::db {

class Connection;

// "<file> is not a Kevrabooks database."
QString notABookText(const QString &path);

// Whether the file could be an encrypted database that a wrong key failed to open.
bool mayBeEncryptedDatabase(const QString &path);

// Throws DbError (SQLITE_NOTADB, notABookText) unless the open database holds the system's tables.
void requireBookTables(Connection &conn);

} // namespace kevra::db
