// AccLedgerMulti: the printed ledgers of several accounts in one report. One group per account
// (code, name, period caption, headings and, for a period, the balance brought forward), its
// postings with their stored running balances, and a footer with the period's debit and credit
// sums and the closing balance; with "new page" every account's ledger ends its page. Preview
// caption "Account Ledgers".
#pragma once

#include "common/report/Report.h"
#include "ledgers/PrintLedgersQuery.h"

namespace kevra {
class Session;
}

namespace kevra::ledgers {

struct AccLedgerMultiInput {
    bool period = false;
    QDate from, to;
    bool newPage = false;
    MultiLedgers data; // MultiLedgersQry: the report owns and releases it
};

class AccLedgerMulti {
public:
    AccLedgerMulti(Session &session, AccLedgerMultiInput input);
    report::Report &report() { return m_report; }

private:
    void define();
    void Initialize(Session &session, AccLedgerMultiInput input);
    report::Report m_report;
};

} // namespace kevra::ledgers
