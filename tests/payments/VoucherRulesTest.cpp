/*
 * Feeds vouchers to validateVoucher, which answers with nothing for an acceptable voucher or with
 * a SaveRefusal naming the failed check, its text and whether the serial gets the focus. The tests
 * take a voucher from the fixture's input(), change a few fields and compare the answer, so a
 * refusal can be traced to that change. Vouchers are stored beforehand where the serial checks
 * need something in the book to collide with. Two tests also post through VoucherStore, since the
 * serial it proposes or stores has to agree with what the checks let through.
 */
#include "PaymentsFixture.h"

#include "payments/VoucherRules.h"

#include <functional>

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

class VoucherRulesTest : public PaymentsTest {
protected:
    // The check that refuses a voucher and its text, or none and an empty text when it is accepted,
    // so a refusal that did not come fails its test instead of reading an empty result.
    std::optional<VoucherCheck> refusedBy(const VoucherKind &kind, const VoucherInput &in)
    {
        const std::optional<SaveRefusal> r = validateVoucher(session().posting(), kind, in);
        return r ? std::optional<VoucherCheck>(r->check) : std::nullopt;
    }
    QString refusalText(const VoucherKind &kind, const VoucherInput &in)
    {
        const std::optional<SaveRefusal> r = validateVoucher(session().posting(), kind, in);
        return r ? r->text : QString();
    }
};

TEST_F(VoucherRulesTest, ProposedSerialIsHighestOfTypeAndYearPlusOneCancelledCounted)
{
    // One store serves the whole test, so each proposal must come from the book as it stands then
    // and not from a number remembered at construction: 1, then 5 after serial 4, then 8 after
    // serial 7.
    VoucherStore store(session().posting(), BankPaymentKind());
    EXPECT_EQ(store.proposeSerial(), 1);

    saveVoucher(4, "10", /*cancelled=*/true);
    EXPECT_EQ(store.proposeSerial(), 5);

    // A serial is kept as a number, so the typed "007" is stored as 7 in both columns and raises
    // the next proposal to 8.
    VoucherInput in = input("007", {"10"});
    const qint64 tranNo = store.post(in);
    EXPECT_EQ(count("SELECT DocNo FROM Transactions WHERE TranNo = ?", {tranNo}), 7);
    EXPECT_EQ(count("SELECT DocNo2 FROM Transactions WHERE TranNo = ?", {tranNo}), 7);
    EXPECT_EQ(store.proposeSerial(), 8);

    // Other types and other years do not count.
    saveVoucher(50, "10", false, CashPaymentKind());
    // The inner saveVoucher runs first and stores serial 60 in the current year; the update then
    // moves it to year 2. Had it still counted, the proposal would be 61, and the cash payment
    // alone would have made it 51.
    db().exec("UPDATE Transactions SET FYID = 2 WHERE TranNo = ?", {saveVoucher(60, "10")});
    EXPECT_EQ(store.proposeSerial(), 8);
}

