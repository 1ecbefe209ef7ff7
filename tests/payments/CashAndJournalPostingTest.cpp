// Saving cash payment and general journal vouchers without the screens: each kind's save checks
// in their own order with their texts, the header and postings each kind stores (the cash
// account's one credit line; the journal's typed lines only), and a stored voucher saved again
// from its grid keeping the rows of its remaining lines.
#include "PaymentsFixture.h"

#include "common/session/Codes.h"
#include "common/text/NumberToWords.h"
#include "common/ui/VoucherLineModel.h"
#include "payments/VoucherRules.h"

#include <functional>

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

// Also serves as an expected value: the tests compare it with the header's Text2 and with the
// AccName of the credit row.
const QString kCashName = QStringLiteral("Cash in Hand");

// Validation and storing are two separate calls here: validateVoucher only answers whether a
// voucher may be saved, and VoucherStore::post writes it. Several tests post without validating
// first, so their inputs have to be well formed by themselves.
class CashAndJournalPostingTest : public PaymentsTest {
protected:
    // A new cash payment on the shipped cash account with lines of these amounts on kExpense.
    VoucherInput cashInput(const QString &serial, std::initializer_list<QString> amounts) const
    {
        // The fixture's input() fills in the lines, date and remarks; only the credited account is
        // replaced. Code and name are set together because the cash account check reacts to the
        // name: clearing accountName alone is enough to be refused.
        VoucherInput in = input(serial, amounts);
        in.accountCode = AccCashInHand;
        in.accountName = kCashName;
        return in;
    }
    // A new journal voucher: debits on kExpense, credits on the cash account.
    static VoucherInput journalInput(const QString &serial, std::initializer_list<QString> debits,
                                     std::initializer_list<QString> credits)
    {
        // newRecord is left at its default, which counts as a new voucher; tests that save again
        // switch it off themselves. The date lies inside the financial year the tests use, 1 July
        // 2026 to 30 June 2027.
        VoucherInput in;
        in.docNo = serial;
        in.date = QDate(2026, 8, 1);
        in.desc = "Month end";
        // Debits go in before credits, and callers index on that: with one debit and one credit,
        // lines[0] is the debit and lines[1] the credit.
        for (const QString &d : debits)
            in.lines.push_back(line(kExpense, kExpenseName, Money::parse(d)));
        // The debit is passed as nullopt, not as zero, so that the unused side is stored as NULL.
        // The posting checks rely on this difference.
        for (const QString &c : credits)
            in.lines.push_back(line(AccCashInHand, kCashName, std::nullopt, Money::parse(c)));
        return in;
    }
    // Ordering by Serial makes row numbers meaningful: rows come back in the order they were first
    // inserted, so valueAt(0, ...) is the first typed line and a cash payment's credit comes after
    // its lines.
    db::Recordset postings(qint64 tranNo)
    {
        return db().query("SELECT * FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {tranNo});
    }
    // Looks up by the TranNo that post returns, not by the serial typed into docNo, which can
    // repeat between voucher kinds.
    db::Recordset header(qint64 tranNo) { return db().query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo}); }

    // One way of spoiling a valid voucher: change edits a copy of it, text is the whole refusal
    // expected, and name only identifies the case when it fails.
    struct Case {
        const char *name;
        std::function<void(VoucherInput &)> change;
        QString text;
    };
    // Runs each case against a voucher that is known to pass, so a refusal can only come from what
    // the case changed.
    void expectRefusals(const VoucherKind &kind, const VoucherInput &valid, const std::vector<Case> &cases)
    {
        // The streamed message is evaluated only when the assertion fails, that is, when there is
        // a refusal to dereference.
        ASSERT_FALSE(validateVoucher(session().posting(), kind, valid).has_value())
            << validateVoucher(session().posting(), kind, valid)->text.toStdString();
        for (const Case &c : cases) {
            // A fresh copy for each case keeps one case's change from leaking into the next.
            VoucherInput in = valid;
            c.change(in);
            const std::optional<SaveRefusal> refusal = validateVoucher(session().posting(), kind, in);
            // Must stop here when nothing was refused, since the next lines dereference the
            // optional. ASSERT leaves only this helper; the calling test carries on after it.
            ASSERT_TRUE(refusal.has_value()) << c.name;
            EXPECT_EQ(refusal->text, c.text) << c.name;
            // The focus goes back to the serial field for a duplicate serial and for no other
            // check. A serial that is not numeric is refused without it.
            EXPECT_EQ(refusal->focusSerial, refusal->check == VoucherCheck::SerialUnique) << c.name;
        }
    }

    // These texts are shared by the case tables of both voucher kinds and compared in full, so a
    // change of wording in the rules has to be made here too.
    const QString duplicate = "This Serial No. already exists. Saving this would create duplicate values.";
    const QString before = "Transaction date cannot be before starting date of financial year.";
    const QString after = "Transaction date cannot be after ending date of financial year.";
    const QString numeric = "Serial number must be a numeric figure.";
    const QString job = "Select a correct job or leave it blank if you do not want to save a job reference.";
    const QString emp = "Select a correct employee or leave it blank if you do not want to save an employee reference.";
};

