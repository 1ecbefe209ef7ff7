// OBInvoices: the modal dialog "Detail of Sale Invoices" in which a customer's opening balance
// is entered as its unpaid invoices (number, date, amount) on the year's opening-balance header.
// It shows the customer's stored rows (typed here or carried forward) followed by blank rows up
// to 100, totals the amounts, and Save stores them with the customer's opening line in one
// transaction and closes; the caller then shows savedLine(), the customer's stored opening line,
// on its grid. A failed save is reported and the dialog stays open with what was typed. Cancel and the close box store nothing.
#pragma once

#include "common/db/Money.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kevra {
class Session;
}

namespace kevra::years {

class InvoiceEntryGrid;
class OpeningInvoiceModel;

class OBInvoices : public QDialog {
    Q_OBJECT
public:
    OBInvoices(Session &session, qint64 openingTranNo, qint64 partyCode, const QString &partyName,
               QWidget *parent = nullptr);
    ~OBInvoices() override;

    QLabel *Label1;
    QLineEdit *PartyTxt;
    InvoiceEntryGrid *InvoicesGrid;
    OpeningInvoiceModel *Invoices;
    QLineEdit *Tot;
    QPushButton *SaveBttn, *CancelBttn;

    const qint64 OpeningTranNo;
    const qint64 OpeningPartyCode;
    // The customer's opening line as stored with the invoices (a debit above 0, a credit below),
    // after a successful Save.
    Money savedLine() const { return m_savedLine; }

public slots:
    void TotalValue();
    void SaveBttn_Click();
    void CancelBttn_Click();

private:
    void Form_Load();

    Session &m_session;
    Money m_savedLine;
};

} // namespace kevra::years
