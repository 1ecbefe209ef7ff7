/*
 * Exercises the dialogs that maintain regions, sectors, employees, customers, banks and the chart
 * of accounts, against a database session supplied by the fixture's base class. A test usually
 * seeds rows with plain SQL, opens a dialog on session(), and drives it through its handlers or
 * through simulated mouse and keys. It then compares three things: the state of the widgets, the
 * message boxes recorded in the shared boxes object, and the rows left in the tables. Seeding
 * comes before the dialog is built so that its lists already hold the rows, and answers to
 * confirmation questions are queued before the click that asks them. Handlers called directly test
 * the rules alone, while the tests on focus, size and layout show the window first and wait for
 * it.
 */
#include "accounts/AccountsTestData.h"
#include "accounts/EmployeeRules.h"
#include "accounts/Employees.h"
#include "accounts/ModifyAccounts.h"
#include "accounts/ModifyBanks.h"
#include "accounts/ModifyCustomers.h"
#include "accounts/Regions.h"
#include "accounts/Sectors.h"
#include "common/ui/Platform.h"
#include "support/ButtonPlaces.h"
#include "support/Fixtures.h"
#include "support/ReadableWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace kevra;
using namespace kevra::accounts;
using kevra::test::entries;
using kevra::test::pick;
using ui::MsgResult;

namespace {
// Adds shorthand on top of SessionTest, which supplies the session, the database and the recorded
// message boxes. Nothing is kept here between calls, so the helpers can be used in any order.
class MasterData : public kevra::test::SessionTest {
protected:
    // Reads a single value as an integer. It serves for count(*) and also for fetching an id, as
    // with Region1ID further down. A NULL result converts to 0, so a check against 0 alone does
    // not tell NULL from zero.
    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return db().scalar(sql, params).toLongLong();
    }
    // Gives the object name of the child that holds the focus within w, or an empty string if
    // there is none. QWidget::focusWidget remembers that child even while the window is not the
    // active one, so the check does not depend on window activation.
    QString focusedIn(QWidget *w) const
    {
        return w->focusWidget() ? w->focusWidget()->objectName() : QString();
    }
    // Creates a customer account under sub type 12001 of main type 120 and then links it to a
    // master record through one column, for example Region2ID = 6. The column name is joined into
    // the SQL because a placeholder can stand for a value but not for an identifier, so callers
    // pass a literal column name.
    void addCustomer(qint64 code, const QString &column, qint64 value)
    {
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, 'Cust', 120, 12001)", {code});
        db().exec("UPDATE AccLevel3 SET " + column + " = ? WHERE AccCode = ?", {value, code});
    }
};
} // namespace

// ---- regions

TEST_F(MasterData, RegionsNeverListTheBuiltInRegionAndFollowTheMainRegion)
{
    // The list is empty although the book does hold a built-in region; the last check of this test
    // finds the sub region stored under Region1ID 1.
    Regions dlg(session());
    EXPECT_EQ(dlg.L1List->count(), 0);
    EXPECT_FALSE(dlg.L2Frame->isEnabled());
    dlg.SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Click on Add Button before adding record.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    dlg.DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "There is no region to be deleted.");
    EXPECT_EQ(boxes.lastTitle(), "No Region");

    // Add switches to entering a new region and locks the list and the Add button, so the
    // selection cannot move away from the record being typed.
    dlg.AddBttn_Click();
    EXPECT_TRUE(dlg.AddingRegion());
    EXPECT_FALSE(dlg.L1List->isEnabled());
    EXPECT_FALSE(dlg.AddBttn->isEnabled());
    // An empty name is refused without leaving the adding state: the next lines type a name and
    // save it with no second Add.
    dlg.SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Enter region name to save.");
    QTest::keyClicks(dlg.CatCodeTxt, "South");
    dlg.SaveBttn_Click();
    dlg.AddBttn_Click();
    // Add has to empty the name box first, otherwise these keys would be appended to "South", the
    // region just saved.
    QTest::keyClicks(dlg.CatCodeTxt, "north");
    dlg.SaveBttn_Click();
    EXPECT_FALSE(dlg.AddingRegion());
    // By character code "South" would come first, since 'S' is 83 and 'n' is 110; the expected
    // order shows that case is ignored.
    EXPECT_EQ(entries(dlg.L1List), (QStringList{"north", "South"})); // names sort without case
    // The region just saved stays the chosen one even though sorting put it above the older row,
    // and its sub regions are now open for entry.
    EXPECT_EQ(dlg.CatCodeTxt->text(), "north");
    EXPECT_TRUE(dlg.L2Frame->isEnabled());
    EXPECT_EQ(dlg.L2List->count(), 0);

    // While a sub region is being added the main region's frame is locked, so the parent that the
    // new row will be stored under cannot change before Save.
    dlg.AddBttn2_Click();
    EXPECT_FALSE(dlg.L1Frame->isEnabled());
    QTest::keyClicks(dlg.SubCatCodeTxt, "Hills");
    dlg.SaveBttn2_Click();
    EXPECT_TRUE(dlg.L1Frame->isEnabled());
    // CatCode shows the id of the chosen region, which makes it the expected parent id of the new
    // sub region.
    const qint64 north = dlg.CatCode->text().toLongLong();
    EXPECT_EQ(count("SELECT Region1ID FROM Regions2 WHERE Region2Name = 'Hills'"), north);
    // Changing the main region reloads the second list: "South" has no sub regions, and going back
    // to "north" brings "Hills" back from the table.
    pick(dlg.L1List, "South");
    EXPECT_EQ(dlg.L2List->count(), 0);
    pick(dlg.L1List, "north");
    EXPECT_EQ(entries(dlg.L2List), QStringList{"Hills"});
    EXPECT_EQ(count("SELECT count(*) FROM Regions2 WHERE Region1ID = 1"), 1);
}

