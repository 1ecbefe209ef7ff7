/*
 * Derives a customer's free advance for a year by summing opening entries and receipt headers
 * afresh on each call, so no running figure is kept here. The opening part feeds the unallocated
 * figure, which the guard class reads twice: when it is built, before a change to the opening
 * lines, and again in its check. When the check finds a new shortfall, the list of adjusting
 * receipts and the customer's name go into the refusal text.
 */
#include "sales/AdvanceBalance.h"

#include "common/db/Connection.h"
#include "common/session/Codes.h"
#include "common/session/SqlCodes.h"
#include "sales/SaleTotals.h"


namespace kevra::sales {

namespace {
const QString kReceiptTypes = sqlCodes({TranTypeBankReceipt, TranTypeCashReceipt});
// Beyond this many receipts a refusal names the first ones and counts the rest.
constexpr int kNamedReceipts = 6;
} // namespace

Money openingAdvance(db::Connection &conn, int fyid, qint64 partyCode)
{
    const Money invoices = Money::fromDb(conn.scalar(
        QStringLiteral("SELECT COALESCE(SUM(a.TrAmount), 0) FROM AgingDr a "
                       "INNER JOIN Transactions t ON t.TranNo = a.TranNo AND t.Cancel = 0 AND t.TranType = ? "
                       "WHERE a.FYID = ? AND a.PartyCode = ? AND a.TranType = ?"),
        {int(TranTypeOpeningBalance), fyid, partyCode, int(TranTypeOpeningBalance)}));
    const Money line = Money::fromDb(conn.scalar(
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(s.Debit, 0) - COALESCE(s.Credit, 0)), 0) FROM SubTransactions s "
                       "INNER JOIN Transactions t ON t.TranNo = s.TranNo AND t.Cancel = 0 "
                       "WHERE t.TranType = ? AND t.FYID = ? AND s.AccCode = ?"),
        {int(TranTypeOpeningBalance), fyid, partyCode}));
    // Opening invoices of 500 against a line of 300 debit give an advance of 200. A line of 800
    // debit gives -300, which means no advance was carried forward, so 0 is returned and receipts
    // are not charged with it.
    const Money advance = invoices - line;
    return advance.isNegative() ? Money() : advance;
}

// The result is not raised to 0: receipts that received 1000 and adjusted 1400, with no opening
// advance, give -400, and AdvancesKept::check() relies on that sign to find a shortfall.
Money unallocatedAdvance(db::Connection &conn, int fyid, qint64 partyCode, qint64 exceptTranNo)
{
    const Money receipts = Money::fromDb(conn.scalar(
        QStringLiteral("SELECT COALESCE(SUM(Balance), 0) - COALESCE(SUM(AdditionalTax), 0) FROM Transactions "
                       "WHERE TranType IN (") + kReceiptTypes +
            QStringLiteral(") AND FYID = ? AND PartyCode = ? AND Cancel = 0 AND TranNo <> ?"),
        {fyid, partyCode, exceptTranNo}));
    return openingAdvance(conn, fyid, partyCode) + receipts;
}

InvoiceCredits advanceAdjustments(db::Connection &conn, int fyid, qint64 partyCode, qint64 exceptTranNo)
{
    // The left join keeps a receipt in the list even when its type has no row in TranType; it then
    // has an empty type name.
    return creditsFrom(conn.query(
        QStringLiteral("SELECT COALESCE(ty.Name, ''), t.DocNo, t.AdditionalTax FROM Transactions t "
                       "LEFT JOIN TranType ty ON ty.TranType = t.TranType "
                       "WHERE t.TranType IN (") + kReceiptTypes +
            QStringLiteral(") AND t.FYID = ? AND t.PartyCode = ? AND t.Cancel = 0 AND t.TranNo <> ? "
                           "AND t.AdditionalTax <> 0 ORDER BY t.TranDate, t.TranNo"),
        {fyid, partyCode, exceptTranNo}));
}

std::vector<qint64> customersAdjustingAdvances(db::Connection &conn, int fyid)
{
    const db::Recordset rs = conn.query(
        QStringLiteral("SELECT DISTINCT PartyCode FROM Transactions WHERE TranType IN (") + kReceiptTypes +
            QStringLiteral(") AND FYID = ? AND Cancel = 0 AND AdditionalTax <> 0 ORDER BY PartyCode"),
        {fyid});
    std::vector<qint64> codes;
    for (int r = 0; r < rs.recordCount(); ++r)
        codes.push_back(rs.valueAt(r, 0).toLongLong());
    return codes;
}

QString advanceInUseText(const InvoiceCredits &adjustments, const QString &partyName, const QString &refused,
                         Money shortfall)
{
    const QString receipts = adjustments.names(kNamedReceipts);
    // All five texts go into one arg() call, so a percent sign followed by a digit in a customer's
    // name is not taken for a placeholder.
    return QStringLiteral("%1 adjusted %2 of the advance of %3 against invoices. %4 while they do: %5 of what they "
                          "adjusted would be left without an advance. Lower their Advance Adjusted first.")
        .arg(receipts, formatTotal(adjustments.total), partyName, refused, formatTotal(shortfall));
}

AdvancesKept::AdvancesKept(db::Connection &conn, int fyid) : m_conn(conn), m_fyid(fyid)
{
    // Only customers with adjusted receipts are read, because with nothing adjusted a smaller
    // opening advance cannot take the figure below 0.
    for (const qint64 party : customersAdjustingAdvances(conn, fyid))
        m_before.emplace_back(party, unallocatedAdvance(conn, fyid, party));
}

std::optional<QString> AdvancesKept::check(const QString &refused) const
{
    for (const auto &[party, before] : m_before) {
        const Money after = unallocatedAdvance(m_conn, m_fyid, party);
        // Both conditions are needed. A fall from 500 to -400 is refused with a shortfall of 400,
        // while a customer already at -100 who stays there does not block an unrelated change.
        if (after.isNegative() && after < before)
            return advanceInUseText(advanceAdjustments(m_conn, m_fyid, party, 0), accountNameOf(m_conn, party),
                                    refused.arg(accountNameOf(m_conn, party)), -after);
    }
    return std::nullopt;
}

QString accountNameOf(db::Connection &conn, qint64 accCode)
{
    const QVariant name = conn.scalar(QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = ?"), {accCode});
    return name.isValid() && !name.toString().isEmpty() ? name.toString() : QString::number(accCode);
}

} // namespace kevra::sales
