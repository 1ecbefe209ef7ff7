// CashBankBalance: the balance of a bank or cash account over the logged-in year's uncancelled
// documents, as the voucher screens show it beside the account: "1500.50 Cr", "20.00 Dr",
// "0.00 Cr" for postings that balance exactly, "0.00" for an account without postings.
#pragma once

#include <QString>

namespace kevra::db { class Connection; }

namespace kevra::payments {

QString cashBankBalanceText(db::Connection &conn, qint64 accCode, int fyid);

} // namespace kevra::payments
