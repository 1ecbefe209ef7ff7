/*
 * Checks what the payments code reads back: the balance text of an account, the voucher search and
 * the lists of jobs and employees. Most tests save vouchers through VoucherStore, sometimes alter
 * a row by SQL, and then compare the text or the keys that come back. Balances and searches are
 * asked for year 1, so a voucher moved to another year must drop out. Search results are compared
 * as lists of TranNo, which checks their order as well as their content.
 */
#include "PaymentsFixture.h"

#include "payments/CashBankBalance.h"
#include "payments/ReferenceLists.h"
#include "payments/VoucherSearch.h"

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

class BalanceTest : public PaymentsTest {
protected:
    // The last argument is the year, fixed at 1 here.
    QString balance(qint64 code = kBank) { return cashBankBalanceText(db(), code, 1); }
};

TEST_F(BalanceTest, BankBalanceReadsAmountAndSide)
{
    // An account without postings shows no side, unlike one whose postings cancel out, which reads
    // "0.00 Cr" further down.
    EXPECT_EQ(balance(), "0.00");
    saveVoucher(1, "1500.50");
    EXPECT_EQ(balance(), "1500.50 Cr");
    // One payment posts the same amount twice: as a credit to the bank and as a debit to the
    // account on the line.
    EXPECT_EQ(balance(kExpense), "1500.50 Dr");

    // Cancelled vouchers and other years do not count.
    saveVoucher(2, "99", /*cancelled=*/true);
    // The inner save runs first and its key picks the row to move, so the voucher is an ordinary
    // one in all but its year.
    db().exec("UPDATE Transactions SET FYID = 2 WHERE TranNo = ?", {saveVoucher(3, "77")});
    EXPECT_EQ(balance(), "1500.50 Cr");

    // Postings that balance exactly read as credit.
    VoucherInput in = input("4", {"1500.50"});
    // The second bank pays the first one, so kBank gets a debit of 1500.50 against its earlier
    // credit of 1500.50, and the credit now stands on kBank2.
    in.accountCode = kBank2;
    in.accountName = "National Bank";
    in.lines[0].accCode = kBank;
    in.lines[0].accName = kBankName;
    VoucherStore(session().posting(), BankPaymentKind()).post(in);
    EXPECT_EQ(balance(), "0.00 Cr");
    EXPECT_EQ(balance(kBank2), "1500.50 Cr");
}

// Three bank payments saved in the serial order 3, 1, 2, so that serial order (second, third,
// first) differs from the order of saving. Their names and cheque numbers hold "%", "_" and a
// quote, the characters that a search pattern or an SQL text could misread.
class SearchTest : public PaymentsTest {
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        first = add(3, "Main Bank 100%", "Q'7", "10.00", QDate(2026, 8, 2), true);
        second = add(1, "Other Bank", "C-1", "25.50", QDate(2026, 7, 5), false);
        third = add(2, "Main Bank 100", "C_2", "10.00", QDate(2026, 9, 9), false);
        // A cash payment in the same table and year, which no bank payment search may return.
        saveVoucher(9, "10", false, CashPaymentKind());
    }
    qint64 add(int serial, const QString &bank, const QString &cheque, const QString &amount, QDate date, bool cancel)
    {
        VoucherInput in = input(QString::number(serial), {amount});
        in.accountName = bank;
        in.chequeNo = cheque;
        in.date = date;
        in.cancel = cancel;
        return VoucherStore(session().posting(), BankPaymentKind()).post(in);
    }
    std::vector<qint64> found(const SearchRequest &r)
    {
        // A request that would be refused proves nothing when it finds no rows, so each one is
        // checked before it is run.
        EXPECT_FALSE(VoucherSearch::refusal(r).has_value());
        const db::Recordset rs = VoucherSearch(db(), TranTypeBankPayment, 1).find(r);
        std::vector<qint64> keys;
        for (int i = 0; i < rs.recordCount(); ++i)
            keys.push_back(rs.valueAt(i, "TranNo").toLongLong());
        return keys;
    }
    std::vector<qint64> found(SearchCriterion c, const QString &value, QDate date = {})
    {
        // The empty last member means no column criterion. Criteria that ignore the date get an
        // invalid QDate.
        return found(SearchRequest{c, value, date, {}});
    }
    qint64 first = 0, second = 0, third = 0;
};

