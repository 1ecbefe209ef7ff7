// Refusal: the first failing check of a save or delete, as the rules beside each master-data
// dialog return it: the message, its title, and the control (by its name) that gets the focus
// afterwards, or none to leave the focus where it is. The dialog shows it with the
// information icon.
#pragma once

#include <QString>

#include <optional>

namespace kevra::accounts {

struct Refusal {
    QString text;
    QString title;
    QString focus;
};

using Check = std::optional<Refusal>;

inline const QString kCannotSave = QStringLiteral("Cannot Save");
inline const QString kCannotDelete = QStringLiteral("Cannot Delete");
inline const QString kDeleteConfirmation = QStringLiteral("Delete Confirmation");
// Asked when Esc would close a dialog holding a change or a new row not saved.
inline const QString kCloseWithoutSaving = QStringLiteral("Close without saving the changes?");
inline const QString kClickAddFirst = QStringLiteral("Click on Add Button before adding record.");

} // namespace kevra::accounts
