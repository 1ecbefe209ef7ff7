#include "WidgetFixture.h"

#include "common/db/Recordset.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace kevra;
using namespace kevra::ui;
using kevra::test::WidgetTest;

namespace {

db::Recordset linesOf(int count)
{
    std::vector<db::Recordset::Row> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({qlonglong(10001001), QString("Cash in Hand"), QString("line %1").arg(i), qlonglong(1000 + i),
                        QVariant()});
    return db::Recordset({"AccCode", "AccName", "Desc", "Debit", "Credit"}, std::move(rows));
}

// Starts an edit of a cell by typing into it, types the rest and stores it with Enter.
void typeIntoCell(VoucherLineGrid *grid, const QModelIndex &cell, const QString &text)
{
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    auto *line = qobject_cast<QLineEdit *>(editor);
    ASSERT_TRUE(line);
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// How the grid draws a cell now, as the user sees it.
QImage cellAsShown(VoucherLineGrid *grid, const QModelIndex &cell)
{
    return grid->viewport()->grab(grid->visualRect(cell)).toImage();
}

// The pixels of a blank cell's edge (two pixels deep) that stand out against the cell's fill,
// taken at its middle: a frame a user sees, not a line of the fill's own colour a shade darker.
int standingOutAtEdge(const QImage &cell)
{
    const QColor fill = cell.pixelColor(cell.width() / 2, cell.height() / 2);
    int count = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const bool edge = x < 2 || y < 2 || x >= cell.width() - 2 || y >= cell.height() - 2;
            const QColor c = cell.pixelColor(x, y);
            const int apart = std::max({std::abs(c.red() - fill.red()), std::abs(c.green() - fill.green()),
                                        std::abs(c.blue() - fill.blue())});
            if (edge && apart > 96)
                ++count;
        }
    return count;
}

} // namespace

TEST_F(WidgetTest, PadGridRowsFillsToCapacityAndKeepsLongerLineSets)
{
    Lines->load(linesOf(3));
    Grid->PadGridRows(PaymentGridCapacity);
    EXPECT_EQ(Lines->rowCount(), 100);
    EXPECT_EQ(Lines->text(2, 2), "line 2");
    EXPECT_TRUE(Lines->isBlank(3));
    EXPECT_EQ(Grid->currentIndex(), Lines->index(0, 0));

    VoucherLineModel journal(session().AccListRst, JournalLineColumns());
    journal.load(linesOf(250));
    journal.PadGridRows(JournalGridCapacity);
    EXPECT_EQ(journal.rowCount(), 250);
    EXPECT_EQ(journal.GridCapacity(), 200);
}

TEST_F(WidgetTest, SavedLinesDropBlankRowsAndTotalsAreExactInCents)
{
    const QStringList amounts = {"0.1", "0.2", "12.345", "-0.005", "1,000"};
    for (int i = 0; i < amounts.size(); ++i) {
        const int row = i * 3; // blank rows between the lines
        ASSERT_TRUE(Lines->setData(Lines->index(row, 0), "10001001"));
        ASSERT_TRUE(Lines->setData(Lines->index(row, 3), amounts[i])) << amounts[i].toStdString();
    }
    Lines->setData(Lines->index(3, 2), "rent");
    EXPECT_EQ(Lines->total("Debit").cents(), 10 + 20 + 1235 - 1 + 100000);
    EXPECT_EQ(Lines->data(Lines->index(9, 3)).toString(), "(0.01)");
    EXPECT_EQ(Lines->data(Lines->index(6, 3)).toString(), "12.35");

    const std::vector<VoucherLine> lines = Lines->linesToSave();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].row, 3);
    EXPECT_EQ(lines[1].accCode, 10001001);
    EXPECT_EQ(lines[1].accName, "Cash in Hand");
    EXPECT_EQ(lines[1].desc, "rent");
    EXPECT_EQ(lines[1].debit, Money::fromCents(20));
    EXPECT_FALSE(lines[1].credit.has_value());

    // A thousand lines of 0.10 add up to exactly 100.00.
    VoucherLineModel many(session().AccListRst, PaymentLineColumns());
    many.PadGridRows(1000);
    for (int r = 0; r < 1000; ++r) {
        many.setData(many.index(r, 0), "10001001");
        many.setData(many.index(r, 3), "0.10");
    }
    EXPECT_EQ(many.total(3).cents(), 10000);
}

