// A logged-in session (clock fixed at 2026-09-15 10:30) with two customers, a job and an
// employee, and helpers that build a sale invoice the way the invoice screen hands it over:
// lines through the real line model, totals through the real totals rule.
#pragma once

#include "sales/SaleDocumentInput.h"
#include "support/Fixtures.h"

#include <initializer_list>

namespace kevra::test {

inline constexpr qint64 kDelta = 12001010;
inline const QString kDeltaName = QStringLiteral("Delta Designs");
inline constexpr qint64 kOmega = 12001011;
inline const QString kOmegaName = QStringLiteral("Omega Prints");

struct ItemLine {
    QString name;
    QString quantity;
    QString rate;
    QString unit = {};
};

class InvoiceTest : public SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new invoice of 2026-08-10 for Delta Designs on the sales account with these lines (a
    // line with an empty name stays a blank grid row), totals as the screen computes them.
    sales::SaleDocumentInput invoice(const QString &serial, std::initializer_list<ItemLine> lines,
                                     const QString &discount = QStringLiteral("0"),
                                     const QString &received = QStringLiteral("0"), qint64 party = kDelta);
    // Saves it through the real posting.
    qint64 post(const sales::SaleDocumentInput &in);
    qint64 count(const QString &sql, const QVariantList &params = {});
    static Money m(const QString &text) { return Money::parseOrZero(text); }

    qint64 jobId = 0;
    qint64 empId = 0;
};

} // namespace kevra::test
