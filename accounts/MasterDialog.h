// MasterDialog: the frame shared by the modal master-data dialogs of this subsystem (chart of
// accounts, account search, regions, sectors, employees, and the customer, bank and job screens
// after them). Its buttons are never "default" (Enter in a box does not press Add or Save; Enter
// on a focused button presses it, as everywhere), Esc closes it (asking first while a change or a
// new row is unsaved), a refusal is shown with the information icon and moves the focus to the
// control it names, and a dialog that answers keys at window level sees every key before its
// controls do (previewKey).
#pragma once

#include "accounts/Refusal.h"

#include <QDialog>

#include <functional>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace kevra {
class Session;
}

namespace kevra::accounts {

class MasterDialog : public QDialog {
    Q_OBJECT
public:
    MasterDialog(Session &session, QWidget *parent = nullptr);
    Session &session() const { return m_session; }

protected:
    // Shows the refusal and moves the focus to its control (found by object name).
    void refuse(const Refusal &refusal);
    // Asks a Yes/No question without icon; true for Yes.
    bool confirm(const QString &text, const QString &title);
    // Reports a failed write or read in the database's own words; the screen keeps its input.
    void reportFailure(const QString &title, const QString &message);
    // Save: shows the refusal when a check failed, otherwise runs the write; a failed write is
    // reported as "Cannot Save". True when the row was written.
    bool saveRow(const Check &check, const std::function<void()> &write);
    // Delete: shows the refusal when a check failed, otherwise asks the question ("Delete
    // Confirmation") and on Yes runs the delete; a failure is reported as "Cannot Delete". True
    // when the row was deleted.
    bool deleteRow(const Check &check, const QString &question, const std::function<void()> &write);
    // A button with a system name and a caption that Enter never presses.
    QPushButton *makeButton(const QString &name, const QString &caption, QWidget *parent);
    // The large heading at the top of the window.
    QLabel *makeHeading(const QString &text);
    // The line of keys under the frames ("Press: Ctrl+N ..."). Hidden while a frame is being
    // edited, it keeps its room: the frames above it would otherwise grow into it, and their
    // buttons move under the mouse between Add and Cancel.
    QLabel *makeKeysHint(const QString &text);
    // Call at the end of the constructor: lets previewKey see the keys of every control.
    void enableKeyPreview();
    // Return true to consume the key before the control that has the focus sees it.
    virtual bool previewKey(QKeyEvent *event);
    // Whether closing now would drop something the user typed: a change to the row shown or a
    // new row, not saved.
    virtual bool holdsUnsavedWork() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool tryWrite(const QString &failureTitle, const std::function<void()> &write);

    Session &m_session;
};

} // namespace kevra::accounts
