/*
 * Checks how the name of a back-up is made from a moment in time, and how a safety copy avoids a
 * name already taken in its folder.
 */
#include "backup/VaultNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kevra::vault;

TEST(VaultNames, DatedNameUsesDayMonthYearAndTwelveHourClock)
{
    struct Case {
        QDateTime moment;
        const char *expected;
    };
    // Covers the turns of the twelve-hour clock: 00:30 is written as 12-30 am, 12:00 as 12-00 pm
    // and 23:01 as 11-01 pm. 3 January shows the day put first and both parts padded to two
    // digits.
    const Case cases[] = {
        {{QDate(2026, 12, 17), QTime(14, 5, 9)}, "(Date 17-12-26) (Time 02-05-09 pm)"},
        {{QDate(2027, 1, 3), QTime(0, 30, 0)}, "(Date 03-01-27) (Time 12-30-00 am)"},
        {{QDate(2026, 7, 1), QTime(12, 0, 59)}, "(Date 01-07-26) (Time 12-00-59 pm)"},
        {{QDate(2030, 2, 28), QTime(11, 59, 59)}, "(Date 28-02-30) (Time 11-59-59 am)"},
        {{QDate(2030, 2, 28), QTime(23, 1, 2)}, "(Date 28-02-30) (Time 11-01-02 pm)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(datedBackUpName(c.moment),
                  QStringLiteral("Kevra Accounting Data Back-Up ") + QLatin1String(c.expected))
            << c.expected;
}

TEST(VaultNames, SafetyCopyInTheSameSecondGetsItsOwnName)
{
    QTemporaryDir dir;
    const QDateTime moment(QDate(2026, 12, 17), QTime(9, 8, 7));
    const QString first = newSafetyCopyPath(dir.path(), moment);
    EXPECT_EQ(first, QDir(dir.path()).filePath(
                         "Kevra Accounting Data Back-Up (Date 17-12-26) (Time 09-08-07 am).MDB"));
    // Puts an empty file under the first name; the moment stays the same, so this file is what
    // forces a different second name.
    QFile(first).open(QIODevice::WriteOnly);
    const QString second = newSafetyCopyPath(dir.path(), moment);
    EXPECT_EQ(second, QDir(dir.path()).filePath(
                          "Kevra Accounting Data Back-Up (Date 17-12-26) (Time 09-08-07 am) (2).MDB"));
    QFile(second).open(QIODevice::WriteOnly);
    // With the plain name and (2) both taken, the count goes on to (3).
    EXPECT_TRUE(newSafetyCopyPath(dir.path(), moment).endsWith(" (3).MDB"));
}
