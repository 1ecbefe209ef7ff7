// Converting a saved quotation into a sale invoice or a sale order: the invoice posts and
// writes its receivable row for the whole rounded total, the order owes that total, serials
// follow the year's documents of the new type, the quotation carries the marks, and a
// conversion that fails half-way leaves nothing behind.
#include "QuotationFixture.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "orders/QuoteConversion.h"
#include "sales/InvoiceBalance.h"

namespace kevra::test {
namespace {

using orders::convertQuotationToInvoice;
using orders::convertQuotationToOrder;

// Each test stores a quotation through save(), converts it and reads the result straight from the
// tables. The two readers below turn rows into joined strings, so one comparison covers every
// selected column and a failure prints the whole row.
class QuotationConversionTest : public QuotationTest {
protected:
    // The postings and receivable rows of a document, without its key and serial.
    QStringList postings(qint64 tranNo)
    {
        // Sorting by Serial makes the row order fixed, so a test can compare the debit and credit
        // rows as one list.
        const db::Recordset r = db().query(
            "SELECT AccCode, AccName, Desc, Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial",
            {tranNo});
        QStringList rows;
        for (int i = 0; i < r.recordCount(); ++i) {
            QStringList cells;
            // The bound must match the five selected columns. NULL is written out because
            // toString() would make it an empty text, and the tests require the unused side of a
            // posting to be NULL, not 0 or blank.
            for (int c = 0; c < 5; ++c)
                cells << (r.valueAt(i, c).isNull() ? QStringLiteral("<null>") : r.valueAt(i, c).toString());
            rows << cells.join(" | ");
        }
        return rows;
    }
    // Here NULL and an empty text look the same. The query has no ORDER BY, so a comparison is
    // dependable as long as the document has a single receivable row, which is what the caller
    // expects.
    QStringList agingRow(qint64 tranNo)
    {
        const db::Recordset r = db().query(
            "SELECT TranDate, TranDate2, PartyCode, TranType, TrAmount, Return, Payment, WHTaxRt, WHTax, Discount, "
            "AdvAdj, TotPayment, FYID FROM AgingDr WHERE TranNo = ?",
            {tranNo});
        QStringList rows;
        for (int i = 0; i < r.recordCount(); ++i) {
            QStringList cells;
            // Thirteen is the number of columns selected above; adding a column there means
            // raising it here and extending the expected text.
            for (int c = 0; c < 13; ++c)
                cells << r.valueAt(i, c).toString();
            rows << cells.join(" | ");
        }
        return rows;
    }
};

TEST_F(QuotationConversionTest, InvoicePostsAndOwesItsWholeRoundedTotal)
{
    // 2 x 1500 + 1 x 10.40 = 3010.40, which rounds to 3010. Money columns hold hundredths, so the
    // raw rows below show 301000.
    const qint64 quote = save(quotation("1", {{"Design", "2", "1500", "hrs", "Two rounds"}, {"Print", "1", "10.40"}}));
    const orders::ConvertedInvoice doc = convertQuotationToInvoice(session().posting(), quote);
    // The streamed text is evaluated only when the assertion fails, so refusal is not dereferenced
    // while it is empty.
    ASSERT_FALSE(doc.refusal) << doc.refusal->text.toStdString();
    // One bracket per line, each followed by a space, including the last. The unit joins the
    // quantity directly (2hrs), a line without a unit shows the bare quantity, and 10.40 loses its
    // trailing zero.
    const QString summary = "(Design - 2hrs @Rs.1500 =Rs.3000) (Print - 1 @Rs.10.4 =Rs.10.4) ";
    // The customer is debited and the sales account credited with the same amount. The customer's
    // row carries the plain summary, while the sales row puts the customer's name before it.
    EXPECT_EQ(postings(doc.tranNo),
              QStringList({QString("%1 | %2 | %3 | 301000 | <null>").arg(kZeta).arg(kZetaName, summary),
                           QString("%1 | Sales | %2 - %3 | <null> | 301000").arg(AccSales).arg(kZetaName, summary)}));
    // Both dates are the fixed clock's day, not the quotation's 2026-08-10. Apart from the amount,
    // the money columns start at 0, so nothing counts as paid yet.
    EXPECT_EQ(agingRow(doc.tranNo),
              QStringList({QString("2026-09-15 | 2026-09-15 | %1 | 32 | 301000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 1").arg(kZeta)}));
    // Reads the debt back through the sales code as well, which shows that the row is usable there
    // and not just present. The size is asserted first because pending[0] on an empty vector is
    // undefined.
    const auto pending = sales::pendingInvoices(db(), 1, kZeta);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].balance(), m("3010"));
}

