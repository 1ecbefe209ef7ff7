/*
 * Builds the input controls of the voucher screens and manages lists that pair a text with an id.
 * Entries are filled in with the id as item data, selectReference turns an id into the shown text,
 * and chosenReference turns what the user left in the box back into an id. Each control is created
 * under the given parent, which owns it.
 */
#include "payments/EntryControls.h"

#include "common/ui/DateBox.h"
#include "common/ui/InputFilters.h"
#include "common/ui/LockedBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace kevra::payments {

QLineEdit *textBox(QWidget *parent, int maxLength)
{
    auto *box = new QLineEdit(parent);
    // A length of zero or less keeps the line edit's own default limit.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    ui::SelectAllOnFocus(box);
    return box;
}

QLineEdit *lockedBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    ui::LockBox(box);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QComboBox *referenceList(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setEditable(true);
    // Typed text must not become an entry, since it would have no id behind it.
    list->setInsertPolicy(QComboBox::NoInsert);
    // An employee's or a job's name reads whole even where nothing else shares the list's
    // columns (the journal has no bank account row to widen them).
    list->setMinimumContentsLength(24);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

void fillReferenceList(QComboBox *list, const std::vector<ReferenceEntry> &entries)
{
    list->clear();
    for (const ReferenceEntry &e : entries)
        list->addItem(e.text, e.id);
    // A combo box selects its first entry when filled from empty, so the selection is cleared
    // here.
    selectReference(list, 0);
}

void selectReference(QComboBox *list, qint64 id)
{
    // Id 0 means no reference. An id not in the list also gives -1, and the text is then emptied
    // so that no earlier name stays visible.
    const int index = id == 0 ? -1 : list->findData(id);
    list->setCurrentIndex(index);
    if (index < 0)
        list->setEditText(QString());
}

void showReference(QComboBox *list, std::vector<ReferenceEntry> &shown, std::vector<ReferenceEntry> entries, qint64 id)
{
    // The caller's copy is replaced along with the list, because chosenReference matches typed
    // text against that copy.
    shown = std::move(entries);
    fillReferenceList(list, shown);
    selectReference(list, id);
}

std::optional<qint64> chosenReference(const QComboBox *list, const std::vector<ReferenceEntry> &shown)
{
    const int index = list->currentIndex();
    // The index can still point at an entry after its text was edited, so it counts only while
    // both agree: with "Job 12" selected and "Job 1" typed, the typed text is matched instead.
    if (index >= 0 && list->itemText(index) == list->currentText())
        return list->itemData(index).toLongLong();
    return matchReference(shown, list->currentText());
}

QDateEdit *documentDateBox(QWidget *parent)
{
    auto *date = new ui::DateBox(parent);
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    date->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    return date;
}

QLabel *headingLabel(const QString &text, QWidget *parent)
{
    auto *heading = new QLabel(text, parent);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    heading->setFont(font);
    return heading;
}

} // namespace kevra::payments
