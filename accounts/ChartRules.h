// ChartRules: the checks and writes of the chart-of-accounts screen for its three levels (main
// types, sub types, accounts). Each check returns the first failing step's message in the
// screen's order; the writes store one row in one statement. The screen reads its boxes into
// the input structs and shows what comes back.
#pragma once

#include "accounts/AccountRecord.h"
#include "accounts/Refusal.h"

#include <QString>
#include <QVariant>

namespace kevra::db { class Connection; }

namespace kevra::accounts {

// What the Save of a level sees: whether a new row is being added, whether the level holds any
// stored row, and the boxes.
struct MainTypeInput {
    bool adding = false;
    bool hasRows = false;
    QString code;    // MainCode
    QString name;    // CatCodeTxt
    QVariant natureId; // FSList, used for a new main type
};

struct SubTypeInput {
    bool adding = false;
    bool hasRows = false;
    QString code;     // SubCode
    QString name;     // SubCatCodeTxt
    QString mainCode; // MainCode
};

struct AccountInput {
    bool adding = false;
    bool hasRows = false;
    AccountRecord record; // AccCode, AccCodeTxt, MainCode, SubCode and the carried fields
};

bool isProtectedMainType(qint64 typeId);

Check checkSaveMainType(const MainTypeInput &in);
Check checkSaveSubType(const SubTypeInput &in);
Check checkSaveAccount(const AccountInput &in);

void saveMainType(db::Connection &conn, const MainTypeInput &in);
void saveSubType(db::Connection &conn, const SubTypeInput &in);
// Normalises the carried fields and writes all 24 columns.
void saveAccount(db::Connection &conn, AccountInput in);

// Delete checks 1 to 3 (the confirmation is the screen's).
Check checkDeleteMainType(db::Connection &conn, bool hasRows, qint64 typeId);
Check checkDeleteSubType(db::Connection &conn, bool hasRows, qint64 level2Id);
Check checkDeleteAccount(db::Connection &conn, bool hasRows, qint64 accCode, bool isDefault,
                         const QString &accName);

QString confirmDeleteMainType();
QString confirmDeleteSubType();
QString confirmDeleteAccount(const QString &accName);

void deleteMainType(db::Connection &conn, qint64 typeId);
void deleteSubType(db::Connection &conn, qint64 level2Id);
void deleteAccount(db::Connection &conn, qint64 accCode);

} // namespace kevra::accounts
