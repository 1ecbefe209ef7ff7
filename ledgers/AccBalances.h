// AccBalances: the trial balance screen ("Trial Balance"), a child window. It lists the
// balances of the logged-in year for all accounts, one main type, one sub type or a range of
// codes, in the six-column form (opening, period debits and credits, closing) or the two-column
// form (net balance on the To date), with totals; double click opens an account's ledger, Print
// shows one of the four printed balances, Excel exports the list shown. It writes nothing.
#pragma once

#include "common/db/Recordset.h"
#include "ledgers/AccBalQuery.h"

#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kevra {
class Session;
}
namespace kevra::ui {
class AccountPicker;
}

namespace kevra::ledgers {

class DrillDownGrid;

class AccBalances : public QWidget {
    Q_OBJECT
public:
    explicit AccBalances(Session &session, QWidget *parent = nullptr);
    ~AccBalances() override;

    QLabel *Label5, *Label1, *Label4, *Label3, *Label2, *TtlLbl, *Label6, *WaitPic;
    QDateEdit *BalDt[2];
    QRadioButton *AllOpt, *SelectOpt, *RangeOpt;
    QComboBox *Acc, *SubList;
    QCheckBox *SubTypeOpt;
    QLineEdit *CodeFrom, *CodeTo, *AccFrom, *AccTo;
    ui::AccountPicker *Picker;
    QRadioButton *TrialOpt[2];
    DrillDownGrid *DetailGrid, *DetailGrid2;
    QWidget *LedgerTotals, *LedgerTotals2;
    QLineEdit *OpenBalance, *TotalDr, *TotalCr, *CloseBalance, *TDr, *TCr;
    QPushButton *ViewBttn, *PrintBttn, *ExcelBttn;

    db::Recordset BalancesQry, BalancesQry2;

    // The selection the controls describe; nothing when a check fails (its message shown).
    std::optional<AccBalSelection> CheckSelection(bool printing);
    AccBalPeriod period() const;

public slots:
    void AllOpt_Click();
    void SelectOpt_Click();
    void RangeOpt_Click();
    void SubTypeOpt_Click();
    void TrialOpt_Click(int index);
    void Acc_Change();
    void ViewBttn_Click();
    void PrintBttn_Click();
    void ExcelBttn_Click();
    void DetailGrid_DblClick();
    void DetailGrid2_DblClick();

private:
    void Form_Load();
    bool LoadBalances();
    // The View path: checks the selection and recomputes both lists; false when refused.
    bool Recompute();
    void setButtons(bool enabled);
    // Fills the grid of the form shown (0 six columns, 1 two) with the last rows computed.
    void bindShownForm(int form);
    // The six-column grid and its totals, made when that form is first shown: until then
    // DetailGrid, LedgerTotals, TtlLbl and the four totals boxes are null.
    void buildSixColumnForm();
    void showSixColumnTotals();
    void buildControls();
    Session &session;
    AccBalSelection m_lastSelection;
    std::array<bool, 2> m_bound{}; // each form's grid holds the last rows computed
    SixColumnTotals m_sixTotals;
};

} // namespace kevra::ledgers