// The order of the checks is proved by inputs with two faults, where the text of the earlier check
// must win. Serial 3 dated 1 January 2020 is both a duplicate and outside the year, and the
// duplicate is reported.
TEST_F(CashAndJournalPostingTest, CashPaymentChecksRefuseInTheirOrderWithTheirTexts)
{
    saveVoucher(3, "10", false, CashPaymentKind());
    // Cancelling does not free a serial: 4 stays taken, both for a new voucher and for a stored
    // one that tries to move to it.
    saveVoucher(4, "10", /*cancelled=*/true, CashPaymentKind());
    saveVoucher(9, "10"); // a bank payment's serial is free for cash payments
    const QString cash = "Select correct cash account.";
    const QString zero = "Transaction must have some value greater than 0.";
    // Serial 9 is used on purpose. The valid voucher passes only if serials are counted separately
    // for each kind.
    VoucherInput valid = cashInput("9", {"10"});
    // The last case also shows an order: a single line of -5 gives a total that is not above 0
    // either, yet the answer is about the negative line and not about the total.
    expectRefusals(CashPaymentKind(), valid,
                   {
                       {"duplicate", [](VoucherInput &in) { in.docNo = "3"; }, duplicate},
                       {"serial of a cancelled voucher", [](VoucherInput &in) { in.docNo = "4"; }, duplicate},
                       {"duplicate before the date", [](VoucherInput &in) { in.docNo = "3"; in.date = QDate(2020, 1, 1); },
                        duplicate},
                       {"day before the year", [](VoucherInput &in) { in.date = QDate(2026, 6, 30); }, before},
                       {"day after the year", [](VoucherInput &in) { in.date = QDate(2027, 7, 1); }, after},
                       {"empty serial outside the year",
                        [](VoucherInput &in) { in.docNo = ""; in.date = QDate(2027, 7, 1); }, after},
                       {"empty serial", [](VoucherInput &in) { in.docNo = ""; }, numeric},
                       {"letters", [](VoucherInput &in) { in.docNo = "9a"; }, numeric},
                       {"letters and no cash account",
                        [](VoucherInput &in) { in.docNo = "x"; in.accountName.clear(); }, numeric},
                       {"no cash account", [](VoucherInput &in) { in.accountName.clear(); }, cash},
                       {"no cash account and a bad job",
                        [](VoucherInput &in) { in.accountName.clear(); in.jobText = "99 (None)"; }, cash},
                       {"job not listed", [](VoucherInput &in) { in.jobText = "99 (None)"; }, job},
                       {"employee not listed", [](VoucherInput &in) { in.empText = "Nobody"; }, emp},
                       {"bad employee and zero total",
                        [](VoucherInput &in) { in.empText = "Nobody"; in.lines[0].debit = Money(); }, emp},
                       {"zero total", [](VoucherInput &in) { in.lines[0].debit = Money(); }, zero},
                       {"no line", [](VoucherInput &in) { in.lines.clear(); }, zero},
                       {"negative line", [](VoucherInput &in) { in.lines[0].debit = Money::parse("-5"); },
                        "An amount on a line cannot be negative."},
                   });

    // The first and last days of the year, any account of the chart, a stored voucher keeping
    // its own serial or taking a free one: all accepted.
    for (const QDate d : {QDate(2026, 7, 1), QDate(2027, 6, 30)}) {
        // Both ends are inclusive. Together with the refused 30 June 2026 and 1 July 2027 this
        // pins each limit to the exact day.
        VoucherInput in = valid;
        in.date = d;
        EXPECT_FALSE(validateVoucher(session().posting(), CashPaymentKind(), in).has_value()) << d.toString().toStdString();
    }
    VoucherInput other = valid;
    other.accountCode = kExpense;
    other.accountName = kExpenseName;
    EXPECT_FALSE(validateVoucher(session().posting(), CashPaymentKind(), other).has_value());
    VoucherInput stored = cashInput("3", {"10"});
    // With newRecord off and storedDocNo at 3, finding serial 3 in the table is not a duplicate,
    // because it is the voucher's own.
    stored.newRecord = false;
    stored.storedDocNo = 3;
    EXPECT_FALSE(validateVoucher(session().posting(), CashPaymentKind(), stored).has_value());
    // The exemption covers the stored serial only; 4 belongs to another voucher and is refused as
    // for a new one.
    stored.docNo = "4";
    const std::optional<SaveRefusal> taken = validateVoucher(session().posting(), CashPaymentKind(), stored);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->text, duplicate);
    stored.docNo = "12";
    EXPECT_FALSE(validateVoucher(session().posting(), CashPaymentKind(), stored).has_value());
}

