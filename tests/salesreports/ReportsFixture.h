// Fixture of the sales and receivables report tests: a logged-in session on a fresh database
// and helpers that insert documents, their receivable rows, customers and employees directly,
// the way the entry screens store them.
#pragma once

#include "common/db/Money.h"
#include "support/Fixtures.h"

#include <QDate>

namespace kevra::test {

struct Doc {
    int type = 32;
    qint64 docNo = 1;
    QString date = QStringLiteral("2026-08-01");
    qint64 partyCode = 0;  // receipts: the customer
    qint64 partyCode2 = 0; // invoices and credit notes: the customer
    QString text1;
    QString text2;
    qint64 trAmount = 0;   // cents
    qint64 discount = 0;
    qint64 received = 0;
    qint64 carriage = 0;
    qint64 additionalTax = 0;
    qint64 empId = 0;
    QString d1;
    QString nature;
    bool cancel = false;
    int fyid = 1;
};

struct AgingRow {
    qint64 tranNo = 0;
    int type = 32;
    qint64 docNo = 1;
    QString date;      // the invoice's date
    qint64 party = 0;
    qint64 docNo2 = 0; // 0: same as docNo
    QString date2;     // empty: same as date
    qint64 trAmount = 0, ret = 0, payment = 0, whTax = 0, advAdj = 0, discount = 0, totPayment = 0;
    int fyid = 1;
};

class ReportsTest : public SessionTest {
protected:
    qint64 addEmployee(const QString &name, const QString &department = QString());
    void addCustomer(qint64 code, const QString &name, qint64 empId = 0, qint64 level2 = 12001,
                     qint64 sector = 1, qint64 region1 = 1, qint64 region2 = 1);
    qint64 addDoc(const Doc &d);
    void addAging(const AgingRow &r);
    // An invoice with its own receivable row (received at sale: `received`).
    qint64 addInvoice(qint64 docNo, const QString &date, qint64 party, qint64 amount, qint64 received = 0,
                      bool cancel = false, qint64 empId = 0, int fyid = 1);
    // A sale invoice (32) or credit note (35) as the sale screens store it, without its
    // receivable row.
    qint64 addSale(int type, qint64 docNo, const QString &date, qint64 party, const QString &name, qint64 net,
                   qint64 discount, qint64 empId = 0, bool cancel = false, int fyid = 1);
    // A document that settles part of an invoice (a receipt or a credit note) with its row
    // against the invoice: the row's writer columns come from the document.
    qint64 addSettling(const Doc &d, AgingRow r);
};

} // namespace kevra::test
