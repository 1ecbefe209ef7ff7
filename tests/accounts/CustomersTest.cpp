/*
 * Works the customers screen, which covers main type 120, and checks the messages, the focus, the
 * locking of controls and the rows that reach the database. Sub types and customers are added in
 * the same way: Add proposes a code and locks the rest, Save checks the input and either refuses
 * and stays in add mode or writes the row, and Cancel drops the entry. Rows written straight into
 * the database are seen after open() shows the screen again or after a step that reads them. The
 * credit limit is typed in whole units with up to two decimals but stored as an integer number of
 * hundredths.
 */
#include "accounts/CustomerRules.h"
#include "accounts/ModifyAccounts.h"
#include "accounts/ModifyCustomers.h"
#include "accounts/DetailScreenFixture.h"
#include "support/ListTexts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace kevra;
using namespace kevra::accounts;
using kevra::test::entries;
using kevra::test::pick;
using ui::MsgResult;

namespace {

// Adds to the inherited screen fixture the lists a customer needs before it can be saved: region,
// sub region, sector and account manager.
class CustomerScreen : public kevra::test::DetailScreenTest<ModifyCustomers> {
protected:
    void SetUp() override
    {
        DetailScreenTest::SetUp();
        // The ids 5, 6, 7 and 8 all differ, so an id saved into the wrong column would show in the
        // stored row.
        db().exec("INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (5, 'North')");
        db().exec("INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (6, 'Hills', 5), (9, 'Plains', 5)");
        db().exec("INSERT INTO bizsectors (SectorID, SectorName) VALUES (7, 'Retail')");
        db().exec("INSERT INTO Employees (EmpID, EmpName) VALUES (8, 'Sam')");
        // Opened last, so that the lists are filled from the rows above.
        open();
    }
    // Removes the delivered customer type and its walk-in customer.
    void withoutCustomerTypes()
    {
        // The customers go first, then the type they belong to.
        db().exec("DELETE FROM AccLevel3 WHERE Level1ID = 120");
        db().exec("DELETE FROM AccLevel2 WHERE TypeID = 120");
        open();
    }
    // The credit limit is a line edit at index 12 of the detail boxes.
    QLineEdit *limit() const { return qobject_cast<QLineEdit *>(screen->AccBox[12]); }
    // Gives null for the multi-line boxes, which have to be reached as QPlainTextEdit.
    QLineEdit *box(int i) const { return qobject_cast<QLineEdit *>(screen->AccBox[i]); }
    static void choose(QComboBox *list, const QString &text)
    {
        const int i = list->findText(text);
        // A failed ASSERT leaves only this helper, so the calling test carries on with the old
        // choice and may report further failures.
        ASSERT_GE(i, 0) << text.toStdString();
        list->setCurrentIndex(i);
    }
    // Looks at the latest message box only, so call it straight after the step that is refused. An
    // empty focus name skips the focus check.
    void expectRefused(const QString &text, const QString &focus)
    {
        EXPECT_EQ(boxes.lastText(), text);
        EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
        EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::Information);
        if (!focus.isEmpty()) {
            EXPECT_EQ(focused(), focus) << text.toStdString();
        }
    }
};

} // namespace

TEST_F(CustomerScreen, OpensOnTheFirstCustomerTypeWithItsCaptions)
{
    EXPECT_EQ(screen->windowTitle(), "Customers / Clients");
    EXPECT_EQ(screen->L2Frame->title(), "Customer Type");
    EXPECT_EQ(screen->L3Frame->title(), "List of Customers / Clients");
    EXPECT_EQ(screen->SCFrame->text(),
              "Press:  Ctrl+N to add new customer, Ctrl+S to save changes and ESC to cancel changes");
    EXPECT_EQ(screen->SubCode->text(), "12001");
    EXPECT_EQ(entries(screen->L3List), QStringList{"Walk-in Customer"});
    EXPECT_EQ(screen->AccCode->text(), "12001001");
    EXPECT_TRUE(screen->AccDefault->isChecked());
    EXPECT_TRUE(screen->L3Frame->isEnabled());
    EXPECT_TRUE(screen->SCFrame->isVisible());
    // Built-in region and sector are offered; a customer stored with them shows them.
    EXPECT_EQ(screen->RegionList1->currentText(), "General");
    EXPECT_EQ(screen->RegionList2->currentText(), "General");
    EXPECT_EQ(screen->SectorList->currentText(), "General");
    // The delivered walk-in customer has no account manager that the list can show.
    EXPECT_EQ(screen->EmpList->currentIndex(), -1);
    EXPECT_EQ(limit()->text(), "0");
}

