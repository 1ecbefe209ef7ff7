// OpeningBalancesFeed: the rows of the printed opening balances, three levels: the main account
// types with postings on the year's opening-balance header (their debits, credits and the net
// balance with its side), under each its sub types likewise, and under each sub type the
// header's postings in account order with the account's current name. Postings whose account,
// main type or sub type is missing from the chart are left out of every level.
#pragma once

#include "common/report/ReportData.h"

namespace kevra::db {
class Connection;
}

namespace kevra::years::print {

// Level1 (Level1ID, Type, Debits, Credits, Drs, Crs, Diff, Bal, Status), related on level1ID to
// Level2 (Level2ID, Level1ID, L2AccName, ...), related on level2ID to Level3 (AccCode, AccName,
// Debit, Credit, Level2ID). Amounts are cents.
report::ReportData OpeningBalancesData(db::Connection &conn, int fyid, qint64 headerTranNo);

} // namespace kevra::years::print
