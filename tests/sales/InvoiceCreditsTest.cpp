// What receipts and credit notes credit to an invoice holds both ways: a credit note's balance
// (net total less Amount Paid refunded) is no more than the balance of the invoice it names,
// and an invoice with receipts or credit notes against it is not cancelled, deleted, moved to
// another serial, date or customer, nor cut below what they credit to it. Each refusal names
// the invoice, the documents and the amount, and leaves the book as it was.
#include "InvoiceFixture.h"

#include "common/session/Codes.h"
#include "payments/SerialClaim.h"
#include "sales/CreditNotePosting.h"
#include "sales/CreditNoteRules.h"
#include "sales/InvoiceBalance.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleInvoiceStore.h"
#include "support/SaleDocuments.h"

#include <functional>

using namespace kevra;
using namespace kevra::sales;
using namespace kevra::test;

namespace {

// Must equal the date the fixture's invoice() sets, 10 August 2026: receipts and credit notes name
// their invoice by number together with this date.
const QString kInvoiceDate = QStringLiteral("2026-08-10");

class InvoiceCreditsTest : public InvoiceTest {
protected:
    // A bank receipt of Delta's crediting `credited` to an invoice, as the receipt screen stores it.
    qint64 storeReceipt(qint64 docNo, qint64 invoiceNo, const QString &credited, bool cancelled = false)
    {
        // The header carries the receipt's own number and the Cancel flag. The flag is stored
        // nowhere else, so a cancelled receipt still has its AgingDr row, and whoever sums the
        // credits has to look at the header.
        const Money amount = m(credited);
        const qint64 tranNo = db().insert(
            "Transactions", {"DocNo", "DocNo2", "TranDate", "TranType", "PartyCode", "TrAmount", "FYID", "Cancel"},
            {docNo, docNo, "2026-08-20", int(TranTypeBankReceipt), kDelta, amount.toDb(), 1, cancelled ? 1 : 0});
        // In this row DocNo is the invoice credited and DocNo2 the receipt itself; likewise
        // TranDate is the invoice's date and TranDate2 the receipt's. TrAmount is left out, since
        // a receipt only pays and bills nothing.
        db().insert("AgingDr",
                    {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "Payment",
                     "TotPayment", "FYID"},
                    {tranNo, invoiceNo, docNo, kInvoiceDate, "2026-08-20", kDelta, int(TranTypeBankReceipt),
                     amount.toDb(), amount.toDb(), 1});
        return tranNo;
    }
    // A credit note of Delta's against an invoice: net total `net`, `paid` refunded.
    static SaleDocumentInput creditNote(const QString &serial, qint64 invoiceNo, const QString &net,
                                        const QString &paid = QStringLiteral("0"))
    {
        return oneLineCreditNote(serial.toLongLong(), QDate(2026, 8, 25), kDelta, kDeltaName, invoiceNo, kInvoiceDate,
                                 net, paid);
    }
    // The stored invoice as its screen would save it again, changed by `change`.
    SaleDocumentInput reopened(qint64 tranNo, const SaleDocumentInput &stored,
                               const std::function<void(SaleDocumentInput &)> &change)
    {
        // Starts from the input that was first posted, not from the database, so each change is
        // tried alone and does not build on the one before.
        SaleDocumentInput in = stored;
        in.newRecord = false;
        in.tranNo = tranNo;
        // Taken from the stored input before the change runs. When a change sets docNo to 9 this
        // stays 1, which is how the save can tell that the serial was moved.
        in.storedDocNo = stored.docNo.toLongLong();
        change(in);
        return in;
    }
    // The refusal a save or delete throws; empty when it went through.
    static QString refusalOf(const std::function<void()> &action)
    {
        // Only SaveRefused counts as a refusal. Any other exception, such as a database error,
        // passes through and fails the test instead of being mistaken for one.
        try {
            action();
        } catch (const payments::SaveRefused &e) {
            return e.message();
        }
        return {};
    }
    // A snapshot of the book as text, one line per document in TranNo order, compared before and
    // after an action to show that a refusal wrote nothing.
    QString book()
    {
        // Ledger rows are counted in a subquery, because joining them as well would multiply the
        // AgingDr sums. The LEFT JOIN keeps documents that have no AgingDr row, and COALESCE turns
        // their Null sums into 0.
        const db::Recordset rs = db().query(
            "SELECT t.TranNo, t.DocNo, t.TrAmount, t.Cancel, COALESCE(SUM(a.TrAmount), 0), "
            "COALESCE(SUM(a.TotPayment), 0), (SELECT COUNT(*) FROM SubTransactions s WHERE s.TranNo = t.TranNo) "
            "FROM Transactions t LEFT JOIN AgingDr a ON a.TranNo = t.TranNo GROUP BY t.TranNo ORDER BY t.TranNo");
        QStringList rows;
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList cells;
            // Seven is the number of columns selected above; a column added there needs this bound
            // raised to be compared.
            for (int c = 0; c < 7; ++c)
                cells << rs.valueAt(r, c).toString();
            rows << cells.join('|');
        }
        return rows.join('\n');
    }
};

