/*
 * Turns moments into text by a pattern, and stored values into moments. tokenize cuts the pattern
 * into letter runs and literal text, then settles which m runs are minutes; FormatDate walks the
 * tokens and appends one piece for each. ToDateTime reads a variant and gives an invalid moment
 * when it can't, and MomentText joins the two. IsDateFormat tells a caller whether a pattern
 * belongs here or to number formatting.
 */
#include "common/text/DateFormat.h"

#include <QStringList>

#include <vector>

namespace kevra::text {

namespace {

// Indexed from 0, while QDate counts months and weekdays from 1 with Monday first, so lookups
// subtract 1.
const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char *const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                             "Friday", "Saturday", "Sunday"};

// count is the length of the letter run, so "mmm" is Month with 3; it stays 0 for literals and
// am/pm.
struct DateToken {
    enum Kind { Literal, Day, Month, Minute, Year, Hour, Second, AmPm } kind = Literal;
    int count = 0;
    QString text; // literal text, or the am/pm pattern as written
};

// Works in two passes: the first calls every m run a month, the second looks at the neighbouring
// tokens and turns some of them into minutes.
std::vector<DateToken> tokenize(const QString &format)
{
    std::vector<DateToken> tokens;
    auto addLiteral = [&](QChar c) {
        if (tokens.empty() || tokens.back().kind != DateToken::Literal)
            tokens.push_back({DateToken::Literal, 0, QString()});
        tokens.back().text += c;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        const QChar lower = c.toLower();
        if (c == u'"') {
            const qsizetype close = format.indexOf(u'"', i + 1);
            // A quote without a partner makes the rest of the format literal.
            const qsizetype stop = close < 0 ? format.size() : close;
            for (qsizetype k = i + 1; k < stop; ++k)
                addLiteral(format.at(k));
            i = stop + 1;
            continue;
        }
        // A backslash at the very end has nothing to mark, so it falls through and is written
        // itself.
        if (c == u'\\' && i + 1 < format.size()) {
            addLiteral(format.at(i + 1));
            i += 2;
            continue;
        }
        // Tried before the single letters, or the m of "am/pm" would start a month run. The text
        // is kept as written because its halves are what gets printed.
        if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({DateToken::AmPm, 0, format.mid(i, 5)});
            i += 5;
            continue;
        }
        if (format.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({DateToken::AmPm, 0, format.mid(i, 3)});
            i += 3;
            continue;
        }
        DateToken::Kind kind = DateToken::Literal;
        switch (lower.unicode()) {
        case 'd': kind = DateToken::Day; break;
        case 'm': kind = DateToken::Month; break;
        case 'y': kind = DateToken::Year; break;
        case 'h': kind = DateToken::Hour; break;
        case 'n': kind = DateToken::Minute; break;
        case 's': kind = DateToken::Second; break;
        default: break;
        }
        if (kind == DateToken::Literal) {
            addLiteral(c);
            ++i;
            continue;
        }
        // Case is ignored within a run, so "Mmm" is one run of 3.
        qsizetype j = i;
        while (j < format.size() && format.at(j).toLower() == lower)
            ++j;
        tokens.push_back({kind, int(j - i), QString()});
        i = j;
    }
    // "m" and "mm" right after an hour or right before seconds are minutes.
    const DateToken *previous = nullptr;
    for (size_t k = 0; k < tokens.size(); ++k) {
        DateToken &t = tokens[k];
        if (t.kind == DateToken::Literal)
            continue;
        if (t.kind == DateToken::Month && t.count <= 2) {
            const DateToken *next = nullptr;
            // Literals are skipped on both sides, so the colon in "hh:mm" does not hide the hour.
            // In "dd-mm-yyyy hh:mm" the first mm stands between day and year and stays a month;
            // the second follows an hour and becomes minutes.
            for (size_t n = k + 1; n < tokens.size() && !next; ++n)
                if (tokens[n].kind != DateToken::Literal)
                    next = &tokens[n];
            if ((previous && previous->kind == DateToken::Hour)
                || (next && next->kind == DateToken::Second))
                t.kind = DateToken::Minute;
        }
        // The pointer stays valid because this pass adds no tokens.
        previous = &t;
    }
    return tokens;
}

QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

} // namespace

