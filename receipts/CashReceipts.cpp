/*
 * Gives the shared receipt screen the cash kind and its own search list, calling Form_Load() only
 * after the controls and print step exist.
 */
#include "receipts/CashReceipts.h"

#include "payments/print/PrintAfterSave.h"
#include "receipts/FindCashReceipts.h"

namespace kevra::receipts {

CashReceipts::CashReceipts(Session &session, QWidget *parent) : ReceiptFrame(session, CashReceiptKind(), parent)
{
    printAfterSave = payments::print::PrintAfterSave(session, this);
    Form_Load();
}

void CashReceipts::openFindDialog()
{
    FindCashReceipts dialog(session(), this);
    dialog.exec();
}

} // namespace kevra::receipts