TEST_F(QuotationConversionTest, InvoiceHeaderAndLinesComeFromTheQuotation)
{
    // Serial 4 differs from the invoice's expected serial 1, so a serial copied from the quotation
    // would show up.
    orders::QuotationInput q = quotation("4", {{"Design", "1", "10.40", "hrs", "kept on the quotation"},
                                               {"Print", "1", "10.40"}});
    q.empText = "Sara Khan";
    q.empId = empId;
    const qint64 quote = save(q);
    const orders::ConvertedInvoice doc = convertQuotationToInvoice(session().posting(), quote);
    EXPECT_EQ(doc.docNo, 1);
    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {doc.tranNo});
    EXPECT_EQ(h.integer("TranType"), TranTypeSaleInvoice);
    EXPECT_EQ(h.integer("DocNo"), 1);
    EXPECT_EQ(h.text("TranDate"), "2026-09-15");
    // On an invoice PartyCode is the sales account and the customer sits in PartyCode2; quotations
    // and orders hold the customer in both.
    EXPECT_EQ(h.integer("PartyCode"), AccSales);
    EXPECT_EQ(h.integer("PartyCode2"), kZeta);
    EXPECT_EQ(h.text("Text1"), kZetaName);
    EXPECT_EQ(h.text("Text2"), "7 Canal View");
    EXPECT_EQ(h.text("Nature"), "30 days");
    EXPECT_EQ(h.text("Desc"), "Brochure work");
    EXPECT_EQ(h.integer("EmpID"), empId);
    EXPECT_EQ(h.integer("JobIDFrom"), 0);
    // The fixture's quotation has QUOTATION in D1, and the invoice must not inherit it.
    EXPECT_EQ(h.text("D1"), "");
    // 20.80 of lines make an invoice of 21.00, owed in full.
    EXPECT_EQ(Money::fromDb(h.value("TrAmount")), m("21"));
    EXPECT_EQ(Money::fromDb(h.value("Balance")), m("21"));
    EXPECT_EQ(Money::fromDb(h.value("Received")), Money());
    const db::Recordset l = db().query("SELECT * FROM stockflow WHERE TranNo = ? ORDER BY Serial", {doc.tranNo});
    ASSERT_EQ(l.recordCount(), 2);
    EXPECT_EQ(l.valueAt(0, "ItemName").toString(), "Design");
    EXPECT_EQ(l.valueAt(0, "Unit").toString(), "hrs");
    // The lines keep their exact amounts; rounding touches the header total alone.
    EXPECT_EQ(Money::fromDb(l.valueAt(1, "ItemValue")), m("10.40"));
    // The line details stay behind on the quotation, although its first line has some.
    EXPECT_EQ(l.valueAt(0, "ProductSerials").toString(), "");
    EXPECT_EQ(value("SELECT Text11 FROM Transactions WHERE TranNo = ?", {quote}).toString(), "Invoice No. 1");
}

TEST_F(QuotationConversionTest, SerialsFollowTheYearsDocumentsAndMarksNameTheLatest)
{
    // A cancelled invoice of the year counts; another year's does not.
    for (const auto &[serial, fyid, cancel] : {std::tuple{4, 1, 1}, std::tuple{9, 2, 0}})
        db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", "UserAdded", "UserEdited", "Cancel"},
                    {serial, "2026-08-01", TranTypeSaleInvoice, fyid, 1, 1, cancel});
    const qint64 quote = save(quotation("1", {{"Design", "1", "100"}}));
    EXPECT_EQ(convertQuotationToInvoice(session().posting(), quote).docNo, 5);
    // Once invoiced, another invoice is made only when the user agreed to one after invoice 5.
    const orders::ConvertedInvoice unasked = convertQuotationToInvoice(session().posting(), quote);
    // A refused repeat reports serial 0 and names the latest invoice in madeMeanwhile, the number
    // the caller has to pass back to go ahead. The next call passes 5 and gets 6.
    EXPECT_EQ(unasked.docNo, 0);
    EXPECT_EQ(unasked.madeMeanwhile, std::optional<qint64>(5));
    EXPECT_EQ(convertQuotationToInvoice(session().posting(), quote, 5).docNo, 6);
    EXPECT_EQ(value("SELECT Text11 FROM Transactions WHERE TranNo = ?", {quote}).toString(), "Invoice No. 6");
    // Orders number separately from invoices, so the first is 1 despite invoices 5 and 6. A second
    // order needs no such agreement.
    EXPECT_EQ(convertQuotationToOrder(session().posting(), quote).docNo, 1);
    EXPECT_EQ(convertQuotationToOrder(session().posting(), quote).docNo, 2);
    // Both marks stay side by side.
    EXPECT_EQ(value("SELECT Text9 FROM Transactions WHERE TranNo = ?", {quote}).toString(), "Order No. 2");
    EXPECT_EQ(value("SELECT Text11 FROM Transactions WHERE TranNo = ?", {quote}).toString(), "Invoice No. 6");
}

