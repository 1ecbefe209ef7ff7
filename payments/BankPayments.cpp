/*
 * Sets up the voucher frame for bank payments, assigning printAfterSave before Form_Load, and runs
 * the search dialog modally as a child of the screen.
 */
#include "payments/BankPayments.h"

#include "payments/FindBankPayments.h"
#include "payments/print/PrintAfterSave.h"

namespace kevra::payments {

BankPayments::BankPayments(Session &session, QWidget *parent)
    : VoucherFrame(session, BankPaymentKind(), ui::PaymentLineColumns(), parent)
{
    printAfterSave = print::PrintAfterSave(session, this);
    Form_Load();
}

void BankPayments::openFindDialog()
{
    FindBankPayments dialog(session(), this);
    dialog.exec();
}

} // namespace kevra::payments
