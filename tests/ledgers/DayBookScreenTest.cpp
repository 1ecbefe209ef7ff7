// The day book screen, its drill-down and its printed pages.
#include "BalancesFixture.h"
#include "ledgers/DailyJournal.h"
#include "ledgers/DrillDownGrid.h"
#include "support/PlacedItems.h"

#include "common/ui/GridColumns.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace kevra;
using namespace kevra::ledgers;
using namespace kevra::test;

TEST_F(BalancesTest, DayBookOpensEmptyOnTodayAndListsCancelledLinesMarked)
{
    session().LOpen = true;
    DailyJournal screen(session());
    EXPECT_EQ(screen.windowTitle(), "Journal Report");
    EXPECT_FALSE(session().LOpen);
    EXPECT_EQ(screen.LedgerDt[0]->date(), today);
    EXPECT_EQ(screen.LedgerDt[1]->date(), today);
    EXPECT_EQ(screen.GJGrid->gridModel()->rowCount(), 0);
    EXPECT_TRUE(screen.TotalDr->text().isEmpty());

    screen.LedgerDt[0]->setDate(d("2026-07-31"));
    screen.LedgerDt[1]->setDate(d("2026-08-03"));
    screen.ViewBttn->click();
    RecordsetTableModel *m = screen.GJGrid->gridModel();
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(m->cellText(0, 0), "SI 2");
    EXPECT_EQ(m->cellText(0, 1), "01-08-26");
    EXPECT_EQ(m->cellText(0, 5), "999.99");
    EXPECT_EQ(m->cellText(0, 7), "Cancelled");
    EXPECT_EQ(m->cellText(2, 7), "");
    EXPECT_EQ(screen.TotalDr->text(), "1049.99");
    EXPECT_EQ(screen.TotalCr->text(), "1049.99");
    EXPECT_EQ(screen.TranType->text(), "Sale Invoice No. 2");
    screen.GJGrid->selectRow(2);
    EXPECT_EQ(screen.TranType->text(), "Journal Voucher No. 1");
}

// Amount columns widen to the largest figure they show; their captions stay over the figures, at
// the right as the figures are, and the other captions keep the grid's own placing.
TEST_F(BalancesTest, DayBookAmountCaptionsStandAtTheRightOverTheirFigures)
{
    DailyJournal screen(session());
    screen.LedgerDt[0]->setDate(d("2026-07-31"));
    screen.LedgerDt[1]->setDate(d("2026-08-03"));
    screen.ViewBttn->click();
    RecordsetTableModel *m = screen.GJGrid->gridModel();
    ASSERT_GT(m->rowCount(), 0);
    for (int column = 0; column < m->columnCount(); ++column) {
        SCOPED_TRACE(m->headerData(column, Qt::Horizontal).toString().toStdString());
        const QVariant caption = m->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
        const bool figures = Qt::Alignment(m->index(0, column).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight;
        EXPECT_EQ(caption.isValid() && (Qt::Alignment(caption.toInt()) & Qt::AlignRight), figures);
    }
}

// Account names and descriptions share the room the figures leave: a 40-character name reads
// whole beside its description on the smallest desktop (it was cut at 185 pixels while the
// description took 527).
TEST_F(BalancesTest, DayBookShowsAFortyCharacterNameWholeBesideItsDescription)
{
    const QString name = QStringLiteral("Mills Foods 001 Industries (Private) Ltd");
    ASSERT_EQ(name.size(), 40);
    // The day book shows the name each line was posted under.
    db().exec("UPDATE SubTransactions SET AccName = ? WHERE AccCode = ?", {name, kRent});
    DailyJournal screen(session());
    screen.resize(1366, 640);
    screen.show();
    screen.LedgerDt[0]->setDate(d("2026-07-01"));
    screen.LedgerDt[1]->setDate(d("2026-09-30"));
    screen.ViewBttn->click();
    QCoreApplication::processEvents();
    DrillDownGrid *grid = screen.GJGrid;
    ASSERT_GT(grid->gridModel()->rowCount(), 0);
    EXPECT_GE(grid->columnWidth(3), ui::cellTextWidth(grid, name));
    EXPECT_GE(grid->columnWidth(4), 3200 / 15) << "the description gives up its own room";
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
}

TEST_F(BalancesTest, AnotherViewOnTheSameScreenShowsExactlyWhatAFreshScreenShows)
{
    // A View reloads the rows in the last View's memory: nothing of the last range may stay.
    const auto shown = [](DailyJournal &screen) {
        QStringList cells{screen.TotalDr->text(), screen.TotalCr->text(), screen.TranType->text()};
        const RecordsetTableModel *m = screen.GJGrid->gridModel();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->cellText(r, c);
        return cells;
    };
    const std::pair<const char *, const char *> ranges[] = {
        {"2026-06-30", "2027-06-30"}, {"2026-07-31", "2026-08-03"}, {"2026-08-04", "2026-08-04"},
        {"2026-06-30", "2026-07-10"}, {"2026-06-30", "2027-06-30"}};
    DailyJournal reused(session());
    for (const auto &[from, to] : ranges) {
        DailyJournal fresh(session());
        for (DailyJournal *screen : {&reused, &fresh}) {
            screen->LedgerDt[0]->setDate(d(from));
            screen->LedgerDt[1]->setDate(d(to));
            screen->ViewBttn->click();
        }
        EXPECT_EQ(shown(reused), shown(fresh)) << from << " to " << to;
    }
    EXPECT_GT(reused.GJGrid->gridModel()->rowCount(), 4);
}

TEST_F(BalancesTest, DayBookDoubleClickOpensTheLinesDocument)
{
    DailyJournal screen(session());
    screen.LedgerDt[0]->setDate(d("2026-06-30"));
    screen.LedgerDt[1]->setDate(d("2026-07-10"));
    screen.ViewBttn->click();
    screen.GJGrid->selectRow(5); // opening balances 0-2, the invoice 3-4, the receipt 5-6
    screen.GJGrid_DblClick();
    const qint64 receipt = db().scalar("SELECT TranNo FROM Transactions WHERE TranType = 38").toLongLong();
    ASSERT_EQ(vouchersOpened.size(), 1);
    EXPECT_EQ(vouchersOpened[0].first, 38);
    EXPECT_EQ(vouchersOpened[0].second, receipt);
}

TEST_F(BalancesTest, PrintedDayBookHasNoCancelColumnAndCountsEveryLine)
{
    DailyJournal screen(session());
    screen.LedgerDt[0]->setDate(d("2026-08-01"));
    screen.LedgerDt[1]->setDate(d("2026-08-03"));
    screen.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 1u);
    const report::Layout &l = layouts[0];
    EXPECT_EQ(l.caption, "General Journal");
    EXPECT_GT(l.page.width, l.page.height); // landscape
    const QStringList texts = l.texts();
    EXPECT_TRUE(texts.contains("For The Period From  August 01, 2026  To  August 03, 2026"));
    EXPECT_FALSE(texts.contains("Cancelled"));
    const report::PlacedItem *debit = l.pages.back().find("Function1");
    ASSERT_TRUE(debit);
    EXPECT_EQ(debit->text, "1,049.99");
    EXPECT_EQ(itemNamed(l.pages.front(), "Lbl1").text, "Debit " + session().CurrencySymbol);
    // Screen and print-out read the same rows, which stay with the screen.
    EXPECT_EQ(screen.GJGrid->gridModel()->rowCount(), 4);
    EXPECT_TRUE(screen.GJQry.isOpen());
}
