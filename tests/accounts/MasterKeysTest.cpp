// The keys a keyboard user closes and presses with in the master-data dialogs: Enter on the
// focused button presses it, as Space does; Esc closes a dialog with nothing unsaved, and asks
// first while a change or a new row would be lost.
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

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace kevra;
using namespace kevra::accounts;
using namespace kevra::test;

namespace {

// Pairs the name a failing check is traced under with the maker of the dialog. The maker is kept
// rather than a dialog, so a test can build a fresh one against its own session.
struct Dialog {
    const char *name;
    Make make;
};

// Built on the first call and shared by the tests that walk over the dialogs; a dialog added here
// is covered by both the Enter and the Esc test.
const std::vector<Dialog> &dialogs()
{
    static const std::vector<Dialog> all{{"sectors", make<Sectors>()},         {"employees", make<Employees>()},
                                         {"jobs", make<Jobs>()},               {"regions", make<Regions>()},
                                         {"chart", make<ModifyAccounts>()},    {"customers", make<ModifyCustomers>()},
                                         {"banks", make<ModifyBanks>()},       {"account search", make<ChartofAccounts>()}};
    return all;
}

class MasterKeysTest : public SessionTest {
protected:
    // The base set-up comes before the first use of db(). The rows give the lists something to
    // show, and parents go in before the rows that name them: type 110, then sub type 11001, then
    // account 11001001.
    void SetUp() override
    {
        SessionTest::SetUp();
        db().insert("bizsectors", {"SectorName"}, {"Printing"});
        db().insert("Employees", {"EmpName", "Status"}, {"Sara Khan", 0});
        db().exec("INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (5, 'North')");
        db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Current Accounts', 110)");
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level2ID, Level1ID) "
                  "VALUES (11001001, 'City Bank - 42', 11001, 110)");
    }

    // Hands over a dialog that is visible and active. The caller owns it, so in a loop it is
    // destroyed at the end of a pass, before the next one opens. The events are processed so that
    // activation and focus have settled before a key is sent.
    static std::unique_ptr<QDialog> shown(Session &session, const Make &makeDialog)
    {
        auto dialog = makeDialog(session);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QCoreApplication::processEvents();
        return dialog;
    }
};

TEST_F(MasterKeysTest, EnterOnTheFocusedButtonPressesItInEveryDialog)
{
    for (const Dialog &d : dialogs()) {
        SCOPED_TRACE(d.name);
        auto dialog = shown(session(), d.make);
        int pressed = 0;
        // findChildren searches the whole tree, so buttons nested inside frames are found as well
        // as direct children.
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            // The buttons that only read the rows again: Cancel of each frame, and Refresh.
            if (!button->isVisible() || !button->isEnabled()
                || !(button->objectName().startsWith("CancelBttn") || button->objectName() == "RefBttn"))
                continue;
            SCOPED_TRACE(button->objectName().toStdString());
            QSignalSpy clicks(button, &QPushButton::clicked);
            // Return and the keypad's Enter are different keys in Qt, so both are sent, the second
            // with the keypad modifier. The focus is set again for each, since the first press may
            // have moved it. One press for each key makes the 2 clicks expected below.
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                button->setFocus();
                ASSERT_TRUE(button->hasFocus());
                QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            }
            EXPECT_EQ(clicks.count(), 2);
            ++pressed;
        }
        // Keeps the loop from passing with nothing tested, for instance if the buttons were
        // renamed and the filter skipped them all.
        EXPECT_GE(pressed, 1);
        EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    }
}

TEST_F(MasterKeysTest, EscClosesEveryDialogThatHoldsNothingUnsaved)
{
    for (const Dialog &d : dialogs()) {
        SCOPED_TRACE(d.name);
        auto dialog = shown(session(), d.make);
        // The key goes to whatever holds the focus on opening, not to the dialog itself, so a
        // child that swallowed Esc would fail the test.
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    }
}

TEST_F(MasterKeysTest, EscAsksBeforeDroppingAChangeOrANewRow)
{
    // `change` brings a freshly opened dialog into a state with something to lose; the steps after
    // it are the same for each case.
    struct Case {
        const char *what;
        Make make;
        std::function<void(QDialog &)> change;
    };
    const std::vector<Case> cases{
        {"an employee's name typed", make<Employees>(),
         [](QDialog &d) {
             auto &e = static_cast<Employees &>(d);
             e.EmpTxt[0]->setFocus();
             // Typed as key events and not set with setText, so the box also emits textEdited, as
             // it does for a user.
             QTest::keyClicks(e.EmpTxt[0], " Jr");
         }},
        {"a new employee", make<Employees>(), [](QDialog &d) { static_cast<Employees &>(d).AddBttn->click(); }},
        {"a new sector", make<Sectors>(),
         [](QDialog &d) {
             auto *add = d.findChild<QPushButton *>("AddBttn");
             ASSERT_NE(add, nullptr);
             add->click();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto dialog = shown(session(), c.make);
        c.change(*dialog);
        // Cleared after the change, so the count of 2 below covers just the two questions raised
        // by Esc. The answers are used in order: No keeps the dialog open, Yes lets the second Esc
        // close it.
        boxes.clear();
        boxes.answer({ui::MsgResult::No, ui::MsgResult::Yes});
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(boxes.lastText(), "Close without saving the changes?");
        EXPECT_TRUE(dialog->isVisible()) << "closed though told No";
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(boxes.count(), 2);
        EXPECT_FALSE(dialog->isVisible());
    }
    // Neither answer may write anything: the added employee is gone, leaving the 1 row from SetUp,
    // and the typed " Jr" never reached its name.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Employees").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT EmpName FROM Employees").toString(), "Sara Khan");
}

} // namespace
