// The balance sheet and income statement dialogs and their printed pages.
#include "BalancesFixture.h"
#include "ledgers/BalanceSheet.h"
#include "ledgers/IncomeStatement.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kevra;
using namespace kevra::ledgers;
using namespace kevra::test;

// Clicking Preview does not build the report: it sets the title date, disables the button and arms
// Timer2, and the layout appears only when the timer fires. The steps are checked in that order,
// because after the fire the button is on again and the timer is off.
TEST_F(BalancesTest, BalanceSheetPrintsEachSideOnItsOwnPagesWithEqualTotals)
{
    BalanceSheet dialog(session());
    EXPECT_EQ(dialog.DateOn->date(), today);
    EXPECT_FALSE(dialog.DateOn->isEnabled());
    dialog.PreviewBttn->click();
    EXPECT_FALSE(dialog.PreviewBttn->isEnabled());
    EXPECT_TRUE(dialog.Timer2.isEnabled());
    EXPECT_EQ(dialog.BalOnDate, "As On  December 31, 2026");
    EXPECT_TRUE(layouts.empty()); // the report waits for the timer
    dialog.Timer2.fire();
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_TRUE(dialog.PreviewBttn->isEnabled());
    EXPECT_FALSE(dialog.Timer2.isEnabled());

    const report::Layout &l = layouts[0];
    EXPECT_EQ(l.caption, "Balance Sheet");
    ASSERT_EQ(l.pages.size(), 2u);
    EXPECT_EQ(placedTexts(l.pages[0], "Text1"), (QStringList{"Assets"}));
    EXPECT_EQ(placedTexts(l.pages[1], "Text1"), (QStringList{"Capital & Liabilities"}));
    EXPECT_EQ(placedTexts(l.pages[0], "Function2"), (QStringList{"7,720"}));
    // Compares the two pages with each other, so the sheet must balance whatever the fixture's
    // figures are. On the credit page the capital nature gives 7,670, of which 1,670 is the profit
    // row, and the remaining 50 belongs to the other natures.
    EXPECT_EQ(placedTexts(l.pages[1], "Function2"), placedTexts(l.pages[0], "Function2"));
    // The profit row closes the capital nature and counts in its total.
    const QStringList creditTypes = placedTexts(l.pages[1], "Text3");
    EXPECT_EQ(creditTypes.last(), "Profit / (Loss) For The Period");
    EXPECT_EQ(placedTexts(l.pages[1], "Text4").last(), "1,670");
    EXPECT_EQ(placedTexts(l.pages[1], "Function1").last(), "7,670");
    EXPECT_EQ(placedTexts(l.pages[1], "BSDate"), (QStringList{"As On  December 31, 2026"}));
    EXPECT_EQ(placedTexts(l.pages[1], "Label6"), (QStringList{"Page  2  of  2"}));
}

TEST_F(BalancesTest, BalanceSheetOnADayLeavesOutLaterPostings)
{
    BalanceSheet dialog(session());
    // Only this choice opens the date field; with the choice a new dialog starts on, the field
    // shows today and stays disabled.
    dialog.Period[1]->click();
    EXPECT_TRUE(dialog.DateOn->isEnabled());
    dialog.DateOn->setDate(d("2026-07-31"));
    dialog.PreviewBttn->click();
    dialog.Timer2.fire();
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(dialog.BalOnDate, "As On  July 31, 2026");
    // The full-year sheet totals 7,720, so the cut at July 31 drops 520 from the assets, and the
    // other side must drop by the same amount.
    EXPECT_EQ(placedTexts(layouts[0].pages[0], "Function2"), (QStringList{"7,200"}));
    EXPECT_EQ(placedTexts(layouts[0].pages[1], "Function2"), (QStringList{"7,200"}));
}

