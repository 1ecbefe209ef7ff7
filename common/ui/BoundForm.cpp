/*
 * Ties input widgets to the columns of a recordset and tracks whether the user has changed what
 * they show. Reloading, moving and adding all end in setEditingState, which sets the flags, fills
 * the widgets, updates the locks and then signals. User input comes back through boxChanged, which
 * ignores changes made while m_filling is above zero. The loader and key column must be set before
 * a requery that should return to a given row.
 */
#include "common/ui/BoundForm.h"

#include "common/ui/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>

namespace kevra::ui {

namespace {
QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}
} // namespace

BoundForm::BoundForm(QObject *parent)
    : QObject(parent)
{
}

void BoundForm::setLoader(Loader loader)
{
    m_loader = std::move(loader);
}

void BoundForm::setKeyColumn(const QString &column)
{
    m_keyColumn = column;
}

void BoundForm::addBinding(const QString &column, std::function<void(const QVariant &)> show)
{
    m_bindings.append({column, std::move(show)});
}

// QLineEdit cuts text longer than its maximum, so the limit is raised first: a stored text of 40
// characters in a box limited to 30 lifts the limit to 40, and it stays there.
void setStoredText(QLineEdit *box, const QString &text)
{
    if (text.size() > box->maxLength())
        box->setMaxLength(int(text.size()));
    box->setText(text);
}

void BoundForm::bindText(QLineEdit *box, const QString &column)
{
    addBinding(column, [box](const QVariant &v) { setStoredText(box, textOf(v)); });
    connect(box, &QLineEdit::textChanged, this, &BoundForm::boxChanged);
}

void BoundForm::bindComboText(QComboBox *box, const QString &column)
{
    // In a fixed list, a text that is not among the entries gives index -1, so the combo shows no
    // selection rather than a wrong one.
    addBinding(column, [box](const QVariant &v) {
        if (box->isEditable())
            box->setEditText(textOf(v));
        else
            box->setCurrentIndex(box->findText(textOf(v)));
    });
    connect(box, &QComboBox::currentTextChanged, this, &BoundForm::boxChanged);
}

void BoundForm::bindComboData(QComboBox *box, const QString &column)
{
    addBinding(column, [box](const QVariant &v) {
        int found = -1;
        // A null value ends the loop at once and leaves -1, so it can never match an entry.
        for (int i = 0; i < box->count() && !v.isNull(); ++i)
            if (db::compareValues(box->itemData(i), v) == 0) {
                found = i;
                break;
            }
        box->setCurrentIndex(found);
    });
    connect(box, &QComboBox::currentIndexChanged, this, &BoundForm::boxChanged);
}

void BoundForm::bindDate(QDateEdit *box, const QString &column)
{
    addBinding(column, [box](const QVariant &v) {
        // Only the date part is read: "2024-03-05T00:00:00" is cut to "2024-03-05".
        const QDate d = QDate::fromString(textOf(v).left(10), Qt::ISODate);
        // A box that can show no date (its minimum, shown as its special value text) shows that.
        const bool canBeBlank = !box->specialValueText().isEmpty();
        box->setDate(d.isValid() ? d : canBeBlank ? box->minimumDate() : Today());
    });
    connect(box, &QDateEdit::dateChanged, this, &BoundForm::boxChanged);
}

void BoundForm::bindCheck(QCheckBox *box, const QString &column)
{
    addBinding(column, [box](const QVariant &v) { box->setChecked(!v.isNull() && v.toLongLong() != 0); });
    connect(box, &QCheckBox::toggled, this, &BoundForm::boxChanged);
}

void BoundForm::bindList(QListWidget *list, const QString &displayColumn)
{
    m_list = list;
    m_listColumn = displayColumn;
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        // A click that cannot move the row (no entry under it) is ignored.
        if (m_filling == 0 && row >= 0 && row != currentRow())
            moveTo(row);
    });
}