TEST_F(VoucherRulesTest, EachBankPaymentCheckRefusesWithItsText)
{
    // Serials 3 and 4 are taken for the two duplicate cases. The base voucher below uses the free
    // serial 10, so the other cases cannot be refused as duplicates by accident.
    saveVoucher(3, "10");
    saveVoucher(4, "10", /*cancelled=*/true);
    const VoucherKind &kind = BankPaymentKind();
    struct Case {
        const char *name;
        std::function<void(VoucherInput &)> change;
        VoucherCheck check;
        QString text;
    };
    // The texts are written out here instead of being fetched from the rules, so a changed wording
    // fails the test.
    const QString numeric = "Serial number must be a numeric figure.";
    const QString duplicate = "This Serial No. already exists. Saving this would create duplicate values.";
    const QString before = "Transaction date cannot be before starting date of financial year.";
    const QString after = "Transaction date cannot be after ending date of financial year.";
    const QString bank = "Select correct bank account.";
    const QString job = "Select a correct job or leave it blank if you do not want to save a job reference.";
    const QString emp = "Select a correct employee or leave it blank if you do not want to save an employee reference.";
    const QString zero = "Transaction must have some value greater than 0.";
    const QString negative = "An amount on a line cannot be negative.";
    const QString limit = "An amount or total cannot be more than 999,999,999,999.99.";
    // The dates lie one day outside a year that runs from 1 July 2026 to 30 June 2027. "004"
    // collides because it reads as 4, and a cancelled voucher still holds its serial. In the case
    // without an account the line keeps its 25.50, but such a line does not count, so the total is
    // 0 and the voucher is refused as worthless.
    const std::vector<Case> cases = {
        {"empty serial", [](VoucherInput &in) { in.docNo = ""; }, VoucherCheck::SerialNumeric, numeric},
        {"letters", [](VoucherInput &in) { in.docNo = "12a"; }, VoucherCheck::SerialNumeric, numeric},
        {"duplicate", [](VoucherInput &in) { in.docNo = "3"; }, VoucherCheck::SerialUnique, duplicate},
        {"duplicate of cancelled", [](VoucherInput &in) { in.docNo = "004"; }, VoucherCheck::SerialUnique, duplicate},
        {"day before year", [](VoucherInput &in) { in.date = QDate(2026, 6, 30); }, VoucherCheck::DateNotBefore, before},
        {"day after year", [](VoucherInput &in) { in.date = QDate(2027, 7, 1); }, VoucherCheck::DateNotAfter, after},
        {"no bank", [](VoucherInput &in) { in.accountName.clear(); }, VoucherCheck::AccountChosen, bank},
        {"unknown job", [](VoucherInput &in) { in.jobText = "9 (Nothing)"; }, VoucherCheck::JobMatches, job},
        {"unknown employee", [](VoucherInput &in) { in.empText = "Nobody"; }, VoucherCheck::EmployeeMatches, emp},
        {"zero total", [](VoucherInput &in) { in.lines[0].debit = Money(); }, VoucherCheck::TotalPositive, zero},
        {"negative line", [](VoucherInput &in) { in.lines[0].debit = Money::parse("-5"); },
         VoucherCheck::LinesNotNegative, negative},
        {"line above the ceiling", [](VoucherInput &in) { in.lines[0].debit = Money::parse("12,345,678,901,234"); },
         VoucherCheck::AmountsWithinLimit, limit},
        {"amount without account", [](VoucherInput &in) { in.lines[0].accCode = 0; }, VoucherCheck::TotalPositive, zero},
        // The first failing check alone is reported.
        {"serial before date", [](VoucherInput &in) { in.docNo = "x"; in.date = QDate(2020, 1, 1); },
         VoucherCheck::SerialNumeric, numeric},
    };
    for (const Case &c : cases) {
        // Each case starts from a fresh voucher, so one case's change cannot leak into the next.
        VoucherInput in = input("10", {"25.50"});
        c.change(in);
        const std::optional<SaveRefusal> r = validateVoucher(session().posting(), kind, in);
        // This has to be an ASSERT: the lines below read through r, which is undefined when the
        // optional is empty.
        ASSERT_TRUE(r.has_value()) << c.name;
        EXPECT_EQ(r->check, c.check) << c.name;
        EXPECT_EQ(r->text, c.text) << c.name;
        // The focus flag belongs to a taken serial alone. A serial that is not a number is refused
        // without it.
        EXPECT_EQ(r->focusSerial, c.check == VoucherCheck::SerialUnique) << c.name;
    }
}

