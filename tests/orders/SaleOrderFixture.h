// A logged-in session (clock fixed at 2026-09-15 10:30) with two customers, a job and an
// employee, and helpers that build a sale order the way the order screen hands it over: lines
// through the real line model.
#pragma once

#include "sales/SaleDocumentInput.h"
#include "support/Fixtures.h"

#include <initializer_list>

namespace kevra::test {

inline constexpr qint64 kAcme = 12001020;
inline const QString kAcmeName = QStringLiteral("Acme Traders");
inline constexpr qint64 kBeta = 12001021;
inline const QString kBetaName = QStringLiteral("Beta Works");

struct OrderLine {
    QString name;
    QString quantity;
    QString rate;
    QString unit = {};
    QString details = {};
};

class SaleOrderTest : public SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new order of 2026-08-10 for Acme Traders with these lines (a line with an empty name
    // stays a blank grid row).
    sales::SaleDocumentInput order(const QString &serial, std::initializer_list<OrderLine> lines,
                                   qint64 party = kAcme);
    qint64 post(const sales::SaleDocumentInput &in);
    qint64 count(const QString &sql, const QVariantList &params = {});
    QVariant value(const QString &sql, const QVariantList &params = {});
    static Money m(const QString &text) { return Money::parseOrZero(text); }

    qint64 jobId = 0;
    qint64 empId = 0;
};

} // namespace kevra::test
