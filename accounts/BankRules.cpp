/*
 * Applies the fixed values of a bank account and leaves the rest of checking and saving to the
 * shared detail account rules.
 */
#include "accounts/BankRules.h"

#include "common/db/Money.h"
#include "common/session/Codes.h"

namespace kevra::accounts {

QString composeBankAccountName(const QString &bankName, const QString &accountNo)
{
    if (accountNo.isEmpty())
        return bankName;
    return bankName + QStringLiteral(" (Acc No. ") + accountNo + u')';
}

AccountRecord bankRecordToWrite(AccountRecord record)
{
    // The record came in by value, so these overwrites touch a copy and the caller's record stays
    // as it was.
    record[AccountRecord::Level1ID] = int(MainTypeBank);
    record[AccountRecord::CreditLimit] = Money::fromDb(record[AccountRecord::CreditLimit]).toDb();
    record[AccountRecord::EmpID] = 0;
    record[AccountRecord::SectorID] = DefaultSectorId;
    record[AccountRecord::Region1ID] = DefaultRegionId;
    record[AccountRecord::Region2ID] = DefaultRegionId;
    return record;
}

Check checkSaveBank(const DetailAccountInput &in)
{
    return checkSaveDetailAccount(bankKind(), in);
}

void saveBank(db::Connection &conn, const DetailAccountInput &in)
{
    // The flags pass through unchanged; just the record is replaced by its corrected copy.
    saveDetailAccount(conn, {in.adding, in.hasRows, bankRecordToWrite(in.record)});
}

} // namespace kevra::accounts
