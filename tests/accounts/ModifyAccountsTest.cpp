/*
 * Drives the three-level chart of accounts screen against a test database: main types, their sub
 * types and the accounts below them. A test picks rows, calls click handlers or sends keys, then
 * checks the fields, the recorded message boxes and the rows in AccLevel1 to AccLevel3. The levels
 * are chained, so picking a main type brings up its first sub type and that one's first account.
 * Codes nest the same way: 120 holds 12001, which holds 12001001. Tests that add main types behind
 * the screen's back call open() again before picking them.
 */
#include "accounts/AccountRecord.h"
#include "accounts/ChartRules.h"
#include "accounts/ModifyAccounts.h"
#include "accounts/AccountsTestData.h"
#include "support/ButtonPlaces.h"
#include "support/Fixtures.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace kevra;
using namespace kevra::accounts;
using kevra::test::entries;
using kevra::test::pick;
using ui::MsgResult;

namespace {
// Gives a test an open screen on the seeded chart, with helpers that read its state by object name
// and by SQL.
class ChartScreen : public kevra::test::SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        open();
    }
    // Also used in mid-test to reload after rows were written directly. The new screen is built
    // before the assignment destroys the old one, so pointers to widgets of the old screen must
    // not be kept across a call.
    void open()
    {
        screen = std::make_unique<ModifyAccounts>(session());
        screen->show();
    }
    // The name must be spelt as the list has it. findText gives -1 for an unknown one, which
    // clears the selection instead of failing here.
    void chooseNature(const QString &name)
    {
        screen->FSList->setCurrentIndex(screen->FSList->findText(name));
    }
    // Asks the screen for its own focus widget, not the application, so the answer does not depend
    // on the window being active. It is empty when no child has been given the focus.
    QString focused() const
    {
        return screen->focusWidget() ? screen->focusWidget()->objectName() : QString();
    }
    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return db().scalar(sql, params).toLongLong();
    }
    std::unique_ptr<ModifyAccounts> screen;
};
} // namespace

// The codes show how the levels build on each other: type 100 gives sub type 100 * 100 + 1 =
// 10001, and that gives account 10001 * 1000 + 1 = 10001001.
TEST_F(ChartScreen, LoadShowsTheFirstMainTypeWithItsFirstSubTypeAndAccount)
{
    EXPECT_EQ(screen->MainCode->text(), "100");
    EXPECT_EQ(screen->CatCodeTxt->text(), "Cash");
    EXPECT_EQ(screen->SubCode->text(), "10001");
    EXPECT_EQ(screen->AccCode->text(), "10001001");
    EXPECT_EQ(screen->AccCodeTxt->text(), "Cash in Hand");
    EXPECT_TRUE(screen->L2Frame->isEnabled());
    EXPECT_TRUE(screen->L3Frame->isEnabled());
    EXPECT_TRUE(screen->SCFrame->isVisible());
    // The nature can be chosen only while a main type is being added; for a stored one the list is
    // locked.
    EXPECT_FALSE(screen->FSList->isEnabled());
    EXPECT_FALSE(screen->DetailLbl->isVisible());

    pick(screen->L1List, "Customers");
    EXPECT_EQ(screen->SubCode->text(), "12001");
    EXPECT_EQ(entries(screen->L3List), QStringList{"Walk-in Customer"});
    EXPECT_TRUE(screen->DetailLbl->isVisible());
    EXPECT_EQ(screen->DetailLbl->text(), "Click Here to Record Details of Customers ....");
    EXPECT_TRUE(screen->DetailLbl->isEnabled());
    // The label follows the main type alone: Bank has no sub type at this point and still shows
    // it, while Suppliers hides it again.
    pick(screen->L1List, "Bank");
    EXPECT_EQ(screen->DetailLbl->text(), "Click Here to Record Details of Bank Accounts ....");
    pick(screen->L1List, "Suppliers");
    EXPECT_FALSE(screen->DetailLbl->isVisible());
}