TEST_F(MasterData, RegionDeleteGuards)
{
    // Sub region 6 is used by a customer and 7 is free, so one refusal and one deletion can be
    // tried under the same parent, region 5.
    db().exec("INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (5, 'North')");
    db().exec("INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (6, 'Hills', 5), (7, 'Plains', 5)");
    addCustomer(12001002, "Region2ID", 6);
    addCustomer(12001003, "Region1ID", 5); // a main region is deleted whatever accounts carry it
    Regions dlg(session());
    // The sub regions are checked before any question is asked, so no answer needs to be queued
    // for this refusal.
    dlg.DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "There have been sub regions present in this region. Delete them before deleting it.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");

    pick(dlg.L2List, "Hills");
    dlg.DelBttn2_Click();
    EXPECT_EQ(boxes.lastText(), "There have been customers recorded in this sub region, Hills.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");

    // Two answers are queued for two questions: the first deletion gets No and must leave row 7 in
    // place, the second gets Yes and removes it.
    boxes.answer({MsgResult::No, MsgResult::Yes});
    pick(dlg.L2List, "Plains");
    dlg.DelBttn2_Click();
    EXPECT_EQ(boxes.lastText(), "Are you sure, you want to delete this selected sub region, Plains?");
    EXPECT_EQ(count("SELECT count(*) FROM Regions2 WHERE Region2ID = 7"), 1);
    pick(dlg.L2List, "Plains");
    dlg.DelBttn2_Click();
    EXPECT_EQ(count("SELECT count(*) FROM Regions2 WHERE Region2ID = 7"), 0);

    // Moves the customer from sub region 6 to sub region 1, which frees "Hills". The change goes
    // straight to the table while the dialog is open, so the next deletion only succeeds if the
    // dialog looks up the customers at that moment.
    db().exec("UPDATE AccLevel3 SET Region2ID = 1 WHERE AccCode = 12001002");
    boxes.answer(MsgResult::Yes);
    // No pick is needed here: with "Plains" gone, "Hills" is the one row left and is already the
    // current one.
    dlg.DelBttn2_Click();
    EXPECT_EQ(dlg.L2List->count(), 0);
    boxes.answer(MsgResult::Yes);
    // Region 5 has no sub regions left and can go, although customer 12001003 still carries it in
    // Region1ID.
    dlg.DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Are you sure, you want to delete this selected region?");
    EXPECT_EQ(count("SELECT count(*) FROM Regions1 WHERE Region1ID = 5"), 0);
    EXPECT_FALSE(dlg.L2Frame->isEnabled());
    // The handler is called directly even though its frame is disabled, and it must cope with an
    // empty list by reporting it.
    dlg.DelBttn2_Click();
    EXPECT_EQ(boxes.lastText(), "There is no sub region to be deleted.");
    EXPECT_EQ(boxes.lastTitle(), "No Sub Region Found");
}

TEST_F(MasterData, RegionCancelRestoresTheStoredNameOfTheSameRegion)
{
    // The second region is the one edited, so a Cancel that fell back to the first row would show
    // "Alpha" with id 5 and fail the checks below.
    db().exec("INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (5, 'Alpha'), (6, 'Beta')");
    Regions dlg(session());
    pick(dlg.L1List, "Beta");
    // setText also counts as an edit. The refused Save leaves the box empty, and it is Cancel that
    // brings the stored name back.
    dlg.CatCodeTxt->setText("");
    dlg.SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Enter region name to save.");
    dlg.CancelBttn_Click();
    EXPECT_EQ(dlg.CatCodeTxt->text(), "Beta");
    EXPECT_EQ(dlg.CatCode->text(), "6");
    // After Cancel the dialog must still point at id 6, so this Save renames that row and does not
    // touch "Alpha" or add a third region.
    dlg.CatCodeTxt->setText("Gamma");
    dlg.SaveBttn_Click();
    EXPECT_EQ(count("SELECT count(*) FROM Regions1 WHERE Region1ID = 6 AND Region1Name = 'Gamma'"), 1);
}

// ---- sectors

TEST_F(MasterData, BuiltInSectorCannotBeChangedOrDeleted)
{
    // The book starts with one sector, "General", stored under SectorID 1, and it is therefore the
    // current row when the dialog opens.
    Sectors dlg(session());
    dlg.show();
    // Enter in a box presses no button (Esc closes the dialog: MasterKeysTest).
    QTest::keyClick(dlg.LocName, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.LocList->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(entries(dlg.LocList), QStringList{"General"});
    // The refusal depends on which sector is chosen and not on whether anything was typed: Save is
    // turned down here with the name unchanged and again below with a new one.
    dlg.SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "You cannot modify this sector.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    dlg.DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "You cannot delete this sector.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");
    dlg.LocName->setText("Renamed");
    dlg.SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "You cannot modify this sector.");
    // A refused Save does not end the edit. The list stays locked until Cancel restores the stored
    // name and releases it.
    EXPECT_FALSE(dlg.LocList->isEnabled());
    dlg.CancelBttn_Click();
    EXPECT_EQ(dlg.LocName->text(), "General");
    EXPECT_TRUE(dlg.LocList->isEnabled());
    EXPECT_EQ(db().scalar("SELECT SectorName FROM bizsectors WHERE SectorID = 1").toString(), "General");
}

