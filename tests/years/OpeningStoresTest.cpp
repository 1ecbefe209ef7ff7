/*
 * Checks how a year's opening lines and opening invoices are stored, and how the invoice grid
 * takes typed cells. The store tests save through the store functions and then read
 * SubTransactions or AgingDr back, so they see what reached the tables. Both kinds of save work on
 * the opening header of year 1: saving a customer's invoices also moves that customer's opening
 * line, and receipts posted through the fixture limit how far either may be lowered. Amounts are
 * in cents, so 75000 is 750.00.
 */
#include "YearsFixture.h"

#include "common/db/DbError.h"
#include "payments/SerialClaim.h"
#include "sales/AdvanceBalance.h"
#include "years/OpeningBalanceStore.h"
#include "years/OpeningGridColumns.h"
#include "years/OpeningInvoiceModel.h"
#include "years/OpeningInvoiceStore.h"

#include <QAbstractItemModelTester>

using namespace kevra;
using namespace kevra::years;
using namespace kevra::test;

namespace {

// Builds one grid line. A side passed as {} is left as VoucherLine starts it, not set to zero, so
// a test can have a line with no amount.
ui::VoucherLine line(qint64 code, const QString &name, std::optional<qint64> debit, std::optional<qint64> credit,
                     const QString &desc = {})
{
    ui::VoucherLine l;
    l.accCode = code;
    l.accName = name;
    l.desc = desc;
    if (debit)
        l.debit = Money::fromCents(*debit);
    if (credit)
        l.credit = Money::fromCents(*credit);
    return l;
}

class OpeningStoresTest : public YearsTest {
protected:
    db::Recordset lines() { return openingLines(db(), header(1)); }
};

TEST_F(OpeningStoresTest, LinesAreSavedInPlaceAsBalanceBroughtForward)
{
    const qint64 ob = header(1);
    // Four lines go in and three come back: the one with account code 0 is dropped, and the text
    // typed on the cash line gives way to the fixed description.
    saveOpeningLines(db(), ob,
                     {line(kCash, "Cash in Hand", 100000, {}, "typed text"), line(0, "", {}, {}),
                      line(kCapital, "Owner's Capital", {}, 60000), line(kCustomer, "Zafar Traders", {}, {})});
    db::Recordset stored = lines();
    ASSERT_EQ(stored.recordCount(), 3);
    // Kept for the check after the second save, where the first row must still have this serial.
    const qint64 firstSerial = stored.valueAt(0, "Serial").toLongLong();
    EXPECT_EQ(stored.valueAt(0, "Desc").toString(), "Balance Brought Forward");
    EXPECT_EQ(stored.valueAt(0, "Debit").toLongLong(), 100000);
    EXPECT_TRUE(stored.valueAt(0, "Credit").isNull());
    EXPECT_EQ(stored.valueAt(1, "Credit").toLongLong(), 60000);
    // A line with an account but no amount is stored with both sides empty.
    EXPECT_TRUE(stored.valueAt(2, "Debit").isNull());
    EXPECT_TRUE(stored.valueAt(2, "Credit").isNull());

    // Saving fewer lines reuses the first rows and deletes the rest; two lines of one account
    // are both kept.
    saveOpeningLines(db(), ob, {line(kBank, "City Bank", 500, {}), line(kBank, "City Bank", 700, {})});
    stored = lines();
    ASSERT_EQ(stored.recordCount(), 2);
    EXPECT_EQ(stored.valueAt(0, "Serial").toLongLong(), firstSerial);
    EXPECT_EQ(stored.valueAt(0, "AccCode").toLongLong(), kBank);
    EXPECT_EQ(sumOf(ob, "Debit"), 1200);
}

TEST_F(OpeningStoresTest, AFailedSaveKeepsTheStoredLines)
{
    const qint64 ob = header(1);
    saveOpeningLines(db(), ob, {line(kCash, "Cash in Hand", 100, {})});
    // Makes inserts into SubTransactions fail. One row is stored, so the next save can update it
    // from 100 to 200 but must insert the bank line, which aborts. Finding 100 afterwards shows
    // that the whole save is undone, not only the failed insert.
    db().exec("CREATE TEMP TRIGGER full BEFORE INSERT ON SubTransactions BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(saveOpeningLines(db(), ob, {line(kCash, "Cash in Hand", 200, {}), line(kBank, "City Bank", 300, {})}),
                 db::DbError);
    ASSERT_EQ(lines().recordCount(), 1);
    EXPECT_EQ(lines().valueAt(0, "Debit").toLongLong(), 100);
    // Lines are never stored on a header that is gone.
    db().exec("DROP TRIGGER full");
    // The trigger is dropped first, so the error expected next comes from the missing header and
    // not from the blocked insert.
    db().exec("DELETE FROM Transactions WHERE TranNo = ?", {ob});
    EXPECT_THROW(saveOpeningLines(db(), ob, {line(kCash, "Cash in Hand", 200, {})}), db::DbError);
}

TEST_F(OpeningStoresTest, TheGridHoldsTheAccountsPlusFiveHundredRows)
{
    // Twelve accounts with a main type: the seven shipped and the five of the fixture.
    EXPECT_EQ(accountCount(db()), 12);
    EXPECT_EQ(openingGridCapacity(accountCount(db())), 512);
    const QList<ui::LineColumn> columns = OpeningBalanceColumns();
    ASSERT_EQ(columns.size(), 5);
    EXPECT_EQ(columns[0].caption, "       Account Code");
    EXPECT_EQ(columns[3].caption, QString(18, ' ') + "Debit");
    EXPECT_EQ(columns[4].caption, QString(18, ' ') + "Credit");
    EXPECT_EQ(columns[1].widthTwips, 7005);
}

TEST_F(OpeningStoresTest, OpeningInvoicesAreStoredAsPendingInvoicesOfTheHeader)
{
    const qint64 ob = header(1);
    std::vector<OpeningInvoice> rows(4);
    rows[0] = {101, QDate(2026, 5, 1), Money::fromCents(50000)};
    rows[1] = {102, QDate(2026, 5, 3), Money::fromCents(25000)};
    rows[2] = {103, std::nullopt, Money()};      // no date: dropped
    rows[3] = {104, QDate(2026, 5, 4), std::nullopt}; // no amount: stored as 0
    // Invoice 103 is dropped, so the total is 50000 + 25000 + 0 = 75000.
    const Money total = saveOpeningInvoices(db(), ob, kCustomer, "Zafar Traders", 1, rows);
    EXPECT_EQ(total, Money::fromCents(75000));
    // The customer's opening line is stored with them: their total as its debit.
    const auto line = [&](qint64 party) {
        return db().query("SELECT AccName, \"Desc\", Debit, Credit FROM SubTransactions WHERE TranNo = ? AND AccCode = ?",
                          {ob, party});
    };
    db::Recordset l = line(kCustomer);
    ASSERT_EQ(l.recordCount(), 1);
    EXPECT_EQ(l.valueAt(0, "AccName").toString(), "Zafar Traders");
    EXPECT_EQ(l.valueAt(0, "Desc").toString(), "Balance Brought Forward");
    EXPECT_EQ(l.valueAt(0, "Debit").toLongLong(), 75000);
    EXPECT_TRUE(l.valueAt(0, "Credit").isNull());
    // An advance typed on the line (a credit of 1.00 beside the invoices) is part of the line the
    // invoices never touch: the line moves only by the change in their total.
    db().exec("UPDATE SubTransactions SET Debit = 74900, Credit = NULL WHERE TranNo = ?", {ob});

    const db::Recordset a = db().query("SELECT * FROM AgingDr WHERE TranNo = ? ORDER BY Serial", {ob});
    ASSERT_EQ(a.recordCount(), 3);
    EXPECT_EQ(a.valueAt(0, "DocNo2").toLongLong(), 101);
    EXPECT_EQ(a.valueAt(0, "TranDate").toString(), "2026-05-01");
    EXPECT_EQ(a.valueAt(0, "TranDate2").toString(), "2026-05-01");
    EXPECT_EQ(a.valueAt(0, "TranType").toInt(), 11);
    EXPECT_EQ(a.valueAt(0, "FYID").toInt(), 1);
    EXPECT_EQ(a.valueAt(0, "TotPayment").toLongLong(), 0);
    EXPECT_EQ(a.valueAt(2, "TrAmount").toLongLong(), 0);

    // By the invoice balance rule they are pending invoices of 500.00 and 250.00.
    const db::Recordset pending = db().query(
        "SELECT A.DocNo, SUM(A.TrAmount) - SUM(A.TotPayment) AS Bal FROM AgingDr A JOIN Transactions T "
        "ON T.TranNo = A.TranNo WHERE A.FYID = 1 AND A.PartyCode = ? AND T.Cancel = 0 "
        "GROUP BY A.DocNo, A.TranDate, A.PartyCode HAVING Bal > 0 ORDER BY A.TranDate, A.DocNo",
        {kCustomer});
    // Invoice 104 has a balance of 0, which HAVING Bal > 0 leaves out, so two of the three stored
    // rows are pending.
    ASSERT_EQ(pending.recordCount(), 2);
    EXPECT_EQ(pending.valueAt(1, "Bal").toLongLong(), 25000);

    // Loading shows them again; saving one fewer deletes the surplus row.
    std::vector<OpeningInvoice> loaded = loadOpeningInvoices(db(), ob, kCustomer);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(*loaded[1].docNo, 102);
    // The last row is 104 with amount 0, so removing it leaves the invoice total at 75000. The
    // line therefore stays at 74900, and the save returns that line balance, not the sum of the
    // invoices.
    loaded.pop_back();
    EXPECT_EQ(saveOpeningInvoices(db(), ob, kCustomer, "Zafar Traders", 1, loaded), Money::fromCents(74900));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {ob}), 2);
    l = line(kCustomer);
    ASSERT_EQ(l.recordCount(), 1);
    EXPECT_EQ(l.valueAt(0, "Debit").toLongLong(), 74900);
    EXPECT_TRUE(l.valueAt(0, "Credit").isNull());
    // Another customer's rows of the header are not touched.
    saveOpeningInvoices(db(), ob, 12001001, "Walk-in Customer", 1, {{9, QDate(2026, 1, 1), Money::fromCents(1)}});
    // Without its invoices the line keeps the advance alone, as a credit.
    EXPECT_EQ(saveOpeningInvoices(db(), ob, kCustomer, "Zafar Traders", 1, {}), Money::fromCents(-100));
    // The row left is the walk-in customer's. For kCustomer the invoice total fell from 75000 to
    // 0, so the line went from 74900 to -100, and a negative balance is written as a credit of 100
    // with the debit empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {ob}), 1);
    EXPECT_TRUE(line(kCustomer).valueAt(0, "Debit").isNull());
    EXPECT_EQ(line(kCustomer).valueAt(0, "Credit").toLongLong(), 100);
    EXPECT_EQ(line(12001001).valueAt(0, "Debit").toLongLong(), 1);
    // A customer with neither invoices nor a line gets no line.
    saveOpeningInvoices(db(), ob, kBank, "Bank", 1, {});
    EXPECT_EQ(line(kBank).recordCount(), 0);
}

