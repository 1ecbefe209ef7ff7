/*
 * Turns a moment into a file name of fixed words and zero-padded numbers, then tries rising
 * counters until the name is free in the folder.
 */
#include "backup/VaultNames.h"

#include <QDir>
#include <QFileInfo>

namespace kevra::vault {

namespace {
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Built by hand rather than with a format string so that the am/pm text never follows the
// user's locale.
QString twelveHourTime(const QTime &t)
{
    // Hours 0 and 12 both show as 12: 00:05:09 gives "12-05-09 am" and 14:05:09 gives "02-05-09
    // pm".
    const int hour = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1-%2-%3 %4")
        .arg(twoDigits(hour), twoDigits(t.minute()), twoDigits(t.second()),
             t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}
} // namespace

QString datedBackUpName(const QDateTime &moment)
{
    const QDate d = moment.date();
    return QStringLiteral("Kevra Accounting Data Back-Up (Date %1-%2-%3) (Time %4)")
        .arg(twoDigits(d.day()), twoDigits(d.month()), twoDigits(d.year() % 100),
             twelveHourTime(moment.time()));
}

QString newSafetyCopyPath(const QString &folder, const QDateTime &moment)
{
    const QDir dir(folder);
    const QString base = datedBackUpName(moment);
    QString path = dir.filePath(base + QStringLiteral(".MDB"));
    // The name is only looked up, not reserved, so the later move must still refuse an existing
    // target, as moveToNewName does.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).MDB").arg(base).arg(n));
    return path;
}

} // namespace kevra::vault