TEST_F(VoucherRulesTest, AcceptedVouchersPassEveryCheck)
{
    // Serials 3 and 5 are taken and 4 is free, so the stored voucher 3 can be tried with its own
    // serial, a free one and another voucher's.
    const qint64 stored = saveVoucher(3, "10");
    saveVoucher(5, "10");
    struct Case {
        const char *name;
        std::function<void(VoucherInput &)> change;
    };
    const std::vector<Case> cases = {
        {"first day", [](VoucherInput &in) { in.date = QDate(2026, 7, 1); }},
        {"last day", [](VoucherInput &in) { in.date = QDate(2027, 6, 30); }},
        {"listed job and employee", [this](VoucherInput &in) {
             // The job text is accepted although its case differs from the "7 (Painting)" used by
             // other tests.
             in.jobText = "7 (painting)";
             in.jobId = jobId;
             in.empText = "Sara Khan";
             in.empId = empId;
         }},
        {"stored with its own serial", [stored](VoucherInput &in) {
             // These three fields present the voucher as one already in the book. Without them
             // serial 3 would count as a new voucher's and be refused as a duplicate.
             in.newRecord = false;
             in.tranNo = stored;
             in.storedDocNo = 3;
             in.docNo = "3";
         }},
        {"stored moved to a free serial", [stored](VoucherInput &in) {
             in.newRecord = false;
             in.tranNo = stored;
             in.storedDocNo = 3;
             in.docNo = "4";
         }},
        {"another account type's complete code", [](VoucherInput &in) {
             // A bank payment takes the cash account too: the check wants a complete account, not
             // one of the bank type.
             in.accountCode = AccCashInHand;
             in.accountName = "Cash in Hand";
         }},
    };
    for (const Case &c : cases) {
        VoucherInput in = input("10", {"25.50"});
        c.change(in);
        EXPECT_FALSE(validateVoucher(session().posting(), BankPaymentKind(), in).has_value()) << c.name;
    }

    // Being stored excuses a voucher from its own serial only; 5 belongs to the other one.
    VoucherInput moved = input("5", {"1"});
    moved.newRecord = false;
    moved.tranNo = stored;
    moved.storedDocNo = 3;
    EXPECT_EQ(refusedBy(BankPaymentKind(), moved), VoucherCheck::SerialUnique);
}

TEST_F(VoucherRulesTest, KindsRunTheirChecksInTheirOwnOrder)
{
    // Both the serial and the date are wrong here, so the check reported tells which runs first:
    // the serial for a bank payment, the date for a cash payment.
    VoucherInput in = input("", {"10"});
    in.date = QDate(2020, 1, 1);
    EXPECT_EQ(refusedBy(BankPaymentKind(), in), VoucherCheck::SerialNumeric);
    EXPECT_EQ(refusedBy(CashPaymentKind(), in), VoucherCheck::DateNotBefore);

    // With the date mended, the empty serial is reported before the missing account, which gives
    // the cash order as date, serial, account.
    in.date = QDate(2026, 8, 1);
    in.accountName.clear();
    EXPECT_EQ(refusedBy(CashPaymentKind(), in), VoucherCheck::SerialNumeric);
    in.docNo = "1";
    EXPECT_EQ(refusalText(CashPaymentKind(), in), "Select correct cash account.");

    // The journal has no balancing account and asks for equal sides instead of a positive total.
    VoucherInput journal = input("1", {"10"});
    journal.accountCode = 0;
    journal.accountName.clear();
    EXPECT_EQ(refusalText(GeneralJournalKind(), journal),
              "Totals of debits and credits must be equal.");
    // The copy becomes a pure credit line: its debit is reset, not set to zero, and 10 against 10
    // balances the journal.
    PostingLine credit = journal.lines[0];
    credit.debit.reset();
    credit.credit = Money::parse("10");
    journal.lines.push_back(credit);
    EXPECT_FALSE(validateVoucher(session().posting(), GeneralJournalKind(), journal).has_value());
}

