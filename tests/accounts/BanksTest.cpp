/*
 * Works the bank accounts screen, which covers main type 110, through adding, saving, deleting,
 * finding and printing, and checks the message boxes and the stored rows. The database starts
 * without a bank type, so tests either add one through the screen or call withBankType(), which
 * writes rows directly and reopens the screen to read them. A bank's name is not typed but
 * composed from the bank name in box 13 and the account number in box 4, which are stored as
 * CreditTerms and AccountNo.
 */
#include "accounts/BankRules.h"
#include "accounts/ModifyBanks.h"
#include "accounts/DetailScreenFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace kevra;
using namespace kevra::accounts;
using kevra::test::entries;
using kevra::test::pick;
using ui::MsgResult;

namespace {

// The inherited fixture supplies the screen, the recorded message boxes and the captured prints;
// the screen is already open when a test body starts.
class BankScreen : public kevra::test::DetailScreenTest<ModifyBanks> {
protected:
    void SetUp() override
    {
        // The base part has to run first, because open() needs the session and database it
        // prepares.
        DetailScreenTest::SetUp();
        open();
    }
    // A bank type 11001 "Current Accounts" with the given accounts, and the screen reopened.
    void withBankType(const QString &accountsSql = QString())
    {
        db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Current Accounts', 110)");
        if (!accountsSql.isEmpty())
            db().exec(accountsSql);
        // The rows were written behind the screen's back, so the screen has to be opened again to
        // show them.
        open();
    }
    // Gives null for an entry that is not a single-line box, so pass only the index of a line
    // edit.
    QLineEdit *box(int i) const { return qobject_cast<QLineEdit *>(screen->AccBox[i]); }
};

} // namespace

TEST_F(BankScreen, FirstBankTypeIs11001AndAFullTypeRunRefusesTheSave)
{
    EXPECT_EQ(screen->windowTitle(), "Bank Accounts");
    EXPECT_EQ(screen->L2Frame->title(), "Bank Account Type");
    EXPECT_EQ(screen->L3Frame->title(), "List of Bank Accounts");
    EXPECT_EQ(screen->SCFrame->text(),
              "Press:  Ctrl+N to add new bank account, Ctrl+S to save changes and ESC to cancel changes");
    // Without a bank type there is nothing to derive an account code from, so the account part
    // stays locked until the first type is saved.
    EXPECT_FALSE(screen->L3Frame->isEnabled());

    screen->AddBttn2_Click();
    // The first type code is the main type followed by 01: 110 gives 11001.
    EXPECT_EQ(screen->SubCode->text(), "11001");
    QTest::keyClicks(screen->SubCatCodeTxt, "Current Accounts");
    screen->SaveBttn2_Click();
    EXPECT_EQ(db().scalar("SELECT L2AccName || '/' || TypeID FROM AccLevel2 WHERE Level2ID = 11001").toString(),
              "Current Accounts/110");
    EXPECT_TRUE(screen->L3Frame->isEnabled());

    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "Click on Add Button before adding bank.");
    screen->DelBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "There is no bank to be deleted.");
    EXPECT_EQ(boxes.lastTitle(), "No Bank Found");
    screen->AddBttn3_Click();
    EXPECT_EQ(screen->AccCode->text(), "11001001");
    // Focus goes to the bank name box rather than the account name, since the name is composed and
    // read-only.
    EXPECT_EQ(screen->focusWidget(), screen->AccBox[13]);
    screen->CancelBttn3_Click();

    // Only the highest code counts: with 11099 stored there is no next code, although 11002 to
    // 11098 are free. Add still opens the entry with a blank code, and the refusal comes at Save.
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11099, 'Last', 110)");
    screen->AddBttn2_Click();
    EXPECT_EQ(screen->SubCode->text(), "");
    QTest::keyClicks(screen->SubCatCodeTxt, "One too many");
    screen->SaveBttn2_Click();
    EXPECT_EQ(boxes.lastText(), "You have added maximum number of sub account types in banks.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    // The two rows are 11001 and 11099; the refused type was not written.
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel2 WHERE TypeID = 110"), 2);
}

TEST_F(BankScreen, NameIsComposedFromBankNameAndAccountNumber)
{
    struct Case {
        QString bank, number, name;
    };
    // A number without a bank name keeps the leading space of the suffix, and two empty parts give
    // an empty name.
    for (const Case &c : {Case{"City Bank", "123", "City Bank (Acc No. 123)"}, Case{"City Bank", "", "City Bank"},
                          Case{"", "123", " (Acc No. 123)"}, Case{"", "", ""}})
        EXPECT_EQ(composeBankAccountName(c.bank, c.number), c.name) << c.name.toStdString();

    withBankType();
    screen->AddBttn3_Click();
    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "Enter bank name to save.");
    EXPECT_EQ(screen->focusWidget(), screen->AccCodeTxt);
    QTest::keyClicks(box(13), "City Bank");
    QTest::keyClicks(box(4), "123");
    EXPECT_EQ(screen->AccCodeTxt->text(), "City Bank (Acc No. 123)");
    // Three Backspaces remove "123". With the number empty the whole "(Acc No. ...)" suffix goes,
    // not just the digits.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box(4), Qt::Key_Backspace);
    EXPECT_EQ(screen->AccCodeTxt->text(), "City Bank");
    // Keys in other boxes leave the name as it is.
    QTest::keyClicks(box(2), "Mall Road");
    EXPECT_EQ(screen->AccCodeTxt->text(), "City Bank");
    EXPECT_TRUE(screen->AccCodeTxt->isReadOnly());
}

