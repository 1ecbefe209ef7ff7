// The account ledger screen: its checks, the hand-over from a balances screen, the rows and
// totals it shows, its print-out and the double click on a row.
#include "LedgerFixture.h"

#include "common/session/Codes.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/DrillDownGrid.h"
#include "support/PlacedItems.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace kevra;
using namespace kevra::ledgers;
using kevra::test::itemNamed;

namespace {

// Drives the account ledger screen through its own widgets, from the choice of an account to the
// grid, the totals, the print-out and the document behind a row. SetUp posts three cash lines, and
// each test builds its screen with open() after it has set the session, because the screen reads a
// hand-over request while it is being built. Messages, print-outs and requests to open a document
// are collected in boxes, layouts and drills, where the tests read them. Amounts are posted in
// hundredths and shown with two decimals.
constexpr qint64 kCash = AccCashInHand;

class LedgerScreen : public kevra::test::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // Cash runs 12345.50 debit, 12595.60 debit, then 7404.40 credit. AccSales gets no line
        // here, so its ledger is empty unless a test posts to it.
        addLines(openingTranNo(), {{kCash, 1234550, {}, "Opening"}});
        receipt = post(TranTypeCashReceipt, 7, "2026-07-05", {{kCash, 25010, {}, "Receipt"}});
        payment = post(TranTypeCashPayment, 3, "2026-08-01", {{kCash, {}, 2000000, "Payment"}});
    }
    std::unique_ptr<AccLedgers> open() { return std::make_unique<AccLedgers>(session()); }
    qint64 receipt = 0, payment = 0;
};

} // namespace

TEST_F(LedgerScreen, DisplayPrintAndExcelRefuseWithoutAValidAccount)
{
    auto screen = open();
    struct Case {
        QPushButton *button;
        const char *text;
    } cases[] = {{screen->ViewBttn, "Select a valid account to view ledger."},
                 {screen->PrintBttn, "Select a valid account to print ledger."},
                 {screen->ExcelBttn, "Select a valid account to view ledger."}};
    screen->ACodeTxt->setText("99999999"); // names no account
    EXPECT_EQ(screen->Acc->text(), "");
    for (const Case &c : cases) {
        // Cleared for each button, so a message left by the one before cannot pass for its own.
        boxes.clear();
        c.button->click();
        EXPECT_EQ(boxes.lastText(), c.text);
        EXPECT_EQ(boxes.lastTitle(), "Select Account");
    }
    // The refusal comes before the query is opened, not after an empty result.
    EXPECT_FALSE(screen->LedgerQry.isOpen());
    EXPECT_TRUE(layouts.empty());
}

TEST_F(LedgerScreen, DisplayShowsRowsOpeningLineAndTotals)
{
    auto screen = open();
    EXPECT_EQ(screen->TtlLbl->text(), "Totals Rs.");
    // Today lies in the year: both pickers start on it, disabled until the period box is ticked.
    EXPECT_EQ(screen->LedgerDt[0]->date(), today);
    EXPECT_FALSE(screen->LedgerDt[1]->isEnabled());
    screen->ACodeTxt->setText(QString::number(kCash));
    EXPECT_EQ(screen->Acc->text(), "Cash in Hand");
    screen->ViewBttn->click();
    RecordsetTableModel *m = screen->LedgerGrid->gridModel();
    ASSERT_EQ(m->rowCount(), 3);
    // Row 0 is the opening balance, so the receipt of 5 July 2026 stands in row 1, with day, month
    // and two-digit year.
    EXPECT_EQ(m->cellText(1, 0), "05-07-26");
    EXPECT_EQ(m->cellText(1, 1), "CRV 7");
    EXPECT_EQ(m->cellText(2, 5), "20000.00");
    // 12345.50 + 250.10 - 20000.00 is -7404.40, shown without a sign and with its side in the next
    // column.
    EXPECT_EQ(m->cellText(2, 6), "7404.40");
    EXPECT_EQ(m->cellText(2, 7), "Credit");
    // Over the whole year the opening balance is a row of its own and part of the debit total
    // (12345.50 + 250.10), so no amount is brought forward.
    EXPECT_EQ(screen->OBLbl1->text(), "");
    EXPECT_EQ(screen->TotalDr->text(), "12595.60");
    EXPECT_EQ(screen->TotalCr->text(), "20000.00");
    EXPECT_EQ(screen->Balance->text(), "7404.40");
    EXPECT_EQ(screen->Status->text(), "Credit");
    // The first row is current: the hidden boxes and the long reference follow it.
    EXPECT_EQ(screen->TranType->text(), "Opening Balance No. 1");

    screen->DateOpt->click();
    EXPECT_TRUE(screen->LedgerDt[0]->isEnabled());
    screen->LedgerDt[0]->setDate(QDate(2026, 7, 1));
    screen->LedgerDt[1]->setDate(QDate(2026, 7, 31));
    screen->ViewBttn->click();
    EXPECT_EQ(screen->OBLbl1->text(), "Balance Brought Forward  ");
    // With a period the opening balance leaves the rows and is shown apart. July keeps only the
    // receipt, and the closing figure still includes the opening: 12345.50 + 250.10.
    EXPECT_EQ(screen->OBLbl2->text(), "12345.50");
    EXPECT_EQ(screen->OBLbl3->text(), "Debit");
    // The model pointer was taken before the first display, so a new display must refill the same
    // model, not replace it.
    EXPECT_EQ(m->rowCount(), 1);
    EXPECT_EQ(screen->Balance->text(), "12595.60");
}

