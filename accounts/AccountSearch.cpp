/*
 * Loads the accounts of a scope with one query and then narrows them in memory. The display texts
 * built in the SQL (code, two spaces, name) are the ones filterAccounts searches, so digits find
 * an account as well as words do.
 */
#include "accounts/AccountSearch.h"

#include "common/db/Connection.h"
#include "common/session/Codes.h"

namespace kevra::accounts {

db::Recordset loadAccountScope(db::Connection &conn, int caType)
{
    // The main type is reached through the sub type's TypeID, not the account's own Level1ID, and
    // the inner joins drop an account whose sub type or main type row does not exist.
    QString sql = QStringLiteral(
        "SELECT AccLevel3.AccCode, CAST(AccLevel3.AccCode AS TEXT) || '  ' || AccLevel3.AccName AS AccL3, "
        "AccLevel1.TypeID, CAST(AccLevel1.TypeID AS TEXT) || '  ' || AccLevel1.Type AS AccL1, "
        "AccLevel2.Level2ID, CAST(AccLevel2.Level2ID AS TEXT) || '  ' || AccLevel2.L2AccName AS AccL2 "
        "FROM (AccLevel1 INNER JOIN AccLevel2 ON AccLevel1.TypeID = AccLevel2.TypeID) "
        "INNER JOIN AccLevel3 ON AccLevel2.Level2ID = AccLevel3.Level2ID ");
    QVariantList params;
    if (caType == MainTypeCustomers || caType == MainTypeBank || caType == MainTypeSuppliers) {
        sql += QStringLiteral("WHERE AccLevel1.TypeID = ? ");
        params << caType;
    }
    sql += QStringLiteral("ORDER BY AccLevel3.AccCode");
    return conn.query(sql, params);
}

void filterAccounts(db::Recordset &rows, const QString &text)
{
    if (text.isEmpty()) {
        rows.filter({});
        return;
    }
    const int l3 = rows.columnIndex(QStringLiteral("AccL3"));
    const int l2 = rows.columnIndex(QStringLiteral("AccL2"));
    const int l1 = rows.columnIndex(QStringLiteral("AccL1"));
    // Captures by value, so the predicate keeps its own copy of the text and column positions.
    rows.filter([=](const db::Recordset &rs, int row) {
        for (int c : {l3, l2, l1})
            if (rs.loadedValue(row, c).toString().contains(text, Qt::CaseInsensitive))
                return true;
        return false;
    });
}

} // namespace kevra::accounts