TEST_F(MasterData, FirstTypedChangeLocksTheSectorListUntilSaveOrCancel)
{
    // The mixed case and the order of the ids both differ from the order expected in the list, so
    // neither insertion order nor id order would pass.
    db().exec("INSERT INTO bizsectors (SectorID, SectorName) VALUES (2, 'retail'), (3, 'Banking')");
    Sectors dlg(session());
    EXPECT_EQ(entries(dlg.LocList), (QStringList{"Banking", "General", "retail"}));
    // Moving between rows is not a change.
    pick(dlg.LocList, "retail");
    // Picking a row fills the name box from the program, which changes its text just as typing
    // does; the dialog has to tell the two apart or the list would lock on every move.
    pick(dlg.LocList, "Banking");
    EXPECT_TRUE(dlg.AddBttn->isEnabled());
    EXPECT_TRUE(dlg.LocList->isEnabled());

    // The key lands at the end of the loaded name, because setText leaves the cursor there, and so
    // "Banking" becomes "BankingX". This one character is enough to lock the list, Add and Delete.
    QTest::keyClicks(dlg.LocName, "X");
    EXPECT_FALSE(dlg.LocList->isEnabled());
    EXPECT_FALSE(dlg.AddBttn->isEnabled());
    EXPECT_FALSE(dlg.DelBttn->isEnabled());
    // Save ends the edit and stays on the same sector, now under its new name.
    dlg.SaveBttn_Click();
    EXPECT_TRUE(dlg.LocList->isEnabled());
    EXPECT_TRUE(dlg.DelBttn->isEnabled());
    EXPECT_EQ(dlg.LocName->text(), "BankingX");
    EXPECT_EQ(count("SELECT count(*) FROM bizsectors WHERE SectorName = 'BankingX'"), 1);

    // Add locks the list at once, before any key is pressed. The empty name is then refused and
    // the lock is kept, so typing can go on in the same new record.
    dlg.AddBttn_Click();
    EXPECT_FALSE(dlg.LocList->isEnabled());
    dlg.SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Give sector name to save.");
    EXPECT_FALSE(dlg.LocList->isEnabled());
    QTest::keyClicks(dlg.LocName, "agri");
    dlg.SaveBttn_Click();
    // By character code "agri" would follow "General", as lower case letters sort after capitals;
    // here it comes first, and the new row is also the current one.
    EXPECT_EQ(entries(dlg.LocList), (QStringList{"agri", "BankingX", "General", "retail"}));
    EXPECT_EQ(dlg.LocName->text(), "agri");
    EXPECT_TRUE(dlg.AddBttn->isEnabled());
}

TEST_F(MasterData, SectorUsedByAnAccountCannotBeDeleted)
{
    // Sector 2 is linked to a customer and sector 3 to none, so the refusal and the confirmed
    // deletion are both reached in one dialog.
    db().exec("INSERT INTO bizsectors (SectorID, SectorName) VALUES (2, 'Retail'), (3, 'Spare')");
    addCustomer(12001002, "SectorID", 2);
    Sectors dlg(session());
    pick(dlg.LocList, "Retail");
    dlg.DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "There have been customers recorded for the selected sector.");
    boxes.answer(MsgResult::Yes);
    pick(dlg.LocList, "Spare");
    dlg.DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Are you sure, you want to delete this sector?");
    EXPECT_EQ(boxes.lastTitle(), "Delete Confirmation");
    // "General", "Retail" and "Spare" made three sectors; with "Spare" deleted, two are left.
    EXPECT_EQ(count("SELECT count(*) FROM bizsectors"), 2);
}

// ---- employees

TEST_F(MasterData, EmployeeSaveNeedsANameAndWritesEveryField)
{
    Employees dlg(session());
    dlg.show();
    EXPECT_EQ(dlg.EmpList->count(), 0);
    dlg.DelBttn_Click(); // nothing on file: nothing to do
    EXPECT_EQ(boxes.count(), 0);
    // A new employee starts with today as the joining date and with the leaving date locked, since
    // that field only opens once the employee is marked as having left.
    dlg.AddBttn_Click();
    EXPECT_FALSE(dlg.EmpList->isEnabled());
    EXPECT_FALSE(dlg.LDt->isEnabled());
    EXPECT_EQ(dlg.JDt->date(), ui::Today());
    // The name is checked before anything is written, so the table is still empty afterwards and
    // the same new record can be completed below.
    dlg.SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Give employee name to save record.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(count("SELECT count(*) FROM Employees"), 0);

    // The array is indexed like EmpTxt. Slot 8 is left empty and skipped in the loop, which keeps
    // "Rem" and "Ref" at positions 9 and 10.
    const char *texts[] = {"Zoe", "Father", "Addr", "Tel", "z@x", "NIC", "900", "Clerk", "", "Rem", "Ref"};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10})
        QTest::keyClicks(dlg.EmpTxt[i], texts[i]);
    // The department is a combo box with free text, so it is set through its edit text and not
    // through the array above.
    dlg.EmpDeptt->setEditText("Sales");
    dlg.DoB->setDate(QDate(1990, 2, 3));
    dlg.SaveBttn_Click();
    db::Recordset rs = db().query("SELECT * FROM Employees");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("EmpName"), "Zoe");
    EXPECT_EQ(rs.text("Salary"), "900");
    EXPECT_EQ(rs.text("Designation"), "Clerk");
    EXPECT_EQ(rs.text("NICNo"), "NIC");
    EXPECT_EQ(rs.text("Department"), "Sales");
    // Dates are stored as ISO text, year first, whatever format the date fields display.
    EXPECT_EQ(rs.text("DateofBirth"), "1990-02-03");
    // The leaving date is written even though its field is locked and the employee is still
    // active. Whether someone has left is therefore told by Status, 0 here, and not by the
    // presence of a date.
    EXPECT_EQ(rs.text("DateLeft"), ui::Today().toString(Qt::ISODate));
    EXPECT_EQ(rs.integer("Status"), 0);
    EXPECT_TRUE(dlg.EmpList->isEnabled());
    EXPECT_EQ(dlg.EmpTxt[0]->text(), "Zoe");

    // Names sort without regard to case.
    dlg.AddBttn_Click();
    // Also shows that Add clears the previous record: otherwise the keys would follow "Zoe" in the
    // name box.
    QTest::keyClicks(dlg.EmpTxt[0], "adam");
    dlg.SaveBttn_Click();
    EXPECT_EQ(entries(dlg.EmpList), (QStringList{"adam", "Zoe"}));
    // The department saved before is offered when the combo gets the focus.
    dlg.EmpDeptt->setFocus();
    // Called directly as well, because setFocus delivers a focus event only when the window is
    // active, and this test does not wait for that.
    dlg.EmpDeptt_GotFocus();
    EXPECT_EQ(dlg.EmpDeptt->findText("Sales"), 0);
    EXPECT_TRUE(dlg.EmpList->isEnabled()); // refilling the combo is not a change
}

