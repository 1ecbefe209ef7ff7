// AccLedgerParts: the pieces the ledger print-outs (account ledger, multi-ledger, job ledger)
// share: their colours, the page set-up in twips, the common page footer (a grey rule, "Date %d",
// "Page  %p  of  %P" and the printed-by caption) and the period caption.
#pragma once

#include "common/report/Report.h"

#include <QColor>
#include <QDate>

namespace kevra::ledgers {

inline const QColor kLedgerLightGrey(224, 224, 224);
inline const QColor kLedgerGrey(128, 128, 128);

// Margins in twips; the paper is A4 in the given orientation.
void SetLedgerPage(report::Report &r, int left, int right, int top, int bottom, bool landscape = false);

// The footer: rule and three labels at the given lefts; the printed-by label is PrintByLbl.
struct LedgerFooterLayout {
    QString ruleName, dateName, pageName;
    int width = 10368;
    int pageLeft = 4176;
    int printByLeft = 6480;
    bool italic = true;
};
void AddLedgerFooter(report::Section &footer, const LedgerFooterLayout &layout);

// "Ledger For The Period Ended On  <today>" or "Ledger For The Period From  <from>  To  <to>",
// dates as "mmmm dd, yyyy".
QString LedgerPeriodCaption(bool period, const QDate &from, const QDate &to, const QDate &today);

} // namespace kevra::ledgers
