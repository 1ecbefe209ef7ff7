/*
 * Builds the template row of a year's opening-balance header and finds, inserts or resets that row
 * in Transactions. Insert and rewrite share openingHeaderValues, whose order must match the column
 * list from payments::headerInsertColumns. The rewrite looks the header up first and falls back to
 * an insert, so it returns a usable TranNo either way.
 */
#include "years/OpeningHeader.h"

#include "common/db/Connection.h"
#include "common/session/Codes.h"
#include "payments/VoucherStore.h"

namespace kevra::years {

QVariantList openingHeaderValues(int fyid, const QDate &yearStart, int user, const QDateTime &now)
{
    const QString empty;
    const QString moment = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVariantList v;
    // Values are matched to columns by position only. A year starting 2024-07-01 gets the date
    // 2024-06-30.
    v << 1 << 1 << yearStart.addDays(-1).toString(QStringLiteral("yyyy-MM-dd")) << empty // DocNo, DocNo2, TranDate, Nature
      << 0 << 0 << 0 << QString::fromLatin1(OpeningHeaderDesc)                       // EmpID, JobIDFrom, JobIDTo, Desc
      << int(TranTypeOpeningBalance) << empty << empty << empty << empty             // TranType, D1, D1Date, D2, D2Date
      << 0 << 0;                                                                     // PartyCode, PartyCode2
    for (int i = 1; i <= 12; ++i)
        v << empty;                                                                  // Text1 .. Text12
    v << 0.0 << 0.0;                                                                 // Numeric1, Numeric2
    for (int i = 0; i < 8; ++i) // Discount, Tax1, Tax2, AdditionalTax, Carriage, TrAmount, Received, Balance
        v << qlonglong(0);
    // These seven complete the list: 15 + 12 + 2 + 8 + 7 = 44 values.
    v << empty << fyid << user << moment << user << moment << 0; // WordsAmt .. Cancel
    return v;
}

std::optional<qint64> findOpeningHeader(db::Connection &conn, int fyid)
{
    const QVariant tranNo = conn.scalar(
        QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = ? AND FYID = ? ORDER BY DocNo, TranNo LIMIT 1"),
        {int(TranTypeOpeningBalance), fyid});
    if (!tranNo.isValid() || tranNo.isNull())
        return std::nullopt;
    return tranNo.toLongLong();
}

qint64 insertOpeningHeader(db::Connection &conn, int fyid, const QDate &yearStart, int user, const QDateTime &now)
{
    return conn.insert(QStringLiteral("Transactions"), payments::headerInsertColumns(),
                       openingHeaderValues(fyid, yearStart, user, now));
}

qint64 rewriteOpeningHeader(db::Connection &conn, int fyid, const QDate &yearStart, int user, const QDateTime &now)
{
    const std::optional<qint64> header = findOpeningHeader(conn, fyid);
    // A year that lost its header gets it back here, since the opening balances need it.
    if (!header)
        return insertOpeningHeader(conn, fyid, yearStart, user, now);
    QVariantList values = openingHeaderValues(fyid, yearStart, user, now);
    const QStringList all = payments::headerInsertColumns();
    // The indexes come from the full column list while values shrinks, so the later column is
    // removed first; taking UserAdded out first would shift TimeAdded by one.
    values.removeAt(all.indexOf(QStringLiteral("TimeAdded")));
    values.removeAt(all.indexOf(QStringLiteral("UserAdded")));
    // Updating in place keeps the TranNo, by which the year's postings and opening invoices are
    // tied to the header.
    conn.update(QStringLiteral("Transactions"), payments::headerUpdateColumns(), values, QStringLiteral("TranNo = ?"),
                {*header});
    return *header;
}

} // namespace kevra::years
