// The keyboard walk of the master data dialogs: the list has the focus when a dialog opens, and
// Tab walks the fields in the order the form shows them, then the buttons left to right, round to
// the list again. The account dialogs walk frame by frame; their read-only code boxes are passed by.
#include "accounts/AccountsTestData.h"
#include "accounts/DialogMaker.h"
#include "accounts/ChartofAccounts.h"
#include "accounts/Employees.h"
#include "accounts/Jobs.h"
#include "accounts/ModifyAccounts.h"
#include "accounts/ModifyBanks.h"
#include "accounts/ModifyCustomers.h"
#include "accounts/Regions.h"
#include "accounts/Sectors.h"
#include "support/Fixtures.h"
#include "support/FocusWalk.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>

#include <functional>
#include <memory>

using namespace kevra;
using namespace kevra::accounts;
using namespace kevra::test;

namespace {

// Opens the dialog, lets `prepare` move it to the state under test, and walks Tab once round.
void expectWalk(Session &session, const Make &makeDialog, const QStringList &expected,
                const std::function<void(QDialog &)> &prepare = {})
{
    auto dialog = makeDialog(session);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    if (prepare)
        prepare(*dialog);
    EXPECT_EQ(names(tabWalk(expected.size() + 1)), names(expected + QStringList{expected.front()}));
}

TEST_F(SessionTest, TabWalksEachMasterDataDialogInTheOrderItsFormShows)
{
    // Every list has rows: the walk must leave a filled list, not an empty one.
    db().insert("bizsectors", {"SectorName"}, {"Printing"});
    db().insert("Employees", {"EmpName", "Status"}, {"Sara Khan", 0});
    for (int jobNo : {7, 8})
        db().insert("Jobs", {"JobNo", "JobDate", "JobDesc", "CustomerName", "ValueofWork"},
                    {jobNo, "2026-08-14", "Repaint the shop front", "Zed Traders", "15000.50"});
    struct Case {
        const char *dialog;
        Make make;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"sectors", make<Sectors>(),
         {"LocList", "LocName", "AddBttn", "SaveBttn", "CancelBttn", "DelBttn"}},
        {"employees", make<Employees>(),
         {"EmpList", "EmpTxt0", "EmpTxt1", "EmpTxt2", "EmpTxt3", "EmpTxt4", "DoB", "EmpTxt5", "EmpDeptt", "EmpTxt7",
          "EmpTxt6", "JDt", "StatusOpt", "EmpTxt9", "EmpTxt10", "AddBttn", "SaveBttn", "CancelBttn", "DelBttn"}},
        {"jobs", make<Jobs>(),
         {"Grid", "DocNo", "TrDate", "Desc", "OrderNo", "DelDate", "EstCost", "JobValue", "EmpList", "CompDate",
          "CompleteOpt", "DelRef", "PartyCodeTxt", "PartyNameTxt", "PartyAddress", "PartyTel", "PartyContact",
          "Remarks", "AddBttn", "SaveBttn", "CancelBttn", "JobCard"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        expectWalk(session(), c.make, c.expected);
    }
}

TEST_F(SessionTest, TabWalksTheAccountDialogsFrameByFrame)
{
    // A region with a sub region, a sector and an employee, so the customer's lists all take the
    // focus; a bank type with one account, so the bank fields are open.
    db().exec("INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (5, 'North')");
    db().exec("INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (6, 'Hills', 5)");
    db().exec("INSERT INTO bizsectors (SectorID, SectorName) VALUES (7, 'Retail')");
    db().exec("INSERT INTO Employees (EmpID, EmpName) VALUES (8, 'Sam')");
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Current Accounts', 110)");
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level2ID, Level1ID) "
              "VALUES (11001001, 'City Bank - 42', 11001, 110)");

    const QStringList chartFrames{"L1List", "CatCodeTxt", "AddBttn", "SaveBttn", "CancelBttn", "DelBttn",
                                  "PrintBttn0", "L2List", "SubCatCodeTxt", "AddBttn2", "SaveBttn2", "CancelBttn2",
                                  "DelBttn2", "PrintBttn1", "L3List", "AccCodeTxt", "AddBttn3", "SaveBttn3",
                                  "CancelBttn3", "DelBttn3", "PrintBttn2", "FindBttn"};
    const QStringList typeFrame{"L2List", "SubCatCodeTxt", "AddBttn2", "SaveBttn2", "CancelBttn2", "DelBttn2",
                                "PrintBttn1", "L3List"};
    const QStringList accountButtons{"AddBttn3", "SaveBttn3", "CancelBttn3", "DelBttn3", "FindBttn", "PrintBttn2"};
    struct Case {
        const char *state;
        Make make;
        QStringList expected;
        std::function<void(QDialog &)> prepare;
    };
    const std::vector<Case> cases{
        {"account search", make<ChartofAccounts>(), {"SearchBox", "InvGrid", "RefBttn"}, {}},
        {"chart on cash", make<ModifyAccounts>(), chartFrames, {}},
        // The details label of customers and banks closes the walk.
        {"chart on customers", make<ModifyAccounts>(), chartFrames + QStringList{"DetailLbl"},
         [](QDialog &d) {
             auto &chart = static_cast<ModifyAccounts &>(d);
             test::pick(chart.L1List, "Customers");
             chart.L1List->setFocus();
         }},
        // Adding a main type locks the other frames and the level's list: the nature, its name and
        // the buttons that still act.
        {"chart adding a main type", make<ModifyAccounts>(),
         {"FSList", "SaveBttn", "CancelBttn", "PrintBttn0", "CatCodeTxt"},
         [](QDialog &d) { static_cast<ModifyAccounts &>(d).AddBttn_Click(); }},
        {"customers", make<ModifyCustomers>(),
         typeFrame + QStringList{"AccCodeTxt", "AccBox0", "AccBox1", "RegionList1", "RegionList2", "AccBox5",
                                 "AccBox6", "AccBox7", "AccBox8", "AccBox9", "AccBox10", "AccBox11", "SectorList",
                                 "EmpList", "AccBox12", "AccBox13", "AccBox14"} +
             accountButtons,
         {}},
        // The bank account's name is composed from its bank name and number, never typed.
        {"banks", make<ModifyBanks>(),
         typeFrame + QStringList{"AccBox13", "AccBox2", "AccBox3", "AccBox4", "AccBox0", "AccBox1", "AccBox5",
                                 "AccBox6", "AccBox7", "AccBox8", "AccBox9", "AccBox14"} +
             accountButtons,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        expectWalk(session(), c.make, c.expected, c.prepare);
    }
}

} // namespace
