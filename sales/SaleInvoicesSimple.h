// SaleInvoicesSimple: the sale invoice entry screen (document type 32), a child window captioned
// "Invoices": the shared sale document frame with the invoice's references (order and delivery
// challan), its save checks and credit-limit question, its posting, the printed invoice
// (Invoice0) after Print and the accounting voucher (Voucher2) after Voucher.
#pragma once

#include "sales/Invoice0.h"
#include "sales/SaleDocumentFrame.h"

#include <functional>

namespace kevra::sales {

const SaleDocumentKind &SaleInvoiceKind();

class SaleInvoicesSimple : public SaleDocumentFrame {
    Q_OBJECT
public:
    explicit SaleInvoicesSimple(Session &session, QWidget *parent = nullptr);

    // The "Sale Invoice Settings" dialog belongs to the shell, which installs it here.
    static std::function<void(Session &, QWidget *)> &printSettingsDialog();
    // What the printed invoice reads from the screen.
    InvoicePrintValues printValues() const;

public slots:
    void SetBttn_Click() override;
    // The customer's order number names a stored sale order: its date goes into D1Dt.
    void D1_LostFocus() override;

protected:
    qint64 saveDocument() override;
    void printDocument() override;
    void openFindDialog() override;
};

} // namespace kevra::sales
