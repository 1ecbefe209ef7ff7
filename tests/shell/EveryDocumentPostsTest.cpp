// One document of every type, posted through its own store the way its screen posts it, must
// leave a book that agrees with itself: the postings balance, the header carries the type, year
// and serial, the item lines add up to what was typed, and the receivable rows agree with the
// postings on the customer's account.
#include "support/Fixtures.h"

#include "common/session/Codes.h"
#include "orders/QuotationStore.h"
#include "orders/SaleOrderStore.h"
#include "payments/VoucherKind.h"
#include "payments/VoucherStore.h"
#include "receipts/ReceiptKind.h"
#include "receipts/ReceiptStore.h"
#include "sales/CreditNotePosting.h"
#include "sales/SaleInvoiceStore.h"
#include "sales/SaleTotals.h"
#include "years/OpeningBalanceStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace kevra::test {
namespace {

constexpr qint64 kBank = 11001001;
constexpr qint64 kCustomer = 12001002;

Money m(const char *text)
{
    return Money::parseOrZero(QString::fromLatin1(text));
}

payments::PostingLine line(qint64 code, std::optional<Money> debit, std::optional<Money> credit)
{
    payments::PostingLine l;
    l.accCode = code;
    l.debit = debit;
    l.credit = credit;
    return l;
}

class EveryDocumentPosts : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110)");
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, 'City Bank', 110, 11001)",
                  {kBank});
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, 'Delta Traders', 120, 12001)",
                  {kCustomer});
    }

    QDate day(int n) { return session().FYStart.addDays(n); }

    payments::VoucherInput voucher(const char *docNo, qint64 account, std::vector<payments::PostingLine> lines)
    {
        payments::VoucherInput in;
        in.docNo = QString::fromLatin1(docNo);
        in.date = day(3);
        in.accountCode = account;
        in.desc = "every type";
        in.lines = std::move(lines);
        return in;
    }

    // A sale document of two items worth 150.00 and 49.50 for the customer.
    sales::SaleDocumentInput saleDocument(const char *docNo, const char *received)
    {
        sales::SaleDocumentInput in;
        in.docNo = QString::fromLatin1(docNo);
        in.date = day(5);
        in.incomeCode = QString::number(AccSales);
        in.partyCode = QString::number(kCustomer);
        in.partyName = "Delta Traders";
        in.lines = {{1, "Design", 2, "hrs", m("75"), m("150"), {}}, {2, "Prints", 3, "pcs", m("16.50"), m("49.50"), {}}};
        in.setTotals(sales::computeSaleTotals(m("199.50"), "0", QString::fromLatin1(received), false));
        return in;
    }

    qint64 scalar(const char *sql, qint64 tranNo)
    {
        return db().scalar(QString::fromLatin1(sql), {tranNo}).toLongLong();
    }
};

struct DocumentCase {
    const char *name;
    int type;
    qint64 docNo;
    bool posts;         // writes postings (quotations and orders do not)
    Money itemsTotal;   // the typed item lines' sum; 0 for a voucher
    Money advance;      // credited to the customer without a receivable row (a receipt's advance)
    std::function<qint64()> post;
};