TEST_F(WidgetTest, CellRulesRefuseBadValuesAndKeepThePreviousOne)
{
    Lines->setData(Lines->index(0, 0), "10001001");
    Lines->setData(Lines->index(0, 2), "old");
    Lines->setData(Lines->index(0, 3), "5");
    const struct {
        int column;
        QString typed;
        bool accepted;
        QString stored; // edit text after the attempt
    } cases[] = {
        {2, QString(250, 'd'), true, QString(250, 'd')},
        {2, QString(251, 'd'), false, QString(250, 'd')},
        {3, "12345678901.23", true, "12345678901.23"}, // 14 characters
        {3, "123456789012.3", true, "123456789012.30"},
        {3, "999,999,999,999.99", true, "999999999999.99"}, // the largest amount, as pasted
        {3, "1,234,567,890,123.45", false, "999999999999.99"}, // 20 characters
        {3, "12a", false, "999999999999.99"},
        {3, "", false, "999999999999.99"},
        {3, "1.005", true, "1.01"}, // rounded half away from zero to the cent
        {3, "-7", true, "-7.00"},
        {1, "Renamed", false, "Cash in Hand"},
        {0, "99999999", false, "10001001"},
        {0, "cash", false, "10001001"},
        {0, "", false, "10001001"},
        {0, "12001001", true, "12001001"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Lines->setData(Lines->index(0, c.column), c.typed), c.accepted)
            << c.column << " " << c.typed.left(20).toStdString();
        EXPECT_EQ(Lines->text(0, c.column), c.stored) << c.column << " " << c.typed.left(20).toStdString();
    }
    EXPECT_EQ(Lines->text(0, 1), "Walk-in Customer");
    // A blank row takes nothing but an account.
    EXPECT_FALSE(Lines->setData(Lines->index(1, 2), "text"));
    EXPECT_FALSE(Lines->setData(Lines->index(1, 3), "1"));
}

TEST_F(WidgetTest, JournalLinesCarryOneSideAndAnEmptiedAmountClearsIt)
{
    VoucherLineModel journal(session().AccListRst, JournalLineColumns());
    journal.PadGridRows(JournalGridCapacity);
    journal.setData(journal.index(0, 0), "10001001");
    EXPECT_TRUE(journal.setData(journal.index(0, 3), "100"));
    EXPECT_TRUE(journal.editRefusal(journal.index(0, 4)).refused);
    EXPECT_TRUE(journal.editRefusal(journal.index(0, 4)).message.isEmpty());
    EXPECT_FALSE(journal.setData(journal.index(0, 4), "50"));
    EXPECT_TRUE(journal.setData(journal.index(0, 3), ""));
    EXPECT_FALSE(journal.amount(0, 3).has_value());
    EXPECT_FALSE(journal.editRefusal(journal.index(0, 4)).refused);
    EXPECT_TRUE(journal.setData(journal.index(0, 4), "50"));
    EXPECT_EQ(journal.linesToSave().at(0).credit, Money::fromCents(5000));
    EXPECT_EQ(journal.editRefusal(journal.index(1, 4)).message, "Select account before entering amount.");
}

TEST_F(WidgetTest, EditOnARowWithoutAccountIsRefusedWithSelectAccount)
{
    focus(Grid);
    const struct {
        int column;
        QString message;
    } cases[] = {
        {2, "Select account before entering description."},
        {3, "Select account before entering amount."},
    };
    for (const auto &c : cases) {
        boxes.clear();
        Grid->setCurrentIndex(Lines->index(0, c.column));
        QTest::keyClick(Grid, '7');
        EXPECT_FALSE(Grid->isEditing());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.lastText(), c.message);
        EXPECT_EQ(boxes.lastTitle(), "Select Account");
        EXPECT_EQ(boxes.shown().last().icon, MsgIcon::Information);
        EXPECT_EQ(Grid->currentIndex(), Lines->index(0, c.column));
    }
    // The account name never edits, not even on a row with an account, and says nothing.
    boxes.clear();
    Lines->setData(Lines->index(0, 0), "10001001");
    Grid->setCurrentIndex(Lines->index(0, 1));
    QTest::keyClick(Grid, 'x');
    QTest::keyClick(Grid, Qt::Key_F2);
    EXPECT_FALSE(Grid->isEditing());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(Lines->text(0, 1), "Cash in Hand");
}