TEST_F(LedgerScreen, HandOverOpensTheWholeYearOfTheAccount)
{
    // The request is carried in the session: the flags ask for a ledger and AccCodeRef names the
    // account. The screen clears both flags once it has served the request, so a screen opened
    // later does not repeat it.
    session().LOpen = true;
    session().BOpen = true;
    session().AccCodeRef = QString::number(kCash);
    auto screen = open();
    EXPECT_FALSE(session().BOpen);
    EXPECT_FALSE(session().LOpen);
    EXPECT_EQ(screen->Acc->text(), "Cash in Hand");
    EXPECT_EQ(screen->LedgerGrid->gridModel()->rowCount(), 3);

    // A request while the screen is open on a period of another account replaces it.
    screen->ACodeTxt->setText(QString::number(AccSales));
    screen->DateOpt->click();
    screen->ViewBttn->click();
    EXPECT_EQ(screen->LedgerGrid->gridModel()->rowCount(), 0);
    session().BOpen = true;
    session().AccCodeRef = QString::number(kCash);
    // Called by name, so the compiler does not check it: renaming the slot would show only at run
    // time. On the same thread the call has finished when it returns.
    QMetaObject::invokeMethod(screen.get(), "OpenRequestedLedger");
    // The request is for the whole year, so the period ticked for the earlier account must be
    // taken off, or it would cut the new ledger short.
    EXPECT_FALSE(screen->DateOpt->isChecked());
    EXPECT_FALSE(screen->LedgerDt[0]->isEnabled());
    EXPECT_EQ(screen->ACodeTxt->text(), QString::number(kCash));
    EXPECT_EQ(screen->OBLbl1->text(), "");
    EXPECT_EQ(screen->LedgerGrid->gridModel()->rowCount(), 3);
    EXPECT_FALSE(session().BOpen);
}

TEST_F(LedgerScreen, WithoutHandOverTheScreenOpensEmpty)
{
    session().BOpen = false;
    auto screen = open();
    EXPECT_EQ(screen->ACodeTxt->text(), "");
    EXPECT_EQ(screen->LedgerGrid->gridModel()->rowCount(), 0);
    EXPECT_EQ(screen->TotalDr->text(), "");
}