// Relies on the seeded Bank type having no sub type, so there is nothing an account could be added
// under.
TEST_F(ChartScreen, MainTypeWithoutSubTypesLocksTheAccountsFrameAndItsKeys)
{
    pick(screen->L1List, "Bank");
    EXPECT_TRUE(screen->L2Frame->isEnabled());
    EXPECT_FALSE(screen->L3Frame->isEnabled());
    EXPECT_FALSE(screen->SCFrame->isVisible());
    // Sent to the main type list because the accounts frame is disabled; the shortcut must be
    // refused by the screen's state and not merely by a disabled widget.
    QTest::keyClick(screen->L1List, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(screen->AddingAccount());

    // The first sub type of 110 gets 110 * 100 + 1 = 11001. While it is being added, the levels
    // and lists that could move the screen to another row are locked, leaving Save to act on the
    // new row.
    screen->AddBttn2_Click();
    EXPECT_EQ(screen->SubCode->text(), "11001");
    EXPECT_FALSE(screen->L1Frame->isEnabled());
    EXPECT_FALSE(screen->L2List->isEnabled());
    EXPECT_FALSE(screen->AddBttn2->isEnabled());
    EXPECT_TRUE(screen->SaveBttn2->isEnabled());
}

// With no current row and no row being added, Save has nothing to write to and must say so instead
// of failing.
TEST_F(ChartScreen, EmptyChartRefusesSaveUntilAdd)
{
    // Children are deleted before their parents, accounts first, so no row is left naming a
    // missing one. The screen still shows the old rows until open() reads the tables again.
    db().exec("DELETE FROM AccLevel3");
    db().exec("DELETE FROM AccLevel2");
    db().exec("DELETE FROM AccLevel1");
    open();
    EXPECT_FALSE(screen->L2Frame->isEnabled());
    EXPECT_FALSE(screen->L3Frame->isEnabled());
    screen->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Click on Add Button before adding record.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::Information);
    EXPECT_EQ(focused(), "CatCodeTxt");
    screen->CancelBttn_Click(); // nothing to cancel
    screen->DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "There is no main account type to be deleted.");
    EXPECT_EQ(boxes.lastTitle(), "No Main Account Type");

    // With no main type yet, no nature has a run to continue.
    screen->AddBttn_Click();
    chooseNature("Current Assets");
    EXPECT_EQ(screen->MainCode->text(), "");
}

// The checks run code first, then name: the first Save has neither, and the message is about the
// component.
TEST_F(ChartScreen, AddingMainTypeProposesCodeByNatureAndSavesInOrderOfChecks)
{
    screen->AddBttn_Click();
    EXPECT_TRUE(screen->AddingMainType());
    EXPECT_TRUE(screen->FSList->isEnabled());
    EXPECT_FALSE(screen->L1List->isEnabled());
    EXPECT_FALSE(screen->L2Frame->isEnabled());
    EXPECT_FALSE(screen->L3Frame->isEnabled());
    EXPECT_EQ(screen->MainCode->text(), "");

    screen->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Select correct financial statements component to save or you may have added "
                                "maximum number of account types in the selected component.");
    EXPECT_EQ(focused(), "FSList");

    chooseNature("Financial Charges"); // nature 62: its group holds no main type
    EXPECT_EQ(screen->MainCode->text(), "");
    // This nature already has main types, so the proposal continues their run with 141. With a
    // code in place, the next Save gets as far as the missing name.
    chooseNature("Non-Current Assets");
    EXPECT_EQ(screen->MainCode->text(), "141");
    screen->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Enter main account type to save.");
    EXPECT_EQ(focused(), "CatCodeTxt");
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel1 WHERE TypeID = 141"), 0);

    QTest::keyClicks(screen->CatCodeTxt, "Fixed Assets");
    screen->SaveBttn_Click();
    // Name and nature are joined into one text so a single comparison checks both: the new type is
    // stored under nature 11, the one chosen in the list.
    EXPECT_EQ(db().scalar("SELECT Type || '/' || NatureID FROM AccLevel1 WHERE TypeID = 141").toString(),
              "Fixed Assets/11");
    EXPECT_FALSE(screen->AddingMainType());
    EXPECT_FALSE(screen->FSList->isEnabled());
    EXPECT_TRUE(screen->L1List->isEnabled());
    EXPECT_EQ(screen->MainCode->text(), "141");
    // After the save the screen stays on the new type instead of going back to the first, and the
    // focus returns to the list that has just been unlocked.
    EXPECT_EQ(focused(), "L1List");
    // No sub type yet: the accounts frame stays locked.
    EXPECT_TRUE(screen->L2Frame->isEnabled());
    EXPECT_FALSE(screen->L3Frame->isEnabled());
}

