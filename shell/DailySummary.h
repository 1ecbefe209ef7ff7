// DailySummary: the start screen's figures for one day of the logged-in year: the day's net
// sales, the cash and bank position and the receivables position. The sales are one aggregate
// statement and both positions another, over the indexed year, date and posting columns, so the
// start screen stays instant on a large book. Cancelled documents and other years never count; the year's opening-balance
// document (dated the day before the year) lies before every day of the year.
#pragma once

#include "common/db/Connection.h"
#include "common/db/Money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kevra {

class Session;

// A group's balance over a day: before it, its debits, its credits and after it. A group
// without any posting gives no value (shown as "NIL", like zero).
struct DayPosition {
    std::optional<Money> opening, debits, credits, closing;
};

// Invoices (31, 32) less credit notes (35) dated on the day.
std::optional<Money> daySales(db::Connection &conn, int fyid, QDate day);
// The cash and bank accounts' position (main types 100 and 110) and the customers' (120).
struct DayPositions {
    DayPosition cash, receivables;
};
DayPositions dayPositions(db::Connection &conn, int fyid, QDate day);

// A figure as the start screen shows it: "NIL" for none or zero, else the symbol, a blank and
// the whole units with thousands separators, negatives in parentheses ("$ (1,201)").
QString summaryFigure(const std::optional<Money> &value, const QString &currencySymbol);

// The eleven label texts of the start screen for a day, with "N.A." for a group whose right
// the user is refused.
struct DailySummaryTexts {
    QString sales;
    QString cash[4];
    QString receivables[4];
};
DailySummaryTexts computeDailySummary(Session &session, QDate day);

} // namespace kevra