TEST_F(BankScreen, EverySaveWritesTheComposedNameAndTheFixedIds)
{
    // The stored row disagrees with what a save writes: its name is not "Beta Bank (Acc No. 77)",
    // its credit limit is a text and its ids are not the fixed ones. That shows which columns a
    // save rewrites.
    withBankType("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, CreditTerms, AccountNo, CreditLimit, "
                 "EmpID, SectorID, Region1ID, Region2ID) VALUES "
                 "(11001001, 'Old Name', 110, 11001, 'Beta Bank', '77', 'none', 8, 7, 5, 6)");
    screen->AddBttn3_Click();
    QTest::keyClicks(box(13), "Alpha Bank");
    QTest::keyClicks(box(4), "123");
    QTest::keyClicks(box(3), "Kevra Ltd");
    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.count(), 0);
    db::Recordset rs = db().query("SELECT * FROM AccLevel3 WHERE AccCode = 11001002");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("AccName"), "Alpha Bank (Acc No. 123)");
    EXPECT_EQ(rs.text("CreditTerms"), "Alpha Bank");
    EXPECT_EQ(rs.text("AccountNo"), "123");
    EXPECT_EQ(rs.text("AccountTitle"), "Kevra Ltd");
    // typeof() tells an integer 0 from a text '0', which the joined string alone would not show.
    const QString fixed = "SELECT Level1ID || '/' || EmpID || '/' || SectorID || '/' || Region1ID || '/' || "
                          "Region2ID || '/' || CreditLimit || '/' || typeof(CreditLimit) FROM AccLevel3 WHERE AccCode = ?";
    EXPECT_EQ(db().scalar(fixed, {11001002}).toString(), "110/0/1/1/1/0/integer");

    // A stored account keeps its stored name until the bank name or number gets a key; a
    // credit limit stored as text does not stop its save.
    pick(screen->L3List, "Old Name");
    // Box 5 is no part of the name, so "Old Name" survives this save, while the ids 8, 7, 5 and 6
    // and the limit 'none' become 0, 1, 1, 1 and 0.
    QTest::keyClicks(box(5), "042-1");
    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(db().scalar("SELECT AccName FROM AccLevel3 WHERE AccCode = 11001001").toString(), "Old Name");
    EXPECT_EQ(db().scalar(fixed, {11001001}).toString(), "110/0/1/1/1/0/integer");
    // End puts the cursor behind the stored 77, so typing 8 makes 778. This key in the number box
    // is what recomposes the name.
    QTest::keyClick(box(4), Qt::Key_End);
    QTest::keyClicks(box(4), "8");
    screen->SaveBttn3_Click();
    EXPECT_EQ(db().scalar("SELECT AccName FROM AccLevel3 WHERE AccCode = 11001001").toString(),
              "Beta Bank (Acc No. 778)");
}

TEST_F(BankScreen, BankWithPostingsCannotBeDeletedNorItsType)
{
    withBankType("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                 "(11001001, 'Alpha', 110, 11001), (11001002, 'Beta', 110, 11001)");
    // One posting on Alpha blocks deleting Alpha, and the presence of accounts blocks deleting the
    // type.
    kevra::test::postLine(db(), 11001001);
    pick(screen->L3List, "Alpha");
    screen->DelBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "There have been ledger entries recorded for the selected account, Alpha.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");
    screen->DelBttn2_Click();
    EXPECT_EQ(boxes.lastText(),
              "There have been banks present in this sub account type. Delete them before deleting it.");

    // The answer has to be set before the delete asks its question. Beta has no postings, so Yes
    // removes it and Alpha remains as the one row.
    boxes.answer(MsgResult::Yes);
    pick(screen->L3List, "Beta");
    screen->DelBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "Are you sure, you want to delete this selected bank, Beta?");
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel3 WHERE Level2ID = 11001"), 1);
}

TEST_F(BankScreen, FindAndChartKeepToBankAccounts)
{
    withBankType("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                 "(11001001, 'Alpha', 110, 11001), (11001002, 'Beta [x]', 110, 11001)");
    // The callback works the search dialog that Find opens. "[x]" must match literally, which
    // leaves Beta alone, and choosing it positions the screen on 11001002.
    find([&](ChartofAccounts &dlg) {
        EXPECT_EQ(dlg.model()->rowCount(), 2);
        QTest::keyClicks(dlg.SearchBox, "[x]");
        ASSERT_EQ(dlg.model()->rowCount(), 1);
        dlg.InvGrid_DblClick();
    });
    EXPECT_EQ(session().CAType, 110);
    EXPECT_EQ(screen->AccCode->text(), "11001002");

    screen->PrintBttn[1]->click();
    screen->PrintBttn[2]->click();
    ASSERT_EQ(printed.size(), 2u);
    // With a single bank type, the chart of all types and the chart of the selected type list the
    // same codes.
    EXPECT_EQ(printedCodes(0), (QStringList{"110", "11001", "11001001", "11001002"}));
    EXPECT_EQ(printedCodes(1), printedCodes(0));
}

TEST_F(BankScreen, ClosingRequestsTheAccountListReload)
{
    // The timer is switched off first, so finding it enabled afterwards can only be the work of
    // closing the screen.
    session().AccTimer.setEnabled(false);
    screen->close();
    EXPECT_TRUE(session().AccTimer.isEnabled());
}