// A run never jumps over a code that another nature holds. Income has 400, so its next code is
// 401; as that is stored under nature 50, the box stays empty and 402 is not tried.
TEST_F(ChartScreen, MainTypeRunReachingAnotherGroupGetsNoCode)
{
    db().exec("INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (401, 'Other income', 50)");
    open();
    screen->AddBttn_Click();
    chooseNature("Income"); // 400 + 1 is taken by nature 50's type
    EXPECT_EQ(screen->MainCode->text(), "");
    QTest::keyClicks(screen->CatCodeTxt, "More income");
    screen->SaveBttn_Click();
    // Only the first 44 characters are compared, enough to tell this message from the one about a
    // missing name. The name was typed, so the refusal comes from the missing code.
    EXPECT_EQ(boxes.lastText().left(44), "Select correct financial statements componen");
    // The 12 rows are the 11 seeded main types and the 401 inserted above; the refused type added
    // none.
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel1"), 12);
}

// Without Add, Save updates the current row. The code is its key and must stay, or the sub types
// and accounts that name it would lose their parent.
TEST_F(ChartScreen, RenamingMainAndSubTypesKeepsTheirCodesAndNature)
{
    pick(screen->L1List, "Income");
    screen->CatCodeTxt->setText("Revenue");
    screen->SaveBttn_Click();
    EXPECT_EQ(db().scalar("SELECT Type || '/' || NatureID FROM AccLevel1 WHERE TypeID = 400").toString(),
              "Revenue/40");
    EXPECT_EQ(screen->MainCode->text(), "400");

    screen->SubCatCodeTxt->setText("");
    screen->SaveBttn2_Click();
    EXPECT_EQ(boxes.lastText(), "Enter sub account type to save.");
    screen->SubCatCodeTxt->setText("Product sales");
    screen->SaveBttn2_Click();
    EXPECT_EQ(db().scalar("SELECT L2AccName || '/' || TypeID FROM AccLevel2 WHERE Level2ID = 40001").toString(),
              "Product sales/400");
    // The one box is the refusal of the empty name; the three saves that could have spoken
    // otherwise did so only there.
    EXPECT_EQ(boxes.count(), 1);
}

// The built-in check comes first: Income also has a sub type, 40001, yet the message is that the
// type cannot be deleted at all. The added type 141 passes that check and is stopped by its sub
// type 14101.
TEST_F(ChartScreen, DeleteMainTypeGuardsInOrder)
{
    pick(screen->L1List, "Income");
    screen->DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "This account type cannot be deleted.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");

    db().exec("INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (141, 'Fixed Assets', 11)");
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (14101, 'Vehicles', 141)");
    open();
    pick(screen->L1List, "Fixed Assets");
    screen->DelBttn_Click();
    EXPECT_EQ(boxes.lastText(),
              "There have been sub account types present in this main account type. Delete them before deleting it.");

    // Queued for the three questions to come: No keeps the sub type, the next Yes deletes it, and
    // the last Yes deletes the main type. Refusals ask nothing and were shown before this point.
    boxes.answer({MsgResult::No, MsgResult::Yes, MsgResult::Yes});
    screen->DelBttn2_Click();
    EXPECT_EQ(boxes.lastText(), "Are you sure, you want to delete this selected sub account type?");
    EXPECT_EQ(boxes.lastTitle(), "Delete Confirmation");
    EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::None);
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel2 WHERE Level2ID = 14101"), 1);
    screen->DelBttn2_Click();
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel2 WHERE Level2ID = 14101"), 0);
    EXPECT_FALSE(screen->L3Frame->isEnabled());

    // Type 141 is still current after its sub type went, so it can be deleted without picking it
    // again. Once it is gone the screen falls back to the first main type, 100.
    screen->DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Are you sure, you want to delete this selected main account type?");
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel1 WHERE TypeID = 141"), 0);
    EXPECT_EQ(screen->MainCode->text(), "100");
}

