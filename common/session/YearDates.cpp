/*
 * Places a date against the first and last day of the financial year and builds refusal sentences
 * or a first period from the answer. placeInYear makes the comparison, and yearDateRefusal,
 * datedTodayRefusal and defaultPeriod branch on its result, so they agree on the borders.
 */
#include "common/session/YearDates.h"

namespace kevra {

YearPlace placeInYear(const QDate &date, const QDate &yearStart, const QDate &yearEnd)
{
    if (!date.isValid() || date < yearStart)
        return YearPlace::Before;
    // Both ends belong to the year: its last day is Inside, the day after it is After.
    if (date > yearEnd)
        return YearPlace::After;
    return YearPlace::Inside;
}

QString yearPlaceRefusalText(YearPlace place)
{
    switch (place) {
    case YearPlace::Before: return QStringLiteral("Transaction date cannot be before starting date of financial year.");
    case YearPlace::After: return QStringLiteral("Transaction date cannot be after ending date of financial year.");
    case YearPlace::Inside: break;
    }
    return {};
}

std::optional<QString> yearDateRefusal(const QDate &date, const QDate &yearStart, const QDate &yearEnd)
{
    const YearPlace place = placeInYear(date, yearStart, yearEnd);
    if (place == YearPlace::Inside)
        return std::nullopt;
    // Returned only for a date outside the year; the empty text for Inside would still make a
    // filled optional, which reads as a refusal.
    return yearPlaceRefusalText(place);
}

std::optional<QString> datedTodayRefusal(const QString &document, const QDate &today, const QDate &yearStart,
                                         const QDate &yearEnd)
{
    const YearPlace place = placeInYear(today, yearStart, yearEnd);
    if (place == YearPlace::Inside)
        return std::nullopt;
    // Qt's own notation, where MM is the month; the lower-case mm of FormatDate patterns would
    // mean minutes here.
    const QString shown = QStringLiteral("dd-MM-yyyy");
    return QStringLiteral("The %1 would be dated today, %2, which lies %3 the financial year %4 to %5. "
                          "It can be made only in the year that holds today's date.")
        .arg(document, today.toString(shown), place == YearPlace::Before ? QStringLiteral("before")
                                                                          : QStringLiteral("after"),
             yearStart.toString(shown), yearEnd.toString(shown));
}

DatePeriod defaultPeriod(const QDate &today, const QDate &yearStart, const QDate &yearEnd)
{
    if (placeInYear(today, yearStart, yearEnd) == YearPlace::Inside)
        return {today, today};
    return {yearStart, yearEnd};
}

} // namespace kevra