// On an empty list, what is typed without Add first is a new employee, as after Add: Save stores
// it, Cancel drops it and frees the list and Add again.
TEST_F(MasterData, EmployeeTypedOnAnEmptyListWithoutAddIsSavedAsANewOne)
{
    // Opens the window, clicks into the name box and types, as a user would who never pressed Add.
    // Real clicks and keys need an active window, hence the wait. The ASSERT macros require a
    // function that returns void, which this lambda is, and a failed one leaves the lambda only.
    const auto typeName = [](Employees &dlg, const char *name) {
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        ASSERT_EQ(dlg.EmpList->count(), 0);
        QTest::mouseClick(dlg.EmpTxt[0], Qt::LeftButton);
        QTest::keyClicks(dlg.EmpTxt[0], name);
        EXPECT_FALSE(dlg.AddBttn->isEnabled());
        EXPECT_FALSE(dlg.EmpList->isEnabled());
    };
    {
        // The braces close this dialog before the next one opens, so the second case starts from
        // the database alone and not from leftovers of the cancelled entry.
        Employees dlg(session());
        typeName(dlg, "Temp");
        QTest::mouseClick(dlg.CancelBttn, Qt::LeftButton);
        EXPECT_EQ(dlg.EmpTxt[0]->text(), "");
        EXPECT_TRUE(dlg.AddBttn->isEnabled());
        EXPECT_TRUE(dlg.EmpList->isEnabled());
        EXPECT_EQ(count("SELECT count(*) FROM Employees"), 0);
    }
    {
        Employees dlg(session());
        typeName(dlg, "Nadia");
        QTest::mouseClick(dlg.SaveBttn, Qt::LeftButton);
        // No box may appear, neither the demand to press Add first nor one about the name. If one
        // does, its text is printed with the failure.
        EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
        EXPECT_EQ(entries(dlg.EmpList), QStringList{"Nadia"});
        EXPECT_TRUE(dlg.AddBttn->isEnabled());
        EXPECT_EQ(dlg.EmpTxt[0]->text(), "Nadia");
    }
    const db::Recordset rs = db().query("SELECT * FROM Employees");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("EmpName"), "Nadia");
    // The defaults match those given by Add: today as joining date, no birth date and Status 0.
    // For the birth date both NULL and empty text are accepted as none.
    EXPECT_EQ(rs.text("DateJoin"), ui::Today().toString(Qt::ISODate));
    EXPECT_TRUE(rs.value("DateofBirth").isNull() || rs.text("DateofBirth").isEmpty());
    EXPECT_EQ(rs.integer("Status"), 0);

    // A name rubbed out again is refused like an empty new one.
    db().exec("DELETE FROM Employees");
    Employees dlg(session());
    typeName(dlg, "X");
    // Deleting the only character leaves the box as it was at the start, but the new record is
    // still open, so Save gets as far as the name check and reports it.
    QTest::keyClick(dlg.EmpTxt[0], Qt::Key_Backspace);
    QTest::mouseClick(dlg.SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Give employee name to save record.");
    EXPECT_EQ(count("SELECT count(*) FROM Employees"), 0);
}

