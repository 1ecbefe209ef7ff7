/*
 * Prints the opening balances of year 1 and checks the resulting layout without showing a preview
 * window. SetUp sets the names the report prints and installs a hook that stores each previewed
 * layout. A test then adds its postings, calls print() once and looks at the layout, either by the
 * name of a placed item or by the order of the printed texts. The amounts posted are whole cents,
 * while the report shows them with two decimals.
 */
#include "YearsFixture.h"

#include "common/report/Layout.h"
#include "common/report/Preview.h"
#include "support/LayoutChecks.h"
#include "support/PlacedItems.h"
#include "years/print/AccOB.h"

using namespace kevra;
using namespace kevra::years;
using namespace kevra::test;

namespace {

class AccOBTest : public YearsTest {
protected:
    void SetUp() override
    {
        YearsTest::SetUp();
        session().BizName = "Kevra Traders";
        session().CurrencySymbol = "Rs";
        session().UName = "Amina";
        // The hook captures this fixture, so it must not outlive it. The hook it replaces is kept
        // and put back in TearDown.
        m_previous = report::SetPreviewHook([this](const report::Layout &l) { previews.push_back(l); });
    }
    void TearDown() override
    {
        report::SetPreviewHook(m_previous);
        YearsTest::TearDown();
    }
    report::Layout print()
    {
        print::ShowOpeningBalances(session(), header(1));
        // The stored layouts are not cleared between calls, so a second print() in the same test
        // would fail here.
        EXPECT_EQ(previews.size(), 1u);
        // An empty layout stands in when nothing was previewed, because back() on an empty vector
        // is undefined.
        return previews.empty() ? report::Layout() : previews.back();
    }
    static QString textOf(const report::Page &page, const QString &name)
    {
        // A missing item reads as empty text, so a check against non-empty text fails for it
        // instead of dereferencing null.
        const report::PlacedItem *item = page.find(name);
        return item ? item->text : QString();
    }
    std::vector<report::Layout> previews;

private:
    report::PreviewHook m_previous;
};

TEST_F(AccOBTest, GroupsByMainTypeAndSubTypeWithBalancesSidesAndTotals)
{
    // Cash: 1500.00 debit and 200.00 credit on two lines; capital a credit; a bank overdraft
    // entered as a negative debit; a line of an account since deleted from the chart.
    addPostings(header(1), {{kCash, 150000, {}},
                            {kCash, {}, 20000},
                            {kBank, -25000, {}},
                            {kCapital, {}, 105000},
                            {kCustomer, {}, {}},
                            {70001001, 99900, {}}});
    const report::Layout l = print();
    ASSERT_EQ(l.pages.size(), 1u);
    const report::Page &p = l.pages[0];
    EXPECT_EQ(l.caption, "Accounts Opening Balances");
    EXPECT_EQ(textOf(p, "CoName"), "Kevra Traders");
    EXPECT_EQ(textOf(p, "ReportDate"), "As On Jul 01, 2026");
    EXPECT_EQ(textOf(p, "Lbl1"), "Debit Rs");
    EXPECT_EQ(textOf(p, "Lbl2"), "Credit Rs");
    EXPECT_EQ(textOf(p, "TtlLbl"), "Totals  Rs");
    EXPECT_EQ(textOf(p, "PrintByLbl"), "Printed By: Amina");

    const QStringList texts = l.texts();
    // Main type 100 (Cash): 1500.00 - 200.00 = 1,300.00 Debit; its cash lines both print.
    const int cash = int(texts.indexOf("Cash"));
    ASSERT_GE(cash, 0);
    // The texts come in print order, so the three entries from the name onward are the group's
    // name, its balance and its side.
    EXPECT_EQ(texts.mid(cash, 3), (QStringList{"Cash", "1,300.00", "Debit"}));
    EXPECT_EQ(texts.count("Cash in Hand"), 2);
    // The bank's negative debit prints in parentheses; its sub type is a credit balance, unsigned.
    EXPECT_TRUE(texts.contains("(250.00)"));
    const int banks = int(texts.indexOf("Banks"));
    ASSERT_GE(banks, 0);
    EXPECT_EQ(texts.mid(banks, 3), (QStringList{"Banks", "250.00", "Credit"}));
    // A sub type whose credits exceed its debits prints its balance without a sign.
    const int reserves = int(texts.indexOf("Reserves"));
    ASSERT_GE(reserves, 0);
    EXPECT_EQ(texts.mid(reserves, 3), (QStringList{"Reserves", "1,050.00", "Credit"}));
    // The customer's empty line prints with empty amounts; the deleted account is left out.
    EXPECT_TRUE(texts.contains("Zafar Traders"));
    EXPECT_FALSE(texts.contains("999.00"));
    // Debits are 1500.00 - 250.00 = 1,250.00 and credits 200.00 + 1,050.00 = 1,250.00. The
    // negative debit lowers the debit total and is not moved to the credits; the deleted account's
    // 999.00 counts in neither.
    EXPECT_EQ(textOf(p, "Function1"), "1,250.00");
    EXPECT_EQ(textOf(p, "Function2"), "1,250.00");
}

TEST_F(AccOBTest, AHeaderWithoutLinesPrintsAnEmptyReport)
{
    // No postings are added here: the report must still have its one page, with a total of zero
    // and not an empty text.
    const report::Layout l = print();
    ASSERT_EQ(l.pages.size(), 1u);
    EXPECT_EQ(textOf(l.pages[0], "Function1"), "0.00");
}

TEST_F(AccOBTest, LongNamesAndTheLargestAmountsPrintWholeWithTheSideApart)
{
    const qint64 largest = 99999999999999; // 999,999,999,999.99
    const QString tail = " of the Head Office, the Regional Offices and the Branches in Every Province of the Country";
    // Names are lengthened at all three levels, so the main type, sub type and account texts are
    // each put under pressure in the same print.
    db().exec("UPDATE AccLevel1 SET Type = Type || ?", {tail});
    db().exec("UPDATE AccLevel2 SET L2AccName = L2AccName || ?", {tail});
    db().exec("UPDATE AccLevel3 SET AccName = AccName || ?", {tail});
    // The negative bank debit gives the widest line amount, since its parentheses come on top of
    // the full digits.
    addPostings(header(1), {{kCash, largest, {}}, {kBank, -largest, {}}, {kCapital, {}, largest}, {kCustomer, {}, largest}});
    const report::Layout l = print();
    // Joining the faults into one string makes a failure list them all, where a count would only
    // tell how many there are.
    EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
    const report::Page &p = l.pages.at(0);
    // "999,999,999,999.99 Credit", never "999,999,999,999.99Credit".
    for (const auto &[amount, side] : {std::pair{"Text7", "Text8"}, std::pair{"Text12", "Text13"}}) {
        const report::PlacedItem *balance = p.find(amount);
        const report::PlacedItem *status = p.find(side);
        ASSERT_TRUE(balance && status) << amount;
        EXPECT_EQ(balance->text, "999,999,999,999.99");
        // Measures the gap between the drawn characters, from the right edge of the amount to the
        // left edge of the side. The boxes of the two items could be apart while their text still
        // touches.
        EXPECT_GE(test::InkRects(*status).at(0).left() - test::InkRects(*balance).at(0).right(), 60) << amount;
    }
    // Joining the wrapped lines with spaces must give back the full name, which shows that
    // wrapping dropped no word.
    EXPECT_EQ(itemNamed(p, "Text1").lines.join(' '), "Cash in Hand" + tail);
    EXPECT_TRUE(l.texts().contains("(999,999,999,999.99)"));
}

} // namespace