TEST_F(CustomerScreen, FirstCustomerTypeIs12001AndAFullTypeRunRefusesTheSave)
{
    withoutCustomerTypes();
    EXPECT_FALSE(screen->L3Frame->isEnabled());
    EXPECT_FALSE(screen->SCFrame->isVisible());
    QTest::keyClick(screen->L2List, Qt::Key_N, Qt::ControlModifier); // the customer frame is locked
    EXPECT_FALSE(screen->AddingAccount());

    // Saving without Add is refused, even with no type to change.
    screen->SaveBttn2_Click();
    expectRefused("Click on Add Button before adding sub account types.", "SubCatCodeTxt");
    screen->DelBttn2_Click();
    EXPECT_EQ(boxes.lastText(), "There is no sub account type to be deleted.");
    EXPECT_EQ(boxes.lastTitle(), "No Sub Account Type");

    screen->AddBttn2_Click();
    // The type code is 120 followed by 01.
    EXPECT_EQ(screen->SubCode->text(), "12001");
    EXPECT_TRUE(screen->AddingSubType());
    // While a type is being added, its list, Add, Delete and the whole customer part are locked,
    // so the entry can end only by a save or a cancel.
    EXPECT_FALSE(screen->L2List->isEnabled());
    EXPECT_FALSE(screen->AddBttn2->isEnabled());
    EXPECT_FALSE(screen->DelBttn2->isEnabled());
    EXPECT_FALSE(screen->L3Frame->isEnabled());
    screen->SaveBttn2_Click();
    expectRefused("Enter sub account type to save.", "SubCatCodeTxt");
    QTest::keyClicks(screen->SubCatCodeTxt, "Dealers");
    screen->SaveBttn2_Click();
    EXPECT_EQ(db().scalar("SELECT L2AccName || '/' || TypeID FROM AccLevel2 WHERE Level2ID = 12001").toString(),
              "Dealers/120");
    EXPECT_FALSE(screen->AddingSubType());
    // The customer part opens as soon as there is a type to hold customers.
    EXPECT_TRUE(screen->L3Frame->isEnabled());
    EXPECT_EQ(focused(), "L2List");

    // The highest type ends in 99: no code, and Save names the customers' limit.
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12099, 'Last', 120)");
    screen->AddBttn2_Click();
    EXPECT_EQ(screen->SubCode->text(), "");
    QTest::keyClicks(screen->SubCatCodeTxt, "One too many");
    screen->SaveBttn2_Click();
    expectRefused("You have added maximum number of sub account types in customers.", "SubCatCodeTxt");
    // A refused save does not leave add mode; the cancel below is what unlocks the list again.
    EXPECT_TRUE(screen->AddingSubType());
    screen->CancelBttn2_Click();
    EXPECT_FALSE(screen->AddingSubType());
    EXPECT_TRUE(screen->L2List->isEnabled());
    EXPECT_EQ(entries(screen->L2List), (QStringList{"Dealers", "Last"}));
    // Dealers and Last are the two rows; the refused type was never written.
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel2 WHERE TypeID = 120"), 2);
}

TEST_F(CustomerScreen, CustomerCodesRunWithinTheTypeUntilItIsFull)
{
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12002, 'Exporters', 120)");
    open();
    pick(screen->L2List, "Exporters");
    // Exporters has no customer yet, so there is nothing that Save could change without Add.
    screen->SaveBttn3_Click();
    expectRefused("Click on Add Button before adding customer.", QString());
    screen->AddBttn3_Click();
    // The first customer code of a type is the type code followed by 001.
    EXPECT_EQ(screen->AccCode->text(), "12002001");
    EXPECT_EQ(focused(), "AccCodeTxt");
    screen->CancelBttn3_Click();

    // With the highest code ending in 999 the type is full, although 12002001 to 12002998 are
    // free. As with types, Add gives a blank code and Save refuses.
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12002999, 'Last', 120, 12002)");
    screen->AddBttn3_Click();
    EXPECT_EQ(screen->AccCode->text(), "");
    QTest::keyClicks(screen->AccCodeTxt, "One too many");
    screen->SaveBttn3_Click();
    expectRefused("You have added maximum number of customers in the selected sub account type.", "AccCodeTxt");
    EXPECT_TRUE(screen->AddingAccount());
}

