// The printed account balances laid out into pages: the grouped trial balance in both forms,
// a main type, a range, and the customer and cash and bank print-outs.
#include "BalancesFixture.h"
#include "support/LayoutChecks.h"
#include "ledgers/AccBalances.h"
#include "ledgers/CashBalances.h"
#include "ledgers/CustomerBalances.h"
#include "common/report/Painter.h"
#include "ledgers/DrillDownGrid.h"

#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kevra;
using namespace kevra::ledgers;
using namespace kevra::test;

namespace {

QString itemText(const report::Layout &l, const QString &name)
{
    for (const report::Page &p : l.pages)
        if (const report::PlacedItem *i = p.find(name))
            return i->text;
    return QStringLiteral("<none>");
}

// Width in twips of a placed item's text in its own font, measured on a device of one unit per
// twip as the print-out is painted.
double textWidth(const report::PlacedItem &item)
{
    static QBuffer sink;
    static QPdfWriter device(&sink);
    device.setResolution(1440);
    return QFontMetricsF(report::ReportFont(item.pointSize, item.bold, item.italic), &device)
        .horizontalAdvance(item.text);
}

// Every side ("Debit", "Credit") centred beside a right-aligned amount on its line starts at
// least one blank after the amount's end and fits its box; returns the offending lines.
QStringList sidesTouchingTheirAmounts(const report::Layout &l)
{
    QStringList out;
    for (const report::Page &p : l.pages)
        for (const report::PlacedItem &side : p.items) {
            if (side.text != "Debit" && side.text != "Credit")
                continue;
            for (const report::PlacedItem &amount : p.items) {
                if (amount.rect.top() != side.rect.top() || amount.alignment != report::Align::Right
                    || amount.rect.right() + 1 != side.rect.left())
                    continue;
                const double width = textWidth(side);
                const double start = side.rect.left() + (side.rect.width() - width) / 2;
                report::PlacedItem blank = side;
                blank.text = " ";
                if (width > side.rect.width() || start - side.rect.left() < textWidth(blank))
                    out << amount.text + "|" + side.text + " (" + side.name + ")";
            }
        }
    return out;
}

} // namespace

TEST_F(BalancesTest, PrintedSixColumnTrialBalanceGroupsByTypeAndAddsItsColumns)
{
    AccBalances screen(session());
    screen.TrialOpt[0]->click();
    screen.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 1u);
    const report::Layout &l = layouts[0];
    EXPECT_EQ(l.caption, "Trial Balance");
    EXPECT_EQ(itemText(l, "ReportLabel"), "Trial Balance");
    EXPECT_EQ(itemText(l, "ReportDate"), "From  July 01, 2026  To  December 31, 2026");
    // Every main type with accounts prints its heading, also one whose accounts are all at zero.
    EXPECT_EQ(placedTexts(l, {"Text11"}), (QStringList{"100", "110", "120", "140", "210", "320", "400", "600"}));
    EXPECT_EQ(placedTexts(l, {"Text1"}), (QStringList{"10001001", "11001001", "12001002", "12001003", "12002001",
                                                "21001001", "32001001", "40001001", "60001001"}));
    EXPECT_EQ(placedTexts(l, {"Text3"}).first(), "1,000.00");
    EXPECT_EQ(placedTexts(l, {"Text13"}).at(0), "1,099.90");
    EXPECT_EQ(itemText(l, "Function1"), itemText(l, "Function2"));
    EXPECT_EQ(itemText(l, "Function1"), "3770.35");
    EXPECT_EQ(itemText(l, "OBLbl"), "0.00  Debit ");
    EXPECT_EQ(itemText(l, "TtlLbl"), "Totals  " + session().CurrencySymbol);
    EXPECT_EQ(itemText(l, "PrintByLbl"), "Printed By: " + session().UName);
    EXPECT_EQ(itemText(l, "Label6"), QStringLiteral("Page  1  of  %1").arg(l.pages.size()));
    // After the preview the screen is computed again and its buttons are back.
    EXPECT_TRUE(screen.ViewBttn->isEnabled());
}

