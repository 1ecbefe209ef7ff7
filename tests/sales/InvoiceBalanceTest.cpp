// The invoice balance rule: which AgingDr rows are invoices, what settles them, and which
// documents stop counting when cancelled.
#include "InvoiceFixture.h"

#include "common/session/Codes.h"
#include "sales/InvoiceBalance.h"
#include "sales/SaleDocumentStore.h"

namespace kevra::test {
namespace {

class InvoiceBalanceTest : public InvoiceTest {
protected:
    // A settling document (receipt 39 or credit note 35) with its row against invoice 5 of 2026-08-10.
    qint64 settle(int type, const QString &returned, const QString &payment, const QString &totPayment,
                  bool cancelled = false, qint64 invoiceNo = 5)
    {
        const qint64 tranNo = db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", "Cancel"},
                                          {1, "2026-09-01", type, 1, cancelled ? 1 : 0});
        db().insert("AgingDr",
                    {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "Return", "Payment",
                     "TotPayment", "FYID"},
                    {tranNo, invoiceNo, 1, "2026-08-10", "2026-09-01", kDelta, type, m(returned).toDb(),
                     m(payment).toDb(), m(totPayment).toDb(), 1});
        return tranNo;
    }
    Money balanceOf5()
    {
        const auto row = sales::invoiceBalance(db(), 1, kDelta, 5, QDate(2026, 8, 10));
        return row ? row->balance() : Money::fromCents(-1);
    }
    std::vector<qint64> pendingNumbers()
    {
        std::vector<qint64> out;
        for (const auto &r : sales::pendingInvoices(db(), 1, kDelta))
            out.push_back(r.docNo);
        return out;
    }
};

TEST_F(InvoiceBalanceTest, ReceiptsAndCreditNotesSettleAnInvoice)
{
    post(invoice("5", {{"Design", "1", "1000"}}, "0", "400"));
    EXPECT_EQ(balanceOf5(), m("600"));
    EXPECT_EQ(pendingNumbers(), std::vector<qint64>{5});

    // A credit note of net 300 refunding 100 in cash takes its balance, 200, off the invoice.
    const qint64 note = settle(TranTypeSaleReturn, "300", "-100", "200");
    EXPECT_EQ(balanceOf5(), m("400"));
    const auto row = sales::invoiceBalance(db(), 1, kDelta, 5, QDate(2026, 8, 10));
    EXPECT_EQ(row->returns, m("300"));
    EXPECT_EQ(row->payments, m("300")); // 400 at sale, -100 refunded
    db().exec("DELETE FROM Transactions WHERE TranNo = ?", {note});

    // A cash receipt of 600 clears it; cancelling the receipt brings the 600 back.
    const qint64 receipt = settle(TranTypeCashReceipt, "0", "600", "600");
    EXPECT_EQ(balanceOf5(), m("0"));
    EXPECT_TRUE(pendingNumbers().empty());
    db().exec("UPDATE Transactions SET Cancel = 1 WHERE TranNo = ?", {receipt});
    EXPECT_EQ(balanceOf5(), m("600"));
    EXPECT_EQ(pendingNumbers(), std::vector<qint64>{5});
}

TEST_F(InvoiceBalanceTest, CancelledOrPaidInvoicesAreNeverPending)
{
    const qint64 cancelled = post(invoice("5", {{"Design", "1", "1000"}}));
    db().exec("UPDATE Transactions SET Cancel = 1 WHERE TranNo = ?", {cancelled});
    settle(TranTypeCashReceipt, "0", "100", "100"); // a receipt still naming it
    post(invoice("6", {{"Design", "1", "700"}}, "0", "700"));    // paid at sale
    EXPECT_FALSE(sales::invoiceBalance(db(), 1, kDelta, 5, QDate(2026, 8, 10)));
    EXPECT_TRUE(pendingNumbers().empty());
    EXPECT_EQ(sales::invoiceBalances(db(), 1, kDelta).size(), 1u); // invoice 6, balance 0
}

TEST_F(InvoiceBalanceTest, RowsOfOneIdentityFormOneInvoiceOrderedByDateThenNumber)
{
    post(invoice("5", {{"Design", "1", "1000"}}));
    // An opening invoice row with the same number, date and customer adds to the same invoice.
    const qint64 opening = db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID"}, {0, "2026-07-01", 11, 1});
    db().insert("AgingDr", {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "TrAmount", "FYID"},
                {opening, 5, 5, "2026-08-10", "2026-08-10", kDelta, 11, m("250").toDb(), 1});
    db().insert("AgingDr", {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "TrAmount", "FYID"},
                {opening, 9, 9, "2026-07-20", "2026-07-20", kDelta, 11, m("80").toDb(), 1});
    const auto rows = sales::pendingInvoices(db(), 1, kDelta);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].docNo, 9); // the earlier date first
    EXPECT_EQ(rows[1].balance(), m("1250"));
    EXPECT_EQ(rows[2].balance(), m("1250"));
    // Another year's rows and another customer's do not count.
    EXPECT_TRUE(sales::pendingInvoices(db(), 2, kDelta).empty());
    EXPECT_TRUE(sales::pendingInvoices(db(), 1, kOmega).empty());
}

TEST_F(InvoiceBalanceTest, CustomerBalanceShowsDebitOrCreditOfTheYearsUncancelledDocuments)
{
    sales::SaleDocumentStore store(session().posting(), TranTypeSaleInvoice);
    EXPECT_EQ(store.partyBalance(kDelta).text(), "0.00");
    EXPECT_EQ(store.partyBalance(kDelta).dif, Money());
    int serial = 0;
    const auto document = [&](const char *debit, const char *credit, int cancel, int fyid) {
        const qint64 t = db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", "Cancel"},
                                     {++serial, "2026-08-01", 41, fyid, cancel});
        db().insert("SubTransactions", {"TranNo", "AccCode", "Debit"}, {t, kDelta, m(debit).toDb()});
        db().insert("SubTransactions", {"TranNo", "AccCode", "Credit"}, {t, kDelta, m(credit).toDb()});
    };
    document("5000", "6250.50", 0, 1);
    document("999", "0", 1, 1); // cancelled
    document("777", "0", 0, 2); // another year
    EXPECT_EQ(store.partyBalance(kDelta).text(), "1250.50 Cr");
    EXPECT_EQ(store.partyBalance(kDelta).dif, m("-1250.50"));
    document("1250.50", "0", 0, 1);
    EXPECT_EQ(store.partyBalance(kDelta).text(), "0.00"); // settled: no side
    document("10", "0", 0, 1);
    EXPECT_EQ(store.partyBalance(kDelta).text(), "10.00 Dr");
}

} // namespace
} // namespace kevra::test