TEST_F(MasterData, EmployeeEditingLockStartsAtTheFirstChangeOfAnyField)
{
    // The rows are given departments and leaving dates so that Cancel and the later saves have
    // stored values to restore or preserve.
    db().exec("INSERT INTO Employees (EmpName, Department, DateLeft) VALUES ('Ann', 'Sales', '2026-01-31'), "
              "('Bob', 'Works', '2026-01-31')");
    Employees dlg(session());
    // Moving to Bob and back to Ann refills every field with different values, and none of that
    // may be taken for an edit.
    pick(dlg.EmpList, "Bob");
    pick(dlg.EmpList, "Ann");
    EXPECT_TRUE(dlg.AddBttn->isEnabled());
    // setEditText emits the same change signal as typing, so the combo box can be tested on its
    // own without focus or an active window.
    dlg.EmpDeptt->setEditText("Stores"); // only the department
    EXPECT_FALSE(dlg.EmpList->isEnabled());
    EXPECT_FALSE(dlg.AddBttn->isEnabled());
    EXPECT_FALSE(dlg.DelBttn->isEnabled());
    dlg.CancelBttn_Click();
    EXPECT_TRUE(dlg.EmpList->isEnabled());
    EXPECT_EQ(dlg.EmpDeptt->currentText(), "Sales");

    // Ticking "Job Left" locks too, enables the leaving date, and takes the name off the
    // document screens' lists while it stays here.
    dlg.StatusOpt->setChecked(true);
    EXPECT_TRUE(dlg.LDt->isEnabled());
    EXPECT_FALSE(dlg.AddBttn->isEnabled());
    dlg.SaveBttn_Click();
    EXPECT_EQ(entries(dlg.EmpList), (QStringList{"Ann", "Bob"}));
    // The query for current employees leaves out Ann, whose Status was just saved, and returns
    // Bob, while the dialog's own list still shows both.
    db::Recordset active = db().query(activeEmployeesSql());
    ASSERT_EQ(active.recordCount(), 1);
    EXPECT_EQ(active.text("EmpName"), "Bob");
    // Clearing it keeps the stored leaving date.
    dlg.StatusOpt->setChecked(false);
    dlg.SaveBttn_Click();
    EXPECT_EQ(db().scalar("SELECT DateLeft FROM Employees WHERE EmpName = 'Ann'").toString(), "2026-01-31");
}

TEST_F(MasterData, EmployeeWithoutABirthDateStoresNoneAndKeepsNoneOnReSave)
{
    db().exec("INSERT INTO Employees (EmpName, DateofBirth) VALUES ('Ann', NULL), ('Bob', '1980-04-05')");
    Employees dlg(session());
    // Returns the raw stored value, so that isNull can tell a real NULL from a date that merely
    // looks empty.
    const auto birthOf = [&](const char *name) {
        return db().scalar("SELECT DateofBirth FROM Employees WHERE EmpName = ?", {name});
    };
    // A new employee starts without one.
    dlg.AddBttn_Click();
    // A QDateEdit cannot hold an empty date, so its minimum date stands for "none". Saving has to
    // turn that value back into NULL, or the minimum date itself would end up in the table.
    EXPECT_EQ(dlg.DoB->date(), dlg.DoB->minimumDate());
    QTest::keyClicks(dlg.EmpTxt[0], "Cyd");
    dlg.SaveBttn_Click();
    EXPECT_TRUE(birthOf("Cyd").isNull());

    // A stored employee without one shows none and keeps none when another field changes.
    pick(dlg.EmpList, "Ann");
    // NULL is shown as the minimum date on loading too. The edit of the father's name then proves
    // the way back: the record is written again and the birth date is still NULL.
    EXPECT_EQ(dlg.DoB->date(), dlg.DoB->minimumDate());
    QTest::keyClicks(dlg.EmpTxt[1], "Father");
    dlg.SaveBttn_Click();
    EXPECT_TRUE(birthOf("Ann").isNull());
    EXPECT_EQ(db().scalar("SELECT FatherName FROM Employees WHERE EmpName = 'Ann'").toString(), "Father");

    // Delete empties a given date.
    pick(dlg.EmpList, "Bob");
    EXPECT_EQ(dlg.DoB->date(), QDate(1980, 4, 5));
    // The key is sent to the date field itself, and the value read back after Save is NULL and not
    // 1980-04-05.
    QTest::keyClick(dlg.DoB, Qt::Key_Delete);
    dlg.SaveBttn_Click();
    EXPECT_TRUE(birthOf("Bob").isNull());
}

// The employee's dates read as every other date of the program does: day and month of two digits.
TEST_F(MasterData, EmployeeDatesShowDayAndMonthInTwoDigits)
{
    // The days and months are chosen so that a dropped zero or a swap would show: 1980-05-07 must
    // read 07-05-1980, not 7-5-1980 or 05-07-1980.
    db().exec("INSERT INTO Employees (EmpName, DateofBirth, DateJoin, DateLeft, Status) "
              "VALUES ('Bob', '1980-05-07', '2001-03-09', '2020-11-02', 1)");
    Employees dlg(session());
    pick(dlg.EmpList, "Bob");
    EXPECT_EQ(dlg.DoB->text(), "07-05-1980");
    EXPECT_EQ(dlg.JDt->text(), "09-03-2001");
    EXPECT_EQ(dlg.LDt->text(), "02-11-2020");
}

// The dialog keeps the size it opened at, within the desktop, whatever the departments are named
// and whatever the user does: a longer department typed and saved, the departments offered again,
// Add, Cancel and moving from employee to employee; its title bar stays where the mouse left it.
// On a fresh book the list is empty: the first employee saved keeps the dialog at its size.
TEST_F(MasterData, EmployeesDialogKeepsItsSizeWhenTheFirstEmployeeIsSaved)
{
    Employees dlg(session());
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // Measured once the window is active, because the size of the frame around a window is only
    // known after it has been shown.
    const QSize size = dlg.frameGeometry().size();
    QTest::mouseClick(dlg.EmpTxt[0], Qt::LeftButton);
    QTest::keyClicks(dlg.EmpTxt[0], "Nadia");
    QTest::mouseClick(dlg.SaveBttn, Qt::LeftButton);
    // Layout changes are posted as events and not applied at once, so they are processed here
    // before the size is compared.
    QCoreApplication::processEvents();
    ASSERT_EQ(entries(dlg.EmpList), QStringList{"Nadia"});
    EXPECT_EQ(dlg.frameGeometry().size(), size);
}