TEST_F(BalancesTest, PrintedTwoColumnTrialBalanceSubtotalsEachSubType)
{
    AccBalances screen(session());
    screen.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 1u);
    const report::Layout &l = layouts[0];
    // Sub type footers and the report footer share the names of their sums; the last pair is
    // the grand total.
    const QStringList debits = placedTexts(l, {"Function1"});
    const QStringList credits = placedTexts(l, {"Function2"});
    EXPECT_EQ(debits.last(), "8,070.25");
    EXPECT_EQ(credits.last(), "8,070.25");
    // One subtotal per sub type that has accounts, then the grand total.
    EXPECT_EQ(debits.size(), 9 + 1);
    EXPECT_TRUE(l.texts().contains("General Customers"));
}

TEST_F(BalancesTest, PrintedMainTypeIsTitledAccountsBalancesAndPrintsThatGroupOnly)
{
    AccBalances screen(session());
    screen.SelectOpt->click();
    screen.Acc->setEditText("Customers (Current Assets)");
    screen.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(itemText(layouts[0], "ReportLabel"), "Accounts Balances");
    EXPECT_EQ(placedTexts(layouts[0], {"Text11"}), (QStringList{"120"}));
    // The screen now shows what was printed.
    EXPECT_EQ(screen.DetailGrid2->model()->rowCount(), 2);
}

TEST_F(BalancesTest, PrintedRangeIsAFlatListAndAnEmptyRangeSumsToZero)
{
    session().AccListRst.load(db());
    AccBalances screen(session());
    screen.TrialOpt[0]->click();
    screen.RangeOpt->click();
    screen.CodeFrom->setText("12001002");
    screen.CodeTo->setText("12002001");
    screen.PrintBttn->click();
    screen.CodeFrom->setText("21001001");
    screen.CodeTo->setText("10001001");
    screen.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0].caption, "Account Balances");
    EXPECT_EQ(itemText(layouts[0], "ReportLabel"), "Accounts Balances");
    EXPECT_EQ(placedTexts(layouts[0], {"Text1"}), (QStringList{"12001002", "12001003", "12002001"}));
    EXPECT_EQ(itemText(layouts[0], "Head0"), "AccCode");
    EXPECT_EQ(itemText(layouts[0], "CBLbl"), "620.25  Debit ");
    EXPECT_EQ(placedTexts(layouts[1], {"Text1"}), QStringList());
    EXPECT_EQ(itemText(layouts[1], "Function1"), "0.00");
    // The footer adds the rows it prints, not the screen's totals of the range shown before.
    EXPECT_EQ(itemText(layouts[1], "CBLbl"), "0.00  Debit ");
}

TEST_F(BalancesTest, PrintedCustomerAndCashBalancesCarryTheirTitlesAndScreenTotals)
{
    CustomerBalances customers(session());
    customers.PrintBttn->click();
    CashBalances cash(session());
    cash.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0].caption, "Customers' Balances");
    EXPECT_EQ(itemText(layouts[0], "Head1"), "Customer Name");
    EXPECT_EQ(itemText(layouts[0], "CBLbl"), "620.25  Debit ");
    EXPECT_EQ(placedTexts(layouts[0], {"Text1"}), (QStringList{"12001002", "12001003", "12002001"}));
    EXPECT_EQ(itemText(layouts[1], "ReportLabel"), "Cash & Banks Balances");
    EXPECT_EQ(itemText(layouts[1], "Head1"), "Account Name");
    EXPECT_EQ(itemText(layouts[1], "Function2"), "300.10");
    // The screens keep their rows after the preview.
    EXPECT_TRUE(customers.CusBalances().isOpen());
    EXPECT_TRUE(cash.LiqBalances().isOpen());
}

