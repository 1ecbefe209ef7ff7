#include "common/db/SchemaUpgrade.h"

#include "common/db/Connection.h"
#include "common/db/Transaction.h"

#include <QStringList>
#include <algorithm>

namespace kevra::db {

namespace {

// Every plain index of database/schema.sql, as it stands there. The unique serial index is
// added on its own below, as it depends on the book's data.
const char *const kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS AccLevel2_Type ON AccLevel2(TypeID)",
    "CREATE INDEX IF NOT EXISTS AccLevel3_Level2 ON AccLevel3(Level2ID)",
    "CREATE INDEX IF NOT EXISTS AccLevel3_Level1 ON AccLevel3(Level1ID, AccCode)",
    "CREATE INDEX IF NOT EXISTS AccLevel3_Sector ON AccLevel3(SectorID)",
    "CREATE INDEX IF NOT EXISTS AccLevel3_Region2 ON AccLevel3(Region2ID)",
    "CREATE INDEX IF NOT EXISTS AccLevel3_Emp ON AccLevel3(EmpID)",
    "CREATE INDEX IF NOT EXISTS Regions2_Region1 ON Regions2(Region1ID, Region2Name)",
    "CREATE INDEX IF NOT EXISTS Employees_Name ON Employees(EmpName)",
    "CREATE INDEX IF NOT EXISTS Jobs_No ON Jobs(JobNo)",
    "CREATE INDEX IF NOT EXISTS Transactions_YearDocs ON Transactions(FYID, Cancel, TranDate, TranType, DocNo)",
    "CREATE INDEX IF NOT EXISTS Transactions_Party ON Transactions(PartyCode, FYID)",
    "CREATE INDEX IF NOT EXISTS Transactions_Job ON Transactions(JobIDFrom)",
    "CREATE INDEX IF NOT EXISTS SubTransactions_Tran ON SubTransactions(TranNo, AccCode, Debit, Credit)",
    "CREATE INDEX IF NOT EXISTS SubTransactions_Acc ON SubTransactions(AccCode, TranNo, Debit, Credit)",
    "CREATE INDEX IF NOT EXISTS stockflow_Tran ON stockflow(TranNo, Serial)",
    "CREATE INDEX IF NOT EXISTS AgingDr_Invoice ON AgingDr(FYID, PartyCode, DocNo, TranDate)",
    "CREATE INDEX IF NOT EXISTS AgingDr_Tran ON AgingDr(TranNo)",
};

// Indexes of older books that one above replaces; they go once their successor is there.
const char *const kRetiredIndexes[] = {
    "DROP INDEX IF EXISTS Transactions_Year",
};

const char *const kUniqueSerialIndex =
    "CREATE UNIQUE INDEX IF NOT EXISTS Transactions_Serial ON Transactions(TranType, FYID, DocNo)";
// What older books had in its place; it serves the serial look-ups while duplicates remain.
const char *const kPlainSerialIndex =
    "CREATE INDEX IF NOT EXISTS Transactions_TypeSerial ON Transactions(TranType, FYID, DocNo)";

// Version 3: every document carries a version the saves compare, raised by every change of its
// row. The column's default counts every document of an older book as unchanged since.
const char *const kVersionColumn = "ALTER TABLE Transactions ADD COLUMN Version INTEGER NOT NULL DEFAULT 0";
const char *const kVersionTrigger =
    "CREATE TRIGGER IF NOT EXISTS Transactions_Version AFTER UPDATE ON Transactions "
    "WHEN NEW.Version = OLD.Version "
    "BEGIN UPDATE Transactions SET Version = OLD.Version + 1 WHERE TranNo = NEW.TranNo; END";

bool hasColumn(Connection &conn, const QString &table, const QString &column)
{
    const Recordset rs = conn.query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    for (int r = 0; r < rs.recordCount(); ++r) {
        if (rs.valueAt(r, QStringLiteral("name")).toString().compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

int schemaVersion(Connection &conn)
{
    return conn.scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

std::vector<SharedSerial> sharedSerials(Connection &conn)
{
    // The grouping walks the serial index alone; names are joined to the few groups found.
    const Recordset rs = conn.query(QStringLiteral(
        "SELECT d.TranType, COALESCE(t.Name, ''), d.FYID, COALESCE(f.Abbreviation, ''), d.DocNo, d.TranNos "
        "FROM (SELECT TranType, FYID, DocNo, group_concat(TranNo) AS TranNos FROM Transactions "
        "      GROUP BY TranType, FYID, DocNo HAVING COUNT(*) > 1) d "
        "LEFT JOIN TranType t ON t.TranType = d.TranType LEFT JOIN FinancialYear f ON f.FYID = d.FYID "
        "ORDER BY f.Abbreviation, d.FYID, d.TranType, d.DocNo"));
    std::vector<SharedSerial> shared;
    for (int r = 0; r < rs.recordCount(); ++r) {
        SharedSerial s;
        s.tranType = rs.valueAt(r, 0).toInt();
        s.typeName = rs.valueAt(r, 1).toString();
        s.fyid = rs.valueAt(r, 2).toInt();
        s.year = rs.valueAt(r, 3).toString();
        s.docNo = rs.valueAt(r, 4).toLongLong();
        for (const QString &key : rs.valueAt(r, 5).toString().split(u','))
            s.tranNos.push_back(key.toLongLong());
        std::sort(s.tranNos.begin(), s.tranNos.end());
        shared.push_back(std::move(s));
    }
    return shared;
}

SchemaCheck upgradeSchema(Connection &conn)
{
    SchemaCheck check;
    if (schemaVersion(conn) >= CurrentSchemaVersion)
        return check;
    Transaction tx(conn);
    // Another workstation may have upgraded the book while this one waited for the lock.
    if (schemaVersion(conn) >= CurrentSchemaVersion) {
        tx.commit();
        return check;
    }
    for (const char *sql : kIndexes)
        conn.exec(QString::fromLatin1(sql));
    for (const char *sql : kRetiredIndexes)
        conn.exec(QString::fromLatin1(sql));
    // The saves count on the version whatever becomes of the serial index below.
    if (!hasColumn(conn, QStringLiteral("Transactions"), QStringLiteral("Version")))
        conn.exec(QString::fromLatin1(kVersionColumn));
    conn.exec(QString::fromLatin1(kVersionTrigger));
    check.sharedSerials = sharedSerials(conn);
    if (check.sharedSerials.empty()) {
        conn.exec(QString::fromLatin1(kUniqueSerialIndex));
        conn.exec(QStringLiteral("DROP INDEX IF EXISTS Transactions_TypeSerial"));
        conn.exec(QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion));
        check.upgraded = true;
    } else {
        conn.exec(QString::fromLatin1(kPlainSerialIndex));
    }
    tx.commit();
    return check;
}

QString sharedSerialsText(const std::vector<SharedSerial> &shared, int shown)
{
    QStringList lines;
    lines << QStringLiteral("Some documents share a serial number with another document of the same kind and "
                            "financial year:");
    lines << QString();
    const int count = int(shared.size());
    for (int i = 0; i < count && i < shown; ++i) {
        const SharedSerial &s = shared[size_t(i)];
        QStringList keys;
        for (const qint64 k : s.tranNos)
            keys << QString::number(k);
        const QString kind = s.typeName.isEmpty() ? QStringLiteral("Type %1").arg(s.tranType) : s.typeName;
        const QString year = s.year.isEmpty() ? QString::number(s.fyid) : s.year;
        lines << QStringLiteral("%1 No. %2 in %3 (transactions %4)").arg(kind).arg(s.docNo).arg(year, keys.join(
                                                                                                     QStringLiteral(", ")));
    }
    if (count > shown)
        lines << QStringLiteral("and %1 more.").arg(count - shown);
    lines << QString();
    lines << QStringLiteral("Give each of them a serial number of its own. New documents are still checked for "
                            "duplicate serials.");
    return lines.join(u'\n');
}

} // namespace kevra::db
