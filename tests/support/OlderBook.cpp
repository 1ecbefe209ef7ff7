/*
 * Takes a fresh book back to schema version 2 by rebuilding one table from the CREATE text SQLite
 * itself stores, and checks the live table for the column, so no second copy of the table's
 * definition has to be kept in step.
 */
#include "support/OlderBook.h"

#include "common/db/Connection.h"

#include <QRegularExpression>
#include <QStringList>

namespace kevra::test {

void removeDocumentVersions(db::Connection &conn)
{
    QString create = conn.scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Transactions'").toString();
    // The column, the comment above it and the comma before them.
    create.remove(QRegularExpression(QStringLiteral(",(\\s*--[^\\n]*\\n)*\\s*Version\\s+INTEGER NOT NULL DEFAULT 0")));
    QStringList columns;
    const db::Recordset info = conn.query("PRAGMA table_info(Transactions)");
    for (int r = 0; r < info.recordCount(); ++r) {
        const QString name = info.valueAt(r, QStringLiteral("name")).toString();
        if (name != QLatin1String("Version"))
            columns << QLatin1Char('"') + name + QLatin1Char('"');
    }
    // With the foreign keys off, renaming leaves the children's references naming Transactions.
    conn.exec("PRAGMA foreign_keys = OFF");
    // The saved CREATE text still names Transactions, so the old table has to give up that name
    // first.
    conn.exec("ALTER TABLE Transactions RENAME TO Transactions_v3");
    conn.exec(create);
    // One arg() fills both %1 places, so names and values pair up whatever the column order.
    conn.exec(QStringLiteral("INSERT INTO Transactions (%1) SELECT %1 FROM Transactions_v3").arg(columns.join(", ")));
    conn.exec("DROP TABLE Transactions_v3");
    conn.exec("PRAGMA foreign_keys = ON");
    // Set last, once the table matches that version.
    conn.exec("PRAGMA user_version = 2");
}

bool hasDocumentVersions(db::Connection &conn)
{
    const db::Recordset info = conn.query("PRAGMA table_info(Transactions)");
    for (int r = 0; r < info.recordCount(); ++r) {
        if (info.valueAt(r, QStringLiteral("name")).toString() == QLatin1String("Version"))
            return true;
    }
    return false;
}

} // namespace kevra::test
