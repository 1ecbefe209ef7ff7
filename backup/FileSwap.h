// FileSwap: the file steps that let a new database take the place of an old one without a moment
// in which neither exists. A new file is written under a temporary name in the folder of its
// target and moved over the target by one atomic rename only when it is complete and checked.
#pragma once

#include "common/db/LeftoverFiles.h"

#include <QString>

namespace kevra::vault {

// A new, empty file with a unique hidden name in the folder of `target`; it is removed (with any
// journal SQLite left beside it) when the guard ends, unless it was moved to its target. The
// data folder is where a run that never ends its guard leaves word of the file.
class TemporaryDatabaseFile {
public:
    TemporaryDatabaseFile(const QString &target, const QString &dataFolder);

    QString path() const { return m_file.path(); }
    // Moves the file over `target` in one step, replacing it when it exists; the new file takes
    // the permissions of the one it replaces.
    void replace(const QString &target);
    // Moves the file to `target`, which must not exist; an existing file is never overwritten.
    void moveToNewName(const QString &target);

private:
    HeldTemporaryFile m_file;
};

// True when both names reach the same file (links and different spellings included).
bool isSameFile(const QString &a, const QString &b);

// Removes a database file and the rollback journal SQLite may have left beside it.
void removeDatabaseFile(const QString &path);

} // namespace kevra::vault