TEST_F(LedgerScreen, DoubleClickOpensTheClickedRowsDocument)
{
    auto screen = open();
    // With no current row the handler must return without asking for any document.
    screen->LedgerGrid_DblClick(); // empty grid: nothing
    screen->ACodeTxt->setText(QString::number(kCash));
    screen->ViewBttn->click();
    screen->show();
    DrillDownGrid *grid = screen->LedgerGrid;
    // visualRect gives viewport coordinates, so the clicks go to the viewport, not to the grid
    // itself. Row 2 is the payment.
    const QRect cell = grid->visualRect(grid->gridModel()->index(2, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_EQ(drills[0].type, TranTypeCashPayment);
    EXPECT_EQ(drills[0].tranNo, payment);
    EXPECT_EQ(screen->LTranNo->text(), QString::number(payment));
    EXPECT_EQ(screen->TranType->text(), "Cash Payment Voucher No. 3");

    // The opening-balance row opens the year's opening balances, by no document key.
    grid->selectRow(0);
    screen->LedgerGrid_DblClick();
    ASSERT_EQ(drills.size(), 2u);
    EXPECT_EQ(drills[1].type, TranTypeOpeningBalance);
    EXPECT_EQ(drills[1].tranNo, 0);
}

TEST_F(LedgerScreen, PrintShowsTheScreensFiguresWithGroupedAmounts)
{
    session().BizName = "Kevra Traders";
    session().UName = "Asad";
    // Seventy receipts of 1.00 push the ledger onto a second page, which the checks on repeated
    // lines and page numbers need.
    for (int i = 0; i < 70; ++i)
        post(TranTypeCashReceipt, 100 + i, "2026-09-01", {{kCash, 100, {}, QStringLiteral("Line %1").arg(i)}});
    auto screen = open();
    screen->ACodeTxt->setText(QString::number(kCash));
    screen->DateOpt->click();
    screen->LedgerDt[0]->setDate(QDate(2026, 7, 1));
    screen->LedgerDt[1]->setDate(QDate(2027, 6, 30));
    // Display is never pressed in this test: printing loads the ledger by itself and fills the
    // screen's totals as well.
    screen->PrintBttn->click();
    ASSERT_EQ(layouts.size(), 1u);
    const report::Layout &l = layouts[0];
    EXPECT_EQ(l.caption, "Accounts Ledgers");
    ASSERT_GE(l.pages.size(), 2u);
    const report::Page &first = l.pages[0];
    EXPECT_EQ(itemNamed(first, "CoName").text, "Kevra Traders");
    EXPECT_EQ(itemNamed(first, "LedgerAcc").text, "Cash in Hand");
    EXPECT_EQ(itemNamed(first, "LedgerDate").text, "Ledger For The Period From  July 01, 2026  To  June 30, 2027");
    EXPECT_EQ(itemNamed(first, "Lbl3").text, "Balance Rs.");
    // The opening line tops every page.
    for (const report::Page &p : l.pages) {
        EXPECT_EQ(itemNamed(p, "Bal1").text, "Balance Brought Forward  ");
        EXPECT_EQ(itemNamed(p, "Bal2").text, "12,345.50");
        EXPECT_EQ(itemNamed(p, "Bal3").text, "Debit");
        EXPECT_EQ(itemNamed(p, "PrintByLbl").text, "Printed By: Asad");
    }
    const report::Page &last = l.pages.back();
    // 250.10 plus 70 times 1.00. The opening 12,345.50 is not in this total, but it is in the
    // closing balance: 12,345.50 + 320.10 - 20,000.00 gives 7,334.40 Credit.
    EXPECT_EQ(itemNamed(last, "Function1").text, "320.10");
    EXPECT_EQ(itemNamed(last, "Function2").text, "20,000.00");
    // The screen shows the closing amount ungrouped; the print-out groups it.
    EXPECT_EQ(screen->Balance->text(), "7334.40");
    EXPECT_EQ(itemNamed(last, "Total1").text, "7,334.40");
    EXPECT_EQ(itemNamed(last, "Total2").text, "Credit");
    // arg replaces both %1 marks, so the last page must carry the total number of pages as its own
    // number.
    EXPECT_EQ(itemNamed(last, "Label3").text, QStringLiteral("Page  %1  of  %1").arg(l.pages.size()));
    // Balances print without sign.
    EXPECT_TRUE(l.texts().contains("20,000.00"));
    // A credit balance printed as a negative would show in brackets, as (7,334.40).
    EXPECT_FALSE(l.texts().join(' ').contains("(7,"));

    // The whole year names today's date and has no opening line.
    screen->DateOpt->click();
    screen->PrintBttn->click();
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(itemNamed(layouts[1].pages[0], "LedgerDate").text, "Ledger For The Period Ended On  December 15, 2026");
    EXPECT_EQ(itemNamed(layouts[1].pages[0], "Bal1").text, "");
    // The screen keeps its rows after the print-out has ended.
    EXPECT_TRUE(screen->LedgerQry.isOpen());
}

TEST_F(LedgerScreen, MultipleLedgersButtonOpensThePrintDialog)
{
    auto screen = open();
    QString shown;
    // The click on the button does not return while the modal dialog is open. The timer, queued
    // beforehand, fires inside the dialog's event loop, notes the title and closes it; without
    // that the test would hang.
    QTimer::singleShot(0, [&shown] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            shown = w->windowTitle();
            w->close();
        }
    });
    screen->MultiBttn->click();
    EXPECT_EQ(shown, "Print Accounts Ledgers");
}