TEST_F(EveryDocumentPosts, EachTypeLeavesABookThatAgreesWithItself)
{
    const PostingContext ctx = session().posting();
    const std::vector<DocumentCase> cases = {
        {"bank payment", TranTypeBankPayment, 1, true, {}, {}, [&] {
             return payments::VoucherStore(ctx, payments::BankPaymentKind())
                 .post(voucher("1", kBank, {line(AccDiscountGiven, m("120.40"), {}), line(AccDiscountGiven, m("0.35"), {})}));
         }},
        {"cash payment", TranTypeCashPayment, 1, true, {}, {}, [&] {
             return payments::VoucherStore(ctx, payments::CashPaymentKind())
                 .post(voucher("1", AccCashInHand, {line(AccDiscountGiven, m("15.05"), {})}));
         }},
        {"general journal", TranTypeGeneralJournal, 1, true, {}, {}, [&] {
             return payments::VoucherStore(ctx, payments::GeneralJournalKind())
                 .post(voucher("1", 0, {line(AccDiscountGiven, m("33.33"), {}), line(AccCashInHand, {}, m("33.33"))}));
         }},
        {"sale invoice", TranTypeSaleInvoice, 1, true, m("199.50"), {}, [&] {
             return sales::postSaleInvoice(ctx, saleDocument("1", "20"));
         }},
        {"credit note", TranTypeSaleReturn, 1, true, m("199.50"), {}, [&] {
             sales::SaleDocumentInput in = saleDocument("1", "0");
             in.incomeCode = QString::number(AccSaleReturns);
             in.d1 = "1";
             in.d1Date = day(5).toString(Qt::ISODate);
             return sales::postCreditNote(ctx, in);
         }},
        {"bank receipt", TranTypeBankReceipt, 1, true, {}, m("10"), [&] {
             receipts::ReceiptInput in;
             in.voucher = voucher("1", kBank, {});
             in.mode = receipts::ReceiptMode::Customer;
             in.partyCodeText = QString::number(kCustomer);
             in.partyName = "Delta Traders";
             receipts::AllocationRow row;
             row.docNo = 1;
             row.invoiceDate = day(5).toString(Qt::ISODate);
             row.payment = m("50");
             row.totPayment = m("50");
             row.partyCode = kCustomer;
             in.allocations = {row};
             in.advance = m("10");
             return receipts::ReceiptStore(ctx, receipts::BankReceiptKind()).post(in);
         }},
        {"petty cash receipt", TranTypeCashReceipt, 1, true, {}, {}, [&] {
             receipts::ReceiptInput in;
             in.voucher = voucher("1", AccCashInHand, {line(AccDiscountGiven, {}, m("7.25"))});
             in.mode = receipts::ReceiptMode::Petty;
             return receipts::ReceiptStore(ctx, receipts::CashReceiptKind()).post(in);
         }},
        {"quotation", TranTypeQuotation, 1, false, m("199.50"), {}, [&] {
             orders::QuotationInput in;
             static_cast<sales::SaleDocumentInput &>(in) = saleDocument("1", "0");
             return orders::saveQuotation(ctx, in);
         }},
        {"opening balances", TranTypeOpeningBalance, 1, true, {}, {}, [&] {
             // The book's year comes with its opening-balance header.
             const qint64 header = db().scalar("SELECT TranNo FROM Transactions WHERE TranType = ? AND FYID = ?",
                                               {TranTypeOpeningBalance, ctx.fyid}).toLongLong();
             years::saveOpeningLines(db(), header, {line(kBank, m("500"), {}), line(AccAccumulatedProfitLoss, {}, m("500"))});
             return header;
         }},
        {"sale order", TranTypeSaleOrder, 1, false, m("199.50"), {}, [&] {
             return orders::postSaleOrder(ctx, saleDocument("1", "0"));
         }},
    };

    for (const DocumentCase &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 tranNo = c.post();
        ASSERT_GT(tranNo, 0);

        db::Recordset header = db().query("SELECT TranType, FYID, DocNo, PartyCode FROM Transactions WHERE TranNo = ?",
                                          {tranNo});
        ASSERT_FALSE(header.eof());
        EXPECT_EQ(header.integer("TranType"), c.type);
        EXPECT_EQ(header.integer("FYID"), session().FYID);
        EXPECT_EQ(header.integer("DocNo"), c.docNo);

        const qint64 debits = scalar("SELECT COALESCE(SUM(Debit), 0) FROM SubTransactions WHERE TranNo = ?", tranNo);
        const qint64 credits = scalar("SELECT COALESCE(SUM(Credit), 0) FROM SubTransactions WHERE TranNo = ?", tranNo);
        EXPECT_EQ(debits, credits);
        EXPECT_EQ(debits > 0, c.posts);
        // Every posting names an account of the chart.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ? "
                         "AND AccCode NOT IN (SELECT AccCode FROM AccLevel3)", tranNo), 0);

        EXPECT_EQ(scalar("SELECT COALESCE(SUM(ItemValue), 0) FROM stockflow WHERE TranNo = ?", tranNo),
                  c.itemsTotal.cents());

        // The receivable rows carry the document's type and year, and what they say the customer
        // owes or paid is what the postings on the customer's account say (a receipt's advance
        // is credited to the customer without a row).
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ? AND (TranType <> (SELECT TranType FROM "
                         "Transactions WHERE TranNo = AgingDr.TranNo) OR FYID <> (SELECT FYID FROM Transactions "
                         "WHERE TranNo = AgingDr.TranNo))", tranNo), 0);
        const qint64 customerNet = db().scalar("SELECT COALESCE(SUM(COALESCE(Debit, 0) - COALESCE(Credit, 0)), 0) FROM SubTransactions "
                                               "WHERE TranNo = ? AND AccCode = ?", {tranNo, kCustomer}).toLongLong();
        const qint64 owed = scalar("SELECT COALESCE(SUM(TrAmount - TotPayment), 0) FROM AgingDr WHERE TranNo = ?", tranNo);
        if (c.posts) {
            EXPECT_EQ(customerNet, owed - c.advance.cents());
        }
    }
}

} // namespace
} // namespace kevra::test
