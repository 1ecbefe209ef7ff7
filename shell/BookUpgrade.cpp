#include "shell/BookUpgrade.h"

#include "common/db/DbError.h"
#include "common/db/SchemaUpgrade.h"
#include "common/session/Session.h"
#include "common/ui/MsgBox.h"

namespace kevra {

void upgradeBookOnOpen(Session &session, QWidget *parent)
{
    db::SchemaCheck check;
    try {
        check = db::upgradeSchema(session.Kevraconn);
    } catch (const db::DbError &e) {
        qWarning("The book was not brought up to the current schema: %s", qPrintable(e.message()));
        return;
    }
    // Only the administrator can renumber every kind of document; operators are not troubled.
    if (!check.sharedSerials.empty() && session.isAdministrator())
        ui::MsgInfo(db::sharedSerialsText(check.sharedSerials), QStringLiteral("Duplicate Serial Numbers"), parent);
}

} // namespace kevra
