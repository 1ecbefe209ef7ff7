/*
 * Posts receipts through ReceiptStore and reads the stored rows back with SQL, so the assertions
 * rest on the tables and not on what the store says of itself. The transaction number returned by
 * post is the key that joins the header in Transactions, the postings in SubTransactions and the
 * settled invoices in AgingDr. Invoices have to be stored before a receipt that allocates to them,
 * because pendingBalance is then used to see what the receipt left open. Later tests load a
 * receipt, change it and post it again under the same number, delete it, or make a write fail
 * halfway. Amounts are typed as decimal text and stored as whole cents.
 */
#include "ReceiptsFixture.h"

#include "common/session/Codes.h"
#include "receipts/ReceiptStore.h"

using namespace kevra;
using namespace kevra::receipts;
using namespace kevra::test;

namespace {

// One posting, either expected or read back. The members stand in the column order of the SELECT
// in postings, and the brace lists in the tests fill them by position, so a reordering here has to
// be made in both places.
struct Posting {
    qint64 accCode;
    QString accName;
    QString desc;
    // Null means the posting has no amount on that side, which is not the same as a stored 0;
    // expectPostings tells the two apart.
    QVariant debit, credit; // cents, or Null
};

class ReceiptPostingTest : public ReceiptsTest {
protected:
    // Reads a receipt's postings in the order they were numbered. An unknown number gives an empty
    // vector, not an error.
    std::vector<Posting> postings(qint64 tranNo)
    {
        // ORDER BY Serial makes the comparison by index meaningful, as SQL promises no row order
        // without it. Desc is quoted because DESC is an SQL keyword.
        const db::Recordset rs = db().query(
            "SELECT AccCode, AccName, \"Desc\", Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial",
            {tranNo});
        std::vector<Posting> out;
        for (int r = 0; r < rs.recordCount(); ++r)
            out.push_back({rs.valueAt(r, 0).toLongLong(), rs.valueAt(r, 1).toString(), rs.valueAt(r, 2).toString(),
                           rs.valueAt(r, 3), rs.valueAt(r, 4)});
        return out;
    }
    // Gives a non-null amount for a Posting; an empty pair of braces in the same place gives the
    // Null of the other side.
    static QVariant cents(qint64 c) { return QVariant(qlonglong(c)); }
    // Compares postings one by one, so their order is part of what a test fixes: for example bank
    // first and customer second on a customer receipt.
    void expectPostings(qint64 tranNo, const std::vector<Posting> &expected)
    {
        const std::vector<Posting> got = postings(tranNo);
        // A different count ends this helper before the loop could index past the shorter vector.
        // It leaves the helper alone: the calling test goes on with its next assertion.
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].accCode, expected[i].accCode);
            EXPECT_EQ(got[i].accName, expected[i].accName);
            EXPECT_EQ(got[i].desc, expected[i].desc);
            // A Null variant converts to 0, so comparing amounts alone would let a stored 0 pass
            // for Null. The null flag is therefore compared first, on both sides.
            EXPECT_EQ(got[i].debit.isNull(), expected[i].debit.isNull());
            EXPECT_EQ(got[i].debit.toLongLong(), expected[i].debit.toLongLong());
            EXPECT_EQ(got[i].credit.isNull(), expected[i].credit.isNull());
            EXPECT_EQ(got[i].credit.toLongLong(), expected[i].credit.toLongLong());
        }
    }
    // Fetches the whole header row, from which the tests pick columns by name.
    db::Recordset header(qint64 tranNo)
    {
        return db().query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo});
    }
};

