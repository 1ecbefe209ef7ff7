// The code scheme of the chart of accounts: a main type's code is three digits handed out in
// runs shared by the natures of one group, a sub type's code is its main type's code followed
// by two digits, an account's code is its sub type's code followed by three digits. These
// functions hand out the code of a new row from the rows already stored; "no code" (an empty
// text) means the group or level is full or the nature cannot be used, and the screen's Save
// then refuses the row with its "maximum number" message.
//
// Each function has a pure form over the stored codes, which the tests drive as a table.
#pragma once

#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace kevra::db { class Connection; }

namespace kevra::accounts {

// The natures that share one run of main type codes with the given nature (compared as text);
// empty for a nature outside every group, whose candidates are all main types.
QList<int> natureGroup(const QString &natureId);

struct StoredMainType {
    qint64 typeId = 0;
    qint64 natureId = 0;
};

QString nextMainTypeCodeFrom(const QString &natureId, const std::vector<StoredMainType> &stored);
QString nextSubTypeCodeFrom(const QString &typeId, const std::vector<qint64> &storedSubTypes);
QString nextAccountCodeFrom(const QString &level2Id, const std::vector<qint64> &storedAccounts);

// The same, reading the stored rows of AccLevel1, AccLevel2 or AccLevel3.
QString NextMainTypeCode(db::Connection &conn, const QString &natureId);
QString NextSubTypeCode(db::Connection &conn, const QString &typeId);
QString NextAccountCode(db::Connection &conn, const QString &level2Id);

} // namespace kevra::accounts