TEST_F(QuotationConversionTest, OrderCarriesCustomerAndLinesAndPostsNothing)
{
    const qint64 quote = save(quotation("1", {{"Design", "2", "1500", "hrs", "details"}, {"Print", "1", "10.40"}}));
    const orders::ConvertedDocument doc = convertQuotationToOrder(session().posting(), quote);
    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {doc.tranNo});
    EXPECT_EQ(h.integer("TranType"), TranTypeSaleOrder);
    EXPECT_EQ(h.integer("DocNo"), 1);
    EXPECT_EQ(h.text("TranDate"), "2026-09-15");
    EXPECT_EQ(h.integer("PartyCode"), kZeta);
    EXPECT_EQ(h.integer("PartyCode2"), kZeta);
    EXPECT_EQ(h.text("Text1"), kZetaName);
    EXPECT_EQ(h.text("D1"), "");
    EXPECT_EQ(Money::fromDb(h.value("TrAmount")), m("3010"));
    EXPECT_EQ(Money::fromDb(h.value("Balance")), m("3010")); // an order saved on its screen stores 0
    // Counting the lines with blank details checks two things at once: both lines arrived, and the
    // first one lost its details.
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ? AND ProductSerials = ''", {doc.tranNo}), 2);
    // Unlike the invoice, an order leaves the ledger and the receivables untouched, even though
    // its header carries a balance.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {doc.tranNo}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {doc.tranNo}), 0);
    EXPECT_EQ(value("SELECT Text9 FROM Transactions WHERE TranNo = ?", {quote}).toString(), "Order No. 1");
}

TEST_F(QuotationConversionTest, FailedConversionLeavesNoPartialDocumentAndNoMark)
{
    const qint64 quote = save(quotation("1", {{"Design", "1", "100"}}));
    // Taken after the quotation is stored, so this count includes it and any extra row is a
    // leftover of a conversion.
    const qint64 before = count("SELECT COUNT(*) FROM Transactions");
    // The last writes of each conversion fail: the receivable row, and the quotation's mark.
    db().exec("CREATE TRIGGER no_aging BEFORE INSERT ON AgingDr BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // By this point the conversion may have written header, lines and postings, so the counts
    // below hold only if all of it is rolled back together.
    EXPECT_THROW(convertQuotationToInvoice(session().posting(), quote), db::DbError);
    db().exec("DROP TRIGGER no_aging");
    // The trigger is limited to updates that name Text9, so inserting the order's header still
    // works and the failure comes at the mark.
    db().exec("CREATE TRIGGER no_mark BEFORE UPDATE OF Text9 ON Transactions BEGIN SELECT RAISE(ABORT, 'busy'); END");
    EXPECT_THROW(convertQuotationToOrder(session().posting(), quote), db::DbError);
    db().exec("DROP TRIGGER no_mark");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions"), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions"), 0);
    // The quotation's own line is left out, since it was stored before and must survive.
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo <> ?", {quote}), 0);
    EXPECT_EQ(value("SELECT Text11 FROM Transactions WHERE TranNo = ?", {quote}).toString(), "");
    // A quotation deleted before the conversion ran makes nothing.
    db().exec("DELETE FROM Transactions WHERE TranNo = ?", {quote});
    EXPECT_THROW(convertQuotationToInvoice(session().posting(), quote), db::DbError);
    // One less than before, which is the deleted quotation itself; no invoice header took its
    // place.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions"), before - 1);
}

} // namespace
} // namespace kevra::test
