// PrintLedgersQuery: what the multi-ledger print reads and writes.
//
// RewriteStoredBalances keeps SubTransactions.Balance and Status current: for every posting of
// the year's uncancelled documents with a non-zero amount, the absolute running balance of its
// account from the account's first posting of the year, and its side ("Debit" for 0 or more),
// stepping the postings in (AccCode, TranDate, TranNo, Serial) order. All rows are written in one
// transaction: a failure leaves every stored balance as it was.
//
// LoadMultiLedgers gives the accounts of a selection (code order), each with its opening balance
// before the period's first day and its closing balance (the stored running balance after its
// last listed posting, else the opening balance), and their postings in the period with the
// stored running balances. Numbers and dates reach SQL as parameters only.
#pragma once

#include "common/db/Money.h"
#include "common/db/Recordset.h"

#include <QDate>

namespace kevra::db { class Connection; }

namespace kevra::ledgers {

// Returns the number of postings written.
int RewriteStoredBalances(db::Connection &conn, int fyid);

enum class LedgerSelection { All, MainType, SubType, Range };

struct MultiLedgerRequest {
    int fyid = 0;
    LedgerSelection selection = LedgerSelection::All;
    qint64 typeId = 0;    // main type (MainType) or sub type (SubType)
    qint64 codeFrom = 0, codeTo = 0; // Range, both included
    bool period = false;
    QDate from, to;
};

struct MultiLedgers {
    // AccCode, AccountName, OpBalance, OpStatus, ClBalance, ClStatus (balances absolute, cents).
    db::Recordset accounts;
    // TranNo, TranDate, TranRefShort, AccCode, Desc, Debit, Credit, Balance, Status, Serial.
    db::Recordset postings;
};

MultiLedgers LoadMultiLedgers(db::Connection &conn, const MultiLedgerRequest &request);

} // namespace kevra::ledgers