TEST_F(CashAndJournalPostingTest, JournalChecksRefuseInTheirOrderAndAskForEqualSides)
{
    // A store is bound to one kind and can post any number of vouchers of it. Serials 5 and 6 are
    // the taken ones for the cases below.
    VoucherStore store(session().posting(), GeneralJournalKind());
    store.post(journalInput("5", {"10"}, {"10"}));
    VoucherInput cancelled = journalInput("6", {"10"}, {"10"});
    cancelled.cancel = true;
    store.post(cancelled);
    const QString unequal = "Totals of debits and credits must be equal.";
    // The base voucher has 100 on each side. Setting lines[1].credit to 90 or 99.99, or dropping
    // that line, unbalances it; the 99.99 case shows that the totals are compared to the cent,
    // with no tolerance. The case with a bad job and a credit of 90 shows that the job is checked
    // before the totals.
    expectRefusals(GeneralJournalKind(), journalInput("7", {"100"}, {"100"}),
                   {
                       {"duplicate", [](VoucherInput &in) { in.docNo = "5"; }, duplicate},
                       {"serial of a cancelled voucher", [](VoucherInput &in) { in.docNo = "6"; }, duplicate},
                       {"day before the year", [](VoucherInput &in) { in.date = QDate(2026, 6, 30); }, before},
                       {"empty serial before the year",
                        [](VoucherInput &in) { in.docNo = ""; in.date = QDate(2026, 6, 30); }, before},
                       {"day after the year", [](VoucherInput &in) { in.date = QDate(2027, 7, 1); }, after},
                       {"letters", [](VoucherInput &in) { in.docNo = "7b"; }, numeric},
                       {"job not listed and unequal",
                        [](VoucherInput &in) { in.jobText = "1 (x)"; in.lines[1].credit = Money::parse("90"); }, job},
                       {"employee not listed", [](VoucherInput &in) { in.empText = "Nobody"; }, emp},
                       {"credit short by 10", [](VoucherInput &in) { in.lines[1].credit = Money::parse("90"); }, unequal},
                       {"credit short by a cent",
                        [](VoucherInput &in) { in.lines[1].credit = Money::parse("99.99"); }, unequal},
                       {"debits only", [](VoucherInput &in) { in.lines.pop_back(); }, unequal},
                   });

    // No positive total and no line are asked of a journal voucher; a negative side is refused.
    EXPECT_FALSE(validateVoucher(session().posting(), GeneralJournalKind(), journalInput("7", {}, {})).has_value());
    // A debit of 0 with no credit at all balances, 0 against 0.
    EXPECT_FALSE(validateVoucher(session().posting(), GeneralJournalKind(), journalInput("7", {"0"}, {})).has_value());
    // Both sides are -5 and so equal, which leaves the sign check as the only one that can refuse
    // this voucher.
    const std::optional<SaveRefusal> negative =
        validateVoucher(session().posting(), GeneralJournalKind(), journalInput("7", {"-5"}, {"-5"}));
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->check, VoucherCheck::LinesNotNegative);
}

