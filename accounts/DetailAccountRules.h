// DetailAccountRules: what the customer screen (main type 120) and the bank-account screen
// (main type 110) share: their sub types of one fixed main type, the first save checks of an
// account, the delete checks, and the writes. Each write runs in one transaction. The two
// screens differ in their texts (DetailKind) and in the checks and fixed values of their own
// accounts (CustomerRules, BankRules).
#pragma once

#include "accounts/AccountRecord.h"
#include "accounts/Refusal.h"

#include <QString>

namespace kevra::db { class Connection; }

namespace kevra::accounts {

// The texts and the main type of one details screen.
struct DetailKind {
    int mainType = 0;
    QString subTypeFull;    // sub-type Save with no code left
    QString subTypeInUse;   // sub-type Delete while it has accounts
    QString clickAdd;       // account Save with no account and none being added
    QString accountsFull;   // account Save with no code left
    QString enterName;      // account Save with an empty name
    QString noAccount;      // account Delete with an empty list
    QString noAccountTitle;
    QString accountNoun;    // "customer", "bank": names the account in the delete question
};

const DetailKind &customerKind();
const DetailKind &bankKind();

// The sub-type frame's Save: whether a new sub type is being added, whether any is stored.
struct DetailSubTypeInput {
    bool adding = false;
    bool hasRows = false;
    QString code; // SubCode
    QString name; // SubCatCodeTxt
};

Check checkSaveDetailSubType(const DetailKind &kind, const DetailSubTypeInput &in);
void saveDetailSubType(db::Connection &conn, const DetailKind &kind, const DetailSubTypeInput &in);
Check checkDeleteDetailSubType(db::Connection &conn, const DetailKind &kind, bool hasRows, qint64 level2Id);
void deleteDetailSubType(db::Connection &conn, qint64 level2Id);

// The account frame's Save: the record holds every column the save writes.
struct DetailAccountInput {
    bool adding = false;
    bool hasRows = false; // the current sub type has a stored account
    AccountRecord record;
};

// Checks 1 to 4 of an account's Save (add first, code left, name, built in).
Check checkSaveDetailAccount(const DetailKind &kind, const DetailAccountInput &in);
// Writes all 24 columns in one transaction.
void saveDetailAccount(db::Connection &conn, const DetailAccountInput &in);

Check checkDeleteDetailAccount(db::Connection &conn, const DetailKind &kind, bool hasRows, qint64 accCode,
                               bool isDefault, const QString &accName);
QString confirmDeleteDetailAccount(const DetailKind &kind, const QString &accName);
void deleteDetailAccount(db::Connection &conn, qint64 accCode);

} // namespace kevra::accounts
