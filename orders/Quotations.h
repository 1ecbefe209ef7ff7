// Quotations: the quotation entry screen (document type 91), a child window captioned
// "Quotations": the shared sale document frame with the quotation's own fields (subject line,
// valid-till text, contact person, terms and conditions with their stored default), its save
// checks, the printed quotation (Quotation) after Print, its search (FindQuotations), and the
// two conversions: "Convert Invoice" (right 93) and "Convert Order" (right 86) save the
// quotation first and, one second later, make the sale invoice or sale order from it, mark the
// quotation, start a new quotation and open the new document in its own screen.
//
// A quotation posts nothing. The frame's income account, job, discount, received and balance
// boxes are not part of it and are hidden.
#pragma once

#include "orders/Quotation.h"
#include "orders/QuotationStore.h"
#include "sales/SaleDocumentFrame.h"

#include <functional>

class QPlainTextEdit;

namespace kevra::orders {

const sales::SaleDocumentKind &QuotationKind();

class Quotations : public sales::SaleDocumentFrame {
    Q_OBJECT
public:
    explicit Quotations(Session &session, QWidget *parent = nullptr);

    // The "Quotation Settings" dialog belongs to the shell, which installs it here.
    static std::function<void(Session &, QWidget *)> &printSettingsDialog();

    QLineEdit *PartyContact;
    QPlainTextEdit *Conditions;
    QPushButton *ConvertBttn, *ConvertBttn4, *TermsDef;
    DeferredStepTimer ConvertTimerInvoiceSimple;
    DeferredStepTimer ConvertTimerOrder;

    QuotationInput readQuotation() const;
    // What the printed quotation reads from the screen.
    QuotationPrintValues printValues() const;

public slots:
    void SetBttn_Click() override;
    void ConvertBttn_Click();
    void ConvertBttn4_Click();
    void TermsDef_Click();
    void ConvertTimerInvoiceSimple_Timer();
    void ConvertTimerOrder_Timer();

protected:
    qint64 saveDocument() override;
    void printDocument() override;
    void openFindDialog() override;
    void clearExtra() override;
    void showExtra(const db::Recordset &header) override;
    void closeEvent(QCloseEvent *event) override;
    // The frame's order with the contact after the telephone, the terms and conditions after the
    // grid, and the conversion buttons below the others last.
    QList<ui::FocusStop> focusChain() const override;

private:
    void fillContact();
    void setConvertButtonsEnabled(bool enabled);
    // Saves with the conversion's PrintMode; true when the quotation was saved.
    bool saveForConversion(int rightId, int printMode);

    bool m_saved = false;
    std::optional<qint64> m_agreedInvoice; // the invoice the user agreed to invoice the work again after
};

} // namespace kevra::orders
