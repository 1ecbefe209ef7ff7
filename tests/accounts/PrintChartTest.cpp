/*
 * Captures printed charts of accounts through the preview hook and checks what they hold. SetUp
 * adds one sub type with two accounts under type 120, and the hook keeps a copy of each layout in
 * printing order, so layouts[0] is a test's first print. Charts are started by
 * PrintChartOfAccounts, with both codes, one or none, or by the buttons of ModifyAccounts. The
 * tests then read codes, names, labels and positions from the kept layouts.
 */
#include "accounts/ModifyAccounts.h"
#include "accounts/PrintChartOfAccounts.h"
#include "accounts/AccountsTestData.h"
#include "common/report/Preview.h"
#include "support/Fixtures.h"
#include "support/LayoutChecks.h"
#include "support/PlacedItems.h"

#include <QPushButton>

#include <algorithm>

using namespace kevra;
using namespace kevra::accounts;
using kevra::test::itemNamed;

namespace {
class PrintChart : public kevra::test::SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // The hook holds this fixture's address, so TearDown must put the earlier one back. Each
        // call overwrites rowsOpenWhileShown, which therefore tells about the latest print only.
        previous = report::SetPreviewHook([this](const report::Layout &l) {
            layouts.push_back(l);
            rowsOpenWhileShown = session().CARst.isOpen();
        });
        db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12002, 'Export Buyers', 120)");
        // Zeta goes in first although its code is higher, so a chart that kept the order of
        // insertion would print 12002002 before 12002001 and fail.
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                  "(12002002, 'Zeta', 120, 12002), (12002001, 'Alpha', 120, 12002)");
    }
    void TearDown() override
    {
        report::SetPreviewHook(previous);
        SessionTest::TearDown();
    }
    // The code and name pairs of every line, in printing order.
    QStringList lines(const report::Layout &l) const
    {
        QStringList out;
        for (const report::Page &p : l.pages)
            for (const report::PlacedItem &i : p.items)
                if (i.name == "Text3" || i.name == "Text5" || i.name == "Text6")
                    out << i.text;
        return out;
    }
    report::PreviewHook previous;
    std::vector<report::Layout> layouts;
    bool rowsOpenWhileShown = false;
};
} // namespace

// A narrower scope still prints the headings above it: 12002 gives 120 first, then itself and its
// two accounts, while 120 alone also brings in 12001 and 12001001.
TEST_F(PrintChart, EachScopePrintsItsLevelsInCodeOrder)
{
    PrintChartOfAccounts(session(), nullptr, 120, 12002);
    PrintChartOfAccounts(session(), nullptr, 120);
    PrintChartOfAccounts(session(), nullptr);
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_EQ(lines(layouts[0]), (QStringList{"120", "12002", "12002001", "12002002"}));
    EXPECT_EQ(lines(layouts[1]), (QStringList{"120", "12001", "12001001", "12002", "12002001", "12002002"}));
    const QStringList all = lines(layouts[2]);
    // Main types without sub types print their heading line only.
    EXPECT_EQ(all.mid(0, 6), (QStringList{"100", "10001", "10001001", "110", "120", "12001"}));
    // These 27 codes include the three rows added by SetUp, so a row added there or to the
    // starting data changes the sum.
    EXPECT_EQ(all.count(), 11 + 7 + 9);
    EXPECT_EQ(all.last(), "60001002");
    // Names stand beside their codes.
    const QStringList texts = layouts[0].texts();
    EXPECT_TRUE(texts.contains("Customers"));
    EXPECT_TRUE(texts.contains("Export Buyers"));
    EXPECT_LT(texts.indexOf("Alpha"), texts.indexOf("Zeta"));
    EXPECT_FALSE(texts.contains("General Customers"));
}

TEST_F(PrintChart, FooterNamesThePageCountAndThePrintingUser)
{
    // Adds 87 accounts, 12002003 to 12002089, to fill more than one page. Starting at 3 keeps
    // clear of the two codes SetUp already used.
    for (int i = 3; i < 90; ++i)
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 120, 12002)",
                  {12002000 + i, QStringLiteral("Buyer %1").arg(i)});
    PrintChartOfAccounts(session(), nullptr);
    ASSERT_EQ(layouts.size(), 1u);
    const report::Layout &l = layouts[0];
    ASSERT_GE(l.pages.size(), 2u);
    const int pages = int(l.pages.size());
    for (int p = 0; p < pages; ++p) {
        const report::Page &page = l.pages[size_t(p)];
        ASSERT_TRUE(page.find("Label10"));
        EXPECT_EQ(itemNamed(page, "Label10").text, QStringLiteral("Page  %1  of  %2").arg(p + 1).arg(pages));
        EXPECT_EQ(itemNamed(page, "PrintByLbl").text, "Printed By: " + session().UName);
    }
    EXPECT_EQ(itemNamed(l.pages[0], "CoName").text, session().BizName);
    EXPECT_EQ(itemNamed(l.pages[0], "RptLbl").text, "Chart of Accounts");
    EXPECT_EQ(l.caption, "Chart of Accounts");
}

