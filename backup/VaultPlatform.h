// VaultPlatform: everything Kevravault asks of the desktop (message boxes, the file dialog, the
// clock) behind one interface, so the tests can answer questions, choose files and fix the time.
// Kevravault keeps its own seam because it shares no user-interface code with Kevradesk.
#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

namespace kevra::vault {

// One use of the file dialog: save mode asks before replacing a file, open mode accepts only an
// existing file. An empty answer means the user cancelled.
struct FileDialogRequest {
    bool save = true;
    QString title;
    QString folder;        // where the dialog starts
    QString fileName;      // the name it starts on (bare or with a folder)
    QString filter;        // e.g. "*.mdb"
    QString defaultSuffix; // added when the user types no extension
};

class VaultPlatform {
public:
    virtual ~VaultPlatform() = default;
    // A result box with the information icon and an OK button.
    virtual void information(const QString &text, const QString &title) = 0;
    // A question with Yes and No buttons and no icon; true for Yes.
    virtual bool askYesNo(const QString &text, const QString &title) = 0;
    virtual QString chooseFile(const FileDialogRequest &request) = 0;
    virtual QDateTime now() = 0;
};

// The real dialogs and the system clock.
class QtVaultPlatform : public VaultPlatform {
public:
    explicit QtVaultPlatform(QWidget *dialogParent = nullptr) : m_parent(dialogParent) {}
    void setDialogParent(QWidget *parent) { m_parent = parent; }
    void information(const QString &text, const QString &title) override;
    bool askYesNo(const QString &text, const QString &title) override;
    QString chooseFile(const FileDialogRequest &request) override;
    QDateTime now() override;

private:
    QWidget *m_parent;
};

} // namespace kevra::vault