TEST_F(BalancesTest, PrintedTotalsAreThoseOfThePrintedRowsNotOfTheLastDisplay)
{
    AccBalances screen(session());
    screen.TrialOpt[0]->click();
    ASSERT_EQ(screen.OpenBalance->text(), "0.00  Debit ");
    // A new period and main type, printed without pressing Display.
    screen.BalDt[0]->setDate(d("2026-09-02"));
    screen.SelectOpt->click();
    screen.Acc->setEditText("Customers (Current Assets)");
    screen.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 1u);
    // Customers on 2026-09-01: Alpha 500.25 and Beta 400.00 debit; Beta pays on 09-02.
    EXPECT_EQ(itemText(layouts[0], "OBLbl"), "900.25  Debit ");
    EXPECT_EQ(itemText(layouts[0], "Function2"), "400.00");
    EXPECT_EQ(itemText(layouts[0], "CBLbl"), "620.25  Debit ");
}

TEST_F(BalancesTest, PrintedBalancesLeaveABlankBetweenAnAmountAndItsSide)
{
    // Capital and sales close on the credit side: their heading lines print "Credit".
    AccBalances screen(session());
    for (int form : {0, 1}) {
        screen.TrialOpt[form]->click();
        screen.PrintBttn->click();
    }
    CustomerBalances customers(session());
    customers.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_TRUE(layouts[0].texts().contains("Credit"));
    for (const report::Layout &l : layouts) {
        EXPECT_EQ(sidesTouchingTheirAmounts(l), QStringList()) << l.caption.toStdString();
    }
}

TEST_F(BalancesTest, PrintedBalancesGrowLongNamesAndFitTheLargestAmounts)
{
    // Amounts of twelve digits before the point print as wide as the largest one allowed.
    const qint64 huge = 90000000000000; // 900,000,000,000.00
    const QString longName = QStringLiteral("Zeta International Trading Corporation (Private) Limited, Karachi "
                                            "Export Processing Zone");
    db().exec("UPDATE AccLevel1 SET Type = ? WHERE TypeID = 120",
              {QStringLiteral("Customers, Debtors and Other Receivables of the Trading and Services Divisions")});
    db().exec("UPDATE AccLevel2 SET L2AccName = ? WHERE Level2ID = 12001",
              {QStringLiteral("General Customers of the Northern, Central and Southern Regions and of the Export Trade")});
    for (const qint64 code : {kAlpha, kCash})
        db().exec("UPDATE AccLevel3 SET AccName = ? WHERE AccCode = ?", {longName, code});
    post(11, 1, "2026-06-30", {{kAlpha, huge, {}}, {kCapital, {}, huge}});
    post(41, 9, "2026-08-05", {{kRent, huge, {}}, {kCash, {}, huge}});
    session().AccListRst.load(db());

    AccBalances screen(session());
    for (int form : {0, 1}) {
        screen.TrialOpt[form]->click();
        screen.AllOpt->click();
        screen.PrintBttn->click();
        screen.RangeOpt->click();
        screen.CodeFrom->setText("10001001");
        screen.CodeTo->setText("12002001");
        screen.PrintBttn->click();
    }
    CustomerBalances customers(session());
    customers.PrintBttn->click();
    CashBalances cash(session());
    cash.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 6u);
    for (const report::Layout &l : layouts) {
        const std::string form = l.caption.toStdString() + " " + itemText(l, "Head2").toStdString();
        EXPECT_EQ(LayoutFaults(l).join('\n').toStdString(), "") << form;
        EXPECT_TRUE(l.texts().contains(longName)) << form;
        EXPECT_EQ(sidesTouchingTheirAmounts(l), QStringList()) << form;
    }
    // The range footer totals an unbalanced part of the book: the largest opening total with its side.
    EXPECT_EQ(itemText(layouts[1], "OBLbl").toStdString(), "900000006000.00  Debit ");
}
