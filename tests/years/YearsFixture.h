// A logged-in session (year 1, 2026-07-01 to 2027-06-30, the clock at 15 September 2026) with
// a small chart: a bank, a customer, an advance, a capital account and an expense, and helpers
// that write documents, postings and receivable rows straight into the tables (money in cents).
#pragma once

#include "support/Fixtures.h"

#include <optional>
#include <vector>

namespace kevra::test {

inline constexpr qint64 kCash = 10001001;
inline constexpr qint64 kBank = 11001001;
inline constexpr qint64 kCustomer = 12001002;
inline constexpr qint64 kAdvance = 13001001;
inline constexpr qint64 kCapital = 32001002;
inline constexpr qint64 kSales = 40001001;
inline constexpr qint64 kExpense = 60001001;
inline constexpr qint64 kProfitLoss = 32001001;

struct Posting {
    qint64 accCode = 0;
    std::optional<qint64> debit, credit; // cents
};

struct AgingRow {
    qint64 docNo = 0;
    QString date;
    qint64 trAmount = 0, totPayment = 0; // cents
    qint64 party = kCustomer;
};

class YearsTest : public SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A document of a type in a year with its postings and receivable rows (their TranType is
    // the document's, their FYID the year's).
    qint64 document(int fyid, int type, qint64 docNo, const QString &date, const std::vector<Posting> &postings,
                    const std::vector<AgingRow> &aging = {}, bool cancelled = false);
    // Postings and receivable rows added to an existing document (an opening-balance header).
    void addPostings(qint64 tranNo, const std::vector<Posting> &postings);
    void addAging(qint64 tranNo, int type, int fyid, const std::vector<AgingRow> &aging);

    // Adds year 2, 2027-07-01 to 2028-06-30, with its header; returns the header's TranNo.
    qint64 addSecondYear();
    qint64 header(int fyid);
    qint64 count(const QString &sql, const QVariantList &params = {});
    // Sum of a SubTransactions column over a document's postings (cents).
    qint64 sumOf(qint64 tranNo, const QString &column);
};

} // namespace kevra::test
