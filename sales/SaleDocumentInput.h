// SaleDocumentInput: a sale document as its screen holds it when it is saved (invoice, credit
// note), read from the controls by SaleDocumentFrame::readDocument(); the save checks and the
// posting of each document type take it, so they can be tested without widgets.
#pragma once

#include "common/db/Money.h"
#include "sales/SaleLine.h"
#include "sales/SaleTotals.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace kevra::sales {

struct SaleDocumentInput {
    bool newRecord = true;
    qint64 tranNo = 0;       // the stored document's key (0 when new)
    qint64 storedDocNo = 0;  // its stored serial
    Money storedBalance;     // its stored Balance, 0 while it is stored cancelled (credit limit check)
    qint64 storedPartyCode = 0; // the customer it is stored under
    // The header's Version when the screen opened it; the save refuses a document changed since.
    // None: not checked (a document built elsewhere than on its screen).
    std::optional<qint64> storedVersion;

    QString docNo;           // the serial box's text
    QDate date;
    QString terms, desc;
    QString d1, d1Date, d2, d2Date; // references; dates as text
    QString incomeCode, incomeName;
    QString partyCode, partyName, partyAddress, partyTel;
    QString jobText;
    std::optional<qint64> jobId; // the listed job the text names
    QString empText;
    std::optional<qint64> empId;
    bool cancel = false;

    // The totals panel as shown (texts) and as amounts.
    QString netTotalText, receivedText, balanceText;
    Money discount, netTotal, received, balance;
    // False when the box holds pasted text that is no amount (read above as 0).
    bool discountIsAmount = true, receivedIsAmount = true;
    // Both, as the totals panel shows these totals.
    void setTotals(const SaleTotals &t)
    {
        discount = t.discount;
        netTotal = t.net;
        received = t.received;
        balance = t.balance;
        netTotalText = formatTotal(t.net);
        receivedText = formatTotal(t.received);
        balanceText = formatTotal(t.balance);
    }

    Money partyBalance;  // PartyBalanceValue
    Money creditLimit;   // PartyCreditLimit, 0 = no limit
    // How the invoice save treats the customer's credit limit, read again with the write lock
    // held: not at all (a converted invoice), refused when the question is due and was not
    // asked (Ask), or passed, the user having answered Yes (Agreed).
    enum class CreditLimit { NotChecked, Ask, Agreed };
    CreditLimit creditLimitCheck = CreditLimit::NotChecked;
    std::vector<SaleLine> lines; // blank rows dropped, Serial 1..n
};

} // namespace kevra::sales