TEST_F(CashAndJournalPostingTest, CashPaymentStoresItsHeaderDebitLinesAndOneCashCredit)
{
    // The lines add up to 100 + 250.50 + 49.50 = 400.00, stored in cents as 40000 in TrAmount, in
    // Received and in the credit row.
    VoucherInput in = cashInput("1", {"100", "250.50", "49.50"});
    in.chequeNo = "typed but not a cash field";
    in.lines[1].desc = "Own line text";
    // This line adds nothing to the total but still gets its own row, which makes four typed rows
    // before the credit.
    in.lines.push_back(line(kExpense, kExpenseName, std::nullopt)); // an account without an amount
    in.jobText = "7 (Painting)";
    // Both job columns of the header are expected to hold this one id.
    in.jobId = jobId;
    const qint64 tranNo = VoucherStore(session().posting(), CashPaymentKind()).post(in);

    const db::Recordset h = header(tranNo);
    const std::vector<std::pair<const char *, QVariant>> expected = {
        {"DocNo", 1}, {"DocNo2", 1}, {"TranType", 29}, {"D1", ""}, {"D1Date", ""}, {"D2", ""}, {"D2Date", ""},
        {"PartyCode", 0}, {"PartyCode2", AccCashInHand}, {"Text1", ""}, {"Text2", kCashName}, {"Text3", "Cash"},
        {"Text4", ""}, {"TrAmount", 40000}, {"Received", 40000}, {"Balance", 0}, {"JobIDFrom", jobId},
        {"JobIDTo", jobId}, {"EmpID", 0}, {"Cancel", 0},
        {"WordsAmt", text::NumberToWords(Money::fromCents(40000)) + " only."}};
    // Comparing as strings lets plain int literals match whatever integer type the database
    // returns. A NULL also reads as an empty string, so the "" entries accept either.
    for (const auto &[column, value] : expected)
        EXPECT_EQ(h.value(column).toString(), value.toString()) << column;

    const db::Recordset p = postings(tranNo);
    // Four typed lines plus the one credit row. The row indexes below depend on this count, hence
    // ASSERT.
    ASSERT_EQ(p.recordCount(), 5);
    // A line without a description takes the voucher's remarks, and so does the credit row; only
    // the second line has a text of its own to keep.
    const QStringList descs = {"July rent", "Own line text", "July rent", "July rent", "July rent"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(p.valueAt(r, "AccCode").toLongLong(), kExpense);
        EXPECT_TRUE(p.valueAt(r, "Credit").isNull()) << r;
        EXPECT_EQ(p.valueAt(r, "Desc").toString(), descs[r]) << r;
    }
    EXPECT_EQ(p.valueAt(0, "Debit").toLongLong(), 10000);
    EXPECT_TRUE(p.valueAt(3, "Debit").isNull()); // no amount: both sides empty
    EXPECT_EQ(p.valueAt(4, "AccCode").toLongLong(), AccCashInHand);
    EXPECT_EQ(p.valueAt(4, "AccName").toString(), kCashName);
    EXPECT_EQ(p.valueAt(4, "Desc").toString(), "July rent");
    EXPECT_EQ(p.valueAt(4, "Credit").toLongLong(), 40000);
    EXPECT_TRUE(p.valueAt(4, "Debit").isNull());

    // Empty remarks leave a line without a description empty; any account can be the one credited.
    VoucherInput bare = cashInput("2", {"5"});
    // With the remarks empty too, the fallback has nothing to give.
    bare.desc.clear();
    bare.accountCode = kBank;
    bare.accountName = kBankName;
    const qint64 second = VoucherStore(session().posting(), CashPaymentKind()).post(bare);
    const db::Recordset q = postings(second);
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.valueAt(0, "Desc").toString(), "");
    EXPECT_EQ(q.valueAt(1, "AccCode").toLongLong(), kBank);
    EXPECT_EQ(header(second).value("Text2").toString(), kBankName);
}

