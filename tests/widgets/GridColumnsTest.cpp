// Column sizing of the read-only grids: the largest amount and a long party name read whole in
// a grid of any width; the name column takes what room there is and, when there is none left,
// keeps its own width and lets the grid scroll sideways instead of shortening the name.
#include "common/ui/GridColumns.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace kevra::ui;

namespace {

TEST(GridColumns, TheNameColumnTakesTheRoomLeftButNeverLessThanALongName)
{
    QStandardItemModel model(1, 4);
    const QStringList captions{"Date", "Customer", "Invoice Amount", "Balance"};
    model.setHorizontalHeaderLabels(captions);
    const QStringList row{"28-12-2026", TypicalName, "999,999,999,999.99", "(999,999,999,999.99)"};
    for (int c = 0; c < 4; ++c)
        model.setItem(0, c, new QStandardItem(row[c]));
    QTableView grid;
    grid.setModel(&model);
    sizeColumns(&grid, {{80, TypicalDate}, {150, TypicalName, true}, {80, typicalValue(true, "#,##0.00;(#,##0.00)")},
                        {80, typicalValue(true, "#,##0.00;(#,##0.00)")}});
    grid.show();

    const auto fitsWhole = [&](int column) {
        return cellTextWidth(&grid, row[column]) <= grid.columnWidth(column);
    };
    struct Case {
        int width;
        bool fillsTheGrid;
    };
    for (const Case &c : {Case{1300, true}, Case{400, false}, Case{900, true}}) {
        SCOPED_TRACE(c.width);
        grid.resize(c.width, 200);
        QApplication::processEvents();
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(fitsWhole(column)) << captions[column].toStdString();
        const int used = grid.horizontalHeader()->length();
        if (c.fillsTheGrid)
            EXPECT_EQ(used, grid.viewport()->width());
        else
            EXPECT_GT(used, grid.viewport()->width()); // scrolls sideways
    }
}

} // namespace

namespace {

// A voucher's lines: a long account name shares the room left with the typed description; the
// name is served first, up to a long name's width, and the description keeps the rest.
TEST(GridColumns, ALongNameTakesTheRoomTheDescriptionLeaves)
{
    QStandardItemModel model(1, 4);
    model.setHorizontalHeaderLabels({"Code", "Account Name", "Description", "Amount"});
    const QString longName = QStringLiteral("Northern Bank of Commerce and Industry Limited, Main Boulevard Branch 0042");
    model.setItem(0, 1, new QStandardItem(longName));
    QTableView grid;
    grid.setModel(&model);
    sizeColumns(&grid, {{80, {}}, {280, {}}, {400, {}}, {80, TypicalAmount}});
    grid.horizontalHeader()->resizeSection(2, 400);
    shareRoom(&grid, 1, 2);
    grid.show();

    struct Case {
        int width;
        bool nameWhole;
    };
    for (const Case &c : {Case{1300, true}, Case{500, false}, Case{1000, true}}) {
        SCOPED_TRACE(c.width);
        grid.resize(c.width, 200);
        QApplication::processEvents();
        EXPECT_EQ(cellTextWidth(&grid, longName) <= grid.columnWidth(1), c.nameWhole);
        EXPECT_GE(grid.columnWidth(1), 280); // never less than its own width
        EXPECT_GE(grid.columnWidth(2), cellTextWidth(&grid, QStringLiteral("Description")));
        EXPECT_GE(grid.horizontalHeader()->length(), grid.viewport()->width());
    }
}

} // namespace

