// AgingDebtors: the receivables aging screen. It lists the pending invoices of the logged-in year
// (open balance above 0 under the invoice balance rule) of all customers or of one, optionally
// only the customers whose account manager is one employee, each with its age in days today and
// its balance in one of four age buckets: 0-10, 11-20, 21-30 and above 30 days, or 0-30, 31-60,
// 61-90 and above 90 days. Both bucket sets are computed by every fill; the choice only decides
// which is seen, and which print-out (AgingReport10 or AgingReport30) Print shows.
#pragma once

#include "common/db/Recordset.h"
#include "salesreports/ReportGrid.h"
#include "salesreports/Receivables.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kevra {
class Session;
namespace ui {
class AccountPicker;
}
} // namespace kevra

namespace kevra::salesreports {

class AgingDebtors : public QWidget {
    Q_OBJECT
public:
    explicit AgingDebtors(Session &session, QWidget *parent = nullptr);

    QLabel *Label5;
    QRadioButton *AllOpt, *SelectOpt;
    QLineEdit *ACodeTxt, *Acc;
    ui::AccountPicker *Picker;
    QCheckBox *SelectionOpt1;
    QComboBox *EmployeeList;
    QWidget *Picture1;
    std::array<QRadioButton *, 2> GapOpt{};
    QPushButton *ViewBttn, *PrintBttn;
    QTableView *Grid;
    ReportGridModel *Model;
    TotalsStrip *LedgerTotals;
    std::array<QLineEdit *, 9> T{}; // T1 .. T9
    // The rows shown (the print-out reads them as a recordset).
    std::shared_ptr<const AgingList> Aging;

public slots:
    void AllOpt_Click();
    void SelectOpt_Click();
    void SelectionOpt_Click();
    void GapOpt_Click();
    void ViewBttn_Click();
    void PrintBttn_Click();

private:
    bool CheckFilters(bool print);
    bool FillAgingGrid();

    Session &m_session;
};

} // namespace kevra::salesreports