TEST_F(WidgetTest, TypedCellsAreCheckedSilentlyAndEnterWalksToTheNextRow)
{
    focus(Grid);
    typeIntoCell(Grid, Lines->index(0, 0), "10001001");
    EXPECT_EQ(Lines->text(0, 1), "Cash in Hand");
    EXPECT_EQ(Grid->currentIndex(), Lines->index(0, 1));

    typeIntoCell(Grid, Lines->index(0, 2), "paid");
    typeIntoCell(Grid, Lines->index(0, 2), QString(251, 'x'));
    EXPECT_EQ(Lines->text(0, 2), "paid");
    typeIntoCell(Grid, Lines->index(0, 3), "12.50");
    EXPECT_EQ(boxes.count(), 0);
    // An amount the cell cannot take is not dropped without a word.
    typeIntoCell(Grid, Lines->index(0, 3), "12345678901234567890");
    EXPECT_EQ(Lines->text(0, 3), "12.50");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), "Invalid Amount");
    boxes.clear();
    typeIntoCell(Grid, Lines->index(0, 0), "bank");
    EXPECT_EQ(Lines->accCode(0), 10001001);
    EXPECT_EQ(boxes.count(), 0);

    // Enter without an edit walks across the row and on to the next row's account code.
    Grid->setCurrentIndex(Lines->index(0, 2));
    QTest::keyClick(Grid, Qt::Key_Return);
    EXPECT_EQ(Grid->currentIndex(), Lines->index(0, 3));
    QTest::keyClick(Grid, Qt::Key_Return);
    EXPECT_EQ(Grid->currentIndex(), Lines->index(1, 0));
    typeIntoCell(Grid, Lines->index(0, 3), "3");
    EXPECT_EQ(Grid->currentIndex(), Lines->index(1, 0));

    // Tab leaves the grid, from a cell or from an edit.
    QTest::keyClick(Grid, Qt::Key_Tab);
    EXPECT_FALSE(Grid->hasFocus());
    focus(Grid);
    Grid->setCurrentIndex(Lines->index(0, 2));
    QTest::keyClick(Grid, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), " more");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(Lines->text(0, 2), "paid more");
    EXPECT_FALSE(Grid->isAncestorOf(QApplication::focusWidget()));
    EXPECT_NE(QApplication::focusWidget(), Grid);
}