// Covers both ends: a sub type that still holds accounts, and a main type with no sub type at all.
// Customers has the seeded walk-in account, so its sub type is refused before any question is
// asked.
TEST_F(ChartScreen, SubTypeWithAccountsCannotBeDeleted)
{
    pick(screen->L1List, "Customers");
    screen->DelBttn2_Click();
    EXPECT_EQ(boxes.lastText(),
              "There have been accounts present in this sub account type. Delete them before deleting it.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");
    pick(screen->L1List, "Bank");
    screen->DelBttn2_Click();
    EXPECT_EQ(boxes.lastText(), "There is no sub account type to be deleted.");
    EXPECT_EQ(boxes.lastTitle(), "No Sub Account Type");
    // With no sub type current and none being added, Save refuses as it does on an empty chart,
    // here sending the focus to this level's name box.
    screen->SaveBttn2_Click();
    EXPECT_EQ(boxes.lastText(), "Click on Add Button before adding record.");
    EXPECT_EQ(focused(), "SubCatCodeTxt");
}

// The seeded account is 12001001, so Add proposes 12001002. Until it is saved or cancelled, the
// upper frames, the search button and the account list stay locked so that the new row keeps its
// parent.
TEST_F(ChartScreen, AddingAccountsSavesTheNextCodeAndRefusesBuiltInAccounts)
{
    pick(screen->L1List, "Customers");
    screen->AddBttn3_Click();
    EXPECT_EQ(screen->AccCode->text(), "12001002");
    EXPECT_FALSE(screen->L1Frame->isEnabled());
    EXPECT_FALSE(screen->L2Frame->isEnabled());
    EXPECT_FALSE(screen->FindBttn->isEnabled());
    EXPECT_FALSE(screen->L3List->isEnabled());
    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "Enter account name to save.");
    EXPECT_EQ(focused(), "AccCodeTxt");
    QTest::keyClicks(screen->AccCodeTxt, "Acme Traders");
    screen->SaveBttn3_Click();
    // Still just the box for the empty name: a successful save is silent.
    EXPECT_EQ(boxes.count(), 1);
    db::Recordset rs = db().query("SELECT * FROM AccLevel3 WHERE AccCode = 12001002");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("AccName"), "Acme Traders");
    // An account stores both of its parents, the main type as well as the sub type, and they must
    // agree with the leading digits of its code: 120 and 12001.
    EXPECT_EQ(rs.integer("Level1ID"), 120);
    EXPECT_EQ(rs.integer("Level2ID"), 12001);
    // A new account is not built-in, so it can be edited and deleted later. The fields this screen
    // does not ask for get fixed defaults: sector and regions 1, employee and credit limit 0.
    EXPECT_EQ(rs.integer("Default"), 0);
    EXPECT_EQ(rs.integer("SectorID"), 1);
    EXPECT_EQ(rs.integer("Region1ID"), 1);
    EXPECT_EQ(rs.integer("Region2ID"), 1);
    EXPECT_EQ(rs.integer("EmpID"), 0);
    EXPECT_EQ(rs.integer("CreditLimit"), 0);
    EXPECT_EQ(screen->AccCode->text(), "12001002");
    EXPECT_TRUE(screen->L3List->isEnabled());
    // The focus lands on Add, so the next account can be started from the keyboard at once.
    EXPECT_EQ(focused(), "AddBttn3");

    // A built-in account cannot be saved, even unchanged, nor deleted.
    pick(screen->L3List, "Walk-in Customer");
    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "This is a default account. You cannot edit it.");
    screen->DelBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "This is a default account. You cannot delete it.");
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel3 WHERE AccCode = 12001001"), 1);
}

// Three digits number the accounts of a sub type. One past 12001999 would be 12002000, which
// begins with another sub type's code, so no code is proposed. The free codes below 12001999 are
// not offered, since the run continues from its highest.
TEST_F(ChartScreen, FullSubTypeGivesNoAccountCode)
{
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12001999, 'Last', 120, 12001)");
    pick(screen->L1List, "Customers");
    // Add still opens a new row without a code; the refusal comes at Save and leaves the row and
    // its typed name in place.
    screen->AddBttn3_Click();
    EXPECT_EQ(screen->AccCode->text(), "");
    QTest::keyClicks(screen->AccCodeTxt, "One too many");
    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "You have added maximum number of accounts in the selected sub account type.");
    EXPECT_TRUE(screen->AddingAccount());
}