TEST_F(CashAndJournalPostingTest, JournalStoresTheTypedLinesOnlyWithTheDebitTotal)
{
    // 1000 + 234.50 = 1234.50 on the debit side equals the single credit, so the voucher balances.
    VoucherInput in = journalInput("1", {"1000", "234.50"}, {"1234.50"});
    in.lines[0].desc = "Own line text";
    in.empText = "Sara Khan";
    in.empId = empId;
    const qint64 tranNo = VoucherStore(session().posting(), GeneralJournalKind()).post(in);
    const db::Recordset h = header(tranNo);
    // TrAmount is the total of one side, 123450 cents, not of both sides together, which would be
    // 246900. Received stays 0 and PartyCode2 and Text2 stay blank, as a journal has no account of
    // its own in the header.
    const std::vector<std::pair<const char *, QVariant>> expected = {
        {"TranType", 41}, {"PartyCode", 0}, {"PartyCode2", 0}, {"Text2", ""}, {"Text3", ""}, {"D1", ""},
        {"TrAmount", 123450}, {"Received", 0}, {"Balance", 0}, {"EmpID", empId}, {"JobIDFrom", 0},
        {"WordsAmt", text::NumberToWords(Money::parse("1234.5").value()) + " only."}};
    for (const auto &[column, value] : expected)
        EXPECT_EQ(h.value(column).toString(), value.toString()) << column;

    const db::Recordset p = postings(tranNo);
    ASSERT_EQ(p.recordCount(), 3); // no balancing line of its own
    EXPECT_EQ(p.valueAt(0, "Debit").toLongLong(), 100000);
    EXPECT_EQ(p.valueAt(0, "Desc").toString(), "Own line text");
    EXPECT_EQ(p.valueAt(1, "Desc").toString(), "Month end");
    EXPECT_TRUE(p.valueAt(1, "Credit").isNull());
    EXPECT_EQ(p.valueAt(2, "AccCode").toLongLong(), AccCashInHand);
    EXPECT_EQ(p.valueAt(2, "Credit").toLongLong(), 123450);
    EXPECT_TRUE(p.valueAt(2, "Debit").isNull());

    // A voucher of blank lines only is stored as a header without postings.
    const qint64 blank = VoucherStore(session().posting(), GeneralJournalKind()).post(journalInput("2", {}, {}));
    EXPECT_EQ(header(blank).value("TrAmount").toLongLong(), 0);
    EXPECT_EQ(postings(blank).recordCount(), 0);
}

