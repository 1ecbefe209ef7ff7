#include "common/text/NumberText.h"

#include <cmath>

namespace kevra::text {

double leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    bool point = false;
    while (end < t.size() && (t[end].isDigit() || (t[end] == u'.' && !point))) {
        if (t[end] == u'.')
            point = true;
        ++end;
    }
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

std::optional<qint64> accountCodeOf(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 code = t.toLongLong(&ok);
    if (ok)
        return code;
    const double value = t.toDouble(&ok);
    if (ok && std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e15)
        return qint64(value);
    return std::nullopt;
}

} // namespace kevra::text
