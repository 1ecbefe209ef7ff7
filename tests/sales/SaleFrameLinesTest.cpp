// The shared sale line model and totals rule: which cells may be typed, what they accept, the
// line amount rounded once, blank rows dropped with the serials renumbered, and the totals
// brought to whole units with halves to the even neighbour.
#include "sales/SaleLineModel.h"
#include "sales/SaleTotals.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace kevra::sales {
namespace {

// Builds Money from a literal, so that the expectations below compare amounts of money and not
// doubles.
Money m(const char *text)
{
    return Money::parseOrZero(QString::fromLatin1(text));
}

// Works on one row throughout, and the order matters: the refusals for a missing description are
// asked while row 0 is blank, and the value limits are tried once it has a description. The tester
// in Fatal mode aborts the run if a change to the model breaks Qt's rules for item models.
TEST(SaleFrameLinesTest, CellsRefuseEditsByColumnAndValue)
{
    SaleLineModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Padding gives the new model its blank rows; without them there would be no row 0 to ask
    // about.
    model.PadGridRows(SaleInvoiceGridCapacity);
    EXPECT_EQ(model.rowCount(), 200);
    EXPECT_EQ(model.editRefusal(model.index(0, ColQuantity)).message, "Select description before entering quantity.");
    EXPECT_EQ(model.editRefusal(model.index(0, ColUnit)).message, "Select description before entering unit.");
    EXPECT_EQ(model.editRefusal(model.index(0, ColRate)).message, "Select description before entering rate.");
    EXPECT_FALSE(model.editRefusal(model.index(0, ColDescription)).refused);
    // The amount is refused silently: refused is set but the message is empty, so a caller must
    // test the flag and not the text.
    const auto amount = model.editRefusal(model.index(0, ColAmount));
    EXPECT_TRUE(amount.refused);
    EXPECT_TRUE(amount.message.isEmpty());
    EXPECT_FALSE(model.setData(model.index(0, ColQuantity), "2")); // no description yet

    // The description goes in first because the row takes no quantity without it. It holds 250
    // characters; the 251 of another letter are refused whole, not cut, and the stored x's stay.
    EXPECT_TRUE(model.setData(model.index(0, ColDescription), QString(250, u'x')));
    EXPECT_FALSE(model.setData(model.index(0, ColDescription), QString(251, u'y')));
    EXPECT_EQ(model.line(0).itemName, QString(250, u'x'));
    EXPECT_TRUE(model.setData(model.index(0, ColUnit), "12345678"));
    EXPECT_FALSE(model.setData(model.index(0, ColUnit), "123456789"));
    // A quantity may have eight digits and may be negative; letters and an empty text are refused
    // and not read as zero.
    struct Case {
        const char *typed;
        bool accepted;
    } numbers[] = {{"99999999", true}, {"100000000", false}, {"12x", false}, {"", false}, {"-3", true}};
    for (const Case &c : numbers) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(model.setData(model.index(0, ColQuantity), c.typed), c.accepted);
    }
    // A rate is an amount: the books' ceiling, either way.
    const Case rates[] = {{"999,999,999,999.99", true}, {"1000000000000", false}, {"-999999999999.99", true},
                          {"-1000000000000", false}, {"12x", false}, {"", false}, {"-3", true}};
    for (const Case &c : rates) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(model.setData(model.index(0, ColRate), c.typed), c.accepted);
    }
    // Both tables end with an accepted -3, so that is what the row must hold after the refusals
    // before it.
    EXPECT_EQ(model.line(0).quantity, -3);
    EXPECT_EQ(model.line(0).rate, m("-3"));
    // The row has its description by now, and the amount still can't be typed, as it follows from
    // quantity and rate.
    EXPECT_FALSE(model.setData(model.index(0, ColAmount), "5"));
}

// 2.5 x 1000.25 is 2500.625, which becomes 2500.63: a line amount rounds its half cent up, unlike
// the totals, which take halves to the even neighbour.
TEST(SaleFrameLinesTest, AmountIsQuantityTimesRateRoundedOnce)
{
    SaleLineModel model;
    model.PadGridRows(CreditNoteGridCapacity);
    EXPECT_EQ(model.rowCount(), 100);
    model.setData(model.index(0, ColDescription), "Binding");
    model.setData(model.index(0, ColQuantity), "2.5");
    model.setData(model.index(0, ColRate), "1000.25");
    EXPECT_EQ(model.line(0).itemValue, m("2500.63"));
    EXPECT_EQ(model.data(model.index(0, ColAmount)).toString(), "2500.63");
    model.setData(model.index(1, ColDescription), "Tiny");
    model.setData(model.index(1, ColQuantity), "3");
    model.setData(model.index(1, ColRate), "0.335");       // the rate itself is held in cents: 0.34
    // 3 x 0.34 is 1.02. Multiplying the typed 0.335 would give 1.005 and so a different amount.
    EXPECT_EQ(model.line(1).itemValue, m("1.02"));
    EXPECT_EQ(model.grossTotal(), m("2501.65"));
    // A row whose description is cleared is not stored, and no longer counts.
    model.setData(model.index(1, ColDescription), "");
    EXPECT_EQ(model.grossTotal(), m("2500.63"));
    // Deleting a row keeps the grid at its capacity.
    model.removeRows(0, 1);
    // The row with the cleared description moves up to row 0 and still adds nothing, so the gross
    // total falls to zero.
    EXPECT_EQ(model.rowCount(), 100);
    EXPECT_EQ(model.grossTotal(), Money());
}

