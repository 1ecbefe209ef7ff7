// CashBalances: the cash and bank balances screen, the liquidity report ("Cash & Bank Balances
// -- Liquidity Report"), a child window: the six columns of the trial balance for the cash
// (100) and bank (110) accounts with a non-zero closing balance, totals, print-out
// AccBalRptCash and the ledger on a double click. No filters; it writes nothing.
#pragma once

#include "ledgers/AccBalFrame.h"

namespace kevra::ledgers {

class CashBalances : public AccBalFrame {
    Q_OBJECT
public:
    explicit CashBalances(Session &session, QWidget *parent = nullptr);
    // The rows on the screen, read by the print-out.
    const db::Recordset &LiqBalances() const { return m_rows; }

protected:
    std::optional<AccBalSelection> selection() override { return AccBalSelection::cashBank(); }
};

} // namespace kevra::ledgers
