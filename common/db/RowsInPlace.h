// RowsInPlace: a document's rows of one table (postings, receivables), written over the rows it
// has there. Deleting a document's rows and inserting them again would give every row a new key
// (its AUTOINCREMENT Serial) on every save, so a document saved unchanged would not be left as it
// was. Here the stored rows, in key order, take the new rows in order: a row written with the
// values it holds stays byte for byte as it was, a changed row keeps its key, stored rows left
// over are deleted and new rows beyond them inserted.
//
// Usage (the table's key is its Serial; a table without a key column of its own, as the item
// lines whose Serial is the line's number, names its rowid):
//     db::writeRowsInPlace(conn, QStringLiteral("SubTransactions"), QStringLiteral("TranNo = ?"), {tranNo},
//                          {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"}, rows);
//     db::writeRowsInPlace(conn, QStringLiteral("stockflow"), QStringLiteral("TranNo = ?"), {tranNo}, columns,
//                          rows, QStringLiteral("rowid"));
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace kevra::db {

class Connection;

// Writes `rows` (values of `columns`, in order) over the rows of `table` that `where` selects,
// taken in the order of their `key`.
void writeRowsInPlace(Connection &conn, const QString &table, const QString &where, const QVariantList &whereParams,
                      const QStringList &columns, const std::vector<QVariantList> &rows,
                      const QString &key = QStringLiteral("Serial"));

} // namespace kevra::db
