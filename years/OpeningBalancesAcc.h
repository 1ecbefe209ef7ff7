// OpeningBalancesAcc: the child window "Accounts Opening Balances" in which the opening balances
// of the logged-in year are entered: one grid line per account with a debit or a credit, saved
// as the postings of the year's opening-balance header (in place, in one transaction). It shows
// the debit and credit totals and their difference, finds lines by account name, opens a
// customer's opening invoices (whose total becomes the line's debit), carries balances forward
// from another year, and saves and prints the opening balances.
//
// The grid holds the stored lines followed by blank rows up to the number of accounts plus 500.
// A failed save is reported and the lines stay as typed. Without its year's opening-balance
// header the screen can do nothing: it says so and closes.
#pragma once

#include "common/session/DeferredStepTimer.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kevra {
class Session;
namespace ui {
class AccountPicker;
class VoucherLineGrid;
class VoucherLineModel;
} // namespace ui
} // namespace kevra

namespace kevra::years {

class OpeningBalancesAcc : public QWidget {
    Q_OBJECT
public:
    explicit OpeningBalancesAcc(Session &session, QWidget *parent = nullptr);
    ~OpeningBalancesAcc() override;

    QLabel *Heading;
    ui::VoucherLineGrid *Grid;
    ui::VoucherLineModel *Lines;
    QLineEdit *TranNo; // hidden: the header's key
    QLineEdit *DTot, *CTot;
    QLabel *DiffLbl;
    QLineEdit *SearchBox;
    QPushButton *FindBttn, *CA, *PInvoices, *ImportBal, *SaveBttn, *CancelBttn, *PrintBill;
    ui::AccountPicker *Picker;
    DeferredStepTimer PrintTimer;

    int AccountCount = 0;
    int GridCapacity() const;
    bool headerMissing() const { return m_headerMissing; }

public slots:
    // A drill-down to an opening posting only brings the window up.
    void EditingRecord();
    void TotalValue();
    // Stores the grid's lines; false when the save failed (reported) or there is no header.
    bool SaveOpeningBalances();

    void SaveBttn_Click();
    void CancelBttn_Click();
    void PrintBill_Click();
    void PrintTimer_Timer();
    void SearchBox_KeyUp();
    void FindBttn_Click();
    void CA_Click();
    void PInvoices_Click();
    void ImportBal_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void reloadLines();
    void setButtonsEnabled(bool enabled);
    // Stores the cell being typed in; false when it refused the value (its message shown).
    bool commitGridEdit();
    // Moves to the first line from `from` on whose account name contains the search text;
    // past the last line when there is none.
    void searchFrom(int from);
    void closeWindow();

    Session &m_session;
    qint64 m_header = 0;
    bool m_headerMissing = false;
    bool m_unloaded = false;
};

} // namespace kevra::years