TEST_F(SearchTest, CriteriaNarrowTheYearsBankPaymentsInSerialOrder)
{
    using V = std::vector<qint64>;
    EXPECT_EQ(found(SearchCriterion::None, ""), (V{second, third, first}));
    EXPECT_EQ(found(SearchCriterion::SerialNo, "2"), (V{third}));
    // Serial 9 exists, but it is the cash payment.
    EXPECT_EQ(found(SearchCriterion::SerialNo, "9"), (V{}));
    EXPECT_EQ(found(SearchCriterion::Date, "", QDate(2026, 7, 5)), (V{second}));
    EXPECT_EQ(found(SearchCriterion::Date, "", QDate(2026, 7, 6)), (V{}));
    EXPECT_EQ(found(SearchCriterion::Account, "main bank"), (V{third, first}));
    // Amounts are compared as numbers: "10" finds 10.00 and "25.5" finds 25.50.
    EXPECT_EQ(found(SearchCriterion::Amount, "10"), (V{third, first}));
    EXPECT_EQ(found(SearchCriterion::Amount, "25.5"), (V{second}));
}

TEST_F(SearchTest, TypedTextMatchesAsItsCriterionSays)
{
    using V = std::vector<qint64>;
    using M = ColumnCriterion::Match;
    // Bank names: "Main Bank 100%" (serial 3), "Other Bank" (1), "Main Bank 100" (2);
    // cheques: "Q'7", "C-1", "C_2". Rows come in serial order.
    struct Case {
        M match;
        const char *column;
        QString value;
        V expected;
    };
    // The same text separates the three kinds. "100%" as Contains also finds "Main Bank 100",
    // because the typed "%" may stand for nothing; as Literal it finds only the name that really
    // ends in "%".
    const std::vector<Case> cases = {
        // Contains: the value between two "%", the user's own wildcards working too.
        {M::Contains, "Text2", "main bank", {third, first}},
        {M::Contains, "Text2", "100%", {third, first}},
        {M::Contains, "D1", "C_", {second, third}},
        {M::Contains, "D1", "Q'", {first}},
        {M::Contains, "D1", "%", {second, third, first}},
        {M::Contains, "Text2", "Bank 10", {third, first}},
        // Like: the value itself is the pattern, so only whole matches unless it holds a wildcard.
        {M::Like, "D1", "C", {}},
        {M::Like, "Text2", "Main Bank", {}},
        {M::Like, "D1", "c-1", {second}},
        {M::Like, "D1", "C%", {second, third}},
        {M::Like, "D1", "C_1", {second}},
        {M::Like, "D1", "Q'7", {first}},
        // Literal: anywhere, every typed character standing for itself.
        {M::Literal, "Text2", "100%", {first}},
        {M::Literal, "D1", "C_", {third}},
        {M::Literal, "D1", "%", {}},
        {M::Literal, "D1", "Q'", {first}},
        {M::Literal, "Text2", "bank 10", {third, first}},
    };
    for (const Case &c : cases) {
        // The criterion None leaves the column criterion as the only thing that narrows the list.
        SearchRequest r{SearchCriterion::None, c.value, {}, {}};
        r.column = ColumnCriterion{c.match, QString::fromLatin1(c.column), QStringLiteral("refused")};
        EXPECT_EQ(found(r), c.expected) << c.column << " " << c.value.toStdString();
    }
    // The built-in text criteria are contains tests.
    EXPECT_EQ(found(SearchCriterion::Account, "100%"), (V{third, first}));
    EXPECT_EQ(found(SearchCriterion::ChequeNo, "C_"), (V{second, third}));
    EXPECT_EQ(found(SearchCriterion::ChequeNo, "Q'"), (V{first}));
}