// Follows one receipt with an advance and two invoices through the three tables, with each kind of
// deduction present, so that no posting or column is skipped for being zero.
TEST_F(ReceiptPostingTest, CustomerReceiptWritesHeaderAllocationsAndBalancedPostings)
{
    storeInvoice(101, "2026-07-10", kDelta, 300000);
    storeInvoice(102, "2026-07-20", kDelta, 200000);
    // After the invoice's number, date and customer, allocation takes the total credited, the
    // withholding tax, the advance adjusted and the discount. The final "500" is the new advance,
    // which belongs to no invoice.
    ReceiptInput in = customerReceipt({allocation(101, "2026-07-10", kDelta, "3000", "150"),
                                       allocation(102, "2026-07-20", kDelta, "1500", "0", "50", "100.25")},
                                      "500");
    in.voucher.jobText = "7 (Painting)";
    in.voucher.jobId = jobId;
    in.voucher.empText = "Sara Khan";
    in.voucher.empId = empId;
    const qint64 tranNo = ReceiptStore(session().posting(), BankReceiptKind()).post(in);

    const db::Recordset h = header(tranNo);
    EXPECT_EQ(h.integer("TranType"), 38);
    EXPECT_EQ(h.integer("DocNo"), 1);
    EXPECT_EQ(h.integer("DocNo2"), 1);
    EXPECT_EQ(h.text("TranDate"), "2026-08-01");
    EXPECT_EQ(h.text("Nature"), "Customer Receipt");
    EXPECT_EQ(h.integer("PartyCode"), kDelta);
    EXPECT_EQ(h.integer("PartyCode2"), kBank);
    EXPECT_EQ(h.text("Text1"), kDeltaName);
    EXPECT_EQ(h.text("Text2"), kBankName);
    EXPECT_EQ(h.text("Text3"), "Cheque");
    EXPECT_EQ(h.text("Text4"), "National Bank");
    EXPECT_EQ(h.text("D1"), "CHQ-77");
    // The cheque date is kept as day-month-year text without padding, unlike the year-first
    // TranDate, so the two columns can't be compared as text.
    EXPECT_EQ(h.text("D1Date"), "31-7-2026");
    // Each invoice number is followed by a comma and a space, the last one too. The posting
    // descriptions below rely on this to run straight on into the note.
    EXPECT_EQ(h.text("Text8"), "101, 102, ");
    EXPECT_EQ(h.integer("JobIDFrom"), jobId);
    EXPECT_EQ(h.integer("JobIDTo"), jobId);
    EXPECT_EQ(h.integer("EmpID"), empId);
    // Received 500 + 2850 + 1349.75; credited 500 + 3000 + 1500.
    EXPECT_EQ(h.integer("Received"), 469975);
    // Carriage holds the withholding tax (150.00) and AdditionalTax the advance adjusted (50.00);
    // the column names don't say so.
    EXPECT_EQ(h.integer("Carriage"), 15000);
    EXPECT_EQ(h.integer("AdditionalTax"), 5000);
    EXPECT_EQ(h.integer("Discount"), 10025);
    // TrAmount is what the customer is credited with, before deductions: 500 + 3000 + 1500 =
    // 5000.00. Balance below holds the 500.00 advance, and WordsAmt spells out TrAmount, not the
    // amount received.
    EXPECT_EQ(h.integer("TrAmount"), 500000);
    EXPECT_EQ(h.integer("Balance"), 50000);
    EXPECT_EQ(h.text("WordsAmt"), "five thousand and 00/100 only.");
    EXPECT_EQ(h.integer("FYID"), 1);
    EXPECT_EQ(h.integer("UserAdded"), 1);
    EXPECT_EQ(h.integer("UserEdited"), 1);
    EXPECT_EQ(h.text("TimeAdded"), "2026-09-15 10:30:00");
    EXPECT_EQ(h.integer("Cancel"), 0);

    // The note names the amount received and then each deduction above zero, as summed over the
    // invoices. It ends the description of all five postings.
    const QString note = "Chq Rec Rs.4699.75, WHT Rs.150.00, Adv. Adj. Rs.50.00, Disc. Rs.100.25";
    const QString bankDesc = kDeltaName + " - Invoices 101, 102, " + note;
    // The customer gets the full 5000.00 as one credit, and the debits make it up: 4699.75 +
    // 150.00 + 50.00 + 100.25 = 5000.00. The adjusted advance is debited to the customer again,
    // since it uses up credit given earlier.
    expectPostings(tranNo,
                   {{kBank, kBankName, bankDesc, cents(469975), {}},
                    {kDelta, kDeltaName, "Cheque Rcvd - Invoices 101, 102, " + note, {}, cents(500000)},
                    {AccAdvanceIncomeTax, "Advance Income Tax Deducted", bankDesc, cents(15000), {}},
                    {kDelta, kDeltaName, "Advance Adjusted - Invoices 101, 102, " + note, cents(5000), {}},
                    {AccDiscountGiven, "Discount Given to Parties", bankDesc, cents(10025), {}}});
    EXPECT_EQ(count("SELECT SUM(Debit) FROM SubTransactions WHERE TranNo = ?", {tranNo}),
              count("SELECT SUM(Credit) FROM SubTransactions WHERE TranNo = ?", {tranNo}));

    const db::Recordset rows = db().query("SELECT * FROM AgingDr WHERE TranNo = ? ORDER BY Serial", {tranNo});
    ASSERT_EQ(rows.recordCount(), 2);
    // DocNo and TranDate in AgingDr are those of the invoice, DocNo2 and TranDate2 those of the
    // receipt that settles it.
    EXPECT_EQ(rows.valueAt(0, "DocNo").toLongLong(), 101);
    EXPECT_EQ(rows.valueAt(0, "TranDate").toString(), "2026-07-10");
    EXPECT_EQ(rows.valueAt(0, "DocNo2").toLongLong(), 1);
    EXPECT_EQ(rows.valueAt(0, "TranDate2").toString(), "2026-08-01");
    EXPECT_EQ(rows.valueAt(0, "PartyCode").toLongLong(), kDelta);
    EXPECT_EQ(rows.valueAt(0, "TranType").toInt(), 38);
    // A receipt's row carries its amount in TotPayment and leaves TrAmount at 0.
    EXPECT_EQ(rows.valueAt(0, "TrAmount").toLongLong(), 0);
    // Payment is the total credited less the row's deductions: 3000.00 - 150.00 = 2850.00 here,
    // and 1500.00 - 50.00 - 100.25 = 1349.75 in the next row.
    EXPECT_EQ(rows.valueAt(0, "Payment").toLongLong(), 285000);
    EXPECT_EQ(rows.valueAt(0, "WHTax").toLongLong(), 15000);
    EXPECT_EQ(rows.valueAt(0, "TotPayment").toLongLong(), 300000);
    EXPECT_EQ(rows.valueAt(1, "Payment").toLongLong(), 134975);
    EXPECT_EQ(rows.valueAt(1, "AdvAdj").toLongLong(), 5000);
    EXPECT_EQ(rows.valueAt(1, "Discount").toLongLong(), 10025);
    EXPECT_EQ(rows.valueAt(1, "TotPayment").toLongLong(), 150000);
    EXPECT_EQ(rows.valueAt(1, "FYID").toInt(), 1);

    // The receipt settles 101 and leaves 500.00 of 102 open.
    EXPECT_EQ(pendingBalance(101), 0);
    EXPECT_EQ(pendingBalance(102), 50000);
}

