/*
 * Keeps the rules for sectors apart from the SQL that writes them; the checks return a refusal or
 * nothing, and the writes rely on them having been run. A Null id marks a new sector in the save
 * check and in the save alike.
 */
#include "accounts/SectorRules.h"

#include "common/db/Connection.h"
#include "common/session/Codes.h"

namespace kevra::accounts {

Check checkSaveSector(const SectorInput &in)
{
    if (in.name.isEmpty())
        return Refusal{"Give sector name to save.", kCannotSave, QStringLiteral("LocName")};
    // The Null test comes first because a new sector has no key to compare with the built-in one.
    if (!in.id.isNull() && in.id.toLongLong() == DefaultSectorId)
        return Refusal{"You cannot modify this sector.", kCannotSave, QString()};
    return std::nullopt;
}

qint64 saveSector(db::Connection &conn, const SectorInput &in)
{
    if (in.id.isNull())
        return conn.insert("bizsectors", {"SectorName"}, {in.name});
    conn.update("bizsectors", {"SectorName"}, {in.name}, "SectorID = ?", {in.id});
    return in.id.toLongLong();
}

Check checkDeleteSector(db::Connection &conn, qint64 sectorId)
{
    // Refused by its key alone, before any query, so it holds even when no account uses the
    // sector.
    if (sectorId == DefaultSectorId)
        return Refusal{"You cannot delete this sector.", kCannotDelete, QStringLiteral("LocName")};
    if (conn.scalar("SELECT 1 FROM AccLevel3 WHERE SectorID = ? LIMIT 1", {sectorId}).isValid())
        return Refusal{"There have been customers recorded for the selected sector.", kCannotDelete, QString()};
    return std::nullopt;
}

QString confirmDeleteSector()
{
    return QStringLiteral("Are you sure, you want to delete this sector?");
}

void deleteSector(db::Connection &conn, qint64 sectorId)
{
    conn.exec("DELETE FROM bizsectors WHERE SectorID = ?", {sectorId});
}

} // namespace kevra::accounts
