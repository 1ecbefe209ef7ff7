/*
 * Sets up the shared balances frame for cash and bank accounts; Form_Load runs here, where a
 * virtual call reaches this class's selection().
 */
#include "ledgers/CashBalances.h"

namespace kevra::ledgers {

CashBalances::CashBalances(Session &s, QWidget *parent)
    : AccBalFrame(s, AccBalFlatKind::CashBank, QStringLiteral("Cash & Bank Balances -- Liquidity Report"),
                  QStringLiteral("Cash & Banks' Balances"), parent)
{
    move(0, 0);
    Form_Load();
}

} // namespace kevra::ledgers