TEST_F(MasterData, EmployeesDialogKeepsItsWidthWhateverTheDepartmentsHold)
{
    // The repeated texts come to 220 and 228 characters, far wider than the dialog could grow on a
    // small desktop. Each ends in a space, and the final check compares the whole text, so Save
    // has to store it untrimmed.
    const QString department = QStringLiteral("Export Sales, Marketing and Customer Services Division ").repeated(4);
    const QString longer = QStringLiteral("Regional Offices of the Northern and Western Territories ").repeated(4);
    // Bob has no department, so what is typed for him later starts in an empty combo box and is
    // stored as exactly the longer text.
    db().exec("INSERT INTO Employees (EmpName, Address, Department) VALUES (?, ?, ?), ('Bob', '', NULL)",
              {QStringLiteral("Alexander Montgomery Wellington-Smyth Jr, Regional Sales Manager North"),
               QStringLiteral("Plot No. 42-B, Sector 15, Korangi Industrial Area, ").repeated(5), department});
    Employees dlg(session());
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    const int width = dlg.frameGeometry().width();
    EXPECT_LE(width, kevra::test::kSmallestDesktop.width());

    // A label for the failure message and the action to perform, so that one loop can compare the
    // width after every action.
    struct Step {
        const char *what;
        std::function<void()> act;
    };
    // The order matters. Bob is chosen before the long department is typed for him, that
    // department is saved before the list is offered again, and Add comes before its Cancel.
    const std::vector<Step> steps{
        {"moving to another employee", [&] { pick(dlg.EmpList, "Bob"); }},
        {"typing a longer department and Save",
         [&] {
             ASSERT_TRUE(dlg.EmpDeptt->lineEdit());
             QTest::mouseClick(dlg.EmpDeptt->lineEdit(), Qt::LeftButton);
             QTest::keyClicks(dlg.EmpDeptt->lineEdit(), longer);
             QTest::mouseClick(dlg.SaveBttn, Qt::LeftButton);
         }},
        {"the departments offered again", [&] { dlg.EmpDeptt->setFocus(); }},
        {"Save unchanged", [&] { QTest::mouseClick(dlg.SaveBttn, Qt::LeftButton); }},
        {"Add", [&] { QTest::mouseClick(dlg.AddBttn, Qt::LeftButton); }},
        {"Cancel", [&] { QTest::mouseClick(dlg.CancelBttn, Qt::LeftButton); }},
        {"moving back", [&] { pick(dlg.EmpList, "Alexander Montgomery Wellington-Smyth Jr, Regional Sales Manager North"); }},
    };
    // Pending layout work is run after each action, since a wider combo box would only push the
    // dialog out once those events are handled. The comparison is always with the opening width,
    // so slow growth over several steps is caught as well.
    for (const Step &step : steps) {
        step.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg.frameGeometry().width(), width) << step.what;
    }
    // No step may raise a message. This also shows that the saves went through, as a refusal would
    // have been recorded here.
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(db().scalar("SELECT Department FROM Employees WHERE EmpName = 'Bob'").toString(), longer);
}

TEST_F(MasterData, EmployeeDeleteGuards)
{
    // With a single employee on file the rule about the last one applies, even though nothing
    // refers to that employee.
    db().exec("INSERT INTO Employees (EmpID, EmpName) VALUES (1, 'Only')");
    {
        Employees dlg(session());
        dlg.show();
        dlg.DelBttn_Click();
        EXPECT_EQ(boxes.lastText(), "You cannot delete the last employee in record.");
        EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");
        // After the refusal the focus goes to the name box and does not stay on the Delete button.
        EXPECT_EQ(focusedIn(&dlg), "EmpTxt0");
    }
    // Each new employee meets a different outcome: "Docs" is held by a posted document, "Manager"
    // by a linked customer, and "Free" by nothing, so that deletion gets as far as the question.
    db().exec("INSERT INTO Employees (EmpID, EmpName) VALUES (2, 'Docs'), (3, 'Manager'), (4, 'Free')");
    kevra::test::postLine(db(), 10001001, 2, true, 2); // a cancelled document of another year
    addCustomer(12001002, "EmpID", 3);
    Employees dlg(session());
    pick(dlg.EmpList, "Docs");
    dlg.DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "There have been transactions recorded for the selected employee.");
    pick(dlg.EmpList, "Manager");
    dlg.DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "There have been customers linked with the selected employee.");
    boxes.answer(MsgResult::Yes);
    pick(dlg.EmpList, "Free");
    dlg.DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Are you sure, you want to delete this employee?");
    EXPECT_EQ(boxes.lastTitle(), "Delete Confirmation");
    EXPECT_EQ(count("SELECT count(*) FROM Employees"), 3);
    // Four employees less "Free" leaves three. The first in sorted order, "Docs", is shown next,
    // ahead of "Manager" and "Only".
    EXPECT_EQ(dlg.EmpTxt[0]->text(), "Docs");
}