// The cases run in order on the same stored invoices, so each starts from what the last accepted
// save left. The receipt credits 20000 to invoice 101, so 19999 is refused and 20000 is taken.
// Invoice 102 has no receipt against it and can be deleted, then added again by the last case.
TEST_F(OpeningStoresTest, AnOpeningInvoiceAReceiptCreditsIsNeitherDeletedNorLoweredBelowIt)
{
    const qint64 ob = header(1);
    // An amount passed as {} leaves that invoice out of the list, which the store takes as its
    // deletion.
    const auto invoices = [](std::optional<qint64> first, std::optional<qint64> second) {
        std::vector<OpeningInvoice> rows;
        if (first)
            rows.push_back({101, QDate(2026, 6, 1), Money::fromCents(*first)});
        if (second)
            rows.push_back({102, QDate(2026, 6, 5), Money::fromCents(*second)});
        return rows;
    };
    saveOpeningInvoices(db(), ob, kCustomer, "Zafar Traders", 1, invoices(50000, 30000));
    // The receipt's row repeats the number and date of invoice 101, because invoice balances are
    // grouped by DocNo, TranDate and PartyCode; with another date it would count towards a
    // different invoice.
    document(1, 38, 4, "2026-08-01", {{kBank, 20000, {}}, {kCustomer, {}, 20000}},
             {{101, "2026-06-01", 0, 20000}});
    const QString refusal = "Opening Invoice No. 101 has Bank Receipt Voucher No. 4 against it, crediting 200.00 to it. "
                            "It cannot be deleted or lowered below that until they are moved or cancelled.";
    struct Case {
        const char *what;
        std::optional<qint64> first, second;
        QString refusal; // empty: saved
    } cases[] = {
        {"deleted", {}, 30000, refusal},
        {"lowered below the receipt", 19999, 30000, refusal},
        {"lowered to the receipt, the other deleted", 20000, {}, {}},
        {"raised again", 50000, 30000, {}},
    };
    for (const Case &c : cases) {
        QString refused;
        try {
            saveOpeningInvoices(db(), ob, kCustomer, "Zafar Traders", 1, invoices(c.first, c.second));
        } catch (const payments::SaveRefused &e) {
            refused = e.message();
        }
        // A save that goes through leaves refused empty, which matches the cases without a refusal
        // text.
        EXPECT_EQ(refused.toStdString(), c.refusal.toStdString()) << c.what;
    }
    // The receipt's own AgingDr row has another TranNo and is not counted here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {ob}), 2);
}