TEST_F(CustomerScreen, NewCustomerSaveChecksEachListInOrderThenTheCreditLimit)
{
    // Save stops at the first missing entry, in the order name, region, sub region, sector,
    // account manager, credit limit. The test fills one after the other, so each refusal shows the
    // next check in line.
    screen->AddBttn3_Click();
    EXPECT_EQ(screen->AccCode->text(), "12001002");
    EXPECT_EQ(limit()->text(), "0");
    EXPECT_FALSE(screen->AccDefault->isChecked());
    EXPECT_FALSE(screen->L2Frame->isEnabled());
    EXPECT_FALSE(screen->L3List->isEnabled());
    EXPECT_FALSE(screen->AddBttn3->isEnabled());
    EXPECT_FALSE(screen->DelBttn3->isEnabled());
    EXPECT_FALSE(screen->FindBttn->isEnabled());
    // A new customer starts with no choice in any list, so the user has to pick each one; the
    // limit alone starts with a value, "0".
    for (QComboBox *list : {screen->RegionList1, screen->RegionList2, screen->SectorList, screen->EmpList})
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();

    screen->SaveBttn3_Click();
    expectRefused("Enter customer name to save.", "AccCodeTxt");
    QTest::keyClicks(screen->AccCodeTxt, "Acme Traders");
    screen->SaveBttn3_Click();
    expectRefused("Select correct region name.", "RegionList1");
    choose(screen->RegionList1, "North");
    // Choosing a region refills the sub region list with that region's own entries, so the
    // built-in General is no longer offered.
    QStringList subRegions;
    for (int i = 0; i < screen->RegionList2->count(); ++i)
        subRegions << screen->RegionList2->itemText(i);
    EXPECT_EQ(subRegions, (QStringList{"Hills", "Plains"}));
    screen->SaveBttn3_Click();
    expectRefused("Select correct sub region name.", "RegionList2");
    choose(screen->RegionList2, "Hills");
    screen->SaveBttn3_Click();
    expectRefused("Select correct sector name.", "SectorList");
    choose(screen->SectorList, "Retail");
    screen->SaveBttn3_Click();
    expectRefused("Select correct account manager name.", "EmpList");
    choose(screen->EmpList, "Sam");
    // The limit starts as "0", which would pass, so it is cleared to reach its refusal.
    limit()->clear();
    screen->SaveBttn3_Click();
    expectRefused("Enter numeric credit limit.", "AccBox12");
    // The one row is the walk-in customer, so none of the refused saves wrote anything.
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel3 WHERE Level2ID = 12001"), 1);
    EXPECT_TRUE(screen->AddingAccount());

    // The position in the array is the index of the detail box. The null entries are 2 to 4, which
    // this screen does not use, and 12, the credit limit, which is typed separately below.
    const char *texts[] = {"Ann", "1 Mall Road\nLahore", nullptr, nullptr, nullptr, "042-1", "0300-2", "042-3",
                           "a@b.c", "acme.example", "GST-4", "NTN-5", nullptr, "30 days", "Pays late"};
    for (int i = 0; i < 15; ++i) {
        if (!texts[i])
            continue;
        // Some boxes hold several lines and are no QLineEdit, for which box() would give null, so
        // their text is set directly.
        if (auto *m = qobject_cast<QPlainTextEdit *>(screen->AccBox[i]))
            m->setPlainText(texts[i]);
        else
            QTest::keyClicks(box(i), texts[i]);
    }
    // 12500.5 has to arrive as 1250050 hundredths.
    QTest::keyClicks(limit(), "12500.5");
    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.count(), 6); // the six refusals above, nothing more
    EXPECT_FALSE(screen->AddingAccount());
    EXPECT_EQ(focused(), "AddBttn3");
    EXPECT_EQ(test::currentText(screen->L3List), "Acme Traders");

    db::Recordset rs = db().query("SELECT * FROM AccLevel3 WHERE AccCode = 12001002");
    ASSERT_EQ(rs.recordCount(), 1);
    // Branch, AccountTitle and AccountNo belong to the boxes left out above and are stored as
    // empty texts.
    const QList<QPair<QString, QVariant>> expected{
        {"AccName", "Acme Traders"}, {"Level1ID", 120}, {"Level2ID", 12001}, {"Contact", "Ann"},
        {"Address", "1 Mall Road\nLahore"}, {"Branch", ""}, {"AccountTitle", ""}, {"AccountNo", ""},
        {"Phone", "042-1"}, {"Mobile", "0300-2"}, {"Fax", "042-3"}, {"EMail", "a@b.c"}, {"Website", "acme.example"},
        {"SalesTaxRegnNo", "GST-4"}, {"NTN", "NTN-5"}, {"CreditLimit", 1250050}, {"CreditTerms", "30 days"},
        {"Remarks", "Pays late"}, {"Default", 0}, {"EmpID", 8}, {"SectorID", 7}, {"Region1ID", 5}, {"Region2ID", 6}};
    // Values are compared as text, which would not tell an integer from a text of the same digits;
    // the check after the loop covers the type of the credit limit.
    for (const auto &[column, value] : expected)
        EXPECT_EQ(rs.value(column).toString(), value.toString()) << column.toStdString();
    EXPECT_EQ(rs.value("CreditLimit").typeId(), QMetaType::LongLong);
}

