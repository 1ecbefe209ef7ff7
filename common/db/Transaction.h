// Transaction: every save or delete of a document, every batch of grid rows and every
// multi-row settings save runs inside one of these, so it is stored whole or not at all.
//
// The outermost one begins IMMEDIATE: it takes the database's write lock at once (waiting for
// another workstation's save to finish), so the checks a save makes inside it - a free serial,
// the row it updates still there - still hold when it writes, and two saves never both read
// and then fail on the lock upgrade. Nested ones become savepoints. Leaving the scope without
// commit() rolls back.
#pragma once

#include <QString>

namespace kevra::db {

class Connection;

class Transaction {
public:
    explicit Transaction(Connection &conn);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();

private:
    Connection &m_conn;
    QString m_name; // the savepoint's name; empty for the outermost transaction
    bool m_done = false;
};

} // namespace kevra::db
