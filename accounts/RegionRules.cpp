/*
 * Decides whether a region or sub region may be saved or deleted, and runs the SQL that carries it
 * out. The checks only read and return a refusal or nothing; the writes test nothing themselves,
 * so a caller runs the matching check first. Both levels share one name check and differ in their
 * messages and in the name box that gets the focus.
 */
#include "accounts/RegionRules.h"

#include "common/db/Connection.h"

namespace kevra::accounts {

namespace {
Check checkName(const RegionInput &in, const QString &emptyText, const QString &focus)
{
    // Tested before the name, since with an empty list the name box has nothing to show either,
    // and the user needs to be told to press Add first.
    if (!in.adding && !in.hasRows)
        return Refusal{kClickAddFirst, kCannotSave, focus};
    if (in.name.isEmpty())
        return Refusal{emptyText, kCannotSave, focus};
    return std::nullopt;
}
} // namespace

Check checkSaveRegion(const RegionInput &in)
{
    return checkName(in, QStringLiteral("Enter region name to save."), QStringLiteral("CatCodeTxt"));
}

Check checkSaveSubRegion(const RegionInput &in)
{
    return checkName(in, QStringLiteral("Enter sub region name to save."), QStringLiteral("SubCatCodeTxt"));
}

qint64 saveRegion(db::Connection &conn, const RegionInput &in)
{
    if (in.adding)
        return conn.insert("Regions1", {"Region1Name"}, {in.name});
    // Outside adding, id must hold a stored key: it picks the row and is also the value returned.
    conn.update("Regions1", {"Region1Name"}, {in.name}, "Region1ID = ?", {in.id});
    return in.id.toLongLong();
}

qint64 saveSubRegion(db::Connection &conn, const RegionInput &in, qint64 region1Id)
{
    if (in.adding)
        return conn.insert("Regions2", {"Region2Name", "Region1ID"}, {in.name, region1Id});
    // A sub region stays in the main region it was saved under.
    conn.update("Regions2", {"Region2Name"}, {in.name}, "Region2ID = ?", {in.id});
    return in.id.toLongLong();
}

Check checkDeleteRegion(db::Connection &conn, bool hasRows, qint64 region1Id)
{
    // Comes before the query, because without a row the caller has no real key to look up.
    if (!hasRows)
        return Refusal{"There is no region to be deleted.", "No Region", QString()};
    // One matching row is enough to refuse, hence LIMIT 1; a valid value means that a row was
    // found.
    if (conn.scalar("SELECT 1 FROM Regions2 WHERE Region1ID = ? LIMIT 1", {region1Id}).isValid())
        return Refusal{"There have been sub regions present in this region. Delete them before deleting it.",
                       kCannotDelete, QString()};
    return std::nullopt;
}

Check checkDeleteSubRegion(db::Connection &conn, bool hasRows, qint64 region2Id, const QString &name)
{
    if (!hasRows)
        return Refusal{"There is no sub region to be deleted.", "No Sub Region Found", QString()};
    // The customers are looked up among the accounts in AccLevel3, through their Region2ID.
    if (conn.scalar("SELECT 1 FROM AccLevel3 WHERE Region2ID = ? LIMIT 1", {region2Id}).isValid())
        return Refusal{"There have been customers recorded in this sub region, " + name + ".", kCannotDelete,
                       QString()};
    return std::nullopt;
}

QString confirmDeleteRegion()
{
    return QStringLiteral("Are you sure, you want to delete this selected region?");
}

QString confirmDeleteSubRegion(const QString &name)
{
    return QStringLiteral("Are you sure, you want to delete this selected sub region, ") + name + u'?';
}

void deleteRegion(db::Connection &conn, qint64 region1Id)
{
    conn.exec("DELETE FROM Regions1 WHERE Region1ID = ?", {region1Id});
}

void deleteSubRegion(db::Connection &conn, qint64 region2Id)
{
    conn.exec("DELETE FROM Regions2 WHERE Region2ID = ?", {region2Id});
}

} // namespace kevra::accounts
