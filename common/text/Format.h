// Format: the VB-style display formats of the system's screens and print-outs, independent of
// the machine's locale (always "." for decimals, "," for thousands, English month names).
//
// Numbers: "0.00", "0.00;(0.00)", "#,##0.00", "#,##0.00;(#,##0.00)", "#,##0;(#,##0)", "00",
// "0" and "Fixed". A second section formats negatives (without their sign), a third zero.
// Rounding is half away from zero on the decimal value: Money is exact, and a double is first
// read as its 15 significant digits, as Money does, so 2.675 shows as 2.68.
//
// Dates and times: see DateFormat.h; "dd-mm-yyyy" shows the month, "hh-mm-ss am/pm" the minutes.
//
// Database values: Null gives empty text; dates may come as QDate, QDateTime or the stored texts
// "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss"; numeric text is formatted as a number; other text is
// shown unchanged.
#pragma once

#include "common/db/Money.h"
#include "common/text/DateFormat.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace kevra::text {

QString Format(const QVariant &value, const QString &format);
QString Format(Money value, const QString &format);
QString Format(double value, const QString &format);
QString Format(int value, const QString &format);
QString Format(qint64 value, const QString &format);
QString Format(const QDate &value, const QString &format);
QString Format(const QDateTime &value, const QString &format);

} // namespace kevra::text
