// AccLedgers: the account ledger screen (MDI child, "Accounts Ledgers"). It shows the postings
// of one account in the logged-in year, for the whole year or for a period with its balance
// brought forward, each with the running balance and its side, and below them the debit and
// credit totals and the closing balance. Display, Print (AccLedger) and Excel rebuild the rows
// first; a double click opens the posting's document under its type's right; "Print Multiple
// Ledgers" opens PrintLedgers.
//
// A balances screen hands an account over through Session::AccCodeRef and BOpen: the Load serves
// it when the screen opens, OpenRequestedLedger when it is open already; either way the account's
// ledger for the whole year is shown and BOpen is cleared.
#pragma once

#include "common/db/Recordset.h"
#include "ledgers/ExcelExport.h"
#include "ledgers/LedgerQuery.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kevra {
class Session;
namespace ui {
class AccountPicker;
}
} // namespace kevra

namespace kevra::ledgers {

class DrillDownGrid;

class AccLedgers : public QWidget {
    Q_OBJECT
public:
    explicit AccLedgers(Session &session, QWidget *parent = nullptr);
    ~AccLedgers() override;

    // The rows of the last print-out, made from the screen's rows when it is printed.
    db::Recordset LedgerQry;
    // The rows on the screen with their running balances, held compactly: the grid shows them
    // in place, and the print-out and the export read them as a recordset.
    std::shared_ptr<const LedgerRows> m_rows;

    // Rebuilds the rows, the grid, the opening line and the totals from the code box, the
    // period box and the dates.
    bool LoadLedger(); // false after telling a failed read
    // The workbook the Excel button writes, from what the screen shows.
    ExcelSheet excelSheet() const;

    QLineEdit *ACodeTxt = nullptr;
    QLineEdit *Acc = nullptr;
    QCheckBox *DateOpt = nullptr;
    QDateEdit *LedgerDt[2] = {nullptr, nullptr};
    QPushButton *ViewBttn = nullptr;
    QPushButton *PrintBttn = nullptr;
    QPushButton *ExcelBttn = nullptr;
    QPushButton *MultiBttn = nullptr;
    QLabel *OBLbl1 = nullptr;
    QLabel *OBLbl2 = nullptr;
    QLabel *OBLbl3 = nullptr;
    DrillDownGrid *LedgerGrid = nullptr;
    QLabel *TranType = nullptr;
    QLabel *TtlLbl = nullptr;
    QLineEdit *TotalDr = nullptr;
    QLineEdit *TotalCr = nullptr;
    QLineEdit *Balance = nullptr;
    QLineEdit *Status = nullptr;
    QLineEdit *LTranNo = nullptr;
    QLineEdit *LTranType = nullptr;
    QLabel *WaitPic = nullptr;
    ui::AccountPicker *Picker = nullptr;

public slots:
    // A ledger requested (BOpen) while the screen is open.
    void OpenRequestedLedger();
    void DateOpt_Click();
    void ViewBttn_Click();
    void PrintBttn_Click();
    void ExcelBttn_Click();
    void MultiBttn_Click();
    void LedgerGrid_DblClick();

private:
    void buildControls();
    void Form_Load();
    void setDefaultDates();
    void serveRequestedLedger();
    bool accountChosen(const QString &refusal);
    bool rebuild();
    void showResult(const LedgerResult &result);

    Session &session;
};

} // namespace kevra::ledgers
