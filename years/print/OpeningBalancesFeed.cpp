/*
 * Builds the nested rows of a report on opening balances from three queries. The first two sum the
 * postings per main type and per sub type, sharing one set of sum columns and one join; the third
 * fetches single postings. The result sets are then linked parent to child by their ID columns.
 * Groups are picked by year and transaction type but postings by header number, so sums and lines
 * agree only if both arguments mean the same postings.
 */
#include "years/print/OpeningBalancesFeed.h"

#include "common/db/Connection.h"
#include "common/session/Codes.h"

namespace kevra::years::print {

namespace {
// The sums of a level, with Null as 0, the net balance and its side.
const QString kSums = QStringLiteral(
    "SUM(S.Debit) AS Debits, SUM(S.Credit) AS Credits, IFNULL(SUM(S.Debit), 0) AS Drs, "
    "IFNULL(SUM(S.Credit), 0) AS Crs, IFNULL(SUM(S.Debit), 0) - IFNULL(SUM(S.Credit), 0) AS Diff, "
    "ABS(IFNULL(SUM(S.Debit), 0) - IFNULL(SUM(S.Credit), 0)) AS Bal, "
    "CASE WHEN IFNULL(SUM(S.Debit), 0) - IFNULL(SUM(S.Credit), 0) < 0 THEN 'Credit' ELSE 'Debit' END AS Status ");
// The postings of the year's opening-balance headers with their accounts.
const QString kOpeningPostings = QStringLiteral(
    "FROM Transactions T "
    "INNER JOIN SubTransactions S ON S.TranNo = T.TranNo "
    "INNER JOIN AccLevel3 L3 ON L3.AccCode = S.AccCode ");
} // namespace

report::ReportData OpeningBalancesData(db::Connection &conn, int fyid, qint64 headerTranNo)
{
    // Bound by position: the type must come first, then the year, as in both WHERE clauses below.
    const QVariantList year = {int(TranTypeOpeningBalance), fyid};
    // Debits of 500 and credits of 800 give Diff -300, Bal 300 and Status 'Credit'; a zero
    // difference counts as 'Debit'.
    db::Recordset level1 = conn.query(
        QStringLiteral("SELECT L3.Level1ID, L1.Type, ") + kSums + kOpeningPostings +
            QStringLiteral("INNER JOIN AccLevel1 L1 ON L1.TypeID = L3.Level1ID "
                           "WHERE T.TranType = ? AND T.FYID = ? GROUP BY L3.Level1ID, L1.Type ORDER BY L3.Level1ID"),
        year);
    // Level1ID is selected and grouped here because the link to the parent rows needs it.
    db::Recordset level2 = conn.query(
        QStringLiteral("SELECT L3.Level2ID, L3.Level1ID, L2.L2AccName, ") + kSums + kOpeningPostings +
            QStringLiteral("INNER JOIN AccLevel2 L2 ON L2.Level2ID = L3.Level2ID "
                           "WHERE T.TranType = ? AND T.FYID = ? "
                           "GROUP BY L3.Level2ID, L3.Level1ID, L2.L2AccName ORDER BY L3.Level2ID"),
        year);
    // Serial keeps several postings to one account in a fixed order.
    db::Recordset level3 = conn.query(
        QStringLiteral("SELECT L3.AccCode, L3.AccName, S.Debit, S.Credit, L3.Level2ID FROM AccLevel3 L3 "
                       "INNER JOIN SubTransactions S ON S.AccCode = L3.AccCode "
                       "WHERE S.TranNo = ? ORDER BY L3.AccCode, S.Serial"),
        {headerTranNo});
    // The recordsets are moved in, so they must not be read afterwards.
    report::ReportData data(std::move(level1));
    data.relate(std::move(level2), QStringLiteral("Level1ID"), QStringLiteral("Level1ID"));
    data.relate(std::move(level3), QStringLiteral("Level2ID"), QStringLiteral("Level2ID"));
    return data;
}

} // namespace kevra::years::print