TEST_F(SearchTest, ListCarriesUsersAndCancelFlagAndKeepsDocumentsOfDepartedUsers)
{
    // An empty request lists the whole year. In serial order row 0 is `second`, row 1 `third` and
    // row 2 the cancelled `first`.
    const db::Recordset rs = VoucherSearch(db(), TranTypeBankPayment, 1).find({});
    ASSERT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.valueAt(2, "Cancel").toInt(), 1);
    EXPECT_EQ(rs.valueAt(0, "Cancel").toInt(), 0);
    EXPECT_EQ(rs.valueAt(0, "AddedBy"), db().scalar("SELECT UserName FROM users WHERE UserID = 1"));
    EXPECT_EQ(rs.valueAt(0, "TimeAdded").toString(), "2026-09-15 10:30:00");
    // A voucher whose adding or editing user is gone is still listed, with an empty name.
    db().exec("UPDATE Transactions SET UserAdded = 9 WHERE TranNo = ?", {second});
    // User 9 is not in the users table. A lookup that kept only rows with a matching user would
    // lose these two vouchers, which the count of 3 rules out.
    db().exec("UPDATE Transactions SET UserEdited = 9 WHERE TranNo = ?", {third});
    const db::Recordset kept = VoucherSearch(db(), TranTypeBankPayment, 1).find({});
    ASSERT_EQ(kept.recordCount(), 3);
    EXPECT_EQ(kept.valueAt(0, "TranNo").toLongLong(), second);
    EXPECT_EQ(kept.valueAt(0, "AddedBy").toString(), "");
    EXPECT_EQ(kept.valueAt(1, "EditedBy").toString(), "");
    // `rs` was read before the updates, so it still gives the name to compare with.
    EXPECT_EQ(kept.valueAt(1, "AddedBy"), rs.valueAt(0, "AddedBy"));
}

TEST_F(SearchTest, UnusableValuesAreRefusedWithTheirTexts)
{
    struct Case {
        SearchCriterion c;
        QString value;
        QString text;
    };
    const std::vector<Case> cases = {
        {SearchCriterion::SerialNo, "", "Give serial no. to find."},
        {SearchCriterion::SerialNo, "abc", "Give serial no. to find."},
        {SearchCriterion::Account, "", "Give cash or bank name to find."},
        {SearchCriterion::ChequeNo, "", "Give cheque no. to find."},
        {SearchCriterion::Amount, "ten", "Give amount paid to find."},
        {SearchCriterion::Amount, "", "Give amount paid to find."},
    };
    // If a value is wrongly accepted, "passed" stands in for the refusal, so the failure shows a
    // readable text.
    for (const Case &c : cases)
        EXPECT_EQ(VoucherSearch::refusal({c.c, c.value, {}, {}}).value_or("passed"), c.text) << c.value.toStdString();
    // The date travels in its own member, so the empty text is no reason to refuse.
    EXPECT_FALSE(VoucherSearch::refusal({SearchCriterion::Date, "", QDate(2026, 7, 1), {}}).has_value());
}

TEST_F(PaymentsTest, ReferenceListsOfferOpenJobsAndCurrentEmployees)
{
    const std::vector<ReferenceEntry> jobs = openJobs(db());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].text, "7 (Painting)");
    // Upper and lower case do not matter, but the text must be whole: a beginning or an empty text
    // matches nothing.
    EXPECT_EQ(matchReference(jobs, "7 (PAINTING)"), jobId);
    EXPECT_FALSE(matchReference(jobs, "7 (Paint").has_value());
    EXPECT_FALSE(matchReference(jobs, "").has_value());
    EXPECT_EQ(referenceText(currentEmployees(db()), empId), "Sara Khan");
    // A document's own job or employee is listed whatever its state.
    const qint64 closed = db().scalar("SELECT JobID FROM Jobs WHERE Status = 1").toLongLong();
    // The second argument names the job that the document already holds, which joins the open one
    // in the list.
    const std::vector<ReferenceEntry> withClosed = openJobs(db(), closed);
    ASSERT_EQ(withClosed.size(), 2u);
    EXPECT_EQ(referenceText(withClosed, closed), "8 (Closed job)");
    // Status 1 takes the employee off the current list; only asking with the employee's own key
    // brings the name back.
    db().exec("UPDATE Employees SET Status = 1 WHERE EmpID = ?", {empId});
    EXPECT_TRUE(currentEmployees(db()).empty());
    EXPECT_EQ(referenceText(currentEmployees(db(), empId), empId), "Sara Khan");
}

} // namespace
