/*
 * Checks where a date falls against a financial year, the refusal text that goes with it, and the
 * default period for a given day. Both ends belong to the year, so 2026-07-01 and 2027-06-30 are
 * inside and the days next to them are not.
 */
#include "common/session/YearDates.h"

#include <gtest/gtest.h>

namespace kevra {
namespace {

const QDate kStart(2026, 7, 1);
const QDate kEnd(2027, 6, 30);

TEST(YearDates, PlacesDatesAgainstTheYearAndRefusesOutsideOnes)
{
    struct Case {
        QDate date;
        YearPlace place;
        const char *refusal; // nullptr when the date is accepted
    };
    const char *before = "Transaction date cannot be before starting date of financial year.";
    const char *after = "Transaction date cannot be after ending date of financial year.";
    const Case cases[] = {
        {QDate(), YearPlace::Before, before}, // a blank date never passes as inside
        {kStart.addDays(-1), YearPlace::Before, before},
        {kStart, YearPlace::Inside, nullptr},
        {kEnd, YearPlace::Inside, nullptr},
        {kEnd.addDays(1), YearPlace::After, after},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(placeInYear(c.date, kStart, kEnd), c.place);
        const auto refusal = yearDateRefusal(c.date, kStart, kEnd);
        // A missing refusal becomes an empty string here, so the comparison fails with a readable
        // message instead of reading an empty optional.
        if (c.refusal)
            EXPECT_EQ(refusal.value_or(QString()), QString::fromUtf8(c.refusal));
        else
            EXPECT_FALSE(refusal.has_value());
    }
}

TEST(YearDates, DefaultPeriodIsTodayInsideTheYearElseTheWholeYear)
{
    const QDate inside(2026, 12, 15);
    EXPECT_EQ(defaultPeriod(inside, kStart, kEnd).from, inside);
    EXPECT_EQ(defaultPeriod(inside, kStart, kEnd).to, inside);
    // A day outside gives the whole year on either side, not the nearest end: 2026-06-30 and
    // 2027-07-01 both give 2026-07-01 to 2027-06-30.
    for (const QDate &outside : {kStart.addDays(-1), kEnd.addDays(1)}) {
        EXPECT_EQ(defaultPeriod(outside, kStart, kEnd).from, kStart);
        EXPECT_EQ(defaultPeriod(outside, kStart, kEnd).to, kEnd);
    }
}

} // namespace
} // namespace kevra