// The hook runs inside PrintChartOfAccounts, so it sees CARst as it is during the preview, while
// the checks after the call see what the print leaves behind.
TEST_F(PrintChart, RowsAreHandedOverOnlyWhileThePreviewIsOpen)
{
    PrintChartOfAccounts(session(), nullptr, 120);
    EXPECT_TRUE(rowsOpenWhileShown);
    EXPECT_FALSE(session().CARst.isOpen());
    // A second print in a row starts from fresh rows.
    db().exec("UPDATE AccLevel3 SET AccName = 'Renamed' WHERE AccCode = 12002002");
    PrintChartOfAccounts(session(), nullptr, 120);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_TRUE(layouts[1].texts().contains("Renamed"));
    EXPECT_FALSE(session().CARst.isOpen());
}

TEST_F(PrintChart, ChartButtonsOfTheChartScreenPrintTheirScope)
{
    ModifyAccounts screen(session());
    kevra::test::pick(screen.L1List, "Customers");
    kevra::test::pick(screen.L2List, "Export Buyers");
    // Layouts are numbered by click, not by button: PrintBttn[2] prints the chosen sub type into
    // layouts[0], and PrintBttn[0] the whole chart into layouts[2].
    screen.PrintBttn[2]->click();
    screen.PrintBttn[1]->click();
    screen.PrintBttn[0]->click();
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_EQ(lines(layouts[0]).first(), "120");
    EXPECT_EQ(lines(layouts[0]).size(), 4);
    EXPECT_EQ(lines(layouts[1]).size(), 6);
    EXPECT_EQ(lines(layouts[2]).first(), "100");
}

TEST_F(PrintChart, LongNamesGrowOntoMoreLinesAndPushTheNextLinesDown)
{
    const QString longType = QStringLiteral("Customers, Debtors and Other Receivables of the Trading, Manufacturing "
                                            "and Services Divisions of the Company and its Associated Concerns");
    const QString longSub = QStringLiteral("Export Buyers of Europe, the Middle East, Central Asia and the Far East "
                                           "Served Through Agents, Brokers and Commission Houses");
    const QString longAccount = QStringLiteral("Zeta International Trading Corporation (Private) Limited, Karachi "
                                               "Export Processing Zone, Attention of the Chief Financial Officer");
    // With no space to break at, this name can take more than one line only by being split inside
    // the word.
    const QString oneWord = QString(120, QLatin1Char('W'));
    db().exec("UPDATE AccLevel1 SET Type = ? WHERE TypeID = 120", {longType});
    db().exec("UPDATE AccLevel2 SET L2AccName = ? WHERE Level2ID = 12002", {longSub});
    db().exec("UPDATE AccLevel3 SET AccName = ? WHERE AccCode = 12002001", {longAccount});
    db().exec("UPDATE AccLevel3 SET AccName = ? WHERE AccCode = 12002002", {oneWord});
    PrintChartOfAccounts(session(), nullptr, 120);
    ASSERT_EQ(layouts.size(), 1u);
    // This reference and the item pointers gathered below point into layouts, so no further print
    // may happen here: adding a layout could move the stored ones.
    const report::Layout &l = layouts[0];
    EXPECT_EQ(kevra::test::LayoutFaults(l).join('\n').toStdString(), "");
    // Each name is printed whole, on more than one line, and the line after it starts below it.
    std::vector<const report::PlacedItem *> placed;
    for (const report::Page &p : l.pages)
        for (const report::PlacedItem &i : p.items)
            if (i.name.startsWith("Text"))
                placed.push_back(&i);
    for (const QString &name : {longType, longSub, longAccount, oneWord}) {
        // Spaces are removed on both sides because a line break may swallow one; equality then
        // means no letter was lost, wherever the text was broken. The name is copied because
        // remove changes its string.
        const auto found = std::find_if(placed.begin(), placed.end(),
                                        [&](const report::PlacedItem *i) { return i->lines.join("").remove(' ') == QString(name).remove(' '); });
        ASSERT_NE(found, placed.end()) << name.toStdString();
        EXPECT_GT((*found)->lines.size(), 1) << name.toStdString();
        // Items at the same height as the name are passed over to reach the first one placed
        // lower. The last name may have none, which leaves nothing to compare.
        const auto next = std::find_if(found + 1, placed.end(),
                                       [&](const report::PlacedItem *i) { return i->rect.top() > (*found)->rect.top(); });
        if (next != placed.end()) {
            EXPECT_GT((*next)->rect.top(), (*found)->rect.bottom()) << name.toStdString();
        }
    }
}
