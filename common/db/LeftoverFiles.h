// LeftoverFiles: the temporary files Kevravault writes on its way to a back-up, a restore or a
// compact, and their removal after an interrupted run. Each is made beside its target under a
// hidden name (".Uninstall.MDB.XXXXXX.tmp") with mode 0600, and the process writing it holds a
// lock on it for as long as it exists, so a temporary file whose lock is free was left by a
// process that ended. One made outside the data folder (beside a back-up's destination) is also
// noted in the data folder, so that the next start of either program finds it.
#pragma once

#include <QString>

namespace kevra {

class HeldTemporaryFile {
public:
    // Makes a new, empty file beside `target`; see isValid() and errorString().
    HeldTemporaryFile(const QString &target, const QString &dataFolder);
    // Removes the file, the journal SQLite may have left beside it and its note, unless kept.
    ~HeldTemporaryFile();
    HeldTemporaryFile(const HeldTemporaryFile &) = delete;
    HeldTemporaryFile &operator=(const HeldTemporaryFile &) = delete;

    bool isValid() const { return m_fd >= 0; }
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }
    // The file now lives on under another name: nothing is removed.
    void keep() { m_kept = true; }

private:
    QString m_path;
    QString m_note;
    QString m_error;
    int m_fd = -1;
    bool m_kept = false;
};

// Removes the temporary files of ended processes (with their journals): those in the data folder
// and those noted there. Files still held by a running process are left alone.
void removeLeftoverFiles(const QString &dataFolder);

} // namespace kevra
