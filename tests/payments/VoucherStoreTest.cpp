/*
 * Posts vouchers through VoucherStore and reads the two tables back with plain SQL, so the store
 * is judged by its rows and not by its own reading. A post writes one header to Transactions and
 * the lines to SubTransactions, and a kind with a balancing side gets one more posting that
 * carries the total on its account. With newRecord cleared and tranNo set, the same call updates
 * the stored voucher instead. Amounts are held in cents, so 100.25 is expected as 10025. Posting
 * here mostly skips validateVoucher, so the inputs need not be ones a screen would let through.
 */
#include "PaymentsFixture.h"

#include "common/db/DbError.h"
#include "common/text/NumberToWords.h"
#include "payments/VoucherRules.h"

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

class VoucherStoreTest : public PaymentsTest {
protected:
    // The order by Serial matters: the tests address postings by row and expect the balancing one
    // last.
    db::Recordset postings(qint64 tranNo)
    {
        return db().query("SELECT * FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {tranNo});
    }
    db::Recordset header(qint64 tranNo) { return db().query("SELECT * FROM Transactions WHERE TranNo = ?", {tranNo}); }
};

TEST_F(VoucherStoreTest, NewBankPaymentStoresTheHeaderValues)
{
    // The two lines sum to 100.25, the 10025 cents expected in TrAmount and Received.
    VoucherInput in = input("12", {"100", "0.25"});
    in.jobText = "7 (Painting)";
    in.jobId = jobId;
    in.empText = "Sara Khan";
    in.empId = empId;
    in.cancel = true;
    const qint64 tranNo = VoucherStore(session().posting(), BankPaymentKind()).post(in);
    EXPECT_EQ(tranNo, count("SELECT MAX(TranNo) FROM Transactions"));

    const db::Recordset h = header(tranNo);
    ASSERT_EQ(h.recordCount(), 1);
    // The one job goes into both job columns, and the bank is stored in PartyCode2 and Text2 while
    // PartyCode stays 0. The exact times can hold only while the session's clock stands still.
    const std::vector<std::pair<const char *, QVariant>> expected = {
        {"DocNo", 12}, {"DocNo2", 12}, {"TranDate", "2026-07-01"}, {"Nature", ""}, {"EmpID", empId},
        {"JobIDFrom", jobId}, {"JobIDTo", jobId}, {"Desc", "July rent"}, {"TranType", 28}, {"D1", "CH-1"},
        {"D1Date", "2/7/2026"}, {"D2", ""}, {"D2Date", ""}, {"PartyCode", 0}, {"PartyCode2", kBank},
        {"Text1", ""}, {"Text2", kBankName}, {"Text3", "Cheque"}, {"Text4", ""}, {"Text12", ""},
        {"Numeric1", 0}, {"Discount", 0}, {"Carriage", 0}, {"TrAmount", 10025}, {"Received", 10025},
        {"Balance", 0}, {"WordsAmt", text::NumberToWords(Money::fromCents(10025)) + " only."}, {"FYID", 1},
        {"UserAdded", 1}, {"TimeAdded", "2026-09-15 10:30:00"}, {"UserEdited", 1},
        {"TimeEdited", "2026-09-15 10:30:00"}, {"Cancel", 1}};
    // Values are compared as text, so the integer types need not match. A null also reads as an
    // empty text, so the blank expectations do not tell the two apart.
    for (const auto &[column, value] : expected)
        EXPECT_EQ(h.value(column).toString(), value.toString()) << column;
    // A column added to or taken from either list has to be counted here as well.
    EXPECT_EQ(headerInsertColumns().size(), 44);
    EXPECT_EQ(headerUpdateColumns().size(), 42);
}

TEST_F(VoucherStoreTest, LinesAreDebitsAndTheBankCreditIsTheLastPosting)
{
    VoucherInput in = input("1", {"100.00", "250.50", "49.50"});
    in.lines[1].desc = "own text";
    // These two lines differ in what they lack. The one with an account but no amount is stored
    // with both sides null; the one with 999 but no account is dropped and stays out of the total.
    PostingLine noAmount = line(kExpense, kExpenseName, std::nullopt);
    PostingLine noAccount = line(0, "", Money::parse("999"));
    in.lines.push_back(noAmount);
    in.lines.push_back(noAccount);
    const qint64 tranNo = VoucherStore(session().posting(), BankPaymentKind()).post(in);

    db::Recordset p = postings(tranNo);
    // Three debits, the line without an amount and the bank's credit make five.
    ASSERT_EQ(p.recordCount(), 5);
    // A line without its own text takes the voucher's description, and the credit is 100.00 +
    // 250.50 + 49.50 = 400.00.
    const std::vector<std::tuple<qint64, QString, QVariant, QVariant>> expected = {
        {kExpense, "July rent", 10000, QVariant()},
        {kExpense, "own text", 25050, QVariant()},
        {kExpense, "July rent", 4950, QVariant()},
        {kExpense, "July rent", QVariant(), QVariant()},
        {kBank, "July rent", QVariant(), 40000},
    };
    for (int r = 0; r < 5; ++r) {
        const auto &[code, desc, debit, credit] = expected[size_t(r)];
        EXPECT_EQ(p.valueAt(r, "AccCode").toLongLong(), code) << r;
        EXPECT_EQ(p.valueAt(r, "Desc").toString(), desc) << r;
        // The sides are compared as variants, because toLongLong() would turn a null side into 0.
        EXPECT_EQ(p.valueAt(r, "Debit"), debit) << r;
        EXPECT_EQ(p.valueAt(r, "Credit"), credit) << r;
    }
    EXPECT_EQ(p.valueAt(4, "AccName").toString(), kBankName);
    EXPECT_EQ(header(tranNo).value("TrAmount").toLongLong(), 40000);
}

TEST_F(VoucherStoreTest, SavingAStoredVoucherAgainKeepsOneCreditEqualToTheNewTotal)
{
    VoucherStore store(session().posting(), BankPaymentKind());
    const qint64 tranNo = store.post(input("1", {"100", "200", "300"}));
    const db::Recordset before = postings(tranNo);

    // The first save changes an amount, giving 650; the second drops the middle line, giving 450.
    // Doing both in a row shows whether an earlier credit is left behind.
    for (const auto &amounts : {std::vector<QString>{"150", "200", "300"}, std::vector<QString>{"150", "300"}}) {
        VoucherInput in = input("1", {});
        for (const QString &a : amounts)
            in.lines.push_back(line(kExpense, kExpenseName, Money::parse(a)));
        in.newRecord = false;
        in.tranNo = tranNo;
        in.storedDocNo = 1;
        // The checks run with the store's own kind, and serial 1 passes because the voucher itself
        // holds it.
        ASSERT_FALSE(validateVoucher(session().posting(), store.kind(), in).has_value());
        EXPECT_EQ(store.post(in), tranNo);
    }
    const db::Recordset after = postings(tranNo);
    ASSERT_EQ(after.recordCount(), 3);
    // Stored lines keep their rows; the credit is written anew after them.
    EXPECT_EQ(after.valueAt(0, "Serial"), before.valueAt(0, "Serial"));
    // Lines take over stored rows by position: the second row used to hold 200 and now holds the
    // 300 that was third.
    EXPECT_EQ(after.valueAt(1, "Serial"), before.valueAt(1, "Serial"));
    EXPECT_EQ(after.valueAt(0, "Debit").toLongLong(), 15000);
    EXPECT_EQ(after.valueAt(1, "Debit").toLongLong(), 30000);
    EXPECT_EQ(after.valueAt(2, "Credit").toLongLong(), 45000);
    // Two credits here would mean that a save added its own without removing the one before, and
    // the voucher would no longer balance.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ? AND Credit IS NOT NULL", {tranNo}), 1);
    const db::Recordset h = header(tranNo);
    EXPECT_EQ(h.value("TrAmount").toLongLong(), 45000);
    EXPECT_EQ(h.value("TimeAdded").toString(), "2026-09-15 10:30:00");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 28"), 1);
}

TEST_F(VoucherStoreTest, AFailedWriteLeavesNothingOfTheVoucher)
{
    VoucherStore store(session().posting(), BankPaymentKind());
    // The trigger stops just the credit, the last posting of the voucher, so the header and the
    // debit come before the failure and have to be rolled back with it.
    db().exec("CREATE TEMP TRIGGER refuse_credit BEFORE INSERT ON SubTransactions WHEN NEW.Credit IS NOT NULL "
              "BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    EXPECT_THROW(store.post(input("1", {"10"})), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 28"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo IN (SELECT TranNo FROM Transactions WHERE TranType = 28)"), 0);

    // An update of a voucher deleted meanwhile is reported, not silently dropped.
    db().exec("DROP TRIGGER refuse_credit");
    // Storing and removing a voucher leaves a tranNo that no longer names a row, as when a voucher
    // is deleted while a screen still shows it.
    const qint64 tranNo = store.post(input("1", {"10"}));
    store.remove(tranNo);
    VoucherInput in = input("1", {"20"});
    in.newRecord = false;
    in.tranNo = tranNo;
    in.storedDocNo = 1;
    EXPECT_THROW(store.post(in), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo IN (SELECT TranNo FROM Transactions WHERE TranType = 28)"), 0);
}

TEST_F(VoucherStoreTest, DeleteRemovesTheHeaderAndEveryPosting)
{
    VoucherStore store(session().posting(), BankPaymentKind());
    const qint64 keep = store.post(input("1", {"10"}));
    const qint64 gone = store.post(input("2", {"10", "20"}));
    store.remove(gone);
    // Header and postings are counted separately, since a removal that missed one table would
    // leave a header without lines or lines without a header.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ?", {gone}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {gone}), 0);
    // The other voucher keeps its debit and its credit. The removed serial 2 becomes free again,
    // so it is the next one proposed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {keep}), 2);
    EXPECT_EQ(store.proposeSerial(), 2);
}

TEST_F(VoucherStoreTest, LoadGivesTheHeaderAndTheLinesWithoutTheCredit)
{
    VoucherStore store(session().posting(), BankPaymentKind());
    // 10 and 20.05 make the loaded total of 3005 cents.
    VoucherInput in = input("3", {"10", "20.05"});
    in.jobId = jobId;
    in.empId = empId;
    in.cancel = true;
    const qint64 tranNo = store.post(in);
    const std::optional<StoredVoucher> v = store.load(tranNo);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->docNo, 3);
    EXPECT_EQ(v->date, QDate(2026, 7, 1));
    EXPECT_EQ(v->accountCode, kBank);
    EXPECT_EQ(v->chequeNo, "CH-1");
    EXPECT_EQ(v->chequeDate, "2/7/2026");
    EXPECT_EQ(v->jobId, jobId);
    EXPECT_EQ(v->empId, empId);
    EXPECT_EQ(v->desc, "July rent");
    EXPECT_TRUE(v->cancel);
    EXPECT_EQ(v->total, Money::fromCents(3005));
    // Three postings are stored, but the bank's credit is left out on loading; a screen that took
    // it for a typed line would post it again on the next save.
    ASSERT_EQ(v->lines.recordCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_TRUE(v->lines.valueAt(r, "Credit").isNull());

    // Another type, another year or a deleted voucher is not found.
    const qint64 cash = saveVoucher(1, "5", false, CashPaymentKind());
    EXPECT_FALSE(store.load(cash).has_value());
    // This voucher is of the right type and is found wanting by its year alone.
    const qint64 other = store.post(input("4", {"1"}));
    db().exec("UPDATE Transactions SET FYID = 2 WHERE TranNo = ?", {other});
    EXPECT_FALSE(store.load(other).has_value());
    store.remove(tranNo);
    EXPECT_FALSE(store.load(tranNo).has_value());
    // Zero stands for a voucher not yet stored, so it finds nothing.
    EXPECT_FALSE(store.load(0).has_value());
}

TEST_F(VoucherStoreTest, HeaderSetListsTheYearsVouchersBySerial)
{
    VoucherStore store(session().posting(), BankPaymentKind());
    // The higher serial is stored first, so the order of the keys must come from the serial and
    // not from the order of saving. The cancelled voucher is listed too, while the cash payment's
    // serial 3 is not.
    const qint64 b = saveVoucher(5, "1", true);
    const qint64 a = saveVoucher(2, "1");
    saveVoucher(3, "1", false, CashPaymentKind());
    const std::vector<HeaderKey> keys = store.headerSet();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].tranNo, a);
    EXPECT_EQ(keys[1].tranNo, b);
    EXPECT_EQ(keys[1].docNo, 5);
}

TEST_F(VoucherStoreTest, OtherKindsPostTheirOwnShape)
{
    // Cash payment: no cheque fields, "Cash" in Text3, credit on the cash account.
    VoucherInput cash = input("1", {"40"});
    // input() names the bank and a cheque. The account is replaced here, but the cheque is left in
    // to show that a cash payment does not store it.
    cash.accountCode = AccCashInHand;
    cash.accountName = "Cash in Hand";
    const qint64 c = VoucherStore(session().posting(), CashPaymentKind()).post(cash);
    db::Recordset h = header(c);
    EXPECT_EQ(h.text("D1"), "");
    EXPECT_EQ(h.text("Text3"), "Cash");
    EXPECT_EQ(count("SELECT Credit FROM SubTransactions WHERE TranNo = ? AND AccCode = ?", {c, AccCashInHand}), 4000);

    // Journal: the typed lines only, no balancing posting, no party.
    VoucherInput journal = input("1", {"40"});
    // The bank account from input() stays in place on purpose of the check below: a journal stores
    // no party even when one is given. TrAmount is one side, 40, and not both added up.
    journal.lines.push_back(line(AccCashInHand, "Cash in Hand", std::nullopt, Money::parse("40")));
    const qint64 j = VoucherStore(session().posting(), GeneralJournalKind()).post(journal);
    h = header(j);
    EXPECT_EQ(h.integer("PartyCode2"), 0);
    EXPECT_EQ(h.text("Text2"), "");
    EXPECT_EQ(h.integer("TrAmount"), 4000);
    EXPECT_EQ(h.integer("Received"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {j}), 2);
    const std::optional<StoredVoucher> storedJournal = VoucherStore(session().posting(), GeneralJournalKind()).load(j);
    ASSERT_TRUE(storedJournal);
    // With no balancing posting to leave out, the credit line is loaded like the debit.
    EXPECT_EQ(storedJournal->lines.recordCount(), 2);

    // A receipt-like kind: credit lines balanced by one debit on the bank.
    VoucherKind receipt = BankPaymentKind();
    receipt.tranType = TranTypeBankReceipt;
    receipt.balancing = BalancingSide::Debit;
    VoucherInput r = input("1", {});
    r.lines.push_back(line(kExpense, kExpenseName, std::nullopt, Money::parse("75")));
    const qint64 rn = VoucherStore(session().posting(), receipt).post(r);
    db::Recordset p = postings(rn);
    ASSERT_EQ(p.recordCount(), 2);
    // The balancing posting comes last on this side too, now as a debit of 75 on the bank.
    EXPECT_EQ(p.valueAt(1, "AccCode").toLongLong(), kBank);
    EXPECT_EQ(p.valueAt(1, "Debit").toLongLong(), 7500);
    // Loading needs the same changed kind, because a voucher is looked up by its type and the
    // balancing side decides which posting is left out.
    const std::optional<StoredVoucher> storedReceipt = VoucherStore(session().posting(), receipt).load(rn);
    ASSERT_TRUE(storedReceipt);
    EXPECT_EQ(storedReceipt->total, Money::fromCents(7500));
    EXPECT_EQ(storedReceipt->lines.recordCount(), 1);
}

} // namespace