TEST_F(InvoiceCreditsTest, ACreditNotesBalanceIsNoMoreThanTheBalanceOfItsInvoice)
{
    // Invoice 1 of 1,000 with 600 received: a balance of 400.
    post(invoice("1", {{"Design", "1", "1000"}}));
    // Receipt number 1 credits invoice number 1; the two numbers are equal by chance and belong to
    // different series.
    storeReceipt(1, 1, "600");
    // A credit note of 100 already against it, and one cancelled that counts for nothing.
    postCreditNote(session().posting(), creditNote("1", 1, "100"));
    SaleDocumentInput cancelled = creditNote("2", 1, "5000");
    cancelled.cancel = true;
    postCreditNote(session().posting(), cancelled);
    // The same cancelled input is used again as a case below, under serial 3 because 2 is now
    // stored.
    cancelled.docNo = "3";

    struct Case {
        const char *what;
        SaleDocumentInput note;
        // An empty text means the note is accepted. The balance to stay within is 1,000 - 600 -
        // 100 = 300, so 500 with 200 refunded leaves 300 and passes, while 199 refunded leaves 301
        // and is refused. An invoice that does not exist has a balance of 0, so only a note
        // refunded in full can name it.
        QString refusal;
    } cases[] = {
        {"500, nothing refunded", creditNote("3", 1, "500"), creditNoteBeyondInvoiceText(1, "300.00")},
        {"the whole balance", creditNote("3", 1, "300"), QString()},
        {"500, 200 refunded", creditNote("3", 1, "500", "200"), QString()},
        {"500, 199 refunded", creditNote("3", 1, "500", "199"), creditNoteBeyondInvoiceText(1, "300.00")},
        {"all refunded", creditNote("3", 1, "5000", "5000"), QString()},
        {"an invoice not on the books", creditNote("3", 77, "1"), creditNoteBeyondInvoiceText(77, "0.00")},
        {"an invoice not on the books, all refunded", creditNote("3", 77, "50", "50"), QString()},
        {"cancelled", cancelled, QString()},
    };
    const QString before = book();
    // Every case uses serial 3 and expects the same 300 left, so each accepted note is removed
    // again before the next one runs.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SaleDocumentInput &in = c.note;
        // The check on its own, without a write; it has to give the same answer as the save below.
        const std::optional<CreditNoteRefusal> checked = validateCreditNote(session().posting(), in);
        EXPECT_EQ((checked ? checked->text : QString()).toStdString(), c.refusal.toStdString());
        // The save makes the same check itself, with the write lock held.
        const QString saved = refusalOf([&] {
            const qint64 tranNo = postCreditNote(session().posting(), in);
            // Reached only when the post went through, since a refusal leaves the lambda at the
            // line above.
            SaleDocumentStore(session().posting(), TranTypeSaleReturn).remove(tranNo);
        });
        EXPECT_EQ(saved.toStdString(), c.refusal.toStdString());
        // Holds for both outcomes: a refused note was never written, and an accepted one is gone
        // with its rows.
        EXPECT_EQ(book(), before);
    }
}

