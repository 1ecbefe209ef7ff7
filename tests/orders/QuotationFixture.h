// A logged-in session (clock fixed at 2026-09-15 10:30) with two customers (one with every
// detail and an account manager, one with none) and an employee, and helpers that build a
// quotation the way the quotation screen hands it over: lines through the real line model.
#pragma once

#include "orders/QuotationStore.h"
#include "support/Fixtures.h"

#include <initializer_list>

namespace kevra::test {

inline constexpr qint64 kZeta = 12001030;
inline const QString kZetaName = QStringLiteral("Zeta Media");
inline constexpr qint64 kNova = 12001031;
inline const QString kNovaName = QStringLiteral("Nova Labs");

struct QuoteLine {
    QString name;
    QString quantity;
    QString rate;
    QString unit = {};
    QString details = {};
};

class QuotationTest : public SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Customers, employee, currency and account list (again after loginAs).
    void prepareSession();
    // The lines as the grid keeps them (blank rows dropped, serials 1..n).
    static std::vector<sales::SaleLine> lines(std::initializer_list<QuoteLine> lines);
    // A new quotation of 2026-08-10 for Zeta Media with these lines.
    orders::QuotationInput quotation(const QString &serial, std::initializer_list<QuoteLine> lines,
                                     qint64 party = kZeta);
    qint64 save(const orders::QuotationInput &in);
    qint64 count(const QString &sql, const QVariantList &params = {});
    QVariant value(const QString &sql, const QVariantList &params = {});
    static Money m(const QString &text) { return Money::parseOrZero(text); }

    qint64 empId = 0;
};

} // namespace kevra::test
