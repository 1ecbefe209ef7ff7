// CustomerRules: what is particular to a customer account (main type 120): its region, sub
// region, business sector and account manager must each be an entry of their lists, and its
// credit limit must be a number. The credit limit is kept in the box as the user types it
// ("5000", "1234.50") and stored as a count of cents; 0 means no limit.
#pragma once

#include "accounts/DetailAccountRules.h"

#include <QChar>
#include <QString>
#include <QVariant>

namespace kevra::db { class Connection; }

namespace kevra::accounts {

// The customer frame's Save. The record carries the ids picked in the four lists (Null where no
// entry is picked); the credit limit is the box's text.
struct CustomerInput {
    bool adding = false;
    bool hasRows = false;
    AccountRecord record;
    QString creditLimit;
};

// The save checks in the screen's order; the first failing one.
Check checkSaveCustomer(const CustomerInput &in);
// Writes the customer with main type 120 and the credit limit in cents, in one transaction.
void saveCustomer(db::Connection &conn, const CustomerInput &in);

// The credit-limit box: room for the largest amount the books hold, 999,999,999,999.99, whole,
// as the other amount boxes have (a stored limit shows with its cents and is saved as it was).
inline constexpr int kCreditLimitLength = 19;
// Whether a character typed into the credit-limit box is let through, `result` being the text it
// would leave (the box's text with its selection replaced by the character): a digit or a
// decimal point, leaving at most one point, two decimals and a limit within the books' ceiling.
bool creditLimitKeyPasses(const QString &result, QChar typed);
// Whether the box holds a number (an empty box does not); the save also refuses one beyond the
// books' ceiling.
bool isCreditLimitNumber(const QString &text);
// What the box shows for a stored credit limit: cents as "5000" or "1234.50"; a stored value
// that is not a whole count of cents shows as it is, so the save asks for a number.
QString creditLimitText(const QVariant &stored);

} // namespace kevra::accounts
