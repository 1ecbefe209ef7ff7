// PendingInvoices: the modal pop-up "Pending Sale Invoices" of the bank and cash receipts. It
// lists the open invoices of the receipt's customer in the logged-in year under the invoice
// balance rule (amount, returns, received, tax, advance, discount, total credited, balance),
// with totals over the list. A double click or Enter on an invoice writes it into the receipt's
// current allocation row (allocated in full), has the receipt re-sum its allocation and closes.
// The list is read from saved data only: allocations typed into the open receipt and not yet
// saved are not subtracted.
#pragma once

#include "sales/InvoiceBalance.h"
#include "sales/PendingInvoicesTarget.h"

#include <QDialog>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace kevra {
class Session;
}

namespace kevra::sales {

class PendingInvoices : public QDialog {
    Q_OBJECT
public:
    PendingInvoices(Session &session, PendingInvoicesTarget &receipt, QWidget *parent = nullptr);

    QLabel *Label2;
    QLabel *PartyCodeLbl, *PartyNameLbl;
    QTableWidget *InvoicesGrid;
    QGroupBox *DetailTotals;
    QLineEdit *InvTxt, *RetTxt, *RecTxt, *WHTxt, *AdvTxt, *DisTxt, *TotTxt, *BalTxt;
    QLabel *NoLbl;

    const std::vector<InvoiceBalanceRow> &pendingList() const { return m_rows; }

public slots:
    // Double click, or Enter in the grid: allocates the current invoice and closes.
    void InvoicesGrid_DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void ShowPendingTotals();

    Session &m_session;
    PendingInvoicesTarget &m_receipt;
    std::vector<InvoiceBalanceRow> m_rows;
};

// F4 in a receipt's allocation grid: without a customer name it shows "Select correct customer
// to view pending invoices." ("Select Customer") and opens nothing; otherwise it sets
// Session::DocType to the receipt's type (38 or 39) and shows the pop-up modally.
void ShowPendingInvoices(Session &session, PendingInvoicesTarget &receipt, int receiptType,
                         QWidget *parent = nullptr);

} // namespace kevra::sales
