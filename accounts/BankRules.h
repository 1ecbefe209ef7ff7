// BankRules: what is particular to a bank account (main type 110). Its name is composed of the
// bank's name (kept in CreditTerms) and the account number; it has no region, sector or account
// manager of its own, so every save writes the built-in region, sub region and sector and no
// manager. Its credit limit has no box on the screen: a stored limit that is empty or not a
// number is taken as 0, so such an account can still be saved.
#pragma once

#include "accounts/DetailAccountRules.h"

namespace kevra::db { class Connection; }

namespace kevra::accounts {

// "Alpha Bank (Acc No. 123)"; the bank name alone while the number is empty.
QString composeBankAccountName(const QString &bankName, const QString &accountNo);

// The row a bank account's save writes: main type 110, credit limit normalised to cents, and
// the fixed account manager 0, sector 1, region 1 and sub region 1.
AccountRecord bankRecordToWrite(AccountRecord record);

// The save checks in the screen's order (add first, code left, name, built in); the credit
// limit check cannot fail once the limit is normalised.
Check checkSaveBank(const DetailAccountInput &in);
void saveBank(db::Connection &conn, const DetailAccountInput &in);

} // namespace kevra::accounts
