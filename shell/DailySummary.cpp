/*
 * Turns a day's postings into the start screen's label texts. computeDailySummary checks the
 * user's rights first, runs only the statements it needs and passes each amount through
 * summaryFigure. Amounts travel as optional values, so a sum over no rows stays distinct from zero
 * until it is formatted.
 */
#include "shell/DailySummary.h"

#include "common/session/Codes.h"
#include "common/session/Session.h"

#include <QLocale>

namespace kevra {

namespace {
// SQL's SUM over no rows yields NULL, which becomes no value here instead of zero cents.
std::optional<Money> moneyOrNone(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return Money::fromCents(v.toLongLong());
}

// ISO text such as 2024-03-09 sorts in date order, which the < and <= comparisons on TranDate rely
// on.
QString isoDate(QDate d)
{
    return d.toString(Qt::ISODate);
}
} // namespace

std::optional<Money> daySales(db::Connection &conn, int fyid, QDate day)
{
    // The values are bound in the order of the question marks, so the return type comes first, for
    // the CASE. Invoices of 1,000.00 and 250.00 with a return of 100.00 give 1,150.00.
    return moneyOrNone(conn.scalar(
        QStringLiteral("SELECT SUM(CASE WHEN TranType = ? THEN -TrAmount ELSE TrAmount END) FROM Transactions "
                       "WHERE FYID = ? AND Cancel = 0 AND TranDate = ? AND TranType IN (?, ?, ?)"),
        {TranTypeSaleReturn, fyid, isoDate(day), TranTypeSalesTaxInvoice, TranTypeSaleInvoice, TranTypeSaleReturn}));
}

DayPositions dayPositions(db::Connection &conn, int fyid, QDate day)
{
    // One pass over the year's postings up to the day, grouped into the receivables (1) and
    // the cash and bank (0); a group without postings has no row and so no values.
    db::Recordset rs = conn.query(
        QStringLiteral("SELECT a.Level1ID = ?3 AS Receivables,"
                       " SUM(CASE WHEN t.TranDate < ?1 THEN IFNULL(s.Debit, 0) - IFNULL(s.Credit, 0) ELSE 0 END),"
                       " SUM(CASE WHEN t.TranDate = ?1 THEN IFNULL(s.Debit, 0) ELSE 0 END),"
                       " SUM(CASE WHEN t.TranDate = ?1 THEN IFNULL(s.Credit, 0) ELSE 0 END),"
                       " SUM(IFNULL(s.Debit, 0) - IFNULL(s.Credit, 0))"
                       " FROM Transactions t"
                       " JOIN SubTransactions s ON s.TranNo = t.TranNo"
                       " JOIN AccLevel3 a ON a.AccCode = s.AccCode"
                       " WHERE t.FYID = ?2 AND t.Cancel = 0 AND t.TranDate <= ?1 AND a.Level1ID IN (?3, ?4, ?5)"
                       " GROUP BY 1"),
        {isoDate(day), fyid, int(MainTypeCustomers), int(MainTypeCash), int(MainTypeBank)});
    DayPositions both;
    for (int r = 0; r < rs.recordCount(); ++r) {
        // The first column is the result of the comparison, 1 or 0. A group with earlier postings
        // but none on the day gets zero debits and credits, and its closing equals its opening.
        // For example, opening 500, debits 200 and credits 50 close at 650.
        DayPosition &p = rs.valueAt(r, 0).toLongLong() ? both.receivables : both.cash;
        p.opening = moneyOrNone(rs.valueAt(r, 1));
        p.debits = moneyOrNone(rs.valueAt(r, 2));
        p.credits = moneyOrNone(rs.valueAt(r, 3));
        p.closing = moneyOrNone(rs.valueAt(r, 4));
    }
    return both;
}

QString summaryFigure(const std::optional<Money> &value, const QString &currencySymbol)
{
    if (!value || value->isZero())
        return QStringLiteral("NIL");
    // Whole units, half a unit rounded away from zero.
    const qint64 cents = value->abs().cents();
    // Working on the absolute value makes both signs round alike: 120050 cents give 1,201 and
    // -120050 give (1,201), while 120049 give 1,200.
    const qint64 units = (cents + 50) / 100;
    QLocale grouped = QLocale::c();
    // The C locale leaves group separators out by default, so without this 1201 would not show as
    // 1,201.
    grouped.setNumberOptions(QLocale::DefaultNumberOptions); // thousands separators on
    const QString number = grouped.toString(units);
    const QString shown = value->isNegative() ? QStringLiteral("(") + number + QStringLiteral(")") : number;
    return currencySymbol + QLatin1Char(' ') + shown;
}

DailySummaryTexts computeDailySummary(Session &session, QDate day)
{
    DailySummaryTexts t;
    const QString na = QStringLiteral("N.A.");
    db::Connection &conn = session.Kevraconn;
    const QString &symbol = session.CurrencySymbol;

    t.sales = session.IsRightDenied(RightSaleSummary) ? na : summaryFigure(daySales(conn, session.FYID, day), symbol);

    const bool cashRefused = session.IsRightDenied(RightCashBankBalances);
    const bool receivablesRefused = session.IsRightDenied(RightCustomerBalances);
    DayPositions positions;
    // Both positions come from one statement, so one granted right is enough to run it; fill then
    // puts "N.A." over the refused group. With both refused, the query is skipped.
    if (!cashRefused || !receivablesRefused)
        positions = dayPositions(conn, session.FYID, day);
    auto fill = [&](QString (&labels)[4], bool refused, const DayPosition &p) {
        if (refused) {
            for (QString &l : labels)
                l = na;
            return;
        }
        labels[0] = summaryFigure(p.opening, symbol);
        labels[1] = summaryFigure(p.debits, symbol);
        labels[2] = summaryFigure(p.credits, symbol);
        labels[3] = summaryFigure(p.closing, symbol);
    };
    fill(t.cash, cashRefused, positions.cash);
    fill(t.receivables, receivablesRefused, positions.receivables);
    return t;
}

} // namespace kevra
