#include "accounts/CodeScheme.h"

#include "common/db/Connection.h"

#include <algorithm>

namespace kevra::accounts {

namespace {
const QList<QList<int>> &natureGroups()
{
    static const QList<QList<int>> groups{{10, 11}, {20, 21}, {30}, {40}, {50}, {60}, {61, 62, 65}};
    return groups;
}

// The highest stored code plus one, or no code when the highest already ends the level
// (its last `digits` digits are all nines), even if lower codes are free.
QString nextAfter(qint64 highest, int digits)
{
    const QString text = QString::number(highest);
    if (text.endsWith(QString(digits, u'9')))
        return {};
    return QString::number(highest + 1);
}

std::vector<qint64> column(db::Connection &conn, const QString &sql, const QVariantList &params)
{
    db::Recordset rs = conn.query(sql, params);
    std::vector<qint64> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back(rs.value(0).toLongLong());
    return out;
}
} // namespace

QList<int> natureGroup(const QString &natureId)
{
    for (const QList<int> &group : natureGroups())
        for (int n : group)
            if (natureId == QString::number(n))
                return group;
    return {};
}

QString nextMainTypeCodeFrom(const QString &natureId, const std::vector<StoredMainType> &stored)
{
    const QList<int> group = natureGroup(natureId);
    qint64 highest = -1;
    for (const StoredMainType &m : stored)
        if (group.isEmpty() || group.contains(int(m.natureId)))
            highest = std::max(highest, m.typeId);
    if (highest < 0)
        return {};
    const QString next = nextAfter(highest, 2);
    if (next.isEmpty())
        return {};
    // A group's run can reach the first code of the next group; that code is not free, so the
    // group counts as full rather than offering a code the save could only fail on.
    const qint64 code = next.toLongLong();
    for (const StoredMainType &m : stored)
        if (m.typeId == code)
            return {};
    return next;
}

QString nextSubTypeCodeFrom(const QString &typeId, const std::vector<qint64> &storedSubTypes)
{
    if (typeId.isEmpty())
        return {};
    if (storedSubTypes.empty())
        return typeId + QStringLiteral("01");
    return nextAfter(*std::max_element(storedSubTypes.begin(), storedSubTypes.end()), 2);
}

QString nextAccountCodeFrom(const QString &level2Id, const std::vector<qint64> &storedAccounts)
{
    if (level2Id.isEmpty())
        return {};
    if (storedAccounts.empty())
        return level2Id + QStringLiteral("001");
    return nextAfter(*std::max_element(storedAccounts.begin(), storedAccounts.end()), 3);
}

QString NextMainTypeCode(db::Connection &conn, const QString &natureId)
{
    db::Recordset rs = conn.query(QStringLiteral("SELECT TypeID, NatureID FROM AccLevel1 ORDER BY TypeID"));
    std::vector<StoredMainType> stored;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        stored.push_back({rs.integer(QStringLiteral("TypeID")), rs.integer(QStringLiteral("NatureID"))});
    return nextMainTypeCodeFrom(natureId, stored);
}

QString NextSubTypeCode(db::Connection &conn, const QString &typeId)
{
    return nextSubTypeCodeFrom(
        typeId, column(conn, QStringLiteral("SELECT Level2ID FROM AccLevel2 WHERE TypeID = ?"), {typeId.toLongLong()}));
}

QString NextAccountCode(db::Connection &conn, const QString &level2Id)
{
    return nextAccountCodeFrom(
        level2Id, column(conn, QStringLiteral("SELECT AccCode FROM AccLevel3 WHERE Level2ID = ?"), {level2Id.toLongLong()}));
}

} // namespace kevra::accounts
