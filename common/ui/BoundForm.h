// BoundForm: what the master-data dialogs (chart of accounts, customers, banks, employees, jobs,
// regions, sectors) share: their boxes show the current row of a data source; a bound list's
// selection is that row; Add starts a new, empty row; Save writes the row (the dialog's own
// rules do that) and Cancel or closing re-reads the source, so unsaved changes and a pending
// new row are dropped.
//
// Showing another row fills the boxes without counting as a user change. The user's first
// change to the shown row is reported once (userChanged); where the dialog asks for it
// (setLockOnFirstChange), that change starts editing like Add does: the list and the widgets
// named in setLockedWhileEditing (Add, Delete) stay disabled until Save or Cancel; on a form that
// shows no row (nothing on file), that change starts a new row, as Add does. Without the
// lock, picking another row drops the change, so nothing Save would refuse is ever written.
#pragma once

#include "common/db/Recordset.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QWidget;

namespace kevra::ui {

// Shows a stored text whole, even where it is longer than the box lets the user type (a row
// written by an older version or straight into the book): QLineEdit would cut it to the box's
// length, and a Save the user made without touching the box would then store the cut text.
void setStoredText(QLineEdit *box, const QString &text);

class BoundForm : public QObject {
    Q_OBJECT
public:
    using Loader = std::function<db::Recordset()>;

    explicit BoundForm(QObject *parent = nullptr);

    // Where the rows come from; called at every re-read.
    void setLoader(Loader loader);
    // The key column ("EmpID", "TypeID"): Cancel and Save find the row again by it.
    void setKeyColumn(const QString &column);

    // Boxes that show a column of the current row; a new row shows them empty.
    void bindText(QLineEdit *box, const QString &column);
    // An editable or fixed combo showing the column's text.
    void bindComboText(QComboBox *box, const QString &column);
    // A combo whose entry is chosen by its item data (a key such as NatureID or SectorID).
    void bindComboData(QComboBox *box, const QString &column);
    // Dates are stored as yyyy-MM-dd; an empty date shows today, or blank in a box with a
    // special value text (its minimum date standing for no date).
    void bindDate(QDateEdit *box, const QString &column);
    // Yes/no stored as 0/1.
    void bindCheck(QCheckBox *box, const QString &column);
    // The list whose selection is the current row; it shows `displayColumn` of every row.
    void bindList(QListWidget *list, const QString &displayColumn);
    // Widgets disabled while editing, e.g. Add and Delete; the bound list always is.
    void setLockedWhileEditing(const QList<QWidget *> &widgets);
    // Whether the user's first change to a shown row starts editing (employees, sectors) or
    // only Add does (chart of accounts, regions).
    void setLockOnFirstChange(bool on) { m_lockOnChange = on; }

    // Re-reads the rows; the first becomes current. Drops a new row and unsaved changes.
    void requery();
    // Re-reads the rows and makes the row with this key current (the first when it is gone).
    void requery(const QVariant &key);
    // Cancel: re-reads; the row that was current stays current, after an Add the first row.
    void cancel();
    // After a successful save: editing ends, the rows are re-read, the saved row is current.
    void saved(const QVariant &key);
    // Starts a new, empty row; editing starts.
    void addNew();

    int rowCount() const { return m_rows.recordCount(); } // stored rows
    bool isEmpty() const { return rowCount() == 0 && !m_new; }
    bool hasCurrent() const { return !m_new && !m_rows.eof() && !m_rows.bof(); }
    int currentRow() const { return hasCurrent() ? m_rows.position() : -1; }
    void moveTo(int row);
    bool moveToKey(const QVariant &key);
    // A column of the current stored row; Null for a new row or when there is none.
    QVariant value(const QString &column) const;
    QVariant key() const { return value(m_keyColumn); }
    const db::Recordset &rows() const { return m_rows; }

    bool isNew() const { return m_new; }
    bool isChanged() const { return m_changed; }
    bool isEditing() const { return m_new || (m_lockOnChange && m_changed); }

    // Runs a change of the boxes made by the program (defaults after Add, a refilled combo
    // list), which does not count as the user's.
    void programChange(const std::function<void()> &change);

signals:
    // Another row, or a new empty one, is shown (also after every re-read).
    void currentChanged();
    // The user's first change to the shown row.
    void userChanged();
    void editingChanged(bool editing);

private:
    struct Binding {
        QString column;
        std::function<void(const QVariant &)> show;
    };
    void addBinding(const QString &column, std::function<void(const QVariant &)> show);
    void boxChanged();
    void show();
    void fillList();
    void setEditingState(bool isNew, bool changed);
    void applyLocks();

    Loader m_loader;
    QString m_keyColumn;
    db::Recordset m_rows;
    QList<Binding> m_bindings;
    QPointer<QListWidget> m_list;
    QString m_listColumn;
    QList<QPointer<QWidget>> m_locked;
    bool m_lockOnChange = false;
    bool m_new = false;
    bool m_changed = false;
    bool m_wasEditing = false;
    int m_filling = 0;
};

} // namespace kevra::ui
