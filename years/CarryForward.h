// CarryForward: carries the closing position of an earlier (or any other) financial year into
// the opening balances of the logged-in year, appending to its opening-balance header:
//   - one line per balance-sheet account (statement groups 1 and 2) with postings in the source
//     year, its net balance on the debit side (0 or more) or the credit side;
//   - one line on Accumulated Profit & Loss (32001001) crediting the source year's profit (a
//     loss is a negative credit; no income-statement postings leave both sides empty);
//   - one opening invoice (AgingDr type 11) per invoice of the source year still pending under
//     the invoice balance rule, for its balance, with its own number, date and customer.
// Cancelled documents count nowhere. All amounts are exact cents, and everything is written in
// one transaction, so a balanced source year gives balanced opening lines.
#pragma once

#include "common/db/Money.h"

#include <QString>
#include <optional>
#include <vector>

namespace kevra::db {
class Connection;
}

namespace kevra::years {

inline const char *const AccumulatedProfitLossName = "Accumulated Profit & Loss";

struct BalanceLine {
    qint64 accCode = 0;
    QString accName;
    std::optional<Money> debit, credit;
};

struct CarriedInvoice {
    qint64 docNo = 0;
    QString date; // yyyy-MM-dd
    qint64 partyCode = 0;
    Money balance;
};

struct CarryForwardResult {
    std::vector<BalanceLine> lines; // balance lines, then the profit and loss line
    std::vector<CarriedInvoice> invoices;
};

// Adds account 32001001 when the chart has none; true when it was added.
bool ensureProfitLossAccount(db::Connection &conn);

// The source year's profit (income-statement credits minus debits), or nothing when it has no
// income-statement postings.
std::optional<Money> profitOrLoss(db::Connection &conn, int sourceFy);
// The balance-sheet accounts' net balances of the source year, in code order.
std::vector<BalanceLine> balanceSheetBalances(db::Connection &conn, int sourceFy);
// The source year's pending invoices, one per invoice, by date, then number.
std::vector<CarriedInvoice> pendingInvoices(db::Connection &conn, int sourceFy);

// The refusal of a chosen source year (nothing chosen, or the logged-in year), or nothing.
std::optional<QString> validateSourceYear(std::optional<int> sourceFy, int targetFy);

// Writes the carry-forward into the target year's header whole or not at all and returns what
// it wrote. Throws db::DbError when the header is not the target year's opening-balance header
// or a write fails.
CarryForwardResult carryForward(db::Connection &conn, int sourceFy, int targetFy, qint64 headerTranNo);

} // namespace kevra::years