void BoundForm::setLockedWhileEditing(const QList<QWidget *> &widgets)
{
    m_locked.clear();
    for (QWidget *w : widgets)
        m_locked.append(w);
    // applyLocks acts only when the editing state changes, so newly given widgets get the present
    // state here.
    const bool editing = isEditing();
    for (const QPointer<QWidget> &w : m_locked)
        if (w)
            w->setEnabled(!editing);
}

void BoundForm::programChange(const std::function<void()> &change)
{
    // A counter, not a flag, so that a fill nested inside the change does not end the protection
    // early.
    ++m_filling;
    change();
    --m_filling;
}

void BoundForm::boxChanged()
{
    // Only the first change since the last fill gets past this, so userChanged comes once per
    // edit, not per keystroke.
    if (m_filling > 0 || m_changed)
        return;
    // With no row shown and none added (nothing on file), a change that starts editing starts a
    // new row, as Add does: what the user types is saved as such, not thrown away.
    if (m_lockOnChange && !m_new && !hasCurrent())
        m_new = true;
    m_changed = true;
    applyLocks();
    emit userChanged();
}

void BoundForm::requery()
{
    m_rows = m_loader ? m_loader() : db::Recordset();
    m_rows.moveFirst();
    fillList();
    setEditingState(false, false);
}

void BoundForm::requery(const QVariant &key)
{
    m_rows = m_loader ? m_loader() : db::Recordset();
    m_rows.moveFirst();
    // A key that is no longer among the rows falls back to the first row.
    if (!key.isNull() && !m_keyColumn.isEmpty() && !m_rows.find(m_keyColumn, key))
        m_rows.moveFirst();
    fillList();
    setEditingState(false, false);
}

void BoundForm::cancel()
{
    // An abandoned new row has no stored key to go back to, so the first row is shown.
    if (m_new)
        requery();
    else
        requery(key());
}

void BoundForm::saved(const QVariant &key)
{
    requery(key);
}

void BoundForm::addNew()
{
    setEditingState(true, false);
}

void BoundForm::moveTo(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // Clearing both flags refills the boxes from the row, so unsaved input is dropped.
    m_rows.setPosition(row);
    setEditingState(false, false);
}

bool BoundForm::moveToKey(const QVariant &key)
{
    // When no row has the key, the position and the boxes stay as they were.
    for (int r = 0; r < rowCount(); ++r)
        if (db::compareValues(m_rows.valueAt(r, m_keyColumn), key) == 0) {
            moveTo(r);
            return true;
        }
    return false;
}

QVariant BoundForm::value(const QString &column) const
{
    return hasCurrent() ? m_rows.value(column) : QVariant();
}

void BoundForm::setEditingState(bool isNew, bool changed)
{
    m_new = isNew;
    m_changed = changed;
    show();
    applyLocks();
    // Sent last, so that listeners find the boxes filled and the locks set.
    emit currentChanged();
}

void BoundForm::show()
{
    ++m_filling;
    for (const Binding &b : m_bindings)
        b.show(value(b.column));
    if (m_list)
        m_list->setCurrentRow(currentRow());
    --m_filling;
}

void BoundForm::fillList()
{
    if (!m_list)
        return;
    // Clearing and filling the list can change its current row; the count keeps that from being
    // taken for a user's move.
    ++m_filling;
    m_list->clear();
    for (int r = 0; r < rowCount(); ++r)
        m_list->addItem(textOf(m_rows.valueAt(r, m_listColumn)));
    --m_filling;
}

void BoundForm::applyLocks()
{
    const bool editing = isEditing();
    if (editing == m_wasEditing)
        return;
    m_wasEditing = editing;
    if (m_list)
        m_list->setEnabled(!editing);
    for (const QPointer<QWidget> &w : m_locked)
        if (w)
            w->setEnabled(!editing);
    emit editingChanged(editing);
}

} // namespace kevra::ui
