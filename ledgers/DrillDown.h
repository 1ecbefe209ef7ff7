// DrillDown: the two hand-overs from a report row to what lies behind it.
//
// - OpenVoucherByTranType: a double click on a posting row (account ledger, day book, job
//   ledger) opens the document that made the posting in its own entry screen. The row's hidden
//   values LTranNo and LTranType decide: an empty TranNo (no current row) does nothing; only the
//   types 11, 28, 29, 32, 35, 38, 39 and 41 have a screen here, any other does nothing. The
//   session's hook (the main window) checks the type's browse right, sets LedgerRef/LOpen and
//   opens the screen (type 11: the year's opening balances).
// - OpenLedgerByCode: a double click on an account row (trial balance, customer balances, cash
//   and bank balances) opens that account's ledger for the whole year in AccLedgers, after right
//   240 (checked by the session's hook). The account balances screen stops on an empty code first
//   (LedgerCheckOrder::EmptyCodeFirst); the customer and the cash and bank balances check the
//   right first, so a refused user is told so even on an empty grid (RightFirst).
//
// Usage (a report screen):
//     connect(LedgerGrid, &QAbstractItemView::doubleClicked, this, &AccLedgers::LedgerGrid_DblClick);
//     void AccLedgers::LedgerGrid_DblClick()
//     { ledgers::OpenVoucherByTranType(session, LTranNo->text(), LTranType->text()); }
//     void CustomerBalances::DetailGrid_DblClick()
//     { ledgers::OpenLedgerByCode(session, BalCode->text(), ledgers::LedgerCheckOrder::RightFirst); }
//
// DrillDownGrid (DrillDownGrid.h) is a read-only grid over a Recordset whose current row follows
// the clicked row; screens read the hidden values from its current row.
#pragma once

#include <QString>

namespace kevra {
class Session;
}

namespace kevra::ledgers {

// True for the document types a posting row can open (the table of the drill-down).
bool DrillDownOpensType(int tranType);

void OpenVoucherByTranType(Session &session, const QString &lTranNo, const QString &lTranType);

enum class LedgerCheckOrder { EmptyCodeFirst, RightFirst };

void OpenLedgerByCode(Session &session, const QString &balCode, LedgerCheckOrder order);

} // namespace kevra::ledgers