// The customer and bank screens list their accounts beside the list of types: on the smallest
// desktop a 40-character name reads whole in the list, and the bank's locked name box shows the
// start of the shown account's name.
TEST_F(MasterData, AccountListsGiveLongNamesTheirRoom)
{
    const QString customer = QStringLiteral("Northern Textile Mills (Private) Limited");
    const QString bank = QStringLiteral("Northern Bank Limited - Mall Road Branch");
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12001002, ?, 120, 12001)", {customer});
    // The bank account below needs a sub type to belong to, so 11001 is created first; the
    // customer uses 12001, which the book already has.
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Current Accounts', 110)");
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (11001001, ?, 110, 11001)", {bank});
    // Both screens derive from DetailAccountsDialog, so one loop can check them through the base
    // class's lists and boxes. The dialog is built inside the loop, after the rows are in place.
    struct Case {
        const char *screen;
        std::function<std::unique_ptr<DetailAccountsDialog>()> make;
        QString name;
    };
    const std::vector<Case> cases{
        {"customers", [this] { return std::make_unique<ModifyCustomers>(session()); }, customer},
        {"banks", [this] { return std::make_unique<ModifyBanks>(session()); }, bank},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        auto dialog = c.make();
        dialog->show();
        EXPECT_LE(dialog->frameGeometry().width(), kevra::test::kSmallestDesktop.width());
        QListWidget *list = dialog->L3List;
        const QList<QListWidgetItem *> found = list->findItems(c.name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // The item text does not get the full width of the viewport: Qt keeps the focus frame
        // margin plus one pixel free on each side. With a margin of 2, for example, that is 2 * (2
        // + 1) = 6 pixels to add to the width of the name.
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        EXPECT_LE(list->fontMetrics().horizontalAdvance(c.name) + margins, list->viewport()->width());
        list->setCurrentItem(found.front());
        EXPECT_EQ(dialog->AccCodeTxt->text(), c.name);
        // The bank account's name is composed, never typed: its locked box shows where it starts.
        if (dialog->AccCodeTxt->isReadOnly()) {
            // QLineEdit::setText leaves the cursor at the end, which scrolls a long name so that
            // its start is hidden. The cursor has to be moved back to 0 for the beginning to show.
            EXPECT_EQ(dialog->AccCodeTxt->cursorPosition(), 0);
        }
    }
}

