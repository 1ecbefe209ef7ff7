// AccLedgersControls: the small control helpers the ledger screens and dialogs share: the
// banner, read-only boxes, buttons with a tool tip, and the default dates of a pair of period
// pickers (today when it lies in the logged-in year, else the year's first and last day).
#pragma once

#include <QString>

class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kevra {
class Session;
}

namespace kevra::ledgers {

QLabel *LedgerBanner(const QString &text, QWidget *parent);
QLineEdit *ReadOnlyBox(QWidget *parent, const char *name);
QPushButton *ToolButton(QWidget *parent, const char *name, const QString &caption, const QString &tip);
void SetDefaultPeriod(const Session &session, QDateEdit *from, QDateEdit *to);
// The two pickers of a period ("dd-MM-yyyy", calendar pop-up), disabled until its box is ticked,
// laid out on a grid row as: box, first date, "To", last date.
void AddPeriodRow(QGridLayout *grid, int row, QWidget *box, QDateEdit *dates[2], QWidget *parent);

} // namespace kevra::ledgers