// Two accounts alike but for the posting: Acme has one and is refused, Beta has none and goes
// after the confirmation. Neither is built-in, so that earlier check cannot be what stops Acme.
TEST_F(ChartScreen, AccountWithAnyPostingCannotBeDeleted)
{
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
              "(12001002, 'Acme', 120, 12001), (12001003, 'Beta', 120, 12001)");
    // Only posting: a cancelled voucher of another year.
    kevra::test::postLine(db(), 12001002, 2, true);
    open();
    pick(screen->L1List, "Customers");
    pick(screen->L3List, "Acme");
    screen->DelBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "There have been ledger entries recorded for the selected account, Acme.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");

    boxes.answer(MsgResult::Yes);
    pick(screen->L3List, "Beta");
    screen->DelBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "Are you sure, you want to delete this selected account, Beta?");
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel3 WHERE AccCode = 12001003"), 0);
    // Deleting the current account moves the screen to the first one left in the sub type.
    EXPECT_EQ(screen->AccCode->text(), "12001001");
}

// Calls the delete check directly instead of through the screen, so each kind of reference is
// tried without reloading lists.
TEST_F(ChartScreen, AccountThatDocumentsStillNameCannotBeDeleted)
{
    // Each way a document or a job names an account without posting to it.
    struct Case {
        // `name` writes the one row that refers to the given account, and `what` labels the case
        // in a failure.
        const char *what;
        std::function<void(db::Connection &, qint64)> name;
    };
    // Makes a writer for one document type and one party column. The inner lambda captures by
    // value because it runs after this call has returned and its parameters are gone.
    auto document = [](int tranType, const char *column) {
        return [=](db::Connection &c, qint64 code) {
            c.insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", column},
                     {1, "2025-08-01", tranType, 1, code});
        };
    };
    const Case cases[] = {
        {"quotation party", document(91, "PartyCode")},
        {"sale order party", document(93, "PartyCode")},
        {"bank of a receipt", document(38, "PartyCode2")},
        {"opening invoice customer",
         [](db::Connection &c, qint64 code) {
             // The line hangs on the opening transaction of type 11 that the database already has,
             // so its number is looked up rather than assumed.
             const qint64 header = c.scalar("SELECT TranNo FROM Transactions WHERE TranType = 11").toLongLong();
             c.insert("AgingDr", {"TranNo", "DocNo", "PartyCode", "TranType", "FYID"}, {header, 7, code, 11, 1});
         }},
        {"job customer",
         [](db::Connection &c, qint64 code) { c.insert("Jobs", {"JobNo", "CustomerCode"}, {1, code}); }},
    };
    // Each case gets an account of its own, 12001002, 12001003 and so on. With a shared one, the
    // row written by an earlier case would cause the refusal and hide a kind of reference that is
    // not checked.
    qint64 code = 12001002;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, 'Acme', 120, 12001)", {code});
        // The control: the same account may be deleted before anything names it, so the refusal
        // below can come only from the row just written. An empty result means the deletion is
        // allowed.
        EXPECT_FALSE(checkDeleteAccount(db(), true, code, false, "Acme").has_value());
        k.name(db(), code);
        const Check refused = checkDeleteAccount(db(), true, code, false, "Acme");
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->text, "There have been ledger entries recorded for the selected account, Acme.");
        EXPECT_EQ(refused->title, "Cannot Delete");
        ++code;
    }
}

