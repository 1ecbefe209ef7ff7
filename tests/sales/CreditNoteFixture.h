// A logged-in session with two customers, and documents of the receivables written straight into
// the tables the way their own screens store them (a header and its AgingDr row, money in
// cents): sale invoices, opening invoices and receipt allocations. Credit notes are made with
// the real posting, from an input the way the credit note screen hands it over.
#pragma once

#include "sales/SaleDocumentInput.h"
#include "support/Fixtures.h"

namespace kevra::test {

inline constexpr qint64 kAbc = 12001005;
inline const QString kAbcName = QStringLiteral("ABC Ltd");
inline constexpr qint64 kXyz = 12001006;
inline const QString kXyzName = QStringLiteral("XYZ Traders");

class CreditNoteTest : public SessionTest {
protected:
    void SetUp() override;

    // A new note of 2026-07-10 for ABC Ltd against invoice 12 of 2026-07-05 on the sale returns
    // account, with one line of `net` and that net total; `paid` paid back in cash.
    sales::SaleDocumentInput note(const QString &serial, const QString &net,
                                  const QString &paid = QStringLiteral("0"));

    // The invoice note() credits: 12 of 2026-07-05 for ABC Ltd, owing `net` (a note's balance
    // can be no more than its invoice's).
    qint64 creditedInvoice(const QString &net = QStringLiteral("100000.00"))
    {
        return storeInvoice(12, QStringLiteral("2026-07-05"), kAbc, net);
    }
    // A sale invoice (type 32) with its receivable row; none when it is cancelled.
    qint64 storeInvoice(qint64 docNo, const QString &date, qint64 party, const QString &net,
                        const QString &received = QStringLiteral("0"), bool cancelled = false, int fyid = 1);
    // An opening invoice (type 11) row under a header of its own.
    qint64 storeOpeningInvoice(qint64 docNo, const QString &date, qint64 party, const QString &amount);
    // A receipt (38 bank, 39 cash) allocating to one invoice.
    struct Allocation {
        QString payment = QStringLiteral("0"), whTax = QStringLiteral("0"), advAdj = QStringLiteral("0"),
                discount = QStringLiteral("0");
    };
    qint64 storeReceipt(qint64 docNo, qint64 invoiceNo, const QString &invoiceDate, qint64 party,
                        const Allocation &a, bool cancelled = false, int type = 39);

    qint64 count(const QString &sql, const QVariantList &params = {});
    static Money m(const QString &text) { return Money::parseOrZero(text); }
};

} // namespace kevra::test