TEST_F(OpeningStoresTest, AnOpeningAdvanceAReceiptAdjustedIsNotTakenAwayByTheOpeningLines)
{
    const qint64 ob = header(1);
    // The customer's opening credit counts as an advance, so 700.00 is free before the receipt;
    // the capital line balances the two sides.
    saveOpeningLines(db(), ob, {line(kCustomer, "Zafar Traders", {}, 70000), line(kCapital, "Owner's Capital", 70000, {})});
    EXPECT_EQ(sales::unallocatedAdvance(db(), 1, kCustomer).cents(), 70000);
    const qint64 receipt = document(1, 38, 4, "2026-08-01", {{kCustomer, 50000, {}}, {kCustomer, {}, 50000}});
    // document() does not fill these two columns. They record that the receipt used 500.00 of this
    // party's advance.
    db().exec("UPDATE Transactions SET AdditionalTax = 50000, PartyCode = ? WHERE TranNo = ?", {kCustomer, receipt});

    // Down to the 500.00 adjusted is taken; below it is not, and nothing changes.
    saveOpeningLines(db(), ob, {line(kCustomer, "Zafar Traders", {}, 50000), line(kCapital, "Owner's Capital", 50000, {})});
    QString refused;
    try {
        // A credit of 10000 would cover 100.00 of the 500.00 adjusted, hence the 400.00 in the
        // message.
        saveOpeningLines(db(), ob, {line(kCustomer, "Zafar Traders", {}, 10000), line(kCapital, "Owner's Capital", 10000, {})});
    } catch (const payments::SaveRefused &e) {
        refused = e.message();
    }
    EXPECT_EQ(refused.toStdString(),
              "Bank Receipt Voucher No. 4 adjusted 500.00 of the advance of Zafar Traders against invoices. The opening "
              "balance of Zafar Traders cannot be changed so while they do: 400.00 of what they adjusted would be left "
              "without an advance. Lower their Advance Adjusted first.");
    EXPECT_EQ(sumOf(ob, "Credit"), 50000);
}

