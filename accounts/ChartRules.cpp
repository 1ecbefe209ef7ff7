/*
 * Decides whether a row of the chart may be saved or deleted, and performs the write as a separate
 * call. A check returns std::nullopt when nothing stands in the way, otherwise the first Refusal
 * it meets; save checks look at the input alone, while delete checks also query the tables that
 * refer to the row. The writes do not repeat the checks, so the caller runs the check first and
 * goes on only when it returns nothing. Main types are held by their sub types, sub types by their
 * accounts and accounts by postings and documents, so a branch is removed from the bottom up.
 */
#include "accounts/ChartRules.h"

#include "common/db/Connection.h"
#include "common/session/Codes.h"

#include <algorithm>

namespace kevra::accounts {

namespace {
// Relies on scalar returning an invalid variant when the query finds no row; the value found is
// not looked at, which is why the callers select a plain 1.
bool exists(db::Connection &conn, const QString &sql, const QVariantList &params)
{
    return conn.scalar(sql, params).isValid();
}
} // namespace

bool isProtectedMainType(qint64 typeId)
{
    return std::find(ProtectedMainTypes.begin(), ProtectedMainTypes.end(), typeId) != ProtectedMainTypes.end();
}

Check checkSaveMainType(const MainTypeInput &in)
{
    // Stored rows let a save through without an addition, since it is then an update of an
    // existing row.
    if (!in.hasRows && !in.adding)
        return Refusal{kClickAddFirst, kCannotSave, "CatCodeTxt"};
    // An empty code is how the code scheme reports a full range: with 199 as the highest type of a
    // component, the last two digits are used up and no next code is given. This is tested before
    // the name, because no name could make such a row storable.
    if (in.code.isEmpty())
        return Refusal{"Select correct financial statements component to save or you may have added "
                       "maximum number of account types in the selected component.",
                       kCannotSave, "FSList"};
    if (in.name.isEmpty())
        return Refusal{"Enter main account type to save.", kCannotSave, "CatCodeTxt"};
    return std::nullopt;
}

Check checkSaveSubType(const SubTypeInput &in)
{
    if (!in.hasRows && !in.adding)
        return Refusal{kClickAddFirst, kCannotSave, "SubCatCodeTxt"};
    // Sub type codes end in two running digits, so under main type 110 they start at 11001 and the
    // code stays empty once 11099 is stored.
    if (in.code.isEmpty())
        return Refusal{"You have added maximum number of sub account types in the selected main account type.",
                       kCannotSave, "SubCatCodeTxt"};
    if (in.name.isEmpty())
        return Refusal{"Enter sub account type to save.", kCannotSave, "SubCatCodeTxt"};
    return std::nullopt;
}

Check checkSaveAccount(const AccountInput &in)
{
    if (!in.hasRows && !in.adding)
        return Refusal{kClickAddFirst, kCannotSave, QString()};
    // Accounts have three running digits: sub type 11001 starts at 11001001 and is full once
    // 11001999 is stored, even if lower codes are free.
    if (in.record[AccountRecord::AccCode].toString().isEmpty())
        return Refusal{"You have added maximum number of accounts in the selected sub account type.",
                       kCannotSave, "AccCodeTxt"};
    if (in.record[AccountRecord::AccName].toString().isEmpty())
        return Refusal{"Enter account name to save.", kCannotSave, "AccCodeTxt"};
    // Reads the flag carried in the record, so the record must hold the stored row's Default
    // value. A record from blank() has 0 there and passes.
    if (in.record.isDefault())
        return Refusal{"This is a default account. You cannot edit it.", kCannotSave, "AccCodeTxt"};
    return std::nullopt;
}

// Needs a code that passed checkSaveMainType: toLongLong turns empty text into 0, which would be
// stored as the TypeID.
void saveMainType(db::Connection &conn, const MainTypeInput &in)
{
    // A stored main type keeps its nature: only its name changes.
    if (in.adding)
        conn.insert("AccLevel1", {"TypeID", "Type", "NatureID"}, {in.code.toLongLong(), in.name, in.natureId});
    else
        conn.update("AccLevel1", {"Type"}, {in.name}, "TypeID = ?", {in.code.toLongLong()});
}

void saveSubType(db::Connection &conn, const SubTypeInput &in)
{
    // The order of the values must match the column list below. An update writes TypeID as well,
    // so the sub type ends up under whichever main type mainCode names.
    const QVariantList values{in.code.toLongLong(), in.name, in.mainCode.toLongLong()};
    const QStringList columns{"Level2ID", "L2AccName", "TypeID"};
    if (in.adding)
        conn.insert("AccLevel2", columns, values);
    else
        conn.update("AccLevel2", columns, values, "Level2ID = ?", {in.code.toLongLong()});
}

// Takes the input by value because it cleans the record before writing; the caller's copy keeps
// what the boxes held.
void saveAccount(db::Connection &conn, AccountInput in)
{
    in.record.normalise();
    // normalise leaves the three codes alone, so they are turned from box text into integers here,
    // before write uses AccCode both as a value and to find the row.
    for (AccountRecord::Column c : {AccountRecord::AccCode, AccountRecord::Level1ID, AccountRecord::Level2ID})
        in.record[c] = in.record[c].toLongLong();
    in.record.write(conn, in.adding);
}

Check checkDeleteMainType(db::Connection &conn, bool hasRows, qint64 typeId)
{
    // Comes first because without a stored row the id passed in refers to nothing.
    if (!hasRows)
        return Refusal{"There is no main account type to be deleted.", "No Main Account Type", QString()};
    // Refused even when the type has no sub types, and decided without a query.
    if (isProtectedMainType(typeId))
        return Refusal{"This account type cannot be deleted.", kCannotDelete, QString()};
    if (exists(conn, "SELECT 1 FROM AccLevel2 WHERE TypeID = ? LIMIT 1", {typeId}))
        return Refusal{"There have been sub account types present in this main account type. Delete them "
                       "before deleting it.",
                       kCannotDelete, QString()};
    return std::nullopt;
}

Check checkDeleteSubType(db::Connection &conn, bool hasRows, qint64 level2Id)
{
    if (!hasRows)
        return Refusal{"There is no sub account type to be deleted.", "No Sub Account Type", QString()};
    // One account is enough to refuse, so the query stops at the first.
    if (exists(conn, "SELECT 1 FROM AccLevel3 WHERE Level2ID = ? LIMIT 1", {level2Id}))
        return Refusal{"There have been accounts present in this sub account type. Delete them before "
                       "deleting it.",
                       kCannotDelete, QString()};
    return std::nullopt;
}

// Runs from the cheapest test to the widest: the two flags need no query, and the second query
// runs only when SubTransactions has no line for the account. In that query ?1 binds the one code
// in all four comparisons, and LIMIT 1 applies to the whole union, so a single match in any of the
// tables refuses the deletion.
Check checkDeleteAccount(db::Connection &conn, bool hasRows, qint64 accCode, bool isDefault,
                         const QString &accName)
{
    if (!hasRows)
        return Refusal{"There is no account to be deleted.", "No Account Found", QString()};
    if (isDefault)
        return Refusal{"This is a default account. You cannot delete it.", kCannotDelete, QString()};
    // Postings of every year count, cancelled documents' too: the lines are read without their
    // headers.
    // An account that documents still name as their party (quotations and orders post nothing),
    // as their bank or cash account, as an opening invoice's customer or as a job's customer is
    // in use as much as one with postings: deleting it would leave them pointing at nothing.
    if (exists(conn, "SELECT 1 FROM SubTransactions WHERE AccCode = ? LIMIT 1", {accCode})
        || exists(conn,
                  "SELECT 1 FROM Transactions WHERE PartyCode = ?1 OR PartyCode2 = ?1 "
                  "UNION ALL SELECT 1 FROM AgingDr WHERE PartyCode = ?1 "
                  "UNION ALL SELECT 1 FROM Jobs WHERE CustomerCode = ?1 LIMIT 1",
                  {accCode}))
        return Refusal{"There have been ledger entries recorded for the selected account, " + accName + ".",
                       kCannotDelete, QString()};
    return std::nullopt;
}

QString confirmDeleteMainType()
{
    return QStringLiteral("Are you sure, you want to delete this selected main account type?");
}

QString confirmDeleteSubType()
{
    return QStringLiteral("Are you sure, you want to delete this selected sub account type?");
}

QString confirmDeleteAccount(const QString &accName)
{
    return QStringLiteral("Are you sure, you want to delete this selected account, ") + accName + u'?';
}

// Does not look for sub types itself, so checkDeleteMainType must have passed before this call.
void deleteMainType(db::Connection &conn, qint64 typeId)
{
    conn.exec("DELETE FROM AccLevel1 WHERE TypeID = ?", {typeId});
}

void deleteSubType(db::Connection &conn, qint64 level2Id)
{
    conn.exec("DELETE FROM AccLevel2 WHERE Level2ID = ?", {level2Id});
}

// Removes the account row alone; postings and documents that name the code are not touched, which
// is why checkDeleteAccount has to come first.
void deleteAccount(db::Connection &conn, qint64 accCode)
{
    conn.exec("DELETE FROM AccLevel3 WHERE AccCode = ?", {accCode});
}

} // namespace kevra::accounts