// Saving an account here must carry over the columns this screen does not show, such as contact,
// credit terms and region. A rename that wrote only defaults for them would wipe what was recorded
// elsewhere.
TEST_F(ChartScreen, RenamingCustomerKeepsAllItsColumns)
{
    const QStringList cols = AccountRecord::columns();
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Contact, Address, Branch, AccountTitle, "
              "AccountNo, Phone, Mobile, Fax, EMail, Website, SalesTaxRegnNo, NTN, CreditLimit, CreditTerms, Remarks, "
              "\"Default\", EmpID, SectorID, Region1ID, Region2ID) VALUES (12001002, 'Acme', 120, 12001, 'Ann', "
              "'1 Road', 'Br', 'Title', 'No9', 'P', 'M', 'F', 'a@b.c', 'w.x', 'STR', 'NTN7', 500000, '30 days', "
              "'rem', 0, 0, 1, 1, 1)");
    db().exec("INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (5, 'North')");
    db().exec("INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (6, 'Hills', 5)");
    db().exec("INSERT INTO bizsectors (SectorID, SectorName) VALUES (7, 'Retail')");
    db().exec("INSERT INTO Employees (EmpID, EmpName) VALUES (8, 'Sam')");
    // Moves the links off the values a new account gets, 1, 1, 1 and 0. With those left in place,
    // a save that reset the links would look the same as one that kept them.
    db().exec("UPDATE AccLevel3 SET Region1ID = 5, Region2ID = 6, SectorID = 7, EmpID = 8 WHERE AccCode = 12001002");
    // Default is an SQL keyword and has to be quoted as a column name. The pattern is anchored so
    // it changes that entry alone, and it works on a copy because replaceInStrings edits the list
    // in place and `cols` is used again below.
    const QString all = "SELECT " + QStringList(cols).replaceInStrings(QRegularExpression("^Default$"), "\"Default\"")
                                        .join(", ") + " FROM AccLevel3 WHERE AccCode = 12001002";
    db::Recordset before = db().query(all);

    open();
    pick(screen->L1List, "Customers");
    pick(screen->L3List, "Acme");
    screen->AccCodeTxt->setText("Acme Ltd");
    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.count(), 0);
    db::Recordset after = db().query(all);
    // Runs over the record's own column list, so a column added there is compared without a change
    // here.
    for (const QString &c : cols)
        if (c != "AccName") {
            EXPECT_EQ(after.value(c), before.value(c)) << c.toStdString();
        }
    EXPECT_EQ(after.text("AccName"), "Acme Ltd");

    // A credit limit stored empty, and ids that are not numbers, are written as the defaults.
    db().exec("UPDATE AccLevel3 SET CreditLimit = '', SectorID = 'x', EmpID = '' WHERE AccCode = 12001002");
    open();
    pick(screen->L1List, "Customers");
    pick(screen->L3List, "Acme Ltd");
    // The name is unchanged, yet Save still writes the row, which is what replaces the unusable
    // values.
    screen->SaveBttn3_Click();
    db::Recordset fixed = db().query(all);
    // The type is checked as well as the number, so that an empty text left in the column cannot
    // pass for zero.
    EXPECT_EQ(fixed.value("CreditLimit").typeId(), QMetaType::LongLong);
    EXPECT_EQ(fixed.integer("CreditLimit"), 0);
    EXPECT_EQ(fixed.integer("SectorID"), 1);
    EXPECT_EQ(fixed.integer("EmpID"), 0);
    // Only the unusable values are replaced; the region, which was a proper number, is kept.
    EXPECT_EQ(fixed.integer("Region2ID"), 6);
}

