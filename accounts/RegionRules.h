// RegionRules: the checks and writes of the regions dialog: main regions (Regions1) and their
// sub regions (Regions2). The built-in region 1 and its sub region 1 never reach these rules,
// since the dialog does not list them. A sub region that a customer carries cannot be deleted;
// a main region can be once its sub regions are gone.
#pragma once

#include "accounts/Refusal.h"

#include <QVariant>

namespace kevra::db { class Connection; }

namespace kevra::accounts {

struct RegionInput {
    bool adding = false;
    bool hasRows = false; // the level lists at least one stored row
    QVariant id;          // the stored row's key; Null for a new row
    QString name;
};

Check checkSaveRegion(const RegionInput &in);
Check checkSaveSubRegion(const RegionInput &in);
// Insert or rename; returns the row's key.
qint64 saveRegion(db::Connection &conn, const RegionInput &in);
qint64 saveSubRegion(db::Connection &conn, const RegionInput &in, qint64 region1Id);

Check checkDeleteRegion(db::Connection &conn, bool hasRows, qint64 region1Id);
Check checkDeleteSubRegion(db::Connection &conn, bool hasRows, qint64 region2Id, const QString &name);
QString confirmDeleteRegion();
QString confirmDeleteSubRegion(const QString &name);
void deleteRegion(db::Connection &conn, qint64 region1Id);
void deleteSubRegion(db::Connection &conn, qint64 region2Id);

} // namespace kevra::accounts
