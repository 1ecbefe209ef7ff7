// Transaction: every save or delete of a document, every batch of grid rows and every
// multi-row settings save runs inside one of these, so it is stored whole or not at all.
// Nested transactions become savepoints. Leaving the scope without commit() rolls back.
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
    QString m_name;
    bool m_done = false;
};

} // namespace kevra::db