TEST_F(VoucherRulesTest, LinesAndTotalsStayWithinTheCeilingAndNeverGoNegative)
{
    const QString negative = "An amount on a line cannot be negative.";
    const QString limit = "An amount or total cannot be more than 999,999,999,999.99.";
    // The kind is held by reference, so the object passed in must outlive the list of cases.
    struct Case {
        const char *name;
        const VoucherKind &kind;
        std::vector<const char *> debits;
        std::vector<const char *> credits; // journal lines
        QString refusal;                   // empty: accepted
    };
    // 600,000,000,000 and 400,000,000,000 are each allowed but together come to one cent more than
    // the ceiling. The negative cases are built so that no total gives them away: 100 and -50
    // still sum to 50, and 20 and -10 still equal the debit of 10, so the line itself must be
    // looked at.
    const std::vector<Case> cases = {
        {"largest line", BankPaymentKind(), {"999,999,999,999.99"}, {}, {}},
        {"one cent above", BankPaymentKind(), {"1,000,000,000,000.00"}, {}, limit},
        {"lines over the ceiling together", CashPaymentKind(), {"600000000000", "400000000000"}, {}, limit},
        {"negative line beside a larger one", CashPaymentKind(), {"100", "-50"}, {}, negative},
        {"negative journal debit", GeneralJournalKind(), {"-10"}, {"-10"}, negative},
        {"negative journal credit", GeneralJournalKind(), {"10"}, {"20", "-10"}, negative},
        {"journal at the ceiling", GeneralJournalKind(), {"999999999999.99"}, {"999999999999.99"}, {}},
        {"journal sides over the ceiling", GeneralJournalKind(), {"999999999999.99", "0.01"},
         {"999999999999.99", "0.01"}, limit},
        // Ninety-three lines of the largest typed amount would overflow cents; refused, not wrapped.
        {"sum beyond cents", GeneralJournalKind(), std::vector<const char *>(93, "99999999999999"),
         std::vector<const char *>(93, "99999999999999"), limit},
    };
    for (const Case &c : cases) {
        // The fixture's line serves as a model that brings a valid account; its own amount is
        // replaced in every copy.
        VoucherInput in = input("10", {"1"});
        const PostingLine model = in.lines[0];
        in.lines.clear();
        for (const char *d : c.debits) {
            in.lines.push_back(model);
            in.lines.back().debit = Money::parse(d);
        }
        for (const char *cr : c.credits) {
            in.lines.push_back(model);
            in.lines.back().debit.reset();
            in.lines.back().credit = Money::parse(cr);
        }
        // A kind without a balancing side is given no account, as in the journal test above.
        if (c.kind.balancing == BalancingSide::None) {
            in.accountCode = 0;
            in.accountName.clear();
        }
        const std::optional<SaveRefusal> r = validateVoucher(session().posting(), c.kind, in);
        // An accepted voucher yields an empty string here, which equals the empty refusal of its
        // case.
        EXPECT_EQ(r ? r->text : QString(), c.refusal) << c.name;
    }
}

TEST_F(VoucherRulesTest, SerialThatIsNotANumberIsNeverLookedUp)
{
    VoucherInput in = input("1 OR 1=1", {"10"});
    // The statement count must stand still across the check, so the typed text is refused before
    // the book is asked anything. Cash payments look at the date first, so that check may not
    // query either.
    const qint64 before = db().preparedCount();
    EXPECT_EQ(refusedBy(CashPaymentKind(), in), VoucherCheck::SerialNumeric);
    EXPECT_EQ(db().preparedCount(), before);
}

TEST_F(VoucherRulesTest, SerialValueReadsDigitsOnly)
{
    EXPECT_EQ(serialValue("007"), 7);
    EXPECT_EQ(serialValue("12345678"), 12345678);
    // Signs, blanks, decimals and exponents are refused even where a general number parser would
    // accept them; the last entry is too long.
    for (const char *bad : {"", " ", "1.5", "-3", "+3", "1e3", "12a", "99999999999999999999"})
        EXPECT_FALSE(serialValue(bad).has_value()) << bad;
}

TEST_F(VoucherRulesTest, LargestSerialIsStoredAsTypedAndOneDigitMoreIsRefused)
{
    // Eighteen digits always fit a stored serial; from nineteen on a typed serial could pass the
    // largest one the column holds and be stored as another number.
    const QString largest = "999999999999999999";
    EXPECT_EQ(serialValue(largest), Q_INT64_C(999999999999999999));
    // The first of these would still fit a signed 64-bit integer and the second would not. Both
    // are refused, because the limit is on the digits and not on the value.
    for (const char *refused : {"1000000000000000000", "9999999999999999999"}) {
        EXPECT_FALSE(serialValue(refused).has_value()) << refused;
        EXPECT_EQ(refusedBy(BankPaymentKind(), input(refused, {"10"})), VoucherCheck::SerialNumeric) << refused;
    }

    VoucherInput in = input(largest, {"10"});
    EXPECT_FALSE(refusedBy(BankPaymentKind(), in).has_value());
    // Reading the serial back guards against a detour through a double, which would round it to
    // 1000000000000000000.
    const qint64 tranNo = VoucherStore(session().posting(), BankPaymentKind()).post(in);
    EXPECT_EQ(count("SELECT DocNo FROM Transactions WHERE TranNo = ?", {tranNo}), Q_INT64_C(999999999999999999));
}

} // namespace
