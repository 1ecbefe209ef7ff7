// FileSwap: the file steps that let a new database take the place of an old one without a moment
// in which neither exists. A new file is written under a temporary name in the folder of its
// target and moved over the target by one atomic rename only when it is complete and checked.
#pragma once

#include <QString>

namespace kevra::vault {

// A new, empty file with a unique hidden name in the folder of `target`; it is removed (with any
// journal SQLite left beside it) when the guard ends, unless release() was called.
class TemporaryDatabaseFile {
public:
    explicit TemporaryDatabaseFile(const QString &target);
    ~TemporaryDatabaseFile();
    TemporaryDatabaseFile(const TemporaryDatabaseFile &) = delete;
    TemporaryDatabaseFile &operator=(const TemporaryDatabaseFile &) = delete;

    QString path() const { return m_path; }
    // Moves the file over `target` in one step, replacing it when it exists; the new file takes
    // the permissions of the one it replaces.
    void replace(const QString &target);
    // Moves the file to `target`, which must not exist; an existing file is never overwritten.
    void moveToNewName(const QString &target);

private:
    QString m_path;
    bool m_released = false;
};

// True when both names reach the same file (links and different spellings included).
bool isSameFile(const QString &a, const QString &b);

// Removes a database file and the rollback journal SQLite may have left beside it.
void removeDatabaseFile(const QString &path);

} // namespace kevra::vault