// The cell the keys go to is seen: tabbed into, the grid frames its current cell so that the frame
// stands out against the selection's fill, and the frame follows Enter; tabbed out of, the grid
// shows no frame and its selection only faintly, so it is not taken for where the keys go.
TEST_F(WidgetTest, TheCellTheKeysGoToIsFramedOnlyWhileTheGridHasThem)
{
    QTest::keyClick(Remarks, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Grid->hasFocus());
    const QModelIndex first = Lines->index(0, 0), second = Lines->index(0, 1);
    ASSERT_EQ(Grid->currentIndex(), first);
    const QImage focused = cellAsShown(Grid, first);
    ASSERT_FALSE(focused.isNull());
    const int edge = 2 * (focused.width() + focused.height());
    EXPECT_GT(standingOutAtEdge(focused), edge) << "the current cell of the grid the keys go to is not framed";

    QTest::keyClick(Grid, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(Grid->currentIndex(), second);
    EXPECT_GT(standingOutAtEdge(cellAsShown(Grid, second)), edge);
    EXPECT_EQ(standingOutAtEdge(cellAsShown(Grid, first)), 0) << "the frame stayed on the cell left";

    QTest::keyClick(Grid, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_FALSE(Grid->hasFocus());
    const QImage left = cellAsShown(Grid, second);
    EXPECT_EQ(standingOutAtEdge(left), 0) << "a grid the keys left still frames its cell";
    const QColor fillFocused = focused.pixelColor(focused.width() / 2, focused.height() / 2);
    const QColor fillLeft = left.pixelColor(left.width() / 2, left.height() / 2);
    EXPECT_GT(fillLeft.lightness(), fillFocused.lightness() + 60)
        << "the selection of a grid the keys left looks as it does while they go to it";
}

TEST_F(WidgetTest, TotalFollowsAmountsDeletedRowsAndEscButNotDescriptions)
{
    QSignalSpy totals(Grid, &VoucherLineGrid::totalNeeded);
    focus(Grid);
    typeIntoCell(Grid, Lines->index(0, 0), "10001001");
    typeIntoCell(Grid, Lines->index(1, 0), "12001001");
    EXPECT_EQ(totals.count(), 0);
    typeIntoCell(Grid, Lines->index(0, 3), "10");
    typeIntoCell(Grid, Lines->index(1, 3), "2.5");
    EXPECT_EQ(totals.count(), 2);
    typeIntoCell(Grid, Lines->index(1, 2), "no total");
    EXPECT_EQ(totals.count(), 2);

    Grid->setCurrentIndex(Lines->index(1, 2));
    QTest::keyClick(Grid, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(totals.count(), 3);
    EXPECT_EQ(Lines->text(1, 2), "no total");

    // Del on a row that is not wholly selected deletes nothing.
    QTest::keyClick(Grid, Qt::Key_Delete);
    EXPECT_EQ(Lines->accCode(1), 12001001);
    Grid->selectRow(0);
    QTest::keyClick(Grid, Qt::Key_Delete);
    EXPECT_EQ(totals.count(), 4);
    EXPECT_EQ(Lines->accCode(0), 12001001);
    EXPECT_EQ(Lines->rowCount(), PaymentGridCapacity); // a blank row takes its place at the end
    EXPECT_EQ(Lines->total("Debit"), Money::fromCents(250));
}

TEST_F(WidgetTest, LineModelPassesTheItemModelTester)
{
    VoucherLineModel model(session().AccListRst, JournalLineColumns());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.load(linesOf(5));
    model.PadGridRows(20);
    model.setData(model.index(7, 0), "40001001");
    model.setData(model.index(7, 4), "3.5");
    model.setData(model.index(7, 2), "text");
    model.removeRows(2, 3);
    model.clear();
    model.PadGridRows(3);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "             Debit");
}

// The voucher grids paste as the sale grids do: Ctrl+V on a selected cell, or cells pasted into a
// cell being typed in (as its context menu pastes), fill the row from that cell on; the code
// column takes a pasted account and the name follows it. No description keeps a tab.
TEST_F(WidgetTest, PastedCellsFillTheLineFromTheSelectedCell)
{
    QSignalSpy totals(Grid, &VoucherLineGrid::totalNeeded);
    focus(Grid);
    QGuiApplication::clipboard()->setText("10001001\tCash in Hand\tPetrol\t250\n");
    Grid->setCurrentIndex(Lines->index(0, 0));
    QTest::keyClick(Grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(Lines->text(0, 1), "Cash in Hand");
    EXPECT_EQ(Lines->text(0, 2), "Petrol");
    EXPECT_EQ(Lines->amount(0, 3), Money::fromCents(25000));
    EXPECT_GE(totals.count(), 1);

    // Cells that reached a cell's editor by another way than Ctrl+V fill their own cells on Enter.
    Lines->setData(Lines->index(1, 0), "10001001");
    Grid->setCurrentIndex(Lines->index(1, 2));
    QTest::keyClick(Grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(Grid->indexWidget(Lines->index(1, 2)));
    ASSERT_NE(editor, nullptr);
    editor->insert("Fuel\t99.50");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(Lines->text(1, 2), "Fuel");
    EXPECT_EQ(Lines->amount(1, 3), Money::fromCents(9950));

    // A single value pasted on a selected cell replaces it; a refused one keeps it and says why.
    QGuiApplication::clipboard()->setText("Diesel");
    Grid->setCurrentIndex(Lines->index(1, 2));
    QTest::keyClick(Grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Lines->text(1, 2), "Diesel");
    QGuiApplication::clipboard()->setText("Gas\tfifty");
    QTest::keyClick(Grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), "Invalid Amount");
    EXPECT_EQ(Lines->text(1, 2), "Diesel");
    EXPECT_EQ(Lines->amount(1, 3), Money::fromCents(9950));
    // On a row without its account, the row's own refusal.
    boxes.clear();
    QGuiApplication::clipboard()->setText("Rent\t500");
    Grid->setCurrentIndex(Lines->index(2, 2));
    QTest::keyClick(Grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), "Select account before entering description.");
    EXPECT_TRUE(Lines->isBlank(2));
}
