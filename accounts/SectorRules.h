// SectorRules: the checks and writes of the business sectors dialog (bizsectors). The built-in
// sector 1 is listed but can be neither renamed nor deleted; a sector that any account carries
// cannot be deleted.
#pragma once

#include "accounts/Refusal.h"

#include <QVariant>

namespace kevra::db { class Connection; }

namespace kevra::accounts {

struct SectorInput {
    QVariant id; // LID: Null for a new sector
    QString name;
};

Check checkSaveSector(const SectorInput &in);
qint64 saveSector(db::Connection &conn, const SectorInput &in);
Check checkDeleteSector(db::Connection &conn, qint64 sectorId);
QString confirmDeleteSector();
void deleteSector(db::Connection &conn, qint64 sectorId);

} // namespace kevra::accounts
