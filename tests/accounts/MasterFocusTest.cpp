// The keyboard walk of the master data dialogs: the list has the focus when a dialog opens, and
// Tab walks the fields in the order the form shows them, then the buttons left to right, round to
// the list again.
#include "accounts/Employees.h"
#include "accounts/Jobs.h"
#include "accounts/Regions.h"
#include "accounts/Sectors.h"
#include "support/Fixtures.h"
#include "support/FocusWalk.h"

#include <QApplication>
#include <QDialog>

#include <functional>
#include <memory>

using namespace kevra;
using namespace kevra::accounts;
using namespace kevra::test;

namespace {

TEST_F(SessionTest, TabWalksEachMasterDataDialogInTheOrderItsFormShows)
{
    db().insert("bizsectors", {"SectorName"}, {"Printing"});
    db().insert("Employees", {"EmpName", "Status"}, {"Sara Khan", 0});
    struct Case {
        const char *dialog;
        std::function<std::unique_ptr<QDialog>(Session &)> make;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"sectors", [](Session &s) -> std::unique_ptr<QDialog> { return std::make_unique<Sectors>(s); },
         {"LocList", "LocName", "AddBttn", "SaveBttn", "CancelBttn", "DelBttn"}},
        {"employees", [](Session &s) -> std::unique_ptr<QDialog> { return std::make_unique<Employees>(s); },
         {"EmpList", "EmpTxt0", "EmpTxt1", "EmpTxt2", "EmpTxt3", "EmpTxt4", "DoB", "EmpTxt5", "EmpDeptt", "EmpTxt7",
          "EmpTxt6", "JDt", "StatusOpt", "EmpTxt9", "EmpTxt10", "AddBttn", "SaveBttn", "CancelBttn", "DelBttn"}},
        {"jobs", [](Session &s) -> std::unique_ptr<QDialog> { return std::make_unique<Jobs>(s); },
         {"Grid", "DocNo", "TrDate", "Desc", "OrderNo", "DelDate", "EstCost", "JobValue", "EmpList", "CompDate",
          "CompleteOpt", "DelRef", "PartyCodeTxt", "PartyNameTxt", "PartyAddress", "PartyTel", "PartyContact",
          "Remarks", "AddBttn", "SaveBttn", "CancelBttn"}}, // no job yet: the Job Card button is disabled
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        auto dialog = c.make(session());
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        EXPECT_EQ(names(tabWalk(c.expected.size() + 1)), names(c.expected + QStringList{c.expected.front()}));
    }
}

} // namespace
