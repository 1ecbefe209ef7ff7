// LedgerQuery: the rows of the account ledger and of the job ledger, with their running
// balances computed here while stepping the rows in (TranDate, TranNo, Serial) order, in one pass
// over one query (no correlated subqueries; SQLite 3.15 has no window functions).
//
// Only postings of the logged-in year's uncancelled documents with a non-zero debit or credit
// are listed; Null amounts count as 0. The running balance lives only in the returned rows
// (Balance, Status): nothing is written to the database.
//
// Account ledger: with a period, the opening balance is the account's postings of the year dated
// before its first day (the year's opening-balance document among them), and the rows are those
// from the first to the last day, both included. Balance holds the absolute running balance in
// cents and Status its side ("Debit" for 0 or more, "Credit" below 0).
//
// Job ledger: the postings of documents carrying the job (JobIDFrom) on accounts whose main type
// has a nature of 40 or more (income and expenses); Balance holds the running result, credits
// minus debits, signed.
#pragma once

#include "common/db/Money.h"
#include "common/db/Recordset.h"

#include <QDate>
#include <QString>

namespace kevra::db { class Connection; }

namespace kevra::ledgers {

// "Debit" for a balance of 0 or more, "Credit" below 0.
QString BalanceSide(Money balance);

// The lowest and highest key of a year's documents. Keys are handed out in order, so they bound
// an account's postings in the account index to the year's. A year without documents gives an
// empty range.
struct YearKeys {
    qint64 low = 0, high = -1;
};
YearKeys LoadYearKeys(db::Connection &conn, int fyid);

struct LedgerRequest {
    qint64 accCode = 0;
    int fyid = 0;
    bool period = false; // the period box: from..to, else the whole year
    QDate from, to;
};

struct LedgerResult {
    // TranNo, TranDate, TranType, d1, TranRefLong, TranRefShort, AccCode, Desc, Debit, Credit,
    // Balance, Status, Serial, FYID, Cancel.
    db::Recordset LedgerQry;
    bool hasOpening = false; // postings before the period: the opening line is shown
    Money opening;           // signed; 0 without an opening line
    Money totalDr, totalCr;  // the rows only
    Money closing;           // signed: opening + debits - credits
    QString lastStatus;      // the side of the last row; empty without rows

    // The screen's texts.
    QString OBLbl1() const; // "Balance Brought Forward  " or empty
    QString OBLbl2() const; // absolute opening, "0.00", or empty
    QString OBLbl3() const; // "Debit"/"Credit" or empty
    QString TotalDr() const;
    QString TotalCr() const;
    QString Balance() const; // absolute closing, "0.00;(0.00)"
    QString Status() const { return lastStatus; }
};

LedgerResult LoadAccountLedger(db::Connection &conn, const LedgerRequest &request);

struct JobLedgerResult {
    // TranNo, TranDate, TranRefLong, TranRefShort, AccCode, AccName, Desc, Debit, Credit,
    // Balance, TranType.
    db::Recordset JobLedgerQry;
    Money totalDr, totalCr;
    Money result; // credits - debits

    QString TotalDr() const;
    QString TotalCr() const;
    QString Balance() const; // "0.00;(0.00)": a loss in brackets
};

JobLedgerResult LoadJobLedger(db::Connection &conn, qint64 jobId, int fyid);

// All jobs, open and completed, by job number: JobID, JobNo, Job ("no (description)"),
// JobDate, ExpDeliveryDate, CustomerName, EstimatedCost, ValueofWork, EmpName, Status,
// CompletionDate.
db::Recordset LoadJobList(db::Connection &conn);

} // namespace kevra::ledgers
