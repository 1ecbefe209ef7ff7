#include "shell/DailySummary.h"

#include "common/session/Codes.h"
#include "common/session/Session.h"

#include <QLocale>

namespace kevra {

namespace {
std::optional<Money> moneyOrNone(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return Money::fromCents(v.toLongLong());
}

QString isoDate(QDate d)
{
    return d.toString(Qt::ISODate);
}
} // namespace

std::optional<Money> daySales(db::Connection &conn, int fyid, QDate day)
{
    return moneyOrNone(conn.scalar(
        QStringLiteral("SELECT SUM(CASE WHEN TranType = ? THEN -TrAmount ELSE TrAmount END) FROM Transactions "
                       "WHERE FYID = ? AND Cancel = 0 AND TranDate = ? AND TranType IN (?, ?, ?)"),
        {TranTypeSaleReturn, fyid, isoDate(day), TranTypeSalesTaxInvoice, TranTypeSaleInvoice, TranTypeSaleReturn}));
}

DayPosition dayPosition(db::Connection &conn, int fyid, QDate day, std::initializer_list<int> mainTypes)
{
    // The main types are bound one by one; their count only shapes the placeholder list.
    QStringList marks;
    QVariantList params{isoDate(day), isoDate(day), isoDate(day), fyid, isoDate(day)};
    for (int type : mainTypes) {
        marks << QStringLiteral("?");
        params << type;
    }
    const QString sql = QStringLiteral(
        "SELECT SUM(CASE WHEN t.TranDate < ? THEN IFNULL(s.Debit, 0) - IFNULL(s.Credit, 0) ELSE 0 END),"
        " SUM(CASE WHEN t.TranDate = ? THEN IFNULL(s.Debit, 0) ELSE 0 END),"
        " SUM(CASE WHEN t.TranDate = ? THEN IFNULL(s.Credit, 0) ELSE 0 END),"
        " SUM(IFNULL(s.Debit, 0) - IFNULL(s.Credit, 0))"
        " FROM Transactions t"
        " JOIN SubTransactions s ON s.TranNo = t.TranNo"
        " JOIN AccLevel3 a ON a.AccCode = s.AccCode"
        " WHERE t.FYID = ? AND t.Cancel = 0 AND t.TranDate <= ? AND a.Level1ID IN (%1)")
                            .arg(marks.join(QLatin1Char(',')));
    db::Recordset rs = conn.query(sql, params);
    DayPosition p;
    p.opening = moneyOrNone(rs.value(0));
    p.debits = moneyOrNone(rs.value(1));
    p.credits = moneyOrNone(rs.value(2));
    p.closing = moneyOrNone(rs.value(3));
    return p;
}

QString summaryFigure(const std::optional<Money> &value, const QString &currencySymbol)
{
    if (!value || value->isZero())
        return QStringLiteral("NIL");
    // Whole units, half a unit rounded away from zero.
    const qint64 cents = value->abs().cents();
    const qint64 units = (cents + 50) / 100;
    QLocale grouped = QLocale::c();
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

    auto fill = [&](QString (&labels)[4], int right, std::initializer_list<int> types) {
        if (session.IsRightDenied(right)) {
            for (QString &l : labels)
                l = na;
            return;
        }
        const DayPosition p = dayPosition(conn, session.FYID, day, types);
        labels[0] = summaryFigure(p.opening, symbol);
        labels[1] = summaryFigure(p.debits, symbol);
        labels[2] = summaryFigure(p.credits, symbol);
        labels[3] = summaryFigure(p.closing, symbol);
    };
    fill(t.cash, RightCashBankBalances, {MainTypeCash, MainTypeBank});
    fill(t.receivables, RightCustomerBalances, {MainTypeCustomers});
    return t;
}

} // namespace kevra