TEST_F(CustomerScreen, CreditLimitBoxTakesDigitsAndOnePointOnly)
{
    screen->AddBttn3_Click();
    limit()->setFocus();
    limit()->clear();
    // The letters, the slash and the second point are dropped one by one as they are typed, which
    // leaves 123.45.
    QTest::keyClicks(limit(), "1a2/3.4.5x");
    EXPECT_EQ(limit()->text(), "123.45");
    QTest::keyClick(limit(), Qt::Key_Backspace);
    EXPECT_EQ(limit()->text(), "123.4");

    // A paste does not type single characters, so it is tried separately; the text without digits
    // is refused and the box stays as it was.
    QApplication::clipboard()->setText("oops");
    QTest::keyClick(limit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(limit()->text(), "123.4");

    // Up to the books' ceiling, with two decimals at most.
    limit()->clear();
    // Of the 17 digits the first 12 are taken. A thirteenth would pass the ceiling of
    // 999999999999.99.
    QTest::keyClicks(limit(), "12345678901234567");
    EXPECT_EQ(limit()->text(), "123456789012");
    limit()->selectAll();
    QTest::keyClicks(limit(), "999999999999.999");
    EXPECT_EQ(limit()->text(), "999999999999.99");
    // A point typed over a selection holding the point is let in.
    limit()->setSelection(12, 3);
    QTest::keyClicks(limit(), ".5");
    EXPECT_EQ(limit()->text(), "999999999999.5");
    limit()->selectAll();
    QTest::keyClicks(limit(), "1.234");
    EXPECT_EQ(limit()->text(), "1.23");

    // What the key filter judges: the character and the text it would leave.
    struct Case {
        QString result;
        QChar typed;
        bool passes;
    };
    // The first value is the text as it would be after the key, so "12." passes with its first
    // point and "1.2." fails with its second. Backspace, character 8, passes as well.
    for (const Case &c : {Case{"7", u'7', true}, Case{"12.", u'.', true}, Case{"1.2.", u'.', false},
                          Case{"1/", u'/', false}, Case{"1-", u'-', false}, Case{"1e", u'e', false},
                          Case{"1.2", QChar(8), true}, Case{"1.234", u'4', false},
                          Case{"999999999999.99", u'9', true}, Case{"1000000000000", u'0', false}})
        EXPECT_EQ(creditLimitKeyPasses(c.result, c.typed), c.passes)
            << c.result.toStdString() << " " << c.typed.toLatin1();
    // This test looks at the form of the number and not at its size: fourteen digits pass although
    // they exceed the ceiling. At least one digit is needed, so a lone point fails while ".5" is
    // accepted.
    for (const char *yes : {"0", "12.", ".5", "12345678901234"})
        EXPECT_TRUE(isCreditLimitNumber(QString::fromLatin1(yes))) << yes;
    for (const char *no : {"", ".", "1.2.3", "1,000", "-5", "12a"})
        EXPECT_FALSE(isCreditLimitNumber(QString::fromLatin1(no))) << no;
}

// The largest credit limit the books hold shows with its cents, and the
// customer saved untouched with Ctrl+S keeps its row as it was.
TEST_F(CustomerScreen, LargestCreditLimitShowsWholeAndIsSavedUnchanged)
{
    // The stored 99999999999999 hundredths are 999999999999.99, the highest limit the box accepts.
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, CreditLimit, EmpID, SectorID, Region1ID, "
              "Region2ID) VALUES (12001002, 'Acme', 120, 12001, 99999999999999, 8, 7, 5, 9)");
    // quote() and typeof() together show both the exact value and its storage type, so a limit
    // turned into a floating-point number by the save would be noticed.
    const QString row =
        "SELECT quote(CreditLimit) || '|' || typeof(CreditLimit) FROM AccLevel3 WHERE AccCode = 12001002";
    const QString before = db().scalar(row).toString();
    open();
    // Keyboard focus takes effect only in an active window, and both setFocus() and the shortcut
    // below depend on it.
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    pick(screen->L3List, "Acme");
    EXPECT_EQ(limit()->text(), "999999999999.99");
    limit()->setFocus();
    QTest::keyClick(limit(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(db().scalar(row).toString(), before);
    EXPECT_EQ(before, "99999999999999|integer");
}

TEST_F(CustomerScreen, StoredCustomerShowsItsDetailsAndKeepsTheHiddenOnes)
{
    // Branch, AccountTitle and AccountNo are filled although this screen hides their boxes, so a
    // save that wrote blanks over them would show.
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Branch, AccountTitle, AccountNo, Phone, "
              "CreditLimit, EmpID, SectorID, Region1ID, Region2ID) VALUES "
              "(12001002, 'Acme', 120, 12001, 'Br', 'Title', 'No9', '111', 500000, 8, 7, 5, 9)");
    open();
    pick(screen->L3List, "Acme");
    // 500000 hundredths appear as 5000, without decimals when there are none to show.
    EXPECT_EQ(limit()->text(), "5000");
    EXPECT_EQ(screen->RegionList1->currentText(), "North");
    EXPECT_EQ(screen->RegionList2->currentText(), "Plains");
    EXPECT_EQ(screen->SectorList->currentText(), "Retail");
    EXPECT_EQ(screen->EmpList->currentText(), "Sam");
    EXPECT_FALSE(screen->AccBox[2]->isVisible());

    // Only the phone changes; the checks below confirm that the hidden columns, the limit and the
    // sub region come through the save as they were.
    box(5)->setText("222");
    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.count(), 0);
    db::Recordset rs = db().query("SELECT * FROM AccLevel3 WHERE AccCode = 12001002");
    EXPECT_EQ(rs.text("Phone"), "222");
    EXPECT_EQ(rs.text("Branch") + "|" + rs.text("AccountTitle") + "|" + rs.text("AccountNo"), "Br|Title|No9");
    EXPECT_EQ(rs.integer("CreditLimit"), 500000);
    EXPECT_EQ(rs.integer("Region2ID"), 9);

    // Another region leaves no sub region chosen until one of its own is picked.
    choose(screen->RegionList1, "General");
    // The stored sub region belongs to the old region, so it is dropped rather than replaced by
    // the first entry of the new list. Save therefore refuses until one is picked.
    EXPECT_EQ(screen->RegionList2->currentIndex(), -1);
    EXPECT_EQ(screen->RegionList2->count(), 1);
    screen->SaveBttn3_Click();
    expectRefused("Select correct sub region name.", "RegionList2");
    choose(screen->RegionList2, "General");
    screen->SaveBttn3_Click();
    EXPECT_EQ(db().scalar("SELECT Region1ID || '/' || Region2ID FROM AccLevel3 WHERE AccCode = 12001002").toString(),
              "1/1");

    // A built-in customer shows its details but can be neither edited nor deleted.
    pick(screen->L3List, "Walk-in Customer");
    // The walk-in customer is marked as a default account, and the refusal comes even though
    // nothing was changed.
    screen->SaveBttn3_Click();
    expectRefused("This is a default account. You cannot edit it.", "AccCodeTxt");
    screen->DelBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "This is a default account. You cannot delete it.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");
}

