// Helpers of the accounts tests: postings and documents written straight into a fresh
// database, and picking a list entry the way a click does.
#pragma once

#include "common/db/Connection.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace kevra::test {

// A journal voucher of the given year with one line on the account; returns its TranNo.
inline qint64 postLine(db::Connection &conn, qint64 accCode, int fyid = 1, bool cancelled = false,
                       qint64 empId = 0)
{
    const qint64 tranNo = conn.insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", "Cancel", "EmpID"},
                                      {1, "2025-08-01", 41, fyid, cancelled ? 1 : 0, empId});
    conn.insert("SubTransactions", {"TranNo", "AccCode", "AccName", "Debit"}, {tranNo, accCode, "x", 100});
    return tranNo;
}

// Makes the entry with this text current, as a click on it does.
inline void pick(QListWidget *list, const QString &text)
{
    const auto items = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << text.toStdString();
    list->setCurrentItem(items.first());
}

inline QStringList entries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace kevra::test