TEST_F(OpeningStoresTest, InvoiceGridChecksEachCell)
{
    OpeningInvoiceModel model;
    // Follows the model's signals through the loads and edits below, and Fatal aborts at the first
    // broken model rule. It is declared after the model so that it is destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.load({});
    ASSERT_EQ(model.rowCount(), 100);
    const auto cell = [&](int c) { return model.index(0, c); };
    EXPECT_EQ(model.editRefusals(cell(1)), QStringList{"Select invoice no. before entering invoice date."});
    EXPECT_EQ(model.editRefusals(cell(2)),
              (QStringList{"Select invoice no. before entering invoice balance amount.",
                           "Select invoice date before entering invoice balance amount."}));
    // The cases edit row 0 in order, so a later accepted value replaces an earlier one: 99999999
    // becomes 101. Numbers up to 99999999 pass, amounts must stay below 1,000,000,000,000 in
    // either sign, and 31 February is no date. The value ending in 758.07 is, in cents, one above
    // the lowest qint64, so it tries the far end of the integer range.
    const struct {
        int column;
        const char *typed;
        bool taken;
    } cases[] = {
        {0, "", false},         {0, "12a", false},     {0, "100000000", false}, {0, "99999999", true},
        {0, "101", true},       {1, "31-02-2026", false}, {1, "soon", false}, {1, "15-05-2026", true},
        {2, "", false},         {2, "abc", false},     {2, "1000000000000", false},
        {2, "999999999999.99", true}, {2, "-20", true},
        {2, "-1,000,000,000,000", false}, {2, "-92233720368547758.07", false}, {2, "500.005", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model.setData(cell(c.column), QString::fromLatin1(c.typed)), c.taken) << c.column << c.typed;
    EXPECT_TRUE(model.editRefusals(cell(2)).isEmpty());
    EXPECT_EQ(model.data(cell(0)).toString(), "101");
    EXPECT_EQ(model.data(cell(1)).toString(), "15-05-2026");
    // 500.005 is rounded to 500.01, and the 99 blank rows add nothing.
    EXPECT_EQ(model.total(), Money::fromCents(50001));

    // More stored rows than the grid's capacity get no blank rows.
    model.load(std::vector<OpeningInvoice>(120, OpeningInvoice{1, QDate(2026, 1, 1), Money()}));
    EXPECT_EQ(model.rowCount(), 120);
}

} // namespace
