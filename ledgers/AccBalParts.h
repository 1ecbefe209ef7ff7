// AccBalParts: the pieces the balance, statement and day book screens and print-outs share:
// the banner label, the period date pickers and their default end (today within the logged-in
// year, else its last day), the six-column balances grid and its totals, and the
// page set-up and page footer of the two printed statements.
#pragma once

#include "ledgers/DrillDownGrid.h"

#include <QDate>
#include <vector>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace kevra {
class Session;
}
namespace kevra::ui {
class TotalsStrip;
}
namespace kevra::report {
class Report;
struct Section;
}

namespace kevra::ledgers {

QLabel *BannerLabel(const QString &text, QWidget *parent);
// A calendar date picker; limited to 2000-2030 when `limited` (the statements' pickers).
QDateEdit *PeriodDatePicker(QWidget *parent, bool limited = false);
QPushButton *ReportButton(const QString &caption, const QString &toolTip, QWidget *parent);
// Today while it lies within the logged-in year, otherwise the year's last day.
QDate DefaultToDate(const Session &session);
// The columns of the six-column balances grids.
std::vector<GridColumn> SixColumnGridColumns();
// The six-column totals under the grid: the caption, the opening and closing totals with their
// side under the balance and status columns, the debits and credits under theirs.
ui::TotalsStrip *SixColumnTotalsStrip(QTableView *grid, QWidget *parent, QLabel *&ttlLbl, QLineEdit *&openBalance,
                                      QLineEdit *&totalDr, QLineEdit *&totalCr, QLineEdit *&closeBalance);

// The printed statements' page (margins 1440 at the sides, 300 above and below) and their page
// footer: a rule, "Date %d", "Page  %p  of  %P" and "Printed By: " with the user.
void StatementPage(report::Report &r, const QString &caption);
void StatementPageFooter(report::Section &footer, const Session &session, int height);
// The statements' heading: company name, title, period caption (`periodName`), a grey bar and
// "Amount " with the currency symbol over the amount column.
void StatementHeading(report::Section &head, const Session &session, const QString &title, int titleHeight,
                      const QString &periodName, const QString &period, int amountWidth);

} // namespace kevra::ledgers
