// PrintAfterSave: what a voucher screen's print timer prints once a save has stored the
// document, always read back from the database, never from the screen:
//   print mode 1, the document's own note: the payment note for bank and cash payments, the
//     receipt note for receipts (the detailed one for a customer receipt, the one with a line
//     per account for a petty receipt), the accounting voucher for the journal, whose only
//     print button is "Voucher";
//   print mode 2, the accounting voucher (Voucher1, or Voucher2 for sale invoices and credit
//     notes, whose own print-outs belong to the sale screens);
//   any other mode prints nothing (a Save pressed while the print was pending).
// It sets Session::DocType to the document's type, as the print-outs' hand-over.
//
// A voucher screen installs it as its print hook:
//     printAfterSave = print::PrintAfterSave(session, this);
#pragma once

#include <QPointer>
#include <QWidget>

namespace kevra {
class Session;
}

namespace kevra::payments::print {

enum class Printout { None, Note, DetailedReceiptNote, AccountingVoucher };

class PrintAfterSave {
public:
    explicit PrintAfterSave(Session &session, QWidget *parent = nullptr)
        : m_session(&session), m_parent(parent)
    {
    }

    // Prints the stored document tranNo as printMode asks; returns what it showed.
    Printout operator()(qint64 tranNo, int printMode) const;

    // The print-out a mode gives for a stored document of a type and nature
    // (Transactions.Nature: "Petty Receipt" on petty receipts).
    static Printout choose(int docType, const QString &nature, int printMode);

private:
    Session *m_session;
    QPointer<QWidget> m_parent;
};

} // namespace kevra::payments::print