TEST_F(InvoiceCreditsTest, AStoredCreditNoteIsJudgedWithoutItsOwnEarlierBalance)
{
    post(invoice("1", {{"Design", "1", "1000"}}));
    // Uses up the whole invoice, so once it is stored the invoice's balance is 0.
    SaleDocumentInput note = creditNote("1", 1, "1000");
    const qint64 tranNo = postCreditNote(session().posting(), note);
    note.newRecord = false;
    note.tranNo = tranNo;
    note.storedDocNo = 1;
    // If the note's own stored 1,000 were counted against it, the balance would be 0 and saving it
    // unchanged would be refused. With its own part left out the balance is 1,000 again.
    EXPECT_FALSE(validateCreditNote(session().posting(), note));
    EXPECT_EQ(refusalOf([&] { postCreditNote(session().posting(), note); }), QString());
    // Raised past the invoice, it is refused.
    note.setTotals(computeSaleTotals(m("1001"), "0", "0", false));
    // An assertion that stops the test, because the next statement reads through the optional.
    ASSERT_TRUE(validateCreditNote(session().posting(), note));
    EXPECT_EQ(validateCreditNote(session().posting(), note)->text.toStdString(),
              creditNoteBeyondInvoiceText(1, "1000.00").toStdString());
}

TEST_F(InvoiceCreditsTest, AnInvoiceWithReceiptsOrCreditNotesAgainstItIsNotCancelledDeletedMovedOrCutBelowThem)
{
    const SaleDocumentInput stored = invoice("1", {{"Design", "1", "10000"}});
    const qint64 invoiceTran = post(stored);
    // With the credit note of 1,000 below, this makes 9,000 credited. Had the cancelled 999
    // counted, the message would say 9999.00 and list voucher 6.
    storeReceipt(5, 1, "8000");
    storeReceipt(6, 1, "999", true); // cancelled: credits nothing
    postCreditNote(session().posting(), creditNote("2", 1, "1000"));
    const QString lead = QStringLiteral("Sale Invoice No. 1 has Bank Receipt Voucher No. 5 and Credit Note No. 2 "
                                        "against it, crediting 9000.00 to it. ");
    // Cancelling and deleting share one ending; every other refused change gets the one below,
    // whichever field was touched.
    const QString cancelOrDelete = lead + "Move or cancel them before the invoice is cancelled or deleted.";
    const QString cut = lead + "Its net total less the amount received cannot be less than that, and its serial, "
                               "date and customer stay, until they are moved or cancelled.";

    struct Case {
        const char *what;
        // Applied by reopened() to a fresh copy. What must stay at 9,000 or more is net total less
        // received: 10,000 - 1,001 = 8,999 is refused and 10,000 - 1,000 = 9,000 is accepted. The
        // accepted changes stand last because they really rewrite the invoice.
        std::function<void(SaleDocumentInput &)> change;
        QString refusal;
    } cases[] = {
        {"cancelled", [](SaleDocumentInput &in) { in.cancel = true; }, cancelOrDelete},
        {"cut to 5,000",
         [](SaleDocumentInput &in) { in.setTotals(computeSaleTotals(Money::parseOrZero("5000"), "0", "0", false)); },
         cut},
        {"1,001 received at the sale",
         [](SaleDocumentInput &in) { in.setTotals(computeSaleTotals(Money::parseOrZero("10000"), "0", "1001", false)); },
         cut},
        {"another serial", [](SaleDocumentInput &in) { in.docNo = "9"; }, cut},
        {"another date", [](SaleDocumentInput &in) { in.date = QDate(2026, 8, 11); }, cut},
        {"another customer",
         [](SaleDocumentInput &in) {
             in.partyCode = QString::number(kOmega);
             in.partyName = kOmegaName;
         },
         cut},
        {"cut to exactly what they credit",
         [](SaleDocumentInput &in) { in.setTotals(computeSaleTotals(Money::parseOrZero("10000"), "0", "1000", false)); },
         QString()},
        {"raised", [](SaleDocumentInput &in) { in.setTotals(computeSaleTotals(Money::parseOrZero("12000"), "0", "0", false)); },
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, as an accepted change alters the book for those after it.
        const QString before = book();
        const QString refusal = refusalOf([&] { post(reopened(invoiceTran, stored, c.change)); });
        EXPECT_EQ(refusal.toStdString(), c.refusal.toStdString());
        // An accepted save is meant to change the book, so only refusals are compared.
        if (!refusal.isEmpty()) {
            EXPECT_EQ(book(), before);
        }
    }

    // The last case left the invoice at 12,000, well above the 9,000 credited. Deleting is refused
    // all the same, since any live credit blocks it whatever its size.
    const QString before = book();
    EXPECT_EQ(refusalOf([&] { SaleDocumentStore(session().posting(), TranTypeSaleInvoice).remove(invoiceTran); })
                  .toStdString(),
              cancelOrDelete.toStdString());
    EXPECT_EQ(book(), before);
}

TEST_F(InvoiceCreditsTest, ASalesTaxInvoiceWithAReceiptAgainstItIsNotDeleted)
{
    // A sales-tax invoice (type 31) as an imported book holds it: no screen here writes one.
    const qint64 invoiceTran = post(invoice("1", {{"Design", "1", "10000"}}));
    // The header and the invoice's own AgingDr row are changed together, so both agree on the type
    // when the store looks the invoice up.
    db().exec("UPDATE Transactions SET TranType = 31 WHERE TranNo = ?", {invoiceTran});
    db().exec("UPDATE AgingDr SET TranType = 31 WHERE TranNo = ?", {invoiceTran});
    const qint64 receipt = storeReceipt(5, 1, "8000");
    const SaleDocumentStore store(session().posting(), TranTypeSalesTaxInvoice);
    const QString refusal = "Sales Tax Invoice No. 1 has Bank Receipt Voucher No. 5 against it, crediting 8000.00 to "
                            "it. Move or cancel them before the invoice is cancelled or deleted.";
    // removeRefusal() tells the reason without deleting, and remove() must give the same one, so a
    // screen can ask first and still be held to it.
    EXPECT_EQ(store.removeRefusal(invoiceTran).value_or(QString()).toStdString(), refusal.toStdString());
    EXPECT_EQ(refusalOf([&] { store.remove(invoiceTran); }).toStdString(), refusal.toStdString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {invoiceTran}), 1);
    // Only the receipt's header changes. Its AgingDr row still names the invoice, so the delete
    // going through next shows that the flag decides.
    db().exec("UPDATE Transactions SET Cancel = 1 WHERE TranNo = ?", {receipt});
    EXPECT_EQ(refusalOf([&] { store.remove(invoiceTran); }), QString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ?", {invoiceTran}), 0);
}

TEST_F(InvoiceCreditsTest, OnceItsReceiptsAndCreditNotesAreCancelledTheInvoiceCanBeCancelledAndDeleted)
{
    const SaleDocumentInput stored = invoice("1", {{"Design", "1", "10000"}});
    const qint64 invoiceTran = post(stored);
    const qint64 receipt = storeReceipt(5, 1, "8000");
    // Without this first refusal the later success would prove nothing about cancelling the
    // receipt, so the test stops here if it is missing.
    ASSERT_FALSE(refusalOf([&] { post(reopened(invoiceTran, stored, [](SaleDocumentInput &in) { in.cancel = true; })); })
                     .isEmpty());
    db().exec("UPDATE Transactions SET Cancel = 1 WHERE TranNo = ?", {receipt});
    EXPECT_EQ(refusalOf([&] { post(reopened(invoiceTran, stored, [](SaleDocumentInput &in) { in.cancel = true; })); }),
              QString());
    // The invoice is already cancelled at this point, and a cancelled invoice can still be
    // deleted.
    EXPECT_EQ(refusalOf([&] { SaleDocumentStore(session().posting(), TranTypeSaleInvoice).remove(invoiceTran); }),
              QString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ?", {invoiceTran}), 0);
}

} // namespace
