// SaleOrders: the sale (service / work) order entry screen, document type 93, a child window
// captioned "Service / Work Orders": the shared sale document frame without income account,
// discount, amount received or delivery challan; the order's customer reference (D1) and
// delivery date as free text (D1Dt); its save checks (SaleOrderRules) and its save
// (SaleOrderStore), which posts nothing; the printed order (SaleOrder) after Print; and
// "Convert Invoice", which saves the order and one second later turns it, as saved, into a sale
// invoice (OrderConversion) that is then opened on the invoice screen.
//
// Opened by the Vouchers menu item "Sale &Orders" under right 86; a stored order is opened from
// outside by setting Session::LedgerRef / LOpen and calling the public slot EditingRecord().
#pragma once

#include "common/session/DeferredStepTimer.h"
#include "orders/SaleOrder.h"
#include "sales/SaleDocumentFrame.h"

class QPushButton;

namespace kevra::orders {

const sales::SaleDocumentKind &SaleOrderKind();

class SaleOrders : public sales::SaleDocumentFrame {
    Q_OBJECT
public:
    explicit SaleOrders(Session &session, QWidget *parent = nullptr);

    QPushButton *ConvertBttn4;
    // The deferred conversion into a sale invoice, started by a successful Convert Invoice save.
    DeferredStepTimer ConvertTimerInvoiceSimple;

    // Taken from the screen by each save; the conversion works from the order they describe.
    int CancelFlag = 0;
    qint64 SelectedJobId = 0;
    qint64 SelectedEmpId = 0;
    QString LineSummary;

    // What the printed order reads from the screen.
    SaleOrderPrintValues printValues() const;

public slots:
    void ConvertBttn4_Click();
    void ConvertTimerInvoiceSimple_Timer();

protected:
    qint64 saveDocument() override;
    void printDocument() override;
    void openFindDialog() override;
    void clearExtra() override;
    void showExtra(const db::Recordset &header) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QList<ui::FocusStop> focusChain() const override;

private:
    qint64 m_convertTranNo = 0; // the order saved by Convert Invoice, until the conversion runs
    std::optional<qint64> m_agreedInvoice; // the invoice the user agreed to invoice the work again after
};

} // namespace kevra::orders
