// DateFormat: the VB-style date and time formats ("dd-mm-yyyy", "mmm d, yyyy", "MMMM dd, yyyy",
// "hh-mm-ss am/pm"), with English month and day names whatever the machine's locale. Tokens:
// d, dd, ddd, dddd; m/M, mm/MM (month, or minutes right after an hour or right before seconds),
// mmm, mmmm; yy, yyyy; h, hh (12-hour when the format has am/pm); n, nn; s, ss; am/pm, AM/PM,
// a/p; text in quotes and after a backslash is literal.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace kevra::text {

QString FormatDate(const QDateTime &moment, const QString &format);

// True for a format that shows a date or a time rather than a number.
bool IsDateFormat(const QString &format);

// A stored date or moment ("yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", QDate, QDateTime); invalid
// when the value is none of these.
QDateTime ToDateTime(const QVariant &value);

// A stored moment as the screens show one: the day as every date ("dd-mm-yyyy"), then the time
// of day on the 12-hour clock ("18-12-2026 12:15:51 am"). Empty for no moment; a text that is
// no moment is shown as it is.
QString MomentText(const QVariant &stored);

} // namespace kevra::text
