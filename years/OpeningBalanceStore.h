// OpeningBalanceStore: the opening balances of a year are the postings (SubTransactions) of its
// opening-balance header, one line per account with a debit or a credit. This unit reads them,
// counts the accounts that size the entry grid, and stores the grid's lines in place in one
// transaction: stored rows are reused in grid order and keep their Serial, surplus rows are
// deleted, further lines are inserted; every stored line reads "Balance Brought Forward".
#pragma once

#include "common/db/Recordset.h"
#include "common/session/VoucherLine.h"

#include <QList>
#include <vector>

namespace kevra::db {
class Connection;
}

namespace kevra::years {

inline const char *const BalanceBroughtForward = "Balance Brought Forward";
// Blank entry rows beyond the number of accounts.
inline constexpr int OpeningGridSpare = 500;

// The accounts whose main type exists (what the grid's capacity is counted from).
int accountCount(db::Connection &conn);
inline int openingGridCapacity(int accounts) { return accounts + OpeningGridSpare; }

// The header's postings in Serial order (Serial, AccCode, AccName, Desc, Debit, Credit).
db::Recordset openingLines(db::Connection &conn, qint64 headerTranNo);
// Postings of the header stored after a Serial (what an import has just added).
db::Recordset openingLinesAfter(db::Connection &conn, qint64 headerTranNo, qint64 serial);
qint64 lastOpeningSerial(db::Connection &conn, qint64 headerTranNo);

// Stores the lines whole or not at all. Throws db::DbError when the header is not an
// opening-balance header or a write fails.
void saveOpeningLines(db::Connection &conn, qint64 headerTranNo, const std::vector<VoucherLine> &lines);

} // namespace kevra::years
