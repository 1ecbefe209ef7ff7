// ReportFilterFrame: the block of filter options across the top of the report screens. A column
// of check boxes (SelectionOpt, whose index names the option on every screen) each switches one
// input on; an option that is not ticked restricts nothing, whatever its input holds. Ticking
// enables the option's inputs, clearing disables them without clearing what they hold.
//
// A screen carries all eight options (the sale summaries) or a subset under the same indexes.
// The lists are filled once at construction; a list value counts as chosen only when the
// list's text matches one of its rows. ValidateReportFilters runs before View, Print and Excel.
#pragma once

#include "salesreports/ReportFilters.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QGridLayout;

namespace kevra {
class Session;
namespace db {
class Recordset;
}
namespace ui {
class AccountPicker;
}
} // namespace kevra

namespace kevra::salesreports {

// Fills a drop-down list with the rows of a recordset: shown column and bound column.
void FillList(QComboBox *list, const db::Recordset &rows, const QString &shown, const QString &bound);
// The bound value of the row whose text the list shows, or nothing when the text matches none.
std::optional<QVariant> ListValue(const QComboBox *list);
// A drop-down list that accepts typing, starting empty and disabled.
QComboBox *MakeList(const QString &name, QWidget *parent);
// The customer box: the code box (at most 8 characters) and the read-only name box, both
// disabled, with the type-ahead pick list over the customers.
struct CustomerBox {
    QLineEdit *code = nullptr;
    QLineEdit *name = nullptr;
    ui::AccountPicker *picker = nullptr;
};
CustomerBox MakeCustomerBox(Session &session, QWidget *parent);
// A button with its caption and tool tip.
QPushButton *MakeButton(const QString &name, const QString &caption, const QString &toolTip, QWidget *parent);

class ReportFilterFrame : public QWidget {
    Q_OBJECT
public:
    ReportFilterFrame(Session &session, const QList<FilterOption> &options, bool excelButton,
                      QWidget *parent = nullptr);

    std::array<QCheckBox *, FilterOptionCount> SelectionOpt{}; // nullptr: the screen lacks it
    QLineEdit *ACodeTxt = nullptr;
    QLineEdit *Acc = nullptr;
    QComboBox *EmployeeList = nullptr;
    QComboBox *SubList = nullptr;
    QDateEdit *DateFrom = nullptr;
    QLabel *EndLbl = nullptr;
    QDateEdit *DateTo = nullptr;
    QComboBox *SectorList = nullptr;
    QComboBox *EmpDeptt = nullptr;
    QComboBox *RegionList1 = nullptr;
    QComboBox *RegionList2 = nullptr;
    QPushButton *ViewBttn = nullptr;
    QPushButton *PrintBttn = nullptr;
    QPushButton *ExcelBttn = nullptr; // the sale summaries only
    ui::AccountPicker *Picker = nullptr;

    bool has(FilterOption o) const { return SelectionOpt[size_t(o)] != nullptr; }
    bool ticked(FilterOption o) const;
    // Ticks or clears an option as a click would.
    void setTicked(FilterOption o, bool on);

    // True when every ticked option has a usable value; else one message was shown, the focus
    // moved to the offending input, and the caller does nothing more.
    bool ValidateReportFilters(bool print);
    // The ticked options and their values (call after ValidateReportFilters).
    ReportFilters filters() const;
    // The ticked options but the period (the report's heading gives that), each with what it
    // holds as shown, top to bottom: "Customer: 12001001 Delta Traders; Employee: Sara Khan".
    // Empty when none is ticked.
    QString chosenFilters() const;

public slots:
    void SelectionOpt_Click(int index);
    void RegionList1_Change();

private:
    void addOption(QGridLayout *grid, int row, FilterOption o, const QString &caption, QWidget *input,
                   QWidget *second = nullptr, QWidget *third = nullptr);

    Session &m_session;
};

} // namespace kevra::salesreports