TEST(SaleFrameLinesTest, SavedLinesDropBlankRowsAndNumberFromOne)
{
    SaleLineModel model;
    model.PadGridRows(SaleInvoiceGridCapacity);
    // Rows 2 and 3 stay blank, so grid row 4 must come out third, with serial 3.
    for (int row : {0, 1, 4})
        model.setData(model.index(row, ColDescription), QStringLiteral("Item %1").arg(row));
    // Details are set by grid row, not by the serial the line gets on saving, and must travel with
    // their line.
    model.setDetails(4, "Serial A-1");
    const std::vector<SaleLine> lines = model.linesToSave();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].serial, 1);
    EXPECT_EQ(lines[1].serial, 2);
    EXPECT_EQ(lines[2].serial, 3);
    EXPECT_EQ(lines[2].itemName, "Item 4");
    EXPECT_EQ(lines[2].productSerials, "Serial A-1");
}

TEST(SaleFrameLinesTest, TotalsRoundToWholeUnitsHalvesToEven)
{
    // Discount and received are passed as typed text: "abc" and an empty text both count as zero.
    // For a walk-in sale of 500 the typed 0 is replaced by the net, which leaves no balance. A
    // discount of 300 on 100 gives a net of -200.
    struct Case {
        const char *gross, *discount, *received;
        bool walkIn;
        const char *grossShown, *net, *receivedShown, *balance;
    } cases[] = {
        {"2000.50", "0", "0", false, "2000.00", "2000.00", "0.00", "2000.00"},
        {"2000.50", "0.50", "0", false, "2000.00", "2000.00", "0.00", "2000.00"}, // 1999.50 -> 2000
        {"2001.00", "0.50", "0", false, "2001.00", "2000.00", "0.00", "2000.00"}, // 2000.50 -> 2000
        {"2002.00", "0.50", "0", false, "2002.00", "2002.00", "0.00", "2002.00"}, // 2001.50 -> 2002
        {"1500", "0", "600", false, "1500.00", "1500.00", "600.00", "900.00"},
        {"1500", "abc", "", false, "1500.00", "1500.00", "0.00", "1500.00"},
        {"500", "0", "0", true, "500.00", "500.00", "500.00", "0.00"},
        {"100", "300", "0", false, "100.00", " (200.00)", "0.00", " (200.00)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.gross << " - " << c.discount);
        const SaleTotals t = computeSaleTotals(m(c.gross), QString::fromLatin1(c.discount),
                                               QString::fromLatin1(c.received), c.walkIn);
        // Comparing the formatted texts also fixes the display: two decimals, no thousands
        // separators, and a negative in parentheses after a space.
        EXPECT_EQ(formatTotal(t.gross), c.grossShown);
        EXPECT_EQ(formatTotal(t.net), c.net);
        EXPECT_EQ(formatTotal(t.received), c.receivedShown);
        EXPECT_EQ(formatTotal(t.balance), c.balance);
    }
    // An exact half goes to the even unit on both sides of zero; -3.51 is past the half and goes
    // to the nearest unit, -4.
    EXPECT_EQ(roundToWholeEven(m("2.5")), m("2"));
    EXPECT_EQ(roundToWholeEven(m("3.5")), m("4"));
    EXPECT_EQ(roundToWholeEven(m("-2.5")), m("-2"));
    EXPECT_EQ(roundToWholeEven(m("-3.51")), m("-4"));
    EXPECT_EQ(amountInWords("Rupees", m("1234")), "Rupees one thousand, two hundred thirty-four and 00/100 only.");
}

// The unit follows the quantity without a space, whole amounts have no decimals, and the last line
// too ends with a space. No lines give an empty text.
TEST(SaleFrameLinesTest, LineSummaryUsesPlainNumbers)
{
    std::vector<SaleLine> lines = {{1, "Design", 2, "hrs", m("1500"), m("3000"), {}},
                                   {2, "Printing", 100, "pcs", m("5"), m("500"), {}}};
    EXPECT_EQ(LineSummary(lines), "(Design - 2hrs @Rs.1500 =Rs.3000) (Printing - 100pcs @Rs.5 =Rs.500) ");
    EXPECT_EQ(LineSummary({}), "");
}

} // namespace
} // namespace kevra::sales
