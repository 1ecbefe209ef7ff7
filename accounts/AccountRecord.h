// AccountRecord: one row of AccLevel3 with all 24 columns, in the order every save of an account
// writes them. The chart, customer and bank screens each change only the fields they show and
// write the rest back as they were, so editing a customer's name on the chart keeps its
// address, credit limit, region, sector and account manager.
#pragma once

#include <QStringList>
#include <QVariant>

#include <array>

namespace kevra::db { class Connection; class Recordset; }

namespace kevra::accounts {

struct AccountRecord {
    static const QStringList &columns(); // the 24 columns in writing order
    enum Column {
        AccCode, AccName, Level1ID, Level2ID, Contact, Address, Branch, AccountTitle, AccountNo,
        Phone, Mobile, Fax, EMail, Website, SalesTaxRegnNo, NTN, CreditLimit, CreditTerms, Remarks,
        Default, EmpID, SectorID, Region1ID, Region2ID, ColumnCount
    };

    std::array<QVariant, ColumnCount> values;

    QVariant &operator[](Column c) { return values[c]; }
    const QVariant &operator[](Column c) const { return values[c]; }

    // The current row of a recordset over AccLevel3 (Null fields where a column is absent).
    static AccountRecord fromCurrent(const db::Recordset &rs);
    // A new account: texts empty, credit limit and account manager 0, region, sub region and
    // sector the built-in 1, not built in.
    static AccountRecord blank();

    // Credit limit and account manager become 0, region, sub region and sector 1, each only when
    // what it holds is not a number; empty texts stay empty texts rather than Null.
    void normalise();
    bool isDefault() const;

    // Writes the row in one statement: an insert for a new account, otherwise an update of all
    // 24 columns of the stored row with this code.
    void write(db::Connection &conn, bool isNew) const;
};

} // namespace kevra::accounts
