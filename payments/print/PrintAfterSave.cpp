/*
 * Chooses the print-out for a voucher that has just been saved and shows it. The call operator
 * reads type and nature back by TranNo, lets choose apply the rules, hands the type over in the
 * session and opens the matching preview. A database error on the way becomes a message and a
 * result of None.
 */
#include "payments/print/PrintAfterSave.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/MsgBox.h"
#include "payments/print/AccountingVoucher.h"
#include "payments/print/RecPay.h"
#include "payments/print/RecPayPetty.h"

namespace kevra::payments::print {

// Mode 2 is settled before the type is looked at, so it holds for all types: a sale invoice gives
// AccountingVoucher in mode 2 but None in mode 1.
Printout PrintAfterSave::choose(int docType, const QString &nature, int printMode)
{
    if (printMode == 2)
        return Printout::AccountingVoucher;
    if (printMode != 1)
        return Printout::None;
    switch (docType) {
    case TranTypeBankPayment:
    case TranTypeCashPayment:
        return Printout::Note;
    case TranTypeBankReceipt:
    case TranTypeCashReceipt:
        // Case does not matter, but the rest must match exactly; an empty or unknown nature falls
        // to the detailed note.
        return nature.compare(QLatin1String("Petty Receipt"), Qt::CaseInsensitive) == 0
                   ? Printout::Note
                   : Printout::DetailedReceiptNote;
    case TranTypeGeneralJournal:
        return Printout::AccountingVoucher;
    default:
        return Printout::None;
    }
}

Printout PrintAfterSave::operator()(qint64 tranNo, int printMode) const
{
    // Leaving here spares the query and keeps session.DocType as it was.
    if (printMode != 1 && printMode != 2)
        return Printout::None;
    Session &session = *m_session;
    try {
        const db::Recordset header = session.Kevraconn.query(
            QStringLiteral("SELECT TranType, Nature FROM Transactions WHERE TranNo = ?"), {tranNo});
        if (header.eof())
            return Printout::None;
        const int type = int(header.integer(QStringLiteral("TranType")));
        const Printout printout = choose(type, header.text(QStringLiteral("Nature")), printMode);
        // Set before the preview opens, and also when choose returned None for this type.
        session.DocType = type;
        switch (printout) {
        case Printout::Note: ShowRecPayPetty(session, tranNo, m_parent); break;
        case Printout::DetailedReceiptNote: ShowRecPay(session, tranNo, m_parent); break;
        case Printout::AccountingVoucher: ShowAccountingVoucher(session, tranNo, m_parent); break;
        case Printout::None: break;
        }
        return printout;
    } catch (const db::DbError &e) {
        // The voucher is saved; only its print-out is lost, and the screen goes on to a new one.
        ui::MsgInfo(QStringLiteral("The voucher was saved but could not be printed. ") + e.message(),
                    QStringLiteral("Cannot Print"), m_parent);
        return Printout::None;
    }
}

} // namespace kevra::payments::print