// With no invoice and no deduction, just the bank's debit and the customer's credit remain; a
// deduction of zero gets no posting.
TEST_F(ReceiptPostingTest, AdvanceOnlyReceiptWritesTwoLinesAndNoInvoices)
{
    const qint64 tranNo = ReceiptStore(session().posting(), CashReceiptKind()).post(customerReceipt({}, "1500"));
    const db::Recordset h = header(tranNo);
    EXPECT_EQ(h.integer("TranType"), 39);
    EXPECT_EQ(h.text("Text3"), "Cash");
    EXPECT_EQ(h.text("D1"), "");     // the cash receipt stores no cheque
    EXPECT_EQ(h.text("Text4"), "");
    EXPECT_EQ(h.text("Text8"), "");
    EXPECT_EQ(h.integer("Received"), 150000);
    EXPECT_EQ(h.integer("TrAmount"), 150000);
    // The invoice list is empty, so the note follows the word "Invoices" directly, and it opens
    // with the cash wording of this kind of receipt.
    expectPostings(tranNo, {{kBank, kBankName, kDeltaName + " - Invoices Cash Rec Rs.1500.00", cents(150000), {}},
                            {kDelta, kDeltaName, "Cash Rcvd - Invoices Cash Rec Rs.1500.00", {}, cents(150000)}});
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 0);
}