TEST_F(BalancesTest, IncomeStatementRefusesAReversedPeriodAndKeepsTheButton)
{
    IncomeStatement dialog(session());
    // The third choice takes its range from DateFrom and DateTo, while DateUpto belongs to the
    // second choice and stays disabled.
    dialog.Period[2]->click();
    EXPECT_TRUE(dialog.DateFrom->isEnabled());
    EXPECT_FALSE(dialog.DateUpto->isEnabled());
    dialog.DateFrom->setDate(d("2026-09-02"));
    dialog.DateTo->setDate(d("2026-09-01"));
    dialog.PreviewBttn->click();
    EXPECT_EQ(boxes.lastText(), "The ending date should be greater than the beginning date.");
    EXPECT_EQ(boxes.lastTitle(), "Invalid Date");
    // This dialog builds its report inside the click, with no timer to fire, so an empty list
    // right after the click proves the refusal came before any layout. The button stays on so that
    // the dates can be corrected and tried again.
    EXPECT_TRUE(layouts.empty());
    EXPECT_TRUE(dialog.PreviewBttn->isEnabled());
    // The same day twice is one day's statement.
    dialog.DateFrom->setDate(d("2026-07-15"));
    dialog.DateTo->setDate(d("2026-07-15"));
    dialog.PreviewBttn->click();
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(dialog.PLSPeriod, "For The Period From  July 15, 2026  To  July 15, 2026");
    EXPECT_EQ(placedTexts(layouts[0].pages.back(), "Function2"), (QStringList{"(300)"}));
}

TEST_F(BalancesTest, IncomeStatementPrintsHeadsNaturesTypesAndTheNetResult)
{
    IncomeStatement dialog(session());
    dialog.PreviewBttn->click();
    ASSERT_EQ(layouts.size(), 1u);
    const report::Layout &l = layouts[0];
    EXPECT_EQ(l.caption, "Income Statement");
    EXPECT_EQ(dialog.PLSPeriod, "For The Period Ended On  December 31, 2026");
    // Gathered over every page, so the checks hold wherever the page breaks fall.
    QStringList heads, natures, types, amounts;
    for (const report::Page &p : l.pages) {
        heads << placedTexts(p, "Text2");
        natures << placedTexts(p, "Text1");
        types << placedTexts(p, "Text3");
        amounts << placedTexts(p, "Function1");
    }
    EXPECT_EQ(heads, (QStringList{"Income", "Expenses"}));
    EXPECT_EQ(natures.first(), "Income");
    EXPECT_TRUE(natures.contains("Operating Expenses"));
    EXPECT_TRUE(types.contains("Cost of Services")); // a type without postings shows 0
    // Income of 2,020 less expenses of 350 gives the net 1,670 on the last page, the same figure
    // the balance sheet prints as its profit row.
    EXPECT_EQ(amounts, (QStringList{"2,020", "(350)"}));
    EXPECT_EQ(placedTexts(l.pages.back(), "Function2"), (QStringList{"1,670"}));
    EXPECT_EQ(placedTexts(l.pages.front(), "Label1"), (QStringList{"Income Statement"}));

    // Up to a day includes that day.
    dialog.Period[1]->click();
    // July 15 alone makes a loss of 300, as the one-day statement above shows. The result of 1,200
    // includes it; a range that stopped the day before would give 1,500.
    dialog.DateUpto->setDate(d("2026-07-15"));
    dialog.PreviewBttn->click();
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(placedTexts(layouts[1].pages.back(), "Function2"), (QStringList{"1,200"}));
}

TEST_F(BalancesTest, BalanceSheetPrintsTheRowsOfItsOwnPreviewWhateverTempBSHoldsLater)
{
    BalanceSheet dialog(session());
    dialog.PreviewBttn->click();
    // Another computer's preview refills the shared work table before the timer fires.
    db().exec("DELETE FROM TempBS");
    // If the timer read the table again, the report would show this row and an asset total other
    // than 7,720. The rows must therefore be taken at the click.
    db().exec("INSERT INTO TempBS (TypeID, NatureID, Type, Balance) VALUES (100, 10, 'Somebody else', 100)");
    dialog.Timer2.fire();
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_FALSE(layouts[0].texts().contains("Somebody else"));
    EXPECT_EQ(placedTexts(layouts[0].pages[0], "Function2"), (QStringList{"7,720"}));
}
