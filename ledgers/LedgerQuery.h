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
#include "ledgers/GridRowSource.h"

#include <QByteArray>
#include <memory>
#include <vector>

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

struct LedgerResult;

// An account ledger's rows as the screen holds them: one small line a posting, its texts in one
// buffer, its references and running balance made only when a cell is shown. Fields and values
// are those of LedgerResult::LedgerQry.
class LedgerRows : public GridRowSource {
public:
    int rowCount() const override { return int(m_lines.size()); }
    int fieldIndex(const QString &name) const override;
    QVariant value(int row, int field) const override;
    std::optional<Money> largestAmount(int field) const override;
    // The rows as a recordset (the print-out and the sheet read one).
    db::Recordset toRecordset() const;

private:
    friend LedgerResult LoadLedgerRows(db::Connection &conn, const LedgerRequest &request);
    struct Type {
        qint64 id;
        QString longPrefix, shortPrefix; // "Name No. ", "short "
    };
    struct Line {
        qint64 tranNo, docNo, serial;
        qint64 debit, credit; // cents
        qint64 balance;       // signed running balance after the row
        quint32 d1At, d1Size, descAt, descSize; // in m_text
        quint32 date, type;                     // indexes into m_dates, m_types
        bool debitNull, creditNull;
    };
    qint64 m_accCode = 0;
    int m_fyid = 0;
    std::vector<Type> m_types;
    std::vector<QString> m_dates; // distinct TranDate texts, in order
    std::vector<Line> m_lines;
    QByteArray m_text;
    Money m_largestDebit, m_largestCredit, m_largestBalance;
};

struct LedgerResult {
    // TranNo, TranDate, TranType, d1, TranRefLong, TranRefShort, AccCode, Desc, Debit, Credit,
    // Balance, Status, Serial, FYID, Cancel.
    // Filled by LoadAccountLedger only; LoadLedgerRows leaves it closed.
    db::Recordset LedgerQry;
    std::shared_ptr<const LedgerRows> rows; // the same rows, held compactly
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
// The same without the recordset: what the screen shows.
LedgerResult LoadLedgerRows(db::Connection &conn, const LedgerRequest &request);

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