// A stored voucher reopened into its grid, some lines removed and others changed or added,
// saved again: removed lines lose their rows, kept lines keep theirs, typed lines come after.
TEST_F(CashAndJournalPostingTest, SavingFromTheGridKeepsTheRowsOfRemainingLines)
{
    VoucherStore store(session().posting(), GeneralJournalKind());
    // Gives five rows: debits 10, 20, 30 and 40 at indexes 0 to 3 and the credit of 100 at index
    // 4.
    const qint64 tranNo = store.post(journalInput("1", {"10", "20", "30", "40"}, {"100"}));
    // Has to be read before the voucher is saved again; these serials are what the rows are
    // compared with afterwards.
    const db::Recordset before = postings(tranNo);

    std::optional<StoredVoucher> v = store.load(tranNo);
    ASSERT_TRUE(v);
    ui::VoucherLineModel grid(session().AccListRst, ui::JournalLineColumns());
    grid.load(v->lines);
    // Adds blank rows below the loaded lines so that there is a row to type a new line into. Those
    // left blank are not stored: only four rows exist after the save.
    grid.PadGridRows(ui::JournalGridCapacity);
    // Row 1 is removed twice because the rows below move up: once the 20 is gone, the 30 is at row
    // 1.
    ASSERT_TRUE(grid.removeRows(1, 1)); // the 20
    ASSERT_TRUE(grid.removeRows(1, 1)); // the 30
    // Column 3 is the debit. The first line goes from 10 to 30 and must keep its row.
    ASSERT_TRUE(grid.setData(grid.index(0, 3), "30"));
    // After the removals the 40 is at row 1 and the credit at row 2, so row 3 is the first blank
    // one. The new debit of 30 there balances the voucher again: 30 + 40 + 30 = 100.
    ASSERT_TRUE(grid.setData(grid.index(3, 0), QString::number(kExpense)));
    ASSERT_TRUE(grid.setData(grid.index(3, 3), "30"));

    VoucherInput in = journalInput("1", {}, {});
    // These three fields mark the input as the stored voucher: tranNo says which one to write
    // over, and storedDocNo lets it keep serial 1.
    in.newRecord = false;
    in.tranNo = tranNo;
    in.storedDocNo = 1;
    // The lines are taken from the grid and not rebuilt by hand, because each must still be tied
    // to the row it was loaded from. Position would not do: the 40 has moved from index 3 to index
    // 1.
    in.lines = grid.linesToSave();
    ASSERT_FALSE(validateVoucher(session().posting(), store.kind(), in).has_value());
    EXPECT_EQ(store.post(in), tranNo);

    const db::Recordset after = postings(tranNo);
    ASSERT_EQ(after.recordCount(), 4);
    EXPECT_EQ(after.valueAt(0, "Serial"), before.valueAt(0, "Serial"));
    EXPECT_EQ(after.valueAt(0, "Debit").toLongLong(), 3000);
    // The 40 is now the second row but still has the serial of the old fourth row; the credit
    // likewise keeps that of the old fifth.
    EXPECT_EQ(after.valueAt(1, "Serial"), before.valueAt(3, "Serial"));
    EXPECT_EQ(after.valueAt(1, "Debit").toLongLong(), 4000);
    EXPECT_EQ(after.valueAt(2, "Serial"), before.valueAt(4, "Serial"));
    EXPECT_EQ(after.valueAt(2, "Credit").toLongLong(), 10000);
    // The added line gets a new, higher serial, so it sorts after the credit although it is a
    // debit.
    EXPECT_GT(after.valueAt(3, "Serial").toLongLong(), before.valueAt(4, "Serial").toLongLong());
    EXPECT_EQ(after.valueAt(3, "Debit").toLongLong(), 3000);
    // Searches the whole table and not just this voucher, so the removed rows must be deleted, not
    // merely detached from it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE Serial IN (?, ?)",
                    {before.valueAt(1, "Serial"), before.valueAt(2, "Serial")}),
              0);
}

TEST_F(CashAndJournalPostingTest, ResavedCashPaymentKeepsItsLinesAndOneCreditForTheNewTotal)
{
    VoucherStore store(session().posting(), CashPaymentKind());
    const qint64 tranNo = store.post(cashInput("1", {"100", "200"}));
    const db::Recordset before = postings(tranNo);

    std::optional<StoredVoucher> v = store.load(tranNo);
    ASSERT_TRUE(v);
    ui::VoucherLineModel grid(session().AccListRst, ui::PaymentLineColumns());
    grid.load(v->lines);
    EXPECT_EQ(grid.rowCount(), 2); // the cash credit is not a grid line
    grid.PadGridRows(ui::PaymentGridCapacity);
    // The debits become 150 + 200 = 350, so the credit and the header have to follow from 300 to
    // 350.
    ASSERT_TRUE(grid.setData(grid.index(0, 3), "150"));

    // Only the header is built here, with the cash account to credit; the lines come from the grid
    // and include no credit.
    VoucherInput in = cashInput("1", {});
    in.newRecord = false;
    in.tranNo = tranNo;
    in.storedDocNo = 1;
    in.lines = grid.linesToSave();
    store.post(in);

    const db::Recordset after = postings(tranNo);
    // Two debit lines and one credit. A second credit row added on saving again would make it
    // four.
    ASSERT_EQ(after.recordCount(), 3);
    EXPECT_EQ(after.valueAt(0, "Serial"), before.valueAt(0, "Serial"));
    EXPECT_EQ(after.valueAt(0, "Debit").toLongLong(), 15000);
    EXPECT_EQ(after.valueAt(1, "Serial"), before.valueAt(1, "Serial"));
    EXPECT_EQ(after.valueAt(2, "Credit").toLongLong(), 35000);
    EXPECT_EQ(after.valueAt(2, "Serial"), before.valueAt(2, "Serial")); // the credit is written over, not renewed
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ? AND Credit IS NOT NULL", {tranNo}), 1);
    // The header is recalculated from the new lines as well, not left at the 30000 cents of the
    // first save.
    EXPECT_EQ(header(tranNo).value("Received").toLongLong(), 35000);
}

} // namespace
