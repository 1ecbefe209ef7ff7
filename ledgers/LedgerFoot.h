// LedgerFoot: the foot the ledger screens share under their grid: the label naming the row the
// cursor is on (TranType) with the hidden boxes holding its key for the drill-down (LTranNo,
// LTranType), and the totals strip: the caption (TtlLbl) and the debit, credit and balance boxes,
// each under the column it sums, whatever the ledger's length (a short ledger's grid has no
// scroll bar and its columns stand wider than a long one's).
//
// A screen with those public members and its LedgerGrid made calls, in its control building:
//     LedgerFoot foot = MakeLedgerFoot(this, QStringLiteral("Totals"), debitColumn);
//     main->addWidget(foot.reference);
//     main->addWidget(foot.totals);
// The debit, credit and balance columns follow one another from debitColumn. Boxes of a screen's
// own (the account ledger's Status) are added to the strip after it, under their columns.
#pragma once

#include "common/ui/TotalsStrip.h"
#include "ledgers/AccLedgersControls.h"
#include "ledgers/DrillDownGrid.h"

#include <QLabel>
#include <QLineEdit>

namespace kevra::ledgers {

struct LedgerFoot {
    QLabel *reference;
    ui::TotalsStrip *totals;
};

template <typename Screen>
LedgerFoot MakeLedgerFoot(Screen *screen, const QString &totalsCaption, int debitColumn)
{
    screen->TranType = new QLabel(screen);
    auto *totals = new ui::TotalsStrip(screen->LedgerGrid, totalsCaption, screen);
    totals->setObjectName(QStringLiteral("LedgerTotals"));
    screen->TtlLbl = totals->Caption();
    screen->TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    screen->TotalDr = totals->addBox(QStringLiteral("TotalDr"), debitColumn);
    screen->TotalCr = totals->addBox(QStringLiteral("TotalCr"), debitColumn + 1);
    screen->Balance = totals->addBox(QStringLiteral("Balance"), debitColumn + 2);
    screen->LTranNo = ReadOnlyBox(screen, "LTranNo");
    screen->LTranType = ReadOnlyBox(screen, "LTranType");
    screen->LTranNo->hide();
    screen->LTranType->hide();
    screen->LedgerGrid->showDrillDownRow(screen->TranType, screen->LTranNo, screen->LTranType);
    return {screen->TranType, totals};
}

} // namespace kevra::ledgers
