// EntryControls: the controls the document entry frames (vouchers, sale documents) build their
// headers from, made alike: text boxes that select their text on focus, locked boxes the
// cursor skips, editable job/employee lists, the document date box and the screen heading.
#pragma once

#include "payments/ReferenceLists.h"

#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QWidget;

namespace kevra::payments {

// A typed-in box of at most maxLength characters (0: no limit).
QLineEdit *textBox(QWidget *parent, int maxLength);
// A box the program fills: read only, never focused.
QLineEdit *lockedBox(QWidget *parent);
// An editable list of jobs or employees that adds nothing typed into it.
QComboBox *referenceList(QWidget *parent);
// Fills a reference list, with nothing chosen.
void fillReferenceList(QComboBox *list, const std::vector<ReferenceEntry> &entries);
// Chooses the entry with the id; 0 or an id not in the list leaves it empty.
void selectReference(QComboBox *list, qint64 id);
// Shows a document's reference: the list becomes `entries` (kept in `shown` for the save's
// match) with the entry `id` chosen.
void showReference(QComboBox *list, std::vector<ReferenceEntry> &shown, std::vector<ReferenceEntry> entries, qint64 id);
// The id the list names: the chosen entry while the box shows its text (two entries may read
// alike), else the entry matching the typed text; nothing for text that names none.
std::optional<qint64> chosenReference(const QComboBox *list, const std::vector<ReferenceEntry> &shown);
// The document date: a calendar drop-down, dd-MM-yyyy, 2000 to 2030, that Tab leaves.
QDateEdit *documentDateBox(QWidget *parent);
// The screen's heading in bold, larger than the text.
QLabel *headingLabel(const QString &text, QWidget *parent);

} // namespace kevra::payments