TEST_F(CustomerScreen, CustomerWithPostingsCannotBeDeletedNorItsType)
{
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12002, 'Exporters', 120)");
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
              "(12002001, 'Acme', 120, 12002), (12002002, 'Beta', 120, 12002)");
    // This posting blocks the delete all the same, so the check regards neither the year nor the
    // cancelled mark.
    kevra::test::postLine(db(), 12002001, 2, true); // a cancelled voucher of another year
    open();
    pick(screen->L2List, "Exporters");
    screen->DelBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "There have been ledger entries recorded for the selected account, Acme.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");
    // The type is refused because it still has customers, whether or not they have postings.
    screen->DelBttn2_Click();
    EXPECT_EQ(boxes.lastText(),
              "There have been customers present in this sub account type. Delete them before deleting it.");

    // The answers are used in turn: the first delete of Beta gets No and leaves the row, the
    // second gets Yes and removes it.
    boxes.answer({MsgResult::No, MsgResult::Yes});
    pick(screen->L3List, "Beta");
    screen->DelBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "Are you sure, you want to delete this selected customer, Beta?");
    EXPECT_EQ(boxes.lastTitle(), "Delete Confirmation");
    EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::None);
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel3 WHERE AccCode = 12002002"), 1);
    screen->DelBttn3_Click();
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel3 WHERE AccCode = 12002002"), 0);
    // After the delete the screen moves to a customer that remains.
    EXPECT_EQ(screen->AccCode->text(), "12002001");

    // With the posting and then Acme gone, Exporters is an empty type, which is what the delete of
    // a type requires.
    db().exec("DELETE FROM SubTransactions");
    db().exec("DELETE FROM AccLevel3 WHERE AccCode = 12002001");
    open();
    pick(screen->L2List, "Exporters");
    screen->DelBttn3_Click();
    EXPECT_EQ(boxes.lastText(), "There is no customer to be deleted.");
    EXPECT_EQ(boxes.lastTitle(), "No Customer Found");
    boxes.answer(MsgResult::Yes);
    screen->DelBttn2_Click();
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel2 WHERE Level2ID = 12002"), 0);
    // With its type deleted, the screen falls back to the delivered type 12001.
    EXPECT_EQ(screen->SubCode->text(), "12001");
}

