/*
 * Drives the year dialogs through their own widgets and then checks what the message box said,
 * what the tables hold and what the dialog still shows. A click runs its handler before it
 * returns, so the answer to a question is set before the click that asks it. Saving a new year
 * writes a FinancialYear row together with an opening header, and clearing leaves a single
 * document in the year. Where a save or clear is refused or fails, the tables must be unchanged
 * and the dialog ready for another try.
 */
#include "YearsFixture.h"

#include "common/session/Codes.h"
#include "support/ListTexts.h"
#include "years/ClearTransactions.h"
#include "years/FinancialYearStore.h"
#include "years/FinancialYears.h"
#include "years/OpeningFYAcc.h"

#include <QComboBox>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace kevra;
using namespace kevra::years;
using namespace kevra::test;

namespace {

class YearDialogsTest : public YearsTest {};

TEST_F(YearDialogsTest, AddingAYearSavesItWithItsHeaderAndListsIt)
{
    FinancialYears d(session());
    EXPECT_EQ(d.windowTitle(), "Financial Years");
    ASSERT_EQ(d.FYList->count(), 1);
    EXPECT_EQ(d.FYAbbreviation->text(), "2026-27");
    EXPECT_EQ(d.FYDate[0]->date(), QDate(2026, 7, 1));

    d.AddBttn->click();
    EXPECT_TRUE(d.NewYear);
    EXPECT_EQ(d.FID->text(), "2");
    // Add starts from today's date, which the fixture's clock fixes at 15 September 2026.
    EXPECT_EQ(d.FYDate[0]->date(), QDate(2026, 9, 15));
    EXPECT_FALSE(d.FYList->isEnabled());
    EXPECT_FALSE(d.AddBttn->isEnabled());

    // The end must lie after the start; nothing is written and the year stays to be corrected.
    d.SaveBttn->click();
    EXPECT_EQ(boxes.lastText(), "The ending date should be greater than the beginning date.");
    EXPECT_EQ(boxes.lastTitle(), "Invalid Date");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FinancialYear"), 1);

    d.FYDate[0]->setDate(QDate(2027, 7, 1));
    d.FYDate[1]->setDate(QDate(2028, 6, 30));
    d.SaveBttn->click();
    EXPECT_FALSE(d.NewYear);
    // The abbreviation is not typed here; it comes from the two dates, 2027 and 2028 giving
    // 2027-28.
    EXPECT_EQ(count("SELECT COUNT(*) FROM FinancialYear WHERE FYID = 2 AND Abbreviation = '2027-28'"), 1);
    // The header is dated the day before the year starts, so 2027-07-01 gives 2027-06-30.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE FYID = 2 AND TranType = 11 AND TranDate = '2027-06-30'"),
              1);
    EXPECT_EQ(d.FYList->count(), 2);
    ASSERT_NE(d.FYList->currentItem(), nullptr);
    EXPECT_EQ(test::currentText(d.FYList), "2027-28");
    EXPECT_TRUE(d.FYList->isEnabled());
    EXPECT_TRUE(d.AddBttn->isEnabled());

    // Choosing a year in the list shows it.
    d.FYList->setCurrentRow(0);
    EXPECT_EQ(d.FID->text(), "1");
    EXPECT_EQ(d.FYDate[1]->date(), QDate(2027, 6, 30));
}

TEST_F(YearDialogsTest, ChangingADateLocksTheListAndSavingMovesTheHeader)
{
    FinancialYears d(session());
    // Moving the start to 1 August must move the header to 31 July. Until the save, the list and
    // the Add button are disabled, which keeps another year from being chosen over the unsaved
    // date.
    d.FYDate[0]->setDate(QDate(2026, 8, 1));
    EXPECT_FALSE(d.FYList->isEnabled());
    EXPECT_FALSE(d.AddBttn->isEnabled());
    d.SaveBttn->click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(db().scalar("SELECT TranDate FROM Transactions WHERE FYID = 1 AND TranType = 11").toString(),
              "2026-07-31");
    EXPECT_TRUE(d.FYList->isEnabled());
}

TEST_F(YearDialogsTest, CancelAfterAddWritesNothing)
{
    FinancialYears d(session());
    d.show();
    d.AddBttn->click();
    d.FYDate[1]->setDate(QDate(2027, 9, 15));
    d.CancelBttn->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.NewYear);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FinancialYear"), 1);
    // The one document of type 11 is the header of year 1, so Add alone wrote none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 11"), 1);
}

TEST_F(YearDialogsTest, AddIsRefusedOnceTheLastYearNumberIsUsed)
{
    // With 255 in use the next year would need number 256, so Add is refused before the dialog
    // enters its new-year state.
    saveYear(session().posting(), {255, QDate(2030, 7, 1), QDate(2031, 6, 30), true});
    FinancialYears d(session());
    d.AddBttn->click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Add");
    EXPECT_FALSE(d.NewYear);
    EXPECT_TRUE(d.AddBttn->isEnabled());
}

TEST_F(YearDialogsTest, AFailedSaveIsReportedAndTheYearStaysOnScreen)
{
    FinancialYears d(session());
    d.AddBttn->click();
    d.FYDate[0]->setDate(QDate(2027, 7, 1));
    d.FYDate[1]->setDate(QDate(2028, 6, 30));
    // Blocks the insert of the header. The dates entered above are valid, so no date check stops
    // the save first, and the count of 1 below shows that the year's own row does not stay behind
    // without its header.
    db().exec("CREATE TEMP TRIGGER no_headers BEFORE INSERT ON Transactions BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    d.SaveBttn->click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FinancialYear"), 1);
    EXPECT_TRUE(d.NewYear);
    EXPECT_EQ(d.FYDate[0]->date(), QDate(2027, 7, 1));
    EXPECT_TRUE(d.SaveBttn->isEnabled());
}

