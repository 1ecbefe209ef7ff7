/*
 * Sets up the voucher frame for cash payments, assigning printAfterSave before Form_Load, and runs
 * the search dialog modally as a child of the screen.
 */
#include "payments/CashPayments.h"

#include "payments/FindCashPayments.h"
#include "payments/print/PrintAfterSave.h"

namespace kevra::payments {

CashPayments::CashPayments(Session &session, QWidget *parent)
    : VoucherFrame(session, CashPaymentKind(), ui::PaymentLineColumns(), parent)
{
    printAfterSave = print::PrintAfterSave(session, this);
    Form_Load();
}

void CashPayments::openFindDialog()
{
    FindCashPayments dialog(session(), this);
    dialog.exec();
}

} // namespace kevra::payments