// The moment must be valid when a name is asked for: an invalid date has month and weekday 0,
// which would index the name tables at -1.
QString FormatDate(const QDateTime &moment, const QString &format)
{
    const std::vector<DateToken> tokens = tokenize(format);
    // The am/pm mark usually stands after the hour, so the whole format is searched before any
    // hour is written.
    bool twelveHour = false;
    for (const DateToken &t : tokens)
        twelveHour = twelveHour || t.kind == DateToken::AmPm;
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString out;
    for (const DateToken &t : tokens) {
        switch (t.kind) {
        case DateToken::Literal: out += t.text; break;
        // Three letters cut the name to three characters; four or more keep it whole, as left(-1)
        // returns the full string.
        case DateToken::Day:
            if (t.count == 1)
                out += QString::number(date.day());
            else if (t.count == 2)
                out += twoDigits(date.day());
            else
                out += QString::fromLatin1(kDays[date.dayOfWeek() - 1]).left(t.count == 3 ? 3 : -1);
            break;
        case DateToken::Month:
            if (t.count == 1)
                out += QString::number(date.month());
            else if (t.count == 2)
                out += twoDigits(date.month());
            else
                out += QString::fromLatin1(kMonths[date.month() - 1]).left(t.count == 3 ? 3 : -1);
            break;
        case DateToken::Year:
            // y and yy give the last two digits, so 2005 shows as 05; longer runs give the full
            // year.
            out += t.count <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year());
            break;
        case DateToken::Hour: {
            int h = time.hour();
            if (twelveHour) {
                // Hours 0 and 12 both leave 0 here and show as 12; 15 shows as 3.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += t.count == 1 ? QString::number(h) : twoDigits(h);
            break;
        }
        case DateToken::Minute:
            out += t.count == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            break;
        case DateToken::Second:
            out += t.count == 1 ? QString::number(time.second()) : twoDigits(time.second());
            break;
        case DateToken::AmPm: {
            // "am/pm" -> am or pm, in the case the format writes it; "a/p" -> a or p.
            const QStringList parts = t.text.split(u'/');
            out += time.hour() < 12 ? parts.at(0) : parts.at(1);
            break;
        }
        }
    }
    return out;
}

// A 0 or # anywhere settles it as a number format; otherwise the first date letter outside quotes
// decides. The names Fixed and Standard contain such letters, so they are excluded by name.
bool IsDateFormat(const QString &format)
{
    if (format.contains(u'0') || format.contains(u'#'))
        return false;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && QStringLiteral("dmyhns").contains(c.toLower()))
            return format.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) != 0
                && format.compare(QLatin1String("Standard"), Qt::CaseInsensitive) != 0;
    }
    return false;
}

namespace {

// A day alone is not a moment of this machine's clock: it is held in UTC, so no time zone is
// looked up (a grid formats a date on every row it paints) and its midnight always exists.
QDateTime dayOnly(const QDate &date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0), Qt::UTC) : QDateTime();
}

// "yyyy-MM-dd", as the database stores a date, read without the general parser.
QDate storedDate(const QString &text)
{
    // Only the shape is checked here. The QDate constructor judges the calendar, so month 13
    // passes the digit tests and comes back invalid.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, sizes[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = starts[p]; i < starts[p] + sizes[p]; ++i) {
            if (text[i] < u'0' || text[i] > u'9')
                return {};
            parts[p] = parts[p] * 10 + (text[i].unicode() - u'0');
        }
    return QDate(parts[0], parts[1], parts[2]);
}

} // namespace

QDateTime ToDateTime(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDate: return dayOnly(value.toDate());
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        // A day alone is settled here; a text with a time is longer than 10 characters and fails
        // the length test at once.
        if (const QDate day = storedDate(text); day.isValid())
            return dayOnly(day);
        QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!moment.isValid())
            moment = dayOnly(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")));
        return moment;
    }
    // Other types, numbers among them, are not read as a count of days.
    default: return QDateTime();
    }
}

QString MomentText(const QVariant &stored)
{
    const QDateTime moment = ToDateTime(stored);
    if (!moment.isValid())
        return stored.toString();
    // nn means minutes whatever stands beside it, and the closing am/pm puts hh on the 12-hour
    // clock.
    return FormatDate(moment, QStringLiteral("dd-mm-yyyy hh:nn:ss am/pm"));
}

} // namespace kevra::text
