// AdvanceBalance: a customer's unallocated advance in a year, the rule every check on advances
// and the reconciliation of the ledger with the aging use.
//
// The advance is what the customer's uncancelled receipts received in advance (their Balance),
// plus what the year opened with (the customer's opening invoices beyond its opening line: an
// advance carried forward nets the line below its invoices), less what the uncancelled receipts
// adjusted against invoices (their AdditionalTax, the sum of their rows' AdvAdj). The customer's
// ledger balance is its open invoices in the aging less this advance, so it must never fall
// below 0: an invoice settled by an advance that is not there leaves the ledger owing it.
#pragma once

#include "common/db/Money.h"
#include "sales/InvoiceBalance.h"

#include <optional>
#include <utility>
#include <vector>

namespace kevra::db {
class Connection;
}

namespace kevra::sales {

// The advance the year opened with: the customer's opening invoices less its opening lines'
// debit balance, 0 when the lines hold no advance.
Money openingAdvance(db::Connection &conn, int fyid, qint64 partyCode);

// The customer's unallocated advance, leaving out the receipt `exceptTranNo` (a receipt being
// saved again or deleted; 0 for none).
Money unallocatedAdvance(db::Connection &conn, int fyid, qint64 partyCode, qint64 exceptTranNo = 0);

// The uncancelled receipts other than `exceptTranNo` that adjusted some of the customer's
// advance, with what each adjusted, by date, then key.
InvoiceCredits advanceAdjustments(db::Connection &conn, int fyid, qint64 partyCode, qint64 exceptTranNo);

// The customers with an advance adjusted on some uncancelled receipt of the year: the only ones
// a change of opening lines can leave short of advance.
std::vector<qint64> customersAdjustingAdvances(db::Connection &conn, int fyid);

// Why taking an advance away (`refused`: "This receipt cannot be deleted") is refused while
// receipts adjusted it, `shortfall` being what they would then have adjusted beyond the advance
// left: "Bank Receipt Voucher No. 2 adjusted 1000.00 of the advance of Delta Traders against
// invoices. This receipt cannot be deleted while they do: 400.00 of what they adjusted would be
// left without an advance. Lower their Advance Adjusted first."
QString advanceInUseText(const InvoiceCredits &adjustments, const QString &partyName, const QString &refused,
                         Money shortfall);

// Inside a write transaction, around a change that may lower the advances customers opened the
// year with (opening lines): made before the change, it reads the advances of the customers
// whose receipts adjusted some; check() after the change answers the refusal for the first one
// left with less advance than its receipts adjusted, and less than before, or nothing.
// `refused` is the refused change, with %1 for the customer's name.
class AdvancesKept {
public:
    AdvancesKept(db::Connection &conn, int fyid);
    std::optional<QString> check(const QString &refused) const;

private:
    db::Connection &m_conn;
    int m_fyid;
    std::vector<std::pair<qint64, Money>> m_before;
};

// The account's name, or its code when the chart has no such account.
QString accountNameOf(db::Connection &conn, qint64 accCode);

} // namespace kevra::sales