// The shortcuts run the same steps as the account level's buttons: Ctrl+N opens a row with the
// next code, Ctrl+S stores it, and Esc cancels.
TEST_F(ChartScreen, KeysActOnTheAccountsLevelOnly)
{
    pick(screen->L1List, "Customers");
    QTest::keyClick(screen->L3List, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(screen->AddingAccount());
    EXPECT_EQ(screen->AccCode->text(), "12001002");
    QTest::keyClicks(screen->AccCodeTxt, "Keyed In");
    QTest::keyClick(screen->AccCodeTxt, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(screen->AddingAccount());
    EXPECT_EQ(db().scalar("SELECT AccName FROM AccLevel3 WHERE AccCode = 12001002").toString(), "Keyed In");

    // Esc restores the stored name and keeps the account current.
    screen->AccCodeTxt->setFocus();
    screen->AccCodeTxt->selectAll();
    QTest::keyClicks(screen->AccCodeTxt, "Changed");
    // With an edit pending, Esc undoes it and is used up by that, so the screen must still be open
    // afterwards.
    QTest::keyClick(screen->AccCodeTxt, Qt::Key_Escape);
    EXPECT_EQ(screen->AccCodeTxt->text(), "Keyed In");
    EXPECT_EQ(screen->AccCode->text(), "12001002");
    EXPECT_TRUE(screen->isVisible());

    // Ctrl+N while adding does nothing more; Esc drops the new row.
    QTest::keyClick(screen->L3List, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(screen->AccCodeTxt, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(screen->AccCode->text(), "12001003");
    QTest::keyClick(screen->AccCodeTxt, Qt::Key_Escape);
    EXPECT_FALSE(screen->AddingAccount());
    // Dropping a new row goes to the first account, unlike undoing an edit, which stayed on
    // 12001002 above. The 2 rows left are the seeded account and "Keyed In".
    EXPECT_EQ(screen->AccCode->text(), "12001001");
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel3 WHERE Level2ID = 12001"), 2);
}

// The name is emptied without saving, then the screen moves away and back. The box must be filled
// from the stored row again, and the move itself must not have written the empty name.
TEST_F(ChartScreen, PickingAnotherRowDropsAnUnsavedName)
{
    pick(screen->L1List, "Customers");
    screen->CatCodeTxt->setText("");
    pick(screen->L1List, "Bank");
    pick(screen->L1List, "Customers");
    EXPECT_EQ(screen->CatCodeTxt->text(), "Customers");
    EXPECT_EQ(db().scalar("SELECT Type FROM AccLevel1 WHERE TypeID = 120").toString(), "Customers");
}

TEST_F(ChartScreen, ClosingDropsTheRowBeingAddedAndReloadsTheAccountList)
{
    // Loaded before the account is added, so the later check that 12001002 is absent shows a list
    // that is out of date and not one that was never filled.
    session().AccListRst.load(db());
    pick(screen->L1List, "Customers");
    screen->AddBttn3_Click();
    QTest::keyClicks(screen->AccCodeTxt, "Saved One");
    screen->SaveBttn3_Click();
    screen->AddBttn3_Click();
    QTest::keyClicks(screen->AccCodeTxt, "Never Saved");
    // Saving alone does not start the reload; closing the screen does. The timer then waits 1000
    // ms, so the session's list lacks the saved account until it fires.
    EXPECT_FALSE(session().AccTimer.isEnabled());
    screen->close();
    EXPECT_TRUE(session().AccTimer.isEnabled());
    EXPECT_EQ(session().AccTimer.interval(), 1000);
    EXPECT_FALSE(session().AccListRst.contains(12001002));
    // Fired by hand, so the test need not wait out the second. After the reload the saved 12001002
    // is there, while 12001003, the code the unsaved row would have had, is not.
    session().AccTimer.fire();
    EXPECT_TRUE(session().AccListRst.contains(12001002));
    EXPECT_FALSE(session().AccListRst.contains(12001003));
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel3 WHERE AccName = 'Never Saved'"), 0);
}

// The code is proposed at Add and not worked out again at Save, so a row stored in between makes
// the insert fail on its key. The error reaches the user, and the typed name stays so that it need
// not be entered again.
TEST_F(ChartScreen, FailedWriteIsReportedAndTheRowStaysOnScreen)
{
    pick(screen->L1List, "Customers");
    screen->AddBttn3_Click();
    QTest::keyClicks(screen->AccCodeTxt, "Clash");
    // Someone else stored the proposed code meanwhile.
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12001002, 'Other', 120, 12001)");
    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_TRUE(boxes.lastText().contains("UNIQUE", Qt::CaseInsensitive)) << boxes.lastText().toStdString();
    EXPECT_TRUE(screen->AddingAccount());
    EXPECT_EQ(screen->AccCodeTxt->text(), "Clash");
}

// Compares the button positions as one text, taken before Add, during it and after Cancel.
TEST_F(ChartScreen, AddingATypeLeavesEveryButtonWhereItWas)
{
    // Adding a main or a sub type hides the keys' hint under the frames; the buttons must not
    // move under the mouse between Add and Cancel.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    const auto places = [this] { return test::buttonPlaces(screen.get()); };
    const std::string before = places();
    // Plain pointers into the current screen; they stay good because this test does not reopen it.
    const std::pair<QPushButton *, QPushButton *> adds[] = {{screen->AddBttn, screen->CancelBttn},
                                                             {screen->AddBttn2, screen->CancelBttn2}};
    for (const auto &[add, cancel] : adds) {
        SCOPED_TRACE(add->objectName().toStdString());
        QTest::mouseClick(add, Qt::LeftButton);
        // Hiding the hint changes the layout through posted events, so these are handled before
        // the places are read. Otherwise the old positions would be measured and the check would
        // prove nothing.
        QCoreApplication::processEvents();
        EXPECT_FALSE(screen->SCFrame->isVisible());
        EXPECT_EQ(places(), before);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(places(), before);
    }
}
