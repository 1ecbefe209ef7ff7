// Floors: the yardstick of the benchmark's reports. For each report a bare query, written from
// the schema for the rows and sums the screen shows (not a copy of the program's statements),
// stepped on the raw connection with typed column reads and no other work. Each returns a
// fingerprint of its rows, which the program's rows must match before any time is compared.
//
// A fingerprint is the number of rows and a checksum of them: every row's values are mixed into
// one hash and the hashes are added, so the checksum is the same whatever order the rows come
// in, and a row with one value off changes it. Null amounts count as 0; texts by their UTF-8
// bytes.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <initializer_list>

struct sqlite3;

namespace kevra::bench {

struct Fingerprint {
    qint64 rows = 0;
    quint64 checksum = 0;

    void add(std::initializer_list<qint64> values);
    // A text as one value of a row.
    static qint64 text(QByteArrayView utf8);
    static qint64 text(const QString &s);
    bool operator==(const Fingerprint &) const = default;
    QString toString() const;
};

// While one lives, the floors only read their rows: a text's bytes are not hashed nor a
// reference's text made, and the rows are counted and summed, not fingerprinted. The
// benchmark times the floors so, as a bare typed read of the rows, and checks their
// fingerprints outside the timing.
class FloorTiming {
public:
    FloorTiming();
    ~FloorTiming();
    FloorTiming(const FloorTiming &) = delete;
    FloorTiming &operator=(const FloorTiming &) = delete;
};

// Each floor gives every value a user reads in the screen's rows (a balance's side and a
// reference as their texts), and the columns a print-out of the rows groups by.
//
// The trial balance as its screen opens on one period, from one pass over the postings: the
// six-column rows (tagged 6: AccCode, AccName, opening balance and its side, period debits,
// period credits, closing balance and its side, Level1ID, Level2ID) and the two-column rows of
// the accounts not at zero on To (tagged 2: AccCode, AccName, debit, credit, Level1ID, Level2ID).
Fingerprint trialBalanceFloor(sqlite3 *db, int fyid, QDate from, QDate to);
// The customers' six-column rows over a period, as the trial balance's, followed by the
// account's manager (EmpID and the manager's Department), SectorID, Region1ID and Region2ID.
Fingerprint customerBalancesFloor(sqlite3 *db, int fyid, QDate from, QDate to);
// One account's ledger over the whole year: TranNo, TranType, TranDate, the reference ("BPV 12"),
// D1, Desc, debit, credit, and the running balance and its side, in the ledger's order.
Fingerprint ledgerFloor(sqlite3 *db, int fyid, qint64 accCode);
// The day book's lines of a period: TranNo, TranDate, the reference, AccCode, AccName, Desc,
// debit, credit and the cancelled mark.
Fingerprint dayBookFloor(sqlite3 *db, int fyid, QDate from, QDate to);
// The balance sheet's figures of the whole year: one row per main type of the two balance
// sheet groups (TypeID, balance) and the profit row.
Fingerprint balanceSheetFloor(sqlite3 *db, int fyid);
// The aging's pending invoices on a day: TranNo, DocNo, TranDate, PartyCode, AccName, amount,
// payments, balance, age in days, and the eight buckets (the balance in the one of each set
// the age falls into, else 0).
Fingerprint agingFloor(sqlite3 *db, int fyid, QDate today);
// The start screen's daily figures as it shows them: one row of the texts of the day's sales,
// and the cash and bank, then the customers' opening, debits, credits and closing.
Fingerprint dailySummaryFloor(sqlite3 *db, int fyid, QDate day, const QString &currencySymbol);

} // namespace kevra::bench
