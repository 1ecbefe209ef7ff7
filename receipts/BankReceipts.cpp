/*
 * Sets up the shared receipt screen for the bank kind; Form_Load() comes last, when the frame's
 * controls and the print step are in place.
 */
#include "receipts/BankReceipts.h"

#include "payments/print/PrintAfterSave.h"
#include "receipts/FindBankReceipts.h"

namespace kevra::receipts {

BankReceipts::BankReceipts(Session &session, QWidget *parent) : ReceiptFrame(session, BankReceiptKind(), parent)
{
    printAfterSave = payments::print::PrintAfterSave(session, this);
    Form_Load();
}

void BankReceipts::openFindDialog()
{
    FindBankReceipts dialog(session(), this);
    dialog.exec();
}

} // namespace kevra::receipts
