// VoucherFrame: the frame every voucher entry screen shares: a new voucher with the proposed
// serial, Save (Ctrl+S, ignored while the button is disabled) through the save checks and the
// posting of VoucherStore, browsing the year's vouchers by serial (Previous, Next, Retrieve
// Last Saved), Add, Cancel, the cancel tick box and its look, Delete after a question, the bank
// or cash balance, the total and its words, the New Account button, printing after a save, and
// opening a stored voucher handed over in Session::LedgerRef (EditingRecord).
//
// A screen is the frame with a VoucherKind, its grid columns and its caption; it builds its
// layout from the frame's controls and calls Form_Load() at the end of its constructor. The
// account box (BankCode, BankAcc, the balance) exists when the kind has a balancing account,
// the cheque boxes when it stores a cheque, the debit and credit totals with their difference
// when it keeps two-sided totals (the journal). Screens with more fields extend readInput and
// showStored; printing plugs in through printAfterSave or by overriding PrintVoucher.
#pragma once

#include "common/session/DeferredStepTimer.h"
#include "common/ui/FocusChain.h"
#include "common/ui/RecordNavigator.h"
#include "common/ui/VoucherLineModel.h"
#include "payments/ReferenceLists.h"
#include "payments/VoucherKind.h"
#include "payments/VoucherRules.h"
#include "payments/VoucherStore.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kevra {
class Session;
namespace ui {
class AccountPicker;
class VoucherLineGrid;
} // namespace ui
} // namespace kevra

namespace kevra::payments {

class VoucherFrame : public QWidget {
    Q_OBJECT
public:
    VoucherFrame(Session &session, const VoucherKind &kind, const QList<ui::LineColumn> &columns,
                 QWidget *parent = nullptr);
    ~VoucherFrame() override;

    const VoucherKind &kind() const { return m_kind; }
    Session &session() const { return m_session; }

    // Controls (system names).
    QLabel *Heading;
    QLineEdit *DocNo;
    QDateEdit *TrDate;
    QLineEdit *BankCode = nullptr;
    QLineEdit *BankAcc = nullptr;
    QLabel *BalLbl = nullptr; // element 1 of the balance labels
    QLineEdit *CBBalance = nullptr;
    QLineEdit *ChqNo = nullptr;
    QLineEdit *ChqDt = nullptr;
    QComboBox *JobList;
    QComboBox *EmpList;
    QLineEdit *Desc;
    QCheckBox *CancelOption;
    ui::VoucherLineGrid *Grid;
    ui::VoucherLineModel *Lines;
    QLineEdit *TAmt; // the voucher's total: the lines' sum, or the debit total (DTot)
    // Kinds with two-sided totals (the journal): the debit and credit totals and the message
    // naming their difference; null otherwise. DTot is TAmt.
    QLineEdit *DTot = nullptr;
    QLineEdit *CTot = nullptr;
    QLabel *DiffLbl = nullptr;
    QLabel *AmtWords;
    QLineEdit *TranNo; // hidden: the header the screen is positioned on
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn, *EditBttn, *RetBttn, *PrevBttn, *NextBttn, *CA;
    std::array<QPushButton *, 2> PrintBill{};
    ui::AccountPicker *Picker;

    // Voucher screen state.
    bool NewRecord = true;
    qint64 LastSavedTranNo = 0;
    qint64 PrintTranNo = 0;
    int PrintMode = 0; // 0 new voucher after saving, 1 the document's print-out, 2 the accounting voucher
    int CancelFlag = 0;
    DeferredStepTimer PrintTimer;

    // Prints a saved voucher (1 its own print-out, 2 the accounting voucher); the printing
    // module installs it. Without it a print button saves and starts a new voucher.
    std::function<void(qint64 tranNo, int printMode)> printAfterSave;

    VoucherStore &store() { return m_store; }
    // The voucher on the screen as the save checks and the posting take it.
    virtual VoucherInput readInput() const;
    // The job and employee entries the lists show.
    const std::vector<ReferenceEntry> &jobs() const { return m_jobs; }
    const std::vector<ReferenceEntry> &employees() const { return m_employees; }

public slots:
    // Shows the voucher whose TranNo is in Session::LedgerRef and clears Session::LOpen.
    void EditingRecord();
    virtual void NewVoucher();
    void SaveVoucher();
    virtual void TotalGridValue();
    void ShowCashBankBalance();

    void AddBttn_Click();
    void SaveBttn_Click();
    void CancelBttn_Click();
    void DelBttn_Click();
    void EditBttn_Click();
    void RetBttn_Click();
    void PrevBttn_Click();
    void NextBttn_Click();
    void PrintBill_Click(int index);
    void CA_Click();
    void CancelOption_Click();

protected:
    // Load: rights-dependent balance, lists, a new voucher, an open handed over, and the keyboard
    // order of the screen's controls (focusChain) with the focus on its first.
    void Form_Load();
    // Tab's order: the header in reading order, the grid, the remarks, the cancel tick (so a Space
    // typed on the way from the header to the grid never ticks it), then the buttons left to right.
    virtual QList<ui::FocusStop> focusChain() const;
    // The search dialog of the screen's type (Find).
    virtual void openFindDialog() {}
    // Fills the screen's own fields from a stored voucher.
    virtual void showStored(const StoredVoucher &v);
    virtual void PrintVoucher(qint64 tranNo, int printMode);
    // The save checks (first refusal) and the whole write of the voucher on the screen, returning
    // its TranNo; screens whose vouchers carry more than lines (receipts) replace both.
    // Stores the cells still being typed in; false when one refused its value (its message
    // shown), which stops the save.
    virtual bool commitGridEdit();
    virtual std::optional<SaveRefusal> checkVoucher(const VoucherInput &in);
    virtual qint64 writeVoucher(const VoucherInput &in);
    // Why the stored voucher cannot be deleted (asked before the user confirms), and its delete
    // in one transaction, checking that again; screens whose vouchers others draw on replace both.
    virtual std::optional<QString> deleteRefusal(qint64 tranNo);
    virtual void removeStored(qint64 tranNo, qint64 openedVersion);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool PostVoucher(const VoucherInput &in);
    void setRecordButtonsEnabled(bool enabled);
    void afterPrint();
    // Lists the open jobs and current employees with the given ones, and chooses those.
    void showReferences(qint64 jobId, qint64 empId);

    Session &m_session;
    const VoucherKind &m_kind;
    VoucherStore m_store;
    std::vector<ReferenceEntry> m_jobs, m_employees;
    ui::RecordNavigator m_records; // the year's vouchers of the type, by serial
    qint64 m_shownDocNo = 0; // the stored serial of the shown voucher
    qint64 m_shownVersion = 0; // its Version when it was opened
    bool m_balanceDenied = false; // right 242 refused: the balance is never computed
};

} // namespace kevra::payments
