// StartUpCheck: what Kevradesk makes sure of before anybody logs in, so that a fault of the
// installation is reported in its own words and the program stops before it could fail every
// save. Before the login dialog: the settings file, its database password, the book's presence,
// a data folder that can be written, and Kevravault not restoring or compacting. When the login
// dialog opens the book: a password that does not open it, a file that is no Kevrabooks
// database, a read-only file, and a book that another program holds locked while it writes.
#pragma once

#include <QString>

namespace kevra {

class DatabaseLock;
class InstallSettings;
namespace db {
class Connection;
}

// Takes `inUse` (the shared lock on the book) on the way. Answers the message to show, or an
// empty text when the login may open the book.
QString checkBeforeLogin(const InstallSettings &settings, DatabaseLock &inUse);

// The whole text for a book whose file the engine finds damaged (a cut or overwritten file).
QString damagedBookText(const QString &path);

// Opens the book for the login. Throws db::DbError whose message is the whole text to show.
void openBook(db::Connection &conn, const QString &path, const QString &key);

} // namespace kevra
