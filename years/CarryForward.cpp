/*
 * Reads three things from a source year (balance-sheet balances, profit or loss, unpaid invoices)
 * and writes them as rows under an existing header of the target year. The three readers only
 * query, so they can be called on their own; carryForward runs them inside its transaction and
 * does the inserts. The two that read postings share one join, whose single placeholder is the
 * source year. Amounts stay whole cents from the sums to the inserts.
 */
#include "years/CarryForward.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/SqlCodes.h"

namespace kevra::years {

namespace {
// An absent amount becomes a null variant rather than 0, so an empty side stays distinct from a
// side that is really zero.
QVariant amountOrNull(const std::optional<Money> &m)
{
    return m ? m->toDb() : QVariant();
}

// Postings of the source year's uncancelled documents with their account's statement group.
const QString kYearPostings = QStringLiteral(
    "FROM Transactions T "
    "INNER JOIN SubTransactions S ON S.TranNo = T.TranNo "
    "INNER JOIN AccLevel3 L3 ON L3.AccCode = S.AccCode "
    "INNER JOIN AccLevel1 L1 ON L1.TypeID = L3.Level1ID "
    "INNER JOIN FSNature N ON N.NatureID = L1.NatureID "
    "INNER JOIN FS ON FS.FSID = N.FSID "
    "WHERE T.FYID = ? AND T.Cancel = 0 ");
} // namespace

// Tests by account code alone, so an account that already has the code is left as it is, whatever
// its name. Inside carryForward the insert belongs to the caller's transaction and is kept or
// dropped with the rest.
bool ensureProfitLossAccount(db::Connection &conn)
{
    if (conn.scalar(QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = ?"), {AccAccumulatedProfitLoss})
            .toLongLong() > 0)
        return false;
    const QString empty;
    // Values pair with the column names by position, so the two lists must change together. The
    // level numbers 320 and 32001 are the leading digits of the account code 32001001.
    conn.insert(QStringLiteral("AccLevel3"),
                {"AccCode", "AccName", "Level1ID", "Level2ID", "Contact", "Address", "Branch", "AccountTitle",
                 "AccountNo", "Phone", "Mobile", "Fax", "EMail", "Website", "SalesTaxRegnNo", "NTN", "CreditLimit",
                 "CreditTerms", "Remarks", "Default"},
                {AccAccumulatedProfitLoss, QString::fromLatin1(AccumulatedProfitLossName), 320, 32001, empty, empty,
                 empty, empty, empty, empty, empty, empty, empty, empty, empty, empty, 0, empty, empty, 1});
    return true;
}

std::optional<Money> profitOrLoss(db::Connection &conn, int sourceFy)
{
    // Without GROUP BY the aggregates give one row even when nothing matches. The count is what
    // tells "no postings" from postings that cancel out, because IFNULL turns both sums into 0.
    const db::Recordset rs = conn.query(
        QStringLiteral("SELECT COUNT(*), IFNULL(SUM(IFNULL(S.Debit, 0)), 0), IFNULL(SUM(IFNULL(S.Credit, 0)), 0) ") + kYearPostings +
            QStringLiteral("AND FS.FSID >= ") + sqlCodes({StatementIncome}),
        {sourceFy});
    if (rs.recordCount() == 0 || rs.valueAt(0, 0).toLongLong() == 0)
        return std::nullopt;
    const qint64 debits = rs.valueAt(0, 1).toLongLong();
    const qint64 credits = rs.valueAt(0, 2).toLongLong();
    // Credits of 100000 against debits of 70000 give 30000 cents, a profit of 300.00; swapped,
    // they give -30000, a loss.
    return Money::fromCents(credits - debits);
}

// An account whose postings cancel out is still returned, as a debit of 0, because the query
// filters on postings and not on the net amount.
std::vector<BalanceLine> balanceSheetBalances(db::Connection &conn, int sourceFy)
{
    // The call to arg binds to the last literal alone, so the statement codes are filled in there
    // before the pieces are joined. The year is the sole bound value.
    const db::Recordset rs = conn.query(
        QStringLiteral("SELECT S.AccCode, L3.AccName, SUM(IFNULL(S.Debit, 0)) - SUM(IFNULL(S.Credit, 0)) AS Diff ") +
            kYearPostings +
            QStringLiteral("AND L3.Level1ID > 0 AND N.FSID IN (%1) GROUP BY S.AccCode, L3.AccName ORDER BY S.AccCode")
                .arg(sqlCodes({StatementAssets, StatementCapitalLiabilities})),
        {sourceFy});
    std::vector<BalanceLine> lines;
    lines.reserve(size_t(rs.recordCount()));
    for (int r = 0; r < rs.recordCount(); ++r) {
        BalanceLine l;
        l.accCode = rs.valueAt(r, 0).toLongLong();
        l.accName = rs.valueAt(r, 1).toString();
        // The sign picks the side: debits of 500 and credits of 800 give -300, stored as a credit
        // of 300 with the debit left empty.
        const Money diff = Money::fromCents(rs.valueAt(r, 2).toLongLong());
        if (diff.isNegative())
            l.credit = diff.abs();
        else
            l.debit = diff;
        lines.push_back(std::move(l));
    }
    return lines;
}

// Rows with the same number, date and customer are summed together, whatever their type, and the
// group counts if at least one is an invoice type. Rows of 1000 billed with 400 paid, and 0 billed
// with 100 paid, carry 500. Settled and overpaid groups drop out. Opening-balance rows count as
// invoices, so one brought into the source year earlier and still unpaid is carried again. The
// three types are bound before the year, in the order of the placeholders.
std::vector<CarriedInvoice> pendingInvoices(db::Connection &conn, int sourceFy)
{
    // One row per invoice (number, date, customer): two invoice rows of one invoice share its
    // single balance, which must be carried once.
    const db::Recordset rs = conn.query(
        QStringLiteral("SELECT G.DocNo, G.TranDate, G.PartyCode, G.BalAmt FROM ("
                       " SELECT A.DocNo, A.TranDate, A.PartyCode, SUM(A.TrAmount) - SUM(A.TotPayment) AS BalAmt,"
                       "  SUM(CASE WHEN A.TranType IN (?, ?, ?) THEN 1 ELSE 0 END) AS InvoiceRows"
                       " FROM AgingDr A INNER JOIN Transactions T ON T.TranNo = A.TranNo"
                       " WHERE A.FYID = ? AND T.Cancel = 0"
                       " GROUP BY A.DocNo, A.TranDate, A.PartyCode) G "
                       "WHERE G.InvoiceRows > 0 AND G.BalAmt > 0 ORDER BY G.TranDate, G.DocNo, G.PartyCode"),
        {int(TranTypeOpeningBalance), int(TranTypeSalesTaxInvoice), int(TranTypeSaleInvoice), sourceFy});
    std::vector<CarriedInvoice> invoices;
    invoices.reserve(size_t(rs.recordCount()));
    for (int r = 0; r < rs.recordCount(); ++r) {
        invoices.push_back({rs.valueAt(r, 0).toLongLong(), rs.valueAt(r, 1).toString(), rs.valueAt(r, 2).toLongLong(),
                            Money::fromCents(rs.valueAt(r, 3).toLongLong())});
    }
    return invoices;
}

// The empty case comes first because the comparison dereferences the value. carryForward does not
// repeat these checks, so a caller must run them beforehand.
std::optional<QString> validateSourceYear(std::optional<int> sourceFy, int targetFy)
{
    if (!sourceFy)
        return QStringLiteral("Select correct financial year.");
    if (*sourceFy == targetFy)
        return QStringLiteral("Opening balances cannot be imported to the same financial year.");
    return std::nullopt;
}

// Rows already under the header are not removed; the carried ones are added beside them.
CarryForwardResult carryForward(db::Connection &conn, int sourceFy, int targetFy, qint64 headerTranNo)
{
    db::Transaction tx(conn);
    // Number, type and year must all match one row, so lines cannot be attached to another year's
    // header or to an ordinary document. The test runs inside the transaction, before the first
    // write.
    if (conn.scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND TranType = ? AND FYID = ?"),
                    {headerTranNo, int(TranTypeOpeningBalance), targetFy})
            .toLongLong() != 1)
        throw db::DbError(0, QStringLiteral("The opening-balance record of this financial year no longer exists."));
    // The result is ignored because the account exists afterwards either way, ready for the profit
    // and loss line.
    ensureProfitLossAccount(conn);

    CarryForwardResult result;
    result.lines = balanceSheetBalances(conn, sourceFy);
    BalanceLine pl;
    pl.accCode = AccAccumulatedProfitLoss;
    pl.accName = QString::fromLatin1(AccumulatedProfitLossName);
    // This line closes the gap left by the income accounts. With cash at 500 debit, capital at 300
    // credit and income of 200, the carried lines are 500 debit against 300 + 200 credit. If the
    // account itself has balance-sheet postings in the source year, it appears twice: once with
    // that balance and once with the year's result.
    pl.credit = profitOrLoss(conn, sourceFy);
    result.lines.push_back(pl);
    result.invoices = pendingInvoices(conn, sourceFy);

    const QStringList lineColumns = {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit", "Balance", "Status"};
    for (const BalanceLine &l : result.lines) {
        conn.insert(QStringLiteral("SubTransactions"), lineColumns,
                    {headerTranNo, l.accCode, l.accName, QString(), amountOrNull(l.debit), amountOrNull(l.credit), 0,
                     QString()});
    }
    // The remaining balance goes in as the full amount with nothing paid, so pendingInvoices, run
    // later on the target year, starts from that same figure. Number and date each fill both of
    // their columns.
    const QStringList invoiceColumns = {"TranNo",   "DocNo",    "DocNo2",  "TranDate", "TranDate2", "PartyCode",
                                        "TranType", "TrAmount", "Return",  "Payment",  "WHTaxRt",   "WHTax",
                                        "AdvAdj",   "Discount", "TotPayment", "FYID"};
    for (const CarriedInvoice &i : result.invoices) {
        conn.insert(QStringLiteral("AgingDr"), invoiceColumns,
                    {headerTranNo, i.docNo, i.docNo, i.date, i.date, i.partyCode, int(TranTypeOpeningBalance),
                     i.balance.toDb(), 0, 0, 0.0, 0, 0, 0, 0, targetFy});
    }
    // Until this point an exception leaves without a commit, taking the added account, the lines
    // and the invoices with it.
    tx.commit();
    return result;
}

} // namespace kevra::years
