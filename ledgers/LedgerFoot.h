// LedgerFoot: the foot the ledger screens share under their grid: the label naming the row the
// cursor is on (TranType) with the hidden boxes holding its key for the drill-down (LTranNo,
// LTranType), the totals caption (TtlLbl) and the right-aligned debit, credit and balance boxes.
//
// A screen with those public members and its LedgerGrid made calls, in its control building:
//     QHBoxLayout *totals = MakeLedgerFoot(this, QStringLiteral("Totals"));
// Boxes of a screen's own (the account ledger's Status) are added to the returned row after it.
#pragma once

#include "common/ui/AmountBox.h"
#include "ledgers/AccLedgersControls.h"
#include "ledgers/DrillDownGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kevra::ledgers {

template <typename Screen>
QHBoxLayout *MakeLedgerFoot(Screen *screen, const QString &totalsCaption)
{
    screen->TranType = new QLabel(screen);
    screen->TtlLbl = new QLabel(totalsCaption, screen);
    screen->TotalDr = ReadOnlyBox(screen, "TotalDr");
    screen->TotalCr = ReadOnlyBox(screen, "TotalCr");
    screen->Balance = ReadOnlyBox(screen, "Balance");
    for (QLineEdit *box : {screen->TotalDr, screen->TotalCr, screen->Balance}) {
        box->setAlignment(Qt::AlignRight);
        ui::keepWideEnoughFor(box, ui::LargestAmountText);
    }
    screen->LTranNo = ReadOnlyBox(screen, "LTranNo");
    screen->LTranType = ReadOnlyBox(screen, "LTranType");
    screen->LTranNo->hide();
    screen->LTranType->hide();
    screen->LedgerGrid->showDrillDownRow(screen->TranType, screen->LTranNo, screen->LTranType);

    auto *totals = new QHBoxLayout;
    totals->addWidget(screen->TranType, 1);
    totals->addWidget(screen->TtlLbl);
    for (QLineEdit *box : {screen->TotalDr, screen->TotalCr, screen->Balance})
        totals->addWidget(box);
    return totals;
}

} // namespace kevra::ledgers
