/*
 * Moves the company and currency values between the businessinfo row and the dialogs, and copies
 * saved values into the session. One index stands for a text, its column and its longest length,
 * so those lists must keep the same order. Each save updates the row first; if that throws, the
 * session keeps its old values.
 */
#include "shell/admin/BusinessSettings.h"

namespace kevra {

const std::array<const char *, CompanyDetails::Count> &CompanyDetails::columns()
{
    static const std::array<const char *, Count> c{"name", "address", "telephones", "fax", "website",
                                                   "email", "ntn", "salestaxreg", "description"};
    return c;
}

const std::array<int, CompanyDetails::Count> &CompanyDetails::maxLengths()
{
    static const std::array<int, Count> l{100, 150, 100, 100, 100, 100, 100, 100, 200};
    return l;
}

CompanyDetails BusinessSettings::loadCompany()
{
    CompanyDetails d;
    db::Recordset rs = m_session.Kevraconn.query(QStringLiteral("SELECT * FROM businessinfo LIMIT 1"));
    for (int i = 0; i < CompanyDetails::Count; ++i)
        d.values[size_t(i)] = rs.text(QString::fromLatin1(CompanyDetails::columns()[size_t(i)]));
    return d;
}

void BusinessSettings::saveCompany(const CompanyDetails &d)
{
    // Both lists grow in the same loop, so each value stands at the position of its column.
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < CompanyDetails::Count; ++i) {
        columns << QString::fromLatin1(CompanyDetails::columns()[size_t(i)]);
        values << d.values[size_t(i)];
    }
    // The table holds a single row.
    m_session.Kevraconn.update(QStringLiteral("businessinfo"), columns, values, QStringLiteral("1 = 1"), {});
    // The fixed indexes follow columns(): 2 is telephones, 3 is fax and 5 is email. Reordering
    // that list would put wrong texts here without a compile error.
    m_session.BizName = d.values[0];
    m_session.BizAdd = d.values[1];
    m_session.BizTel = Session::composeBizTel(d.values[2], d.values[3]);
    m_session.BizEMail = Session::composeBizEMail(d.values[5]);
}

CurrencyDetails BusinessSettings::loadCurrency()
{
    db::Recordset rs =
        m_session.Kevraconn.query(QStringLiteral("SELECT currencyname, ccode FROM businessinfo LIMIT 1"));
    return {rs.text(QStringLiteral("currencyname")), rs.text(QStringLiteral("ccode"))};
}

void BusinessSettings::saveCurrency(const CurrencyDetails &d)
{
    m_session.Kevraconn.update(QStringLiteral("businessinfo"), {"currencyname", "ccode"}, {d.name, d.symbol},
                               QStringLiteral("1 = 1"), {});
    m_session.CurrencyName = d.name;
    m_session.CurrencySymbol = d.symbol;
}

} // namespace kevra