// A name longer than a list's room is cut in the list and read whole in its tooltip and in the box
// beside it: the customers', the bank accounts', their types', the employees', the chart of
// accounts', the regions' and the sectors' lists never scroll sideways to show one, which would
// leave every other name cut at its start.
TEST_F(MasterData, ListsCutANameLongerThanTheirRoomInsteadOfScrollingSideways)
{
    const QString customer = QStringLiteral("Kevra Engineering & Technical Services International (Private) Limited");
    const QString bank = QStringLiteral("Northern Bank of Commerce and Industry Limited, Main Boulevard Branch 01");
    const QString employee = QStringLiteral("Alexander Montgomery Wellington-Smyth Jr, Regional Sales Manager North");
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12001002, ?, 120, 12001)", {customer});
    const QString customerType = QStringLiteral("Trade Debtors: Local Textile Mills, Exporters and Garment Units");
    const QString bankType = QStringLiteral("Current Accounts with Scheduled Banks in Pakistan and Overseas");
    // Sub type 12001 exists already and is only renamed, while 11001 has to be inserted before the
    // bank account that refers to it.
    db().exec("UPDATE AccLevel2 SET L2AccName = ? WHERE Level2ID = 12001", {customerType});
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, ?, 110)", {bankType});
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (11001001, ?, 110, 11001)", {bank});
    db().exec("INSERT INTO Employees (EmpName) VALUES (?)", {employee});
    const QString region = QStringLiteral("Southern Punjab, Bahawalpur and Rahim Yar Khan Districts");
    const QString subRegion = QStringLiteral("Bahawalpur City, Cantonment and the Satellite Town Areas");
    const QString sector = QStringLiteral("Textile Spinning, Weaving, Dyeing and Garment Manufacturing");
    db().exec("INSERT INTO Regions1 (Region1Name) VALUES (?)", {region});
    // The region was inserted without an explicit id, so the sub region looks up its parent by
    // name.
    db().exec("INSERT INTO Regions2 (Region2Name, Region1ID) SELECT ?, Region1ID FROM Regions1 WHERE Region1Name = ?",
              {subRegion, region});
    db().exec("INSERT INTO bizsectors (SectorName) VALUES (?)", {sector});
    // The name of the customers' main type is read from the table, so the later pick in the chart
    // does not depend on its wording.
    const QString customers = db().scalar("SELECT Type FROM AccLevel1 WHERE TypeID = 120").toString();
    // The chart's account list is wider than the customers' screen's: a name longer still.
    const QString chartAccount = customer + QStringLiteral(", Karachi, Lahore and Faisalabad Branches");
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12001005, ?, 120, 12001)",
              {chartAccount});
    // Selects the exact match if there is one and otherwise leaves the selection alone. A missing
    // row is then reported by the assertions in the loop and not by a crash here.
    const auto pickIn = [](QListWidget *list, const QString &text) {
        const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
        if (!items.isEmpty())
            list->setCurrentItem(items.front());
    };
    // The chart of accounts with the customers' main type and their long sub type chosen.
    const auto chartAt = [=](QDialog *d) {
        auto *chart = static_cast<ModifyAccounts *>(d);
        pickIn(chart->L1List, customers);
        pickIn(chart->L2List, customerType);
        return chart;
    };
    // The callbacks take a plain QDialog because the screens share no closer base class. Each
    // casts it to the type its own make function builds, so the entries of one row must be kept in
    // step. The list callback may also make the selections needed to fill that list.
    struct Case {
        const char *screen;
        std::function<std::unique_ptr<QDialog>()> make;
        std::function<QListWidget *(QDialog *)> list;
        std::function<QString(QDialog *)> chosen; // what the box beside the list shows
        QString name;
    };
    const auto detailList = [](QDialog *d) { return static_cast<DetailAccountsDialog *>(d)->L3List; };
    const auto detailName = [](QDialog *d) { return static_cast<DetailAccountsDialog *>(d)->AccCodeTxt->text(); };
    const auto typeList = [](QDialog *d) { return static_cast<DetailAccountsDialog *>(d)->L2List; };
    const auto typeName = [](QDialog *d) { return static_cast<DetailAccountsDialog *>(d)->SubCatCodeTxt->text(); };
    const std::vector<Case> cases{
        {"customers", [this] { return std::make_unique<ModifyCustomers>(session()); }, detailList, detailName, customer},
        {"banks", [this] { return std::make_unique<ModifyBanks>(session()); }, detailList, detailName, bank},
        {"customer types", [this] { return std::make_unique<ModifyCustomers>(session()); }, typeList, typeName,
         customerType},
        {"bank account types", [this] { return std::make_unique<ModifyBanks>(session()); }, typeList, typeName,
         bankType},
        {"employees", [this] { return std::make_unique<Employees>(session()); },
         [](QDialog *d) { return static_cast<Employees *>(d)->EmpList; },
         [](QDialog *d) { return static_cast<Employees *>(d)->EmpTxt[0]->text(); }, employee},
        {"chart of accounts: sub types", [this] { return std::make_unique<ModifyAccounts>(session()); },
         [=](QDialog *d) { return chartAt(d)->L2List; },
         [](QDialog *d) { return static_cast<ModifyAccounts *>(d)->SubCatCodeTxt->text(); }, customerType},
        {"chart of accounts: accounts", [this] { return std::make_unique<ModifyAccounts>(session()); },
         [=](QDialog *d) { return chartAt(d)->L3List; },
         [](QDialog *d) { return static_cast<ModifyAccounts *>(d)->AccCodeTxt->text(); }, chartAccount},
        {"regions", [this] { return std::make_unique<Regions>(session()); },
         [](QDialog *d) { return static_cast<Regions *>(d)->L1List; },
         [](QDialog *d) { return static_cast<Regions *>(d)->CatCodeTxt->text(); }, region},
        {"sub regions", [this] { return std::make_unique<Regions>(session()); },
         [=](QDialog *d) {
             // The sub region list shows the chosen region's rows only, so the region is picked
             // before the list is handed back.
             auto *regions = static_cast<Regions *>(d);
             pickIn(regions->L1List, region);
             return regions->L2List;
         },
         [](QDialog *d) { return static_cast<Regions *>(d)->SubCatCodeTxt->text(); }, subRegion},
        {"sectors", [this] { return std::make_unique<Sectors>(session()); },
         [](QDialog *d) { return static_cast<Sectors *>(d)->LocList; },
         [](QDialog *d) { return static_cast<Sectors *>(d)->LocName->text(); }, sector},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        auto dialog = c.make();
        dialog->show();
        // The viewport gets its final width only once the window is laid out and exposed, and the
        // comparisons below depend on that width.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_LE(dialog->frameGeometry().width(), kevra::test::kSmallestDesktop.width());
        QListWidget *list = c.list(dialog.get());
        ASSERT_TRUE(list);
        const QList<QListWidgetItem *> found = list->findItems(c.name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // Guards the test itself: if the name fitted, the checks below would pass without proving
        // anything. A list made wider therefore needs a longer name here.
        ASSERT_GT(list->fontMetrics().horizontalAdvance(c.name), list->viewport()->width())
            << "the name fits the list: nothing to cut";
        list->setCurrentItem(found.front());
        QCoreApplication::processEvents();
        // A maximum of 0 means there is no range to scroll through, which holds whether or not the
        // bar is visible. The next check confirms that the row ends within the viewport.
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "the list scrolls sideways";
        EXPECT_LE(list->visualItemRect(found.front()).right(), list->viewport()->width());
        EXPECT_EQ(found.front()->toolTip(), c.name);
        EXPECT_EQ(c.chosen(dialog.get()), c.name);
    }
}

// Add locks the other frame and hides the keys' hint under the frames; the buttons stay where they
// were, so that Cancel is where the mouse finds it after Add.
TEST_F(MasterData, AddLeavesEveryButtonWhereItWas)
{
    // Gives the banks screen a sub type, so that a new account there has something to be added
    // under.
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Current Accounts', 110)");
    struct Case {
        const char *screen;
        std::function<std::unique_ptr<DetailAccountsDialog>()> make;
    };
    const std::vector<Case> cases{
        {"customers", [this] { return std::make_unique<ModifyCustomers>(session()); }},
        {"banks", [this] { return std::make_unique<ModifyBanks>(session()); }},
    };
    for (const Case &c : cases) {
        auto dialog = c.make();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // Describes the position of the dialog's buttons as one string, so a single comparison
        // covers them together and a failure prints both layouts.
        const auto places = [&] { return test::buttonPlaces(dialog.get()); };
        const std::string before = places();
        // Takes the sub type frame and then the account frame. Each Add is followed by its own
        // Cancel, so the second round starts with both frames free again.
        for (QPushButton *add : {dialog->AddBttn2, dialog->AddBttn3}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(c.screen), add->objectName()).toStdString());
            QTest::mouseClick(add, Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(places(), before);
            // Clicked with the mouse like Add, so a Cancel button that was disabled or hidden
            // would not react and the next round would start in the wrong state.
            QTest::mouseClick(add == dialog->AddBttn2 ? dialog->CancelBttn2 : dialog->CancelBttn3, Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(places(), before);
        }
        EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    }
}
