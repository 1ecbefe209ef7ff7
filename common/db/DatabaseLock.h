// DatabaseLock: tells the two programs the database is in use. Every running Kevradesk holds a
// shared lock for as long as it runs; Kevravault takes an exclusive lock for the length of a
// restore or a compact, so it refuses to start one while any Kevradesk runs (replacing the file
// under a running program would lose whatever it writes afterwards), and Kevradesk refuses to
// start while a restore or compact is under way. The lock lives in a file beside the database
// ("Uninstall.MDB.lock"); the system releases it when its process ends, so a crash never leaves
// a stale lock behind. A lock file that cannot be made (a folder that may not be written) is a
// different fault from a lock somebody holds, and is reported as such.
#pragma once

#include <QString>

namespace kevra {

class DatabaseLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Outcome {
        Locked,       // this object holds the lock now
        Held,         // a conflicting holder has it
        CannotCreate, // the lock file cannot be made or opened; failureText() says why
    };

    explicit DatabaseLock(const QString &databasePath, Mode mode = Mode::Exclusive);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock &) = delete;
    DatabaseLock &operator=(const DatabaseLock &) = delete;

    static QString lockPathFor(const QString &databasePath);

    // Takes the lock without waiting.
    Outcome tryLock();
    bool isLocked() const { return m_locked; }
    void unlock();
    // After CannotCreate: the message for the user, naming the folder and the system's reason.
    QString failureText() const;

private:
    QString m_path;
    Mode m_mode;
    int m_fd = -1;
    bool m_locked = false;
    QString m_reason;
};

// Kevravault holds this while it copies the database for a back-up. A copy that saves keep
// starting again ends with one long read of the whole file, which a save must outwait: a save
// that finds the file busy waits on while this is held, past its usual time, up to a bound of
// its own (Connection); then it gives up with busyText(). Kept in the lock file beside the
// database, on a byte of its own, so it neither meets the in-use lock above nor outlives its
// process.
class BackUpInProgress {
public:
    // Takes the mark (a mark that cannot be taken only loses the longer wait).
    explicit BackUpInProgress(const QString &databasePath);
    ~BackUpInProgress();
    BackUpInProgress(const BackUpInProgress &) = delete;
    BackUpInProgress &operator=(const BackUpInProgress &) = delete;

    static bool isRunning(const QString &databasePath);
    // Why a save gave up waiting while a back-up holds the book.
    static QString busyText();

private:
    int m_fd = -1;
};

// The message for a data folder in which the programs may not make or change files.
QString folderNotWritableText(const QString &folder, const QString &reason);

} // namespace kevra
