// BusinessSettings: the company and currency values of the single businessinfo row, and the
// login-record values that follow them. A save writes the row and then the session values, so
// every later print-out reads the new ones; what is already on screen keeps the old name until
// the next login.
#pragma once

#include "common/session/Session.h"

#include <QString>
#include <array>

namespace kevra {

// The company's texts in the order of the boxes Info 0 to 8.
struct CompanyDetails {
    static constexpr int Count = 9;
    std::array<QString, Count> values;
    // The businessinfo columns, in the same order.
    static const std::array<const char *, Count> &columns();
    // The longest text each box takes.
    static const std::array<int, Count> &maxLengths();
};

struct CurrencyDetails {
    static constexpr int SymbolLength = 3;
    QString name;
    QString symbol;
};

class BusinessSettings {
public:
    explicit BusinessSettings(Session &session) : m_session(session) {}

    CompanyDetails loadCompany();
    // Writes the nine columns, then BizName, BizAdd, BizTel and BizEMail. Throws DbError.
    void saveCompany(const CompanyDetails &details);

    CurrencyDetails loadCurrency();
    // Writes currencyname and ccode, then CurrencyName and CurrencySymbol. Throws DbError.
    void saveCurrency(const CurrencyDetails &details);

private:
    Session &m_session;
};

} // namespace kevra
