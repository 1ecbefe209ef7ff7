/*
 * Carries a whole AccLevel3 row between the database and the screens as an array of variants
 * indexed by Column. A record starts from fromCurrent or blank, is changed by index, and goes back
 * through write, which pairs the array with columns() by position. normalise is a separate step
 * that write does not run, so a caller that needs clean values calls it first.
 */
#include "accounts/AccountRecord.h"

#include "common/db/Connection.h"
#include "common/db/Recordset.h"

namespace kevra::accounts {

const QStringList &AccountRecord::columns()
{
    // Must list the names in exactly the order of the Column enum: reading and writing match by
    // position, so a swap would put values under the wrong column.
    static const QStringList names{
        "AccCode", "AccName", "Level1ID", "Level2ID", "Contact", "Address", "Branch", "AccountTitle",
        "AccountNo", "Phone", "Mobile", "Fax", "EMail", "Website", "SalesTaxRegnNo", "NTN",
        "CreditLimit", "CreditTerms", "Remarks", "Default", "EmpID", "SectorID", "Region1ID", "Region2ID"};
    return names;
}

AccountRecord AccountRecord::fromCurrent(const db::Recordset &rs)
{
    AccountRecord r;
    for (int c = 0; c < ColumnCount; ++c)
        r.values[c] = rs.value(columns()[c]);
    return r;
}

AccountRecord AccountRecord::blank()
{
    AccountRecord r;
    for (int c = 0; c < ColumnCount; ++c)
        r.values[c] = QString();
    r[CreditLimit] = 0;
    r[Default] = 0;
    r[EmpID] = 0;
    r[SectorID] = 1;
    r[Region1ID] = 1;
    r[Region2ID] = 1;
    return r;
}

namespace {
bool isNumber(const QVariant &v)
{
    // Text counts when it parses after trimming: " 12 " is a number, while "" and "12x" are not.
    if (v.isNull())
        return false;
    bool ok = false;
    v.toString().trimmed().toDouble(&ok);
    return ok;
}
} // namespace

void AccountRecord::normalise()
{
    for (Column c : {CreditLimit, EmpID})
        if (!isNumber(values[c]))
            values[c] = 0;
    for (Column c : {SectorID, Region1ID, Region2ID})
        if (!isNumber(values[c]))
            values[c] = 1;
    for (Column c : {Contact, Address, Branch, AccountTitle, AccountNo, Phone, Mobile, Fax, EMail,
                     Website, SalesTaxRegnNo, NTN, CreditTerms, Remarks})
        if (values[c].isNull())
            values[c] = QString();
    // Reduces the flag to 0 or 1, so a stored -1 becomes 1.
    values[Default] = isDefault() ? 1 : 0;
}

bool AccountRecord::isDefault() const
{
    const QVariant &v = values[Default];
    return !v.isNull() && v.toLongLong() != 0;
}

void AccountRecord::write(db::Connection &conn, bool isNew) const
{
    const QVariantList all(values.begin(), values.end());
    // The update finds its row by the record's own code, so a changed AccCode would look for a
    // different row instead of renumbering the stored one.
    if (isNew)
        conn.insert(QStringLiteral("AccLevel3"), columns(), all);
    else
        conn.update(QStringLiteral("AccLevel3"), columns(), all, QStringLiteral("AccCode = ?"), {values[AccCode]});
}

} // namespace kevra::accounts