// Shows how post treats signs. validateReceipt refuses negative deductions, but post takes them as
// given, so whoever calls it has to validate first.
TEST_F(ReceiptPostingTest, NegativeDeductionsPostCreditsAndAreNotNamed)
{
    storeInvoice(101, "2026-07-10", kDelta, 100000);
    // A negative deduction raises the amount received: 1000 + 10 + 20 + 30 = 1060.00.
    const qint64 tranNo = ReceiptStore(session().posting(), BankReceiptKind())
                              .post(customerReceipt({allocation(101, "2026-07-10", kDelta, "1000", "-10", "-20", "-30")}));
    // No deduction is above zero, so the note names the amount received alone.
    const QString note = "Chq Rec Rs.1060.00";
    const QString bankDesc = kDeltaName + " - Invoices 101, " + note;
    // Each deduction changes sides and is stored as a positive credit, so a negative number never
    // reaches a column. The entry still balances: 1060.00 debited against 1000 + 10 + 20 + 30
    // credited.
    expectPostings(tranNo, {{kBank, kBankName, bankDesc, cents(106000), {}},
                            {kDelta, kDeltaName, "Cheque Rcvd - Invoices 101, " + note, {}, cents(100000)},
                            {AccAdvanceIncomeTax, "Advance Income Tax Deducted", bankDesc, {}, cents(1000)},
                            {kDelta, kDeltaName, "Advance Adjusted - Invoices 101, " + note, {}, cents(2000)},
                            {AccDiscountGiven, "Discount Given to Parties", bankDesc, {}, cents(3000)}});
}

// Saves one receipt three times: new, edited under another serial, and cancelled. Postings are
// replaced on each save, while allocation rows are matched with the stored ones.
TEST_F(ReceiptPostingTest, ResavingRewritesPostingsAndKeepsAllocationRowsWithoutDuplicates)
{
    storeInvoice(101, "2026-07-10", kDelta, 300000);
    storeInvoice(102, "2026-07-20", kDelta, 200000);
    storeInvoice(103, "2026-07-25", kDelta, 100000);
    ReceiptStore store(session().posting(), BankReceiptKind());
    const qint64 tranNo = store.post(customerReceipt({allocation(101, "2026-07-10", kDelta, "3000", "150"),
                                                     allocation(102, "2026-07-20", kDelta, "2000")}));
    // Invoice 101 is written first, so the lowest serial is its row. It is compared after the
    // second save to show that the row was updated and not deleted and inserted anew.
    const qint64 firstSerial = count("SELECT MIN(Serial) FROM AgingDr WHERE TranNo = ?", {tranNo});

    std::optional<StoredReceipt> stored = store.load(tranNo);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->allocations.size(), 2u);
    EXPECT_EQ(stored->nature, "Customer Receipt");
    EXPECT_EQ(stored->partyCode, kDelta);
    EXPECT_EQ(stored->chequeBank, "National Bank");
    EXPECT_EQ(stored->allocations[0].whTax, Money::parse("150"));

    // The screen drops 102, changes 101 and adds 103; serial 5 and the cancel mark with it.
    ReceiptInput again = customerReceipt({stored->allocations[0], allocation(103, "2026-07-25", kDelta, "400")});
    // The row comes from load and so still belongs to its stored AgingDr row. recalcPayment has to
    // follow a change of the total to bring the amount received into line: 2500 less 150 tax is
    // 2350.
    again.allocations[0].totPayment = Money::parse("2500");
    recalcPayment(again.allocations[0]);
    // An existing receipt is marked by newRecord being false along with its transaction number and
    // the serial it is stored under. docNo is the serial wanted now, as text, and may differ from
    // the stored one.
    again.voucher.newRecord = false;
    again.voucher.tranNo = tranNo;
    again.voucher.storedDocNo = 1;
    again.voucher.docNo = "5";
    EXPECT_EQ(store.post(again), tranNo);

    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 38"), 1);
    // The row of 101 is kept, that of 102 is removed and one for 103 is added.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 2);
    EXPECT_EQ(count("SELECT Serial FROM AgingDr WHERE TranNo = ? AND DocNo = 101", {tranNo}), firstSerial);
    // The new serial has to reach the kept row too, not just the added one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ? AND DocNo2 = 5", {tranNo}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {tranNo}), 3); // bank, customer, WHT
    // The customer's credit is made from the new totals: 2500 + 400 = 2900.00.
    EXPECT_EQ(count("SELECT Credit FROM SubTransactions WHERE TranNo = ? AND AccCode = ?", {tranNo, kDelta}), 290000);
    EXPECT_EQ(header(tranNo).text("Text8"), "101, 103, ");
    EXPECT_EQ(header(tranNo).text("TimeAdded"), "2026-09-15 10:30:00");
    // Left open are 3000 - 2500 = 500.00 of invoice 101, the whole of 102, which the receipt let
    // go, and 1000 - 400 = 600.00 of 103.
    EXPECT_EQ(pendingBalance(101), 50000);
    EXPECT_EQ(pendingBalance(102), 200000);
    EXPECT_EQ(pendingBalance(103), 60000);

    // Cancelled, the receipt no longer counts: every invoice is back to its amount.
    const std::optional<StoredReceipt> reloaded = store.load(tranNo);
    ASSERT_TRUE(reloaded);
    ASSERT_EQ(reloaded->allocations.size(), 2u);
    // Both rows are taken from the reload so that 103 now carries its stored identity as well; the
    // count of 2 after the save shows that neither was added twice.
    again = customerReceipt({reloaded->allocations[0], reloaded->allocations[1]});
    again.voucher.newRecord = false;
    again.voucher.tranNo = tranNo;
    // The previous save moved the receipt from serial 1 to 5, so 5 is now the stored one.
    again.voucher.storedDocNo = 5;
    again.voucher.docNo = "5";
    again.voucher.cancel = true;
    store.post(again);
    // Cancelling keeps the allocation rows in the table; the balances below come back because a
    // cancelled receipt's rows aren't counted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 2);
    EXPECT_EQ(pendingBalance(101), 300000);
    EXPECT_EQ(pendingBalance(103), 100000);
}

