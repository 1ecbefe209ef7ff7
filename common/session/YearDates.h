// YearDates: where a date stands against the financial year, and the period a screen offers
// first. Written once so every save refuses the same dates with the same words and every
// screen opens on the same period. Plain dates in, no session, so rules and screens share it.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace kevra {

enum class YearPlace { Before, Inside, After };

// A blank (invalid) date counts as before the year: it must meet the "before starting date"
// refusal rather than slip past both comparisons.
YearPlace placeInYear(const QDate &date, const QDate &yearStart, const QDate &yearEnd);

// The words a save refuses a date before or after the year with (empty for Inside).
QString yearPlaceRefusalText(YearPlace place);
// The refusal a save gives for a date outside the year, or nothing when the date lies inside.
std::optional<QString> yearDateRefusal(const QDate &date, const QDate &yearStart, const QDate &yearEnd);

// The refusal of a document that a conversion dates today ("sale order", "invoice"), when today
// lies outside the year: it names the document, today's date and the year, as the date refused
// is none the user typed. Nothing when today lies inside the year.
std::optional<QString> datedTodayRefusal(const QString &document, const QDate &today, const QDate &yearStart,
                                         const QDate &yearEnd);

struct DatePeriod {
    QDate from, to;
};

// Today to today when today lies inside the year, otherwise the whole year: a single date field
// takes `from` (today, else the year's start), an "up to" field takes `to`.
DatePeriod defaultPeriod(const QDate &today, const QDate &yearStart, const QDate &yearEnd);

} // namespace kevra
