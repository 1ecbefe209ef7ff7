// AccountSearch: the rows of the account search dialog (ChartofAccounts). One row per account
// joined to its sub type and main type, in code order, for a scope: every account, or the
// accounts of one main type (customers 120, banks 110, suppliers 210). Typed text narrows the
// loaded rows to those whose account, sub type or main type text contains it, compared without
// regard to case; every character of the text stands for itself.
#pragma once

#include "common/db/Recordset.h"

#include <QString>

namespace kevra::db { class Connection; }

namespace kevra::accounts {

// A screen the search dialog moves to the chosen account: its main type, sub type and account
// become current. The chart, customer and bank screens implement it.
class AccountPositioner {
public:
    virtual ~AccountPositioner() = default;
    virtual void positionOnAccount(qint64 typeId, qint64 level2Id, qint64 accCode) = 0;
};

// The scope of a caller's CAType: 110, 120 and 210 limit the rows to that main type, any other
// value (1) lists every account.
db::Recordset loadAccountScope(db::Connection &conn, int caType);
// Filters the loaded rows afresh (a shorter text widens the list again); empty text shows all.
void filterAccounts(db::Recordset &rows, const QString &text);

} // namespace kevra::accounts