// A petty receipt has no customer and no invoices. Its lines are credited in their order and the
// bank's single debit comes last, the reverse of a customer receipt.
TEST_F(ReceiptPostingTest, PettyReceiptCreditsItsLinesAndDebitsTheBankWithTheExactTotal)
{
    ReceiptInput in = pettyReceipt({"100.10", "200.25"});
    // One line gets its own text, to show that a line's description stays with that line and isn't
    // spread to the others or to the bank's posting.
    in.voucher.lines[0].desc = "July rent";
    const qint64 tranNo = ReceiptStore(session().posting(), BankReceiptKind()).post(in);
    const db::Recordset h = header(tranNo);
    EXPECT_EQ(h.text("Nature"), "Petty Receipt");
    EXPECT_EQ(h.integer("PartyCode"), 0);
    EXPECT_EQ(h.text("Text1"), "");
    EXPECT_EQ(h.text("Text4"), "National Bank");
    EXPECT_EQ(h.text("Text8"), "");
    // 100.10 + 200.25 has to give exactly 30035 cents; neither amount has an exact binary
    // fraction, so sums in floating point could drift.
    EXPECT_EQ(h.integer("TrAmount"), 30035);
    EXPECT_EQ(h.integer("Received"), 30035);
    EXPECT_EQ(h.integer("Balance"), 0);
    EXPECT_EQ(h.text("WordsAmt"), "three hundred and 35/100 only.");
    expectPostings(tranNo, {{kRent, kRentName, "July rent", {}, cents(10010)},
                            {kRent, kRentName, "August collection", {}, cents(20025)},
                            {kBank, kBankName, "August collection", cents(30035), {}}});
}