TEST_F(CustomerScreen, FindListsCustomersOnlyMatchesTextLiterallyAndPositionsTheScreen)
{
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12002, 'Exporters', 120), "
              "(11001, 'Current', 110)");
    // Each row guards one rule: "500 Off" would match if the percent sign were a wildcard, and
    // "50% Bank" matches the text but is a bank account. Only 12002002 is both a customer and a
    // literal match.
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
              "(12002001, '500 Off', 120, 12002), (12002002, '50% Off', 120, 12002), (11001001, '50% Bank', 110, 11001)");
    open();
    // The session is set to the scope of all accounts, so Find has to switch it to 120 itself.
    session().CAType = 1;
    find([&](ChartofAccounts &dlg) {
        // The three rows are the walk-in customer and the two added here.
        EXPECT_EQ(dlg.model()->rowCount(), 3); // customers only
        QTest::keyClicks(dlg.SearchBox, "50%");
        ASSERT_EQ(dlg.model()->rowCount(), 1);
        dlg.InvGrid->setCurrentIndex(dlg.model()->index(0, 1));
        dlg.InvGrid_DblClick();
    });
    EXPECT_EQ(session().CAType, 120);
    // Choosing the row moves both lists, the type to Exporters and the customer to the found one.
    EXPECT_EQ(screen->SubCode->text(), "12002");
    EXPECT_EQ(test::currentText(screen->L2List), "Exporters");
    EXPECT_EQ(screen->AccCode->text(), "12002002");
    EXPECT_EQ(test::currentText(screen->L3List), "50% Off");

    // Find is locked while a customer is being added.
    screen->AddBttn3_Click();
    EXPECT_FALSE(screen->FindBttn->isEnabled());
    screen->CancelBttn3_Click();
    EXPECT_TRUE(screen->FindBttn->isEnabled());
}

