// ReceiptFrame: the receipt voucher screen that BankReceipts and CashReceipts share: the voucher
// frame (serial, date, bank or cash account with its balance, cheque, job, employee, remarks,
// cancel tick, buttons, browsing, printing after a save) with the receipt's two modes:
//   "Receipt From Customer" (PartyFrame): the customer with its balance, the allocation grid
//     against the customer's pending invoices (F4 lists them), the unallocated advance and the
//     totals received, withheld, adjusted, discounted and credited;
//   "Petty Receipt" (PettyFrame): lines crediting any accounts, with their total.
// Switching modes clears nothing; the save checks and writes what the chosen mode shows.
#pragma once

#include "payments/VoucherFrame.h"
#include "sales/InvoiceBalance.h"
#include "sales/PendingInvoicesTarget.h"
#include "receipts/ReceiptInput.h"
#include "receipts/ReceiptKind.h"
#include "receipts/ReceiptStore.h"

#include <array>

class QFrame;
class QRadioButton;

namespace kevra::receipts {

class AllocationGrid;
class AllocationModel;

class ReceiptFrame : public payments::VoucherFrame, public sales::PendingInvoicesTarget {
    Q_OBJECT
public:
    ReceiptFrame(Session &session, const ReceiptKind &kind, QWidget *parent = nullptr);
    ~ReceiptFrame() override;

    const ReceiptKind &receiptKind() const { return m_receiptKind; }

    // Controls (system names).
    std::array<QRadioButton *, 2> RecOpt{};
    QLineEdit *ChqBank = nullptr; // bank receipts only
    QFrame *PartyFrame;
    QFrame *PettyFrame;
    QFrame *TFrame;
    QLineEdit *PartyCode;
    QLineEdit *PartyAcc;
    QLabel *PartyBalLbl; // element 0 of the balance labels
    QLineEdit *PartyBal;
    QLabel *F4Lbl;
    AllocationGrid *AgingGrid;
    AllocationModel *Allocations;
    QLineEdit *AdvTxt, *AdvTtl, *Amt, *WHTax, *AdvAdj, *Disc, *Amt2Party;

    // The pending invoices of the customer last found in PartyCode (empty until then).
    std::vector<sales::InvoiceBalanceRow> PendingRst;

    ReceiptMode mode() const;
    // The receipt on the screen as the checks and the posting take it.
    ReceiptInput readReceipt() const;

    // What the pending-invoices pop-up (F4) reads and writes.
    QString pendingPartyCode() const override;
    QString pendingPartyName() const override;
    void allocateInvoice(const sales::InvoiceAllocation &allocation) override;

public slots:
    void NewVoucher() override;
    void TotalGridValue() override;
    void TotalValue2() override;
    void RecalcAgingRow();
    void RecOpt_Click(int index);
    void PartyCode_Change();
    void ShowPartyBalance();
    // F4 in the allocation grid.
    void ShowPendingInvoices();
    void AdvTxt_LostFocus();

protected:
    void showStored(const payments::StoredVoucher &v) override;
    bool commitGridEdit() override;
    std::optional<payments::SaveRefusal> checkVoucher(const payments::VoucherInput &in) override;
    qint64 writeVoucher(const payments::VoucherInput &in) override;
    std::optional<QString> deleteRefusal(qint64 tranNo) override;
    void removeStored(qint64 tranNo, qint64 openedVersion) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The date first; the serial second on cash receipts and after the buttons on bank receipts,
    // and the advance last.
    QList<ui::FocusStop> focusChain() const override;

private:
    ReceiptInput readReceipt(const payments::VoucherInput &base) const;
    void buildLayout();
    void showCustomerWords();

    const ReceiptKind &m_receiptKind;
    ReceiptStore m_receipts;
    ReceiptTotals m_totals;
};

} // namespace kevra::receipts