TEST_F(YearDialogsTest, ClearingAsksFirstThenEmptiesTheYearAndAsksForTheDailySummary)
{
    int requests = 0;
    session().requestDailySummaryHandler = [&requests] { ++requests; };
    document(1, TranTypeBankPayment, 1, "2026-08-01", {{kExpense, 100, {}}, {kBank, {}, 100}});
    ClearTransactions d(session());
    d.show();
    EXPECT_EQ(d.windowTitle(), "Clear Transactions");
    EXPECT_EQ(d.Label4->text(),
              "To speed-up your database, this is recommended that you use \"Compact & Repair Data\" from your "
              "Kevravault.");

    boxes.answer(ui::MsgResult::No);
    d.ClearBttn->click();
    EXPECT_EQ(boxes.lastTitle(), "Confirmation");
    EXPECT_TRUE(boxes.lastText().startsWith("Are you sure, you want to clear your transactions?"));
    // The two documents are the opening header and the payment; answering No keeps both.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE FYID = 1"), 2);
    EXPECT_TRUE(d.isVisible());

    boxes.answer(ui::MsgResult::Yes);
    d.ClearBttn->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE FYID = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions"), 0);
    // One request in all for the two clicks.
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(YearDialogsTest, SavingOverlappingDatesIsRefusedAndWritesNothing)
{
    FinancialYears d(session());
    d.AddBttn->click();
    // The end lies after the start, so it is the overlap that refuses: January to June 2027
    // already belong to 2026-27. A wrong order of dates gives the same box title, so the text is
    // checked as well.
    d.FYDate[0]->setDate(QDate(2027, 1, 1));
    d.FYDate[1]->setDate(QDate(2027, 12, 31));
    d.SaveBttn->click();
    EXPECT_EQ(boxes.lastTitle(), "Invalid Date");
    EXPECT_TRUE(boxes.lastText().startsWith("These dates overlap the financial year 2026-27")) << boxes.lastText().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM FinancialYear"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 11"), 1);
    EXPECT_TRUE(d.NewYear);
    EXPECT_TRUE(d.SaveBttn->isEnabled());
}

TEST_F(YearDialogsTest, ClearingIsRefusedWhileAWindowOfTheYearIsOpen)
{
    document(1, TranTypeBankPayment, 1, "2026-08-01", {{kExpense, 100, {}}, {kBank, {}, 100}});
    QMdiArea mdi;
    session().mdiArea = &mdi;
    // Adds a child window with an object name and a title. The area owns what it is given; the
    // returned subwindow lets the test close one window by deleting it.
    const auto child = [&mdi](const char *name, const char *title) {
        auto *w = new QWidget;
        w->setObjectName(QString::fromLatin1(name));
        w->setWindowTitle(QString::fromLatin1(title));
        return mdi.addSubWindow(w);
    };
    child("Navigation", "Kevrabooks"); // the start screen does not count
    QMdiSubWindow *payments = child("CashPayments", "Cash Payments");
    ClearTransactions d(session());
    d.ClearBttn->click();
    ASSERT_EQ(boxes.count(), 1); // no question asked
    EXPECT_EQ(boxes.lastTitle(), "Cannot Clear");
    EXPECT_EQ(boxes.lastText(), "Close every window of this financial year before clearing its transactions. Still "
                                "open: Cash Payments.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE FYID = 1"), 2);

    // With only the start screen left the question comes, and Enter alone answers No.
    delete payments;
    boxes.answer(ui::MsgResult::Yes);
    d.ClearBttn->click();
    EXPECT_EQ(boxes.lastTitle(), "Confirmation");
    EXPECT_EQ(boxes.shown().last().buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(boxes.shown().last().defaultButton, ui::MsgResult::No);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE FYID = 1"), 1);
    // The area is a local of this test, so the session must not keep its address once the test
    // ends.
    session().mdiArea = nullptr;
}

TEST_F(YearDialogsTest, AFailedClearIsReportedAndChangesNothing)
{
    document(1, TranTypeBankPayment, 1, "2026-08-01", {{kExpense, 100, {}}, {kBank, {}, 100}});
    // Created after document(), which inserts into Transactions itself. The clear runs into the
    // same trigger, and the two documents found afterwards show that nothing it had deleted by
    // then stays deleted.
    db().exec("CREATE TEMP TRIGGER no_headers BEFORE INSERT ON Transactions BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    ClearTransactions d(session());
    d.show();
    boxes.answer(ui::MsgResult::Yes);
    d.ClearBttn->click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Clear");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE FYID = 1"), 2);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(YearDialogsTest, OpeningTheImportCreatesTheProfitAndLossAccountAndListsEveryYear)
{
    addSecondYear();
    // The account is removed first, so finding it once the dialog is built proves that opening the
    // dialog created it.
    db().exec("DELETE FROM AccLevel3 WHERE AccCode = ?", {kProfitLoss});
    OpeningFYAcc d(session(), header(1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = ? AND \"Default\" = 1", {kProfitLoss}), 1);
    // The shared account list learns of it, so the account can be typed in the grid.
    EXPECT_TRUE(session().AccTimer.isEnabled());
    ASSERT_EQ(d.FinYearList->count(), 2);
    EXPECT_EQ(d.FinYearList->itemText(0), "2026-27");
    EXPECT_EQ(d.FinYearList->itemText(1), "2027-28");
    d.FinYearList->setEditText("2027-28");
    EXPECT_EQ(d.chosenYear(), 2);
    // A text that is only the beginning of an item chooses no year.
    d.FinYearList->setEditText("2027");
    EXPECT_FALSE(d.chosenYear().has_value());
}

} // namespace