// Turns one stored receipt from customer to petty and back under the same number. Each save has to
// clear what belongs to the other mode, or old allocations would go on settling an invoice and old
// debits would unbalance the entry.
TEST_F(ReceiptPostingTest, SwitchingAStoredReceiptsModeReplacesWhatTheOtherModeWrote)
{
    storeInvoice(101, "2026-07-10", kDelta, 300000);
    ReceiptStore store(session().posting(), BankReceiptKind());
    const qint64 tranNo = store.post(customerReceipt({allocation(101, "2026-07-10", kDelta, "1000", "100")}));

    // Saved as a petty receipt: the allocation goes, the credits it holds as lines stay, one debit.
    std::optional<StoredReceipt> stored = store.load(tranNo);
    ASSERT_TRUE(stored);
    ReceiptInput petty = pettyReceipt({});
    // Starts from no lines at all, so that the petty receipt holds nothing but what the stored one
    // brings along.
    petty.voucher.lines = {};
    for (int r = 0; r < stored->voucher.lines.recordCount(); ++r) {
        payments::PostingLine l;
        l.serial = stored->voucher.lines.valueAt(r, "Serial").toLongLong();
        l.accCode = stored->voucher.lines.valueAt(r, "AccCode").toLongLong();
        l.accName = stored->voucher.lines.valueAt(r, "AccName").toString();
        l.desc = stored->voucher.lines.valueAt(r, "Desc").toString();
        l.credit = Money::fromDb(stored->voucher.lines.valueAt(r, "Credit"));
        petty.voucher.lines.push_back(l);
    }
    // The stored receipt has three postings: bank 900.00 and tax 100.00 as debits, customer
    // 1000.00 as credit. Debits aren't offered as lines, which leaves one.
    ASSERT_EQ(petty.voucher.lines.size(), 1u); // the customer's credit
    petty.voucher.newRecord = false;
    petty.voucher.tranNo = tranNo;
    petty.voucher.storedDocNo = 1;
    store.post(petty);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(header(tranNo).text("Nature"), "Petty Receipt");
    EXPECT_EQ(header(tranNo).text("Text8"), "");
    EXPECT_EQ(header(tranNo).integer("PartyCode"), 0);
    // The tax posting is gone and the bank is debited with the whole 1000.00 instead of 900.00, to
    // match the one credit line.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {tranNo}), 2);
    EXPECT_EQ(count("SELECT Debit FROM SubTransactions WHERE TranNo = ? AND AccCode = ?", {tranNo, kBank}), 100000);
    EXPECT_EQ(pendingBalance(101), 300000);

    // And back to a customer receipt: every posting is the customer receipt's again.
    ReceiptInput customer = customerReceipt({allocation(101, "2026-07-10", kDelta, "300")});
    customer.voucher.newRecord = false;
    customer.voucher.tranNo = tranNo;
    customer.voucher.storedDocNo = 1;
    store.post(customer);
    // The 1000.00 credit line of the petty receipt is gone as well: bank and customer now stand at
    // 300.00 each, and 3000 - 300 = 2700.00 of the invoice is open.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {tranNo}), 2);
    EXPECT_EQ(count("SELECT SUM(Debit) FROM SubTransactions WHERE TranNo = ?", {tranNo}), 30000);
    EXPECT_EQ(pendingBalance(101), 270000);
}

TEST_F(ReceiptPostingTest, DeletingAReceiptTakesItsPostingsAndAllocationsAndRestoresTheInvoice)
{
    storeInvoice(101, "2026-07-10", kDelta, 300000);
    ReceiptStore store(session().posting(), BankReceiptKind());
    const qint64 tranNo = store.post(customerReceipt({allocation(101, "2026-07-10", kDelta, "3000")}));
    // Checked before the removal, so that the balance at the end is known to have been restored
    // and not merely left untouched.
    EXPECT_EQ(pendingBalance(101), 0);
    store.remove(tranNo);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(pendingBalance(101), 300000);
}

// A receipt is written as a whole or not at all, even when the failure comes after some of its
// rows have gone in.
TEST_F(ReceiptPostingTest, AFailingWriteLeavesNothingOfTheReceipt)
{
    storeInvoice(101, "2026-07-10", kDelta, 300000);
    // The withholding tax line, written after the header and the allocation, fails.
    db().execScript("CREATE TRIGGER FailTax BEFORE INSERT ON SubTransactions WHEN NEW.AccCode = 14001001 "
                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    ReceiptStore store(session().posting(), BankReceiptKind());
    // The 150 of tax is what makes post reach the failing line; without a tax amount the trigger
    // wouldn't fire and nothing would be thrown.
    EXPECT_THROW(store.post(customerReceipt({allocation(101, "2026-07-10", kDelta, "3000", "150")})), db::DbError);
    // Rows are counted by type, as a post that throws returns no transaction number to look for.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 38"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranType = 38"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions"), 0);

    // A stored receipt that has meanwhile been deleted is not written again.
    ReceiptInput gone = customerReceipt({allocation(101, "2026-07-10", kDelta, "3000")});
    // This receipt carries no tax, so the trigger still in place doesn't touch it. The error comes
    // from transaction 999 not being there to update.
    gone.voucher.newRecord = false;
    gone.voucher.tranNo = 999;
    EXPECT_THROW(store.post(gone), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranType = 38"), 0);
}

} // namespace