TEST_F(CustomerScreen, ChartButtonsPrintCustomersOnly)
{
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12002, 'Exporters', 120)");
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12002001, 'Acme', 120, 12002)");
    open();
    // A type other than the first is selected, so the two print buttons give different results:
    // button 1 prints every customer type and button 2 the selected one. Both begin with main type
    // 120.
    pick(screen->L2List, "Exporters");
    screen->PrintBttn[1]->click();
    screen->PrintBttn[2]->click();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printedCodes(0), (QStringList{"120", "12001", "12001001", "12002", "12002001"}));
    EXPECT_EQ(printedCodes(1), (QStringList{"120", "12002", "12002001"}));
}

TEST_F(CustomerScreen, KeysAddSaveAndCancelCustomers)
{
    // Ctrl+N works from the customer list and starts an add just as the button does.
    QTest::keyClick(screen->L3List, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(screen->AddingAccount());
    QTest::keyClicks(screen->AccCodeTxt, "Keyed");
    QTest::keyClick(screen->AccCodeTxt, Qt::Key_S, Qt::ControlModifier);
    // The name was typed, so the save started by Ctrl+S passes the first check and stops at the
    // region.
    EXPECT_EQ(boxes.lastText(), "Select correct region name.");
    // During an add Escape cancels the entry only: the window stays open and the first customer is
    // shown again.
    QTest::keyClick(screen->AccCodeTxt, Qt::Key_Escape);
    EXPECT_FALSE(screen->AddingAccount());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->AccCode->text(), "12001001");
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel3 WHERE Level2ID = 12001"), 1);
}

TEST_F(CustomerScreen, OpeningClosesTheChartAndClosingReloadsTheAccountList)
{
    // The chart screen is open beforehand, because opening the customers screen is what has to
    // close it.
    ModifyAccounts chart(session());
    chart.show();
    open();
    EXPECT_FALSE(chart.isVisible());

    // Switched off so that only closing the screen can turn it on again.
    session().AccTimer.setEnabled(false);
    screen->AddBttn3_Click();
    QTest::keyClicks(screen->AccCodeTxt, "Never Saved");
    // Closing in the middle of an add drops the entry without writing it, and still asks for the
    // account list to be reloaded.
    screen->close();
    EXPECT_TRUE(session().AccTimer.isEnabled());
    EXPECT_EQ(count("SELECT count(*) FROM AccLevel3 WHERE AccName = 'Never Saved'"), 0);
}

TEST_F(CustomerScreen, FailedWriteIsReportedAndTheInputKept)
{
    // Add proposes 12001002 at this point, and the save below still uses that code.
    screen->AddBttn3_Click();
    QTest::keyClicks(screen->AccCodeTxt, "Clash");
    choose(screen->RegionList1, "North");
    choose(screen->RegionList2, "Hills");
    choose(screen->SectorList, "Retail");
    choose(screen->EmpList, "Sam");
    // Someone else stored the proposed code meanwhile.
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12001002, 'Other', 120, 12001)");
    // The input passes the checks, so the save gets as far as the insert, where the database
    // refuses the second 12001002. Its message reaches the user under the usual title.
    screen->SaveBttn3_Click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_TRUE(boxes.lastText().contains("UNIQUE", Qt::CaseInsensitive)) << boxes.lastText().toStdString();
    // Add mode, the typed name and the chosen lists survive the failure, and the other user's row
    // is not overwritten.
    EXPECT_TRUE(screen->AddingAccount());
    EXPECT_EQ(screen->AccCodeTxt->text(), "Clash");
    EXPECT_EQ(screen->RegionList2->currentText(), "Hills");
    EXPECT_EQ(db().scalar("SELECT AccName FROM AccLevel3 WHERE AccCode = 12001002").toString(), "Other");
}
