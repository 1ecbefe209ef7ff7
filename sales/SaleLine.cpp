/*
 * Reads the stored lines of a document and writes lines out as the one-string text for posting
 * descriptions, with numbers free of padding zeros.
 */
#include "sales/SaleLine.h"

#include "common/db/Connection.h"
#include "common/db/Recordset.h"

namespace kevra::sales {

db::Recordset SaleLinesOf(db::Connection &conn, qint64 tranNo)
{
    return conn.query(QStringLiteral("SELECT * FROM stockflow WHERE TranNo = ? ORDER BY Serial"), {tranNo});
}

QString plainNumber(double value)
{
    return QString::number(value, 'g', 15);
}

QString plainNumber(Money value)
{
    if (value.centsPart() == 0)
        return QString::number(value.wholeUnits());
    // Whole amounts have already returned, so the loop stops at a cents digit: 2.50 becomes 2.5,
    // and the zeros of 1500 are not touched.
    QString s = value.toString();
    while (s.endsWith(u'0'))
        s.chop(1);
    return s;
}

QString LineSummary(const std::vector<SaleLine> &lines)
{
    QString s;
    for (const SaleLine &l : lines) {
        s += QLatin1Char('(') + l.itemName + QStringLiteral(" - ") + plainNumber(l.quantity) + l.unit +
             QStringLiteral(" @Rs.") + plainNumber(l.rate) + QStringLiteral(" =Rs.") + plainNumber(l.itemValue) +
             QStringLiteral(") ");
    }
    return s;
}

} // namespace kevra::sales