namespace {

// A report of customers and their employees: the two names share the room the amounts leave,
// each up to its longest name; a name longer than its share is cut, never an amount pushed out
// of view; where there is room the names read whole and the customer takes what is left.
TEST(GridColumns, NamesShareTheRoomTheAmountsLeave)
{
    const QString customer = QStringLiteral("Atlantic Cotton Spinning, Weaving and Finishing Mills (Private) Limited");
    const QString employee = QStringLiteral("Alexander Montgomery Wellington-Smyth Jr, Regional Sales Manager North");
    const QString amount = QStringLiteral("(999,999,999,999.99)");
    QStandardItemModel model(1, 6);
    model.setHorizontalHeaderLabels({"Customer", "Employee", "Total Sales", "Received", "Realized", "Balance"});
    model.setItem(0, 0, new QStandardItem(customer));
    model.setItem(0, 1, new QStandardItem(employee));
    for (int c = 2; c < 6; ++c)
        model.setItem(0, c, new QStandardItem(amount));
    QTableView grid;
    grid.setModel(&model);
    sizeColumns(&grid, {{170, {}}, {120, {}}, {80, amount}, {80, amount}, {80, amount}, {80, amount}});
    shareRoomAmongNames(&grid, {0, 1}, -1);
    grid.show();

    struct Case {
        int width;
        bool namesWhole;
    };
    for (const Case &c : {Case{1800, true}, Case{900, false}}) {
        SCOPED_TRACE(c.width);
        grid.resize(c.width, 200);
        QApplication::processEvents();
        const int view = grid.viewport()->width();
        const QHeaderView *header = grid.horizontalHeader();
        for (int column = 2; column < 6; ++column)
            EXPECT_LE(header->sectionPosition(column) + grid.columnWidth(column), view) << "amount " << column;
        EXPECT_EQ(cellTextWidth(&grid, customer) <= grid.columnWidth(0), c.namesWhole);
        EXPECT_EQ(cellTextWidth(&grid, employee) <= grid.columnWidth(1), c.namesWhole);
        EXPECT_GE(grid.columnWidth(0), 170); // never less than its own width
        EXPECT_GE(grid.columnWidth(1), 120);
        if (!c.namesWhole) { // both cut: the room is shared evenly
            EXPECT_NEAR(grid.columnWidth(0) - 170, grid.columnWidth(1) - 120, 2);
        }
        EXPECT_EQ(header->length(), view); // no strip left unused
    }
}

} // namespace

namespace {

// The widest text of a column is found without laying out every text: whatever the letters, it
// is the width the widest text really needs, as measuring each one would give.
TEST(GridColumns, TheWidestTextOfAColumnIsTheOneEachMeasuredWouldGive)
{
    QStringList many;
    for (int i = 0; i < 2500; ++i)
        many << QStringLiteral("Receipt %1 against invoice %2").arg(i * 7919 % 100000).arg(QString(i % 37, u'i'));
    // Beyond the first 2,000 rows a text is not weighed.
    many[2100] = QString(200, u'W');
    const struct Case {
        const char *name;
        QStringList texts;
    } cases[] = {
        {"narrow letters against wide ones", {"iiiiiiiiiiiiiiiiiiiiiiii", "WWWWWWWWWW", "mmmmmmm", "llllllllllllllll"}},
        {"kerned pairs", {"AVAVAVAVAVAVAVAVAVAV", "AAAAAAAAAAAAAAAAAAAA", "To Wa Yo To Wa Yo"}},
        {"Urdu beside Latin",
         {QString::fromUtf8("ادائیگی برائے کرایہ دکان ماہ جنوری"), "Rent of the shop for January",
          QString::fromUtf8("نقد وصولی")}},
        {"accents and combining marks", {QString::fromUtf8("Café Zürich Ångström"), QString::fromUtf8("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301")}},
        {"repeated names", {"Delta Traders", "Delta Traders", "Alpha", "Delta Traders"}},
        {"a year of descriptions", many},
        {"empty cells only", {"", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStandardItemModel model(int(c.texts.size()), 1);
        for (int r = 0; r < c.texts.size(); ++r)
            model.setItem(r, 0, new QStandardItem(c.texts[r]));
        QTableView grid;
        grid.setModel(&model);
        int measured = 0;
        for (int r = 0; r < std::min<int>(int(c.texts.size()), 2000); ++r)
            measured = std::max(measured, cellTextWidth(&grid, c.texts[r]));
        EXPECT_EQ(widestCellText(&grid, 0), measured);
    }
}

} // namespace
