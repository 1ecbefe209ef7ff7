/*
 * Decides whether a sub type or an account of a details screen may be saved or deleted, and writes
 * it. Each check returns the first refusal that applies, or nullopt when the action may go ahead;
 * the writes here run none of these checks, so a caller runs the check first. A DetailKind
 * supplies the texts and the main type, which lets customers and banks share the same functions.
 * The row work is left to the chart's own functions, here wrapped in a transaction.
 */
#include "accounts/DetailAccountRules.h"

#include "accounts/ChartRules.h"
#include "common/db/Connection.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"

namespace kevra::accounts {

const DetailKind &customerKind()
{
    // Built on the first call and kept until the program ends, so a reference to it stays valid.
    // The values follow the field order of DetailKind; two texts swapped would still compile.
    static const DetailKind kind{
        MainTypeCustomers,
        "You have added maximum number of sub account types in customers.",
        "There have been customers present in this sub account type. Delete them before deleting it.",
        "Click on Add Button before adding customer.",
        "You have added maximum number of customers in the selected sub account type.",
        "Enter customer name to save.",
        "There is no customer to be deleted.",
        "No Customer Found",
        "customer"};
    return kind;
}

const DetailKind &bankKind()
{
    static const DetailKind kind{
        MainTypeBank,
        "You have added maximum number of sub account types in banks.",
        "There have been banks present in this sub account type. Delete them before deleting it.",
        "Click on Add Button before adding bank.",
        "You have added maximum number of banks in the selected sub account type.",
        "Enter bank name to save.",
        "There is no bank to be deleted.",
        "No Bank Found",
        "bank"};
    return kind;
}

Check checkSaveDetailSubType(const DetailKind &kind, const DetailSubTypeInput &in)
{
    if (!in.adding && !in.hasRows)
        return Refusal{"Click on Add Button before adding sub account types.", kCannotSave, "SubCatCodeTxt"};
    if (in.code.isEmpty())
        return Refusal{kind.subTypeFull, kCannotSave, "SubCatCodeTxt"};
    if (in.name.isEmpty())
        return Refusal{"Enter sub account type to save.", kCannotSave, "SubCatCodeTxt"};
    return std::nullopt;
}

void saveDetailSubType(db::Connection &conn, const DetailKind &kind, const DetailSubTypeInput &in)
{
    db::Transaction tx(conn);
    // The main type is the screen's own, whatever the row held.
    saveSubType(conn, SubTypeInput{in.adding, in.hasRows, in.code, in.name, QString::number(kind.mainType)});
    // Reached only when saveSubType returned normally; an exception leaves the function before the
    // commit.
    tx.commit();
}

Check checkDeleteDetailSubType(db::Connection &conn, const DetailKind &kind, bool hasRows, qint64 level2Id)
{
    if (!hasRows)
        return Refusal{"There is no sub account type to be deleted.", "No Sub Account Type", QString()};
    // One row is enough to prove the sub type is in use: a valid value means an account was found,
    // an invalid one that there is none.
    if (conn.scalar("SELECT 1 FROM AccLevel3 WHERE Level2ID = ? LIMIT 1", {level2Id}).isValid())
        return Refusal{kind.subTypeInUse, kCannotDelete, QString()};
    return std::nullopt;
}

void deleteDetailSubType(db::Connection &conn, qint64 level2Id)
{
    db::Transaction tx(conn);
    deleteSubType(conn, level2Id);
    tx.commit();
}

Check checkSaveDetailAccount(const DetailKind &kind, const DetailAccountInput &in)
{
    const AccountRecord &r = in.record;
    if (!in.adding && !in.hasRows)
        return Refusal{kind.clickAdd, kCannotSave, QString()};
    if (r[AccountRecord::AccCode].toString().isEmpty())
        return Refusal{kind.accountsFull, kCannotSave, "AccCodeTxt"};
    if (r[AccountRecord::AccName].toString().isEmpty())
        return Refusal{kind.enterName, kCannotSave, "AccCodeTxt"};
    // The built-in test comes last, so a default account with an emptied name is refused for the
    // name first.
    if (r.isDefault())
        return Refusal{"This is a default account. You cannot edit it.", kCannotSave, "AccCodeTxt"};
    return std::nullopt;
}

void saveDetailAccount(db::Connection &conn, const DetailAccountInput &in)
{
    db::Transaction tx(conn);
    saveAccount(conn, AccountInput{in.adding, in.hasRows, in.record});
    tx.commit();
}

Check checkDeleteDetailAccount(db::Connection &conn, const DetailKind &kind, bool hasRows, qint64 accCode,
                               bool isDefault, const QString &accName)
{
    // The empty list is answered here in the screen's own wording, which is why the shared check
    // below is passed a fixed true.
    if (!hasRows)
        return Refusal{kind.noAccount, kind.noAccountTitle, QString()};
    // The built-in and posting checks read as on the chart screen.
    return checkDeleteAccount(conn, true, accCode, isDefault, accName);
}

QString confirmDeleteDetailAccount(const DetailKind &kind, const QString &accName)
{
    // For a customer named Corner Shop this reads: Are you sure, you want to delete this selected
    // customer, Corner Shop?
    return QStringLiteral("Are you sure, you want to delete this selected ") + kind.accountNoun + QStringLiteral(", ") +
           accName + u'?';
}

void deleteDetailAccount(db::Connection &conn, qint64 accCode)
{
    db::Transaction tx(conn);
    deleteAccount(conn, accCode);
    tx.commit();
}

} // namespace kevra::accounts
