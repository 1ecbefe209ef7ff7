/*
 * Joins the voucher frame to the journal's kind, line columns, printing and search list.
 */
#include "payments/GeneralJournal.h"

#include "payments/FindGJV.h"
#include "payments/print/PrintAfterSave.h"

namespace kevra::payments {

GeneralJournal::GeneralJournal(Session &session, QWidget *parent)
    : VoucherFrame(session, GeneralJournalKind(), ui::JournalLineColumns(), parent)
{
    printAfterSave = print::PrintAfterSave(session, this);
    Form_Load();
}

void GeneralJournal::openFindDialog()
{
    // The dialog lives on the stack, as exec returns only once it is closed.
    FindGJV dialog(session(), this);
    dialog.exec();
}

} // namespace kevra::payments