TEST_F(LedgerScreen, TotalBoxesShowTheLargestAllowedAmountWhole)
{
    auto screen = open();
    screen->show();
    QCoreApplication::processEvents();
    for (QLineEdit *box : {screen->TotalDr, screen->TotalCr, screen->Balance}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The screen shows amounts without commas, so this grouped text is wider than a real total
        // of the same size.
        box->setText(QStringLiteral("999,999,999,999.99"));
        // The room for text is the box's width less the frame on both sides and 4 more pixels.
        const int textRoom = box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
        EXPECT_GE(textRoom, box->fontMetrics().horizontalAdvance(box->text()));
    }
    screen->Status->setText(QStringLiteral("Dr"));
    EXPECT_GE(screen->Status->width(), screen->Status->fontMetrics().horizontalAdvance("Dr") + 8);
}

// A short ledger's grid has no scroll bar and its columns stand wider than a long one's: each
// total stands under its column either way (they stood some 80 pixels left of a short ledger's).
TEST_F(LedgerScreen, EachTotalStandsUnderItsColumnWhateverTheLedgersLength)
{
    const qint64 sales = AccSales;
    // Sixty sales overflow the grid, while cash keeps its three rows. At the same window size one
    // ledger therefore has a scroll bar and the other has none.
    for (int i = 0; i < 60; ++i)
        post(TranTypeCashReceipt, 200 + i, "2026-09-02", {{sales, {}, 1000 + i, "Sale"}});
    for (const qint64 account : {kCash, sales}) {
        auto screen = open();
        screen->resize(1200, 600);
        screen->show();
        screen->ACodeTxt->setText(QString::number(account));
        screen->ViewBttn->click();
        // Column widths and box positions are measured below, so pending layout work has to be
        // done first.
        QCoreApplication::processEvents();
        const int rows = screen->LedgerGrid->model()->rowCount();
        SCOPED_TRACE(rows);
        ASSERT_GE(rows, 3);
        EXPECT_EQ(screen->LedgerGrid->verticalScrollBar()->isVisible(), account == sales);
        const std::pair<QLineEdit *, int> totals[] = {
            {screen->TotalDr, 4}, {screen->TotalCr, 5}, {screen->Balance, 6}, {screen->Status, 7}};
        // OffItsColumn describes a misplaced box, and an empty text means that it stands right.
        for (const auto &[box, column] : totals)
            EXPECT_EQ(test::OffItsColumn(box, screen->LedgerGrid, column).toStdString(), "");
    }
}

TEST_F(LedgerScreen, OpensWithEveryColumnInViewOnceItsRowsAreShown)
{
    // The screen opens as wide as its grid asks; the grid must ask for the row numbers its rows
    // bring, or the last column (Status) is pushed out of view behind a sideways scroll bar.
    for (int i = 0; i < 12; ++i)
        post(TranTypeCashReceipt, 100 + i, "2026-09-01", {{kCash, 1000, {}, "Receipt"}});
    auto screen = open();
    screen->ACodeTxt->setText(QString::number(kCash));
    screen->show();
    // The size is taken while the grid is still empty, so the hint must already leave room for row
    // numbers. The 12 receipts and SetUp's three lines make 15 rows, which need two digits.
    screen->resize(screen->sizeHint());
    screen->ViewBttn->click();
    QCoreApplication::processEvents();
    ASSERT_GT(screen->LedgerGrid->model()->rowCount(), 0);
    // A maximum of 0 means there is nothing to scroll sideways, so the last column is in view.
    EXPECT_EQ(screen->LedgerGrid->horizontalScrollBar()->maximum(), 0);
}
