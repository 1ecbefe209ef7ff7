/*
 * Drives the opening balances screen, its pending invoices dialog and its import dialog as a user
 * would, and compares what the widgets show with what the database holds. Rows are put in through
 * the grid's model or by simulated keys, then a button handler is called and both sides are
 * checked. A dialog blocks the handler that opens it, so its steps are queued beforehand with
 * whenShown. Message boxes are recorded in boxes, which tests clear when a later check must not
 * see an earlier message. Amounts are typed and shown in rupees but stored in cents, so 750.00 is
 * 75000 in a query.
 */
#include "YearsFixture.h"
#include "support/CellEditor.h"
#include "support/ReadableWindow.h"

#include "common/report/Layout.h"
#include "common/report/Preview.h"
#include "common/session/Codes.h"
#include "common/ui/VoucherLineGrid.h"
#include "common/ui/VoucherLineModel.h"
#include "years/InvoiceEntryGrid.h"
#include "years/OBInvoices.h"
#include "years/OpeningBalancesAcc.h"
#include "years/OpeningFYAcc.h"
#include "years/OpeningInvoiceModel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace kevra;
using namespace kevra::years;
using namespace kevra::test;

namespace {

// Runs `step` on the modal dialog of type D once it is shown, then closes it if still open.
template <class D>
void whenShown(std::function<void(D &)> step)
{
    // The zero timer fires only when an event loop runs, which here is the dialog's own loop. That
    // is why whenShown must come before the call that opens the dialog: queued afterwards, the
    // step would wait for a loop that the user alone could end.
    QTimer::singleShot(0, [step] {
        auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
        // A step that leaves the dialog open would keep its loop running and the calling test
        // would never return, so the dialog is rejected here. After a step that saved or cancelled
        // there is nothing left to close.
        if (dialog->isVisible())
            dialog->reject();
    });
}

class OpeningBalancesScreenTest : public YearsTest {
protected:
    std::unique_ptr<OpeningBalancesAcc> open()
    {
        auto s = std::make_unique<OpeningBalancesAcc>(session());
        s->show();
        return s;
    }
    // Fills one line through the model, the account first and the amount after it. Column 0 is the
    // account code, 2 the description, 3 the debit and 4 the credit. A failed assertion here ends
    // only this helper, not the test that called it.
    void enter(OpeningBalancesAcc &s, int row, qint64 code, int column, const QString &amount)
    {
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(row, 0), QString::number(code)));
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(row, column), amount));
    }
    // Counts the lines in the database under the first year's opening header, whatever the screen
    // shows. Comparing it with the grid tells a saved line from one only typed.
    qint64 storedLines() { return count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {header(1)}); }
    // A screen whose Print has saved a balanced pair of lines and asked for the preview.
    std::unique_ptr<OpeningBalancesAcc> printRequested()
    {
        auto s = open();
        enter(*s, 0, kCash, 3, "1500");
        enter(*s, 1, kCapital, 4, "1500");
        // The preview is left waiting on PrintTimer, so a test can change the database or the
        // preview hook before firing it by hand.
        s->PrintBill_Click();
        return s;
    }
};

TEST_F(OpeningBalancesScreenTest, AYearWithoutLinesOpensWithTheAccountsPlusFiveHundredBlankRows)
{
    auto s = open();
    EXPECT_EQ(s->windowTitle(), "Accounts Opening Balances");
    EXPECT_EQ(s->TranNo->text().toLongLong(), header(1));
    EXPECT_EQ(s->AccountCount, 12);
    // 12 accounts plus 500 spare rows give 512.
    EXPECT_EQ(s->Lines->rowCount(), 512);
    EXPECT_EQ(s->DTot->text(), "0.00");
    EXPECT_EQ(s->CTot->text(), "0.00");
    EXPECT_TRUE(s->DiffLbl->text().isEmpty());
    EXPECT_EQ(s->Lines->headerData(0, Qt::Horizontal).toString(), "       Account Code");
}

TEST_F(OpeningBalancesScreenTest, TotalsShowTheDifferenceAndCtrlSStoresTheLines)
{
    auto s = open();
    enter(*s, 0, kCash, 3, "1000");
    enter(*s, 1, kCapital, 4, "600");
    // This text is typed so that the save below can be seen to replace it with the fixed
    // description.
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(1, 2), "my own words"));
    EXPECT_EQ(s->DTot->text(), "1000.00");
    EXPECT_EQ(s->CTot->text(), "600.00");
    // 1000.00 debit less 600.00 credit leaves 400.00. With equal totals, as on an empty screen,
    // the label stays blank.
    EXPECT_EQ(s->DiffLbl->text(), "There is a difference of Rs. 400.00 in totals.");
    // One side per line: a debit is refused while the credit holds a value, then taken.
    EXPECT_FALSE(s->Lines->setData(s->Lines->index(1, 3), "5"));
    // The credit has to be emptied before the debit is tried again, and the next steps undo the
    // trial in the same order, debit emptied first, so that the line is back at credit 600 before
    // the save.
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(1, 4), ""));
    EXPECT_TRUE(s->Lines->setData(s->Lines->index(1, 3), "5"));
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(1, 3), ""));
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(1, 4), "600"));
    // An account that is not in the chart is refused; the row keeps its account.
    EXPECT_FALSE(s->Lines->setData(s->Lines->index(1, 0), "99999999"));
    EXPECT_EQ(s->Lines->accCode(1), kCapital);

    // The key goes to the search box, not the grid, so the shortcut has to work while another
    // widget of the screen takes the typing. The totals still differ by 400.00 and no message
    // appears: a difference does not stop a save.
    QTest::keyClick(s->SearchBox, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(storedLines(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE \"Desc\" = 'Balance Brought Forward'"), 2);
    EXPECT_EQ(s->Lines->rowCount(), 512);
    EXPECT_EQ(s->Lines->text(1, 2), "Balance Brought Forward");
    EXPECT_TRUE(s->SaveBttn->isEnabled());

    // Cancel drops unsaved changes and reads the stored lines again.
    enter(*s, 2, kBank, 3, "50");
    // The unsaved 50 had raised the debit total to 1050.00; reading the stored lines again brings
    // it back to 1000.00.
    s->CancelBttn_Click();
    EXPECT_TRUE(s->Lines->isBlank(2));
    EXPECT_EQ(s->DTot->text(), "1000.00");
}

// The screen taken down with an amount still being typed: nothing is stored into it on the way
// (the sanitizer run sees a screen called while half destroyed).
TEST_F(OpeningBalancesScreenTest, TakingTheScreenDownWhileAnAmountIsBeingTypedStoresNothingIntoIt)
{
    auto s = open();
    enter(*s, 0, kCash, 3, "1000");
    const QModelIndex debit = s->Lines->index(0, 3);
    // The editor must be really open with text not yet committed, since destroying it can make it
    // hand over its value while the model and the screen are going away.
    auto *editor = test::openCellEditor(s->Grid, debit);
    ASSERT_NE(editor, nullptr);
    editor->setText("1500");
    QCoreApplication::processEvents();
    s.reset();
    // Events queued during the teardown are delivered now, so one that still refers to the screen
    // would show up inside this test.
    QCoreApplication::processEvents();
    // Zero also covers the 1000 entered earlier: it was only on the screen, and closing does not
    // save it.
    EXPECT_EQ(storedLines(), 0);
}

TEST_F(OpeningBalancesScreenTest, AFailedSaveIsReportedAndKeepsTheLines)
{
    auto s = open();
    enter(*s, 0, kCash, 3, "1000");
    // The trigger makes each insert into the table fail with a known text. Being temporary, it
    // belongs to this connection only and leaves the schema alone.
    db().exec("CREATE TEMP TRIGGER full BEFORE INSERT ON SubTransactions BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_TRUE(boxes.lastText().contains("disk full"));
    EXPECT_EQ(storedLines(), 0);
    EXPECT_EQ(s->Lines->accCode(0), kCash);
    // Both buttons must come back after the failure, or the user could not try again with the
    // lines that were kept.
    EXPECT_TRUE(s->SaveBttn->isEnabled());
    EXPECT_TRUE(s->PrintBill->isEnabled());
}

TEST_F(OpeningBalancesScreenTest, BalancesAboveTheCeilingAreRefusedAndWriteNothing)
{
    const QString limit = "An amount or total cannot be more than 999,999,999,999.99.";
    auto s = open();
    // The cells take at most 14 characters.
    enter(*s, 0, kCash, 3, "999999999999.9");
    enter(*s, 1, kCapital, 4, "999999999999.9");
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(storedLines(), 2);

    // 999,999,999,999.90 plus 0.10 is 1,000,000,000,000.00, one paisa over the ceiling. Each line
    // is within the limit, so it is the total that is refused.
    enter(*s, 2, kBank, 3, "0.1");
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.lastText(), limit);
    EXPECT_EQ(storedLines(), 2);
    EXPECT_EQ(s->Lines->accCode(2), kBank);

    // Far above the ceiling in all, every line at it: the totals still show exactly what was
    // typed. (A line above the ceiling the cell refuses.)
    for (int row = 3; row < 100; ++row)
        enter(*s, row, kBank, 3, "999999999999.99");
    // This is 0.01 above the ceiling. The refused value must leave row 3 as it was, which the
    // total below confirms.
    EXPECT_FALSE(s->Lines->setData(s->Lines->index(3, 3), "1000000000000"));
    // Rows 0 and 2 make 1,000,000,000,000.00 and the 97 rows from 3 to 99 make
    // 96,999,999,999,999.03. In cents the sum is 9799999999999903, beyond 2^53, where a double can
    // no longer hold an odd integer, so the total needs whole-number arithmetic to come out exact.
    EXPECT_EQ(s->DTot->text(), "97999999999999.03");
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), limit);
    EXPECT_EQ(storedLines(), 2);
}

TEST_F(OpeningBalancesScreenTest, StoredLinesBeyondTheCapacityGetNoBlankRows)
{
    // 515 lines of one cent each exceed the usual 512 rows by three, and together make the 5.15
    // checked below. They are stored before the screen opens because it reads its lines on
    // opening.
    std::vector<Posting> many(515, Posting{kCash, 1, {}});
    addPostings(header(1), many);
    auto s = open();
    EXPECT_EQ(s->Lines->rowCount(), 515);
    EXPECT_EQ(s->DTot->text(), "5.15");
}

TEST_F(OpeningBalancesScreenTest, SearchFindsLinesByNameAndFindNextRunsOnAndStartsAgain)
{
    addPostings(header(1), {{kCash, 100, {}}, {kBank, 200, {}}, {kCustomer, 300, {}}, {kBank, 400, {}}});
    auto s = open();
    // Each of the four keys searches again, yet the cursor stays on row 1, the first match: typing
    // on does not move to the next match, only the find button does.
    QTest::keyClicks(s->SearchBox, "BANK");
    EXPECT_EQ(s->Grid->currentIndex().row(), 1);
    s->FindBttn_Click();
    EXPECT_EQ(s->Grid->currentIndex().row(), 3);
    s->FindBttn_Click();
    // After the last match the current cell is cleared instead of wrapping at once, which tells
    // the user that the end was reached. The next click begins again from the top.
    EXPECT_FALSE(s->Grid->currentIndex().isValid());
    s->FindBttn_Click();
    EXPECT_EQ(s->Grid->currentIndex().row(), 1);
    // Emptying the box keeps the unsaved lines.
    enter(*s, 4, kAdvance, 3, "9");
    s->SearchBox->clear();
    // clear() changes the text without any key event, so a real key is sent to make the screen
    // react to the emptied box.
    QTest::keyClick(s->SearchBox, Qt::Key_Backspace);
    EXPECT_EQ(s->Lines->accCode(4), kAdvance);
    EXPECT_EQ(s->Lines->rowCount(), 512);
    // Search text is literal: a pattern character matches only itself.
    s->SearchBox->setText("%");
    // setText sends no key event either, so the handler is called directly. A percent sign taken
    // as an SQL pattern would match every line; taken literally it finds none and leaves no
    // current cell.
    s->SearchBox_KeyUp();
    EXPECT_FALSE(s->Grid->currentIndex().isValid());
}

TEST_F(OpeningBalancesScreenTest, PendingInvoicesAreOnlyForCustomers)
{
    auto s = open();
    enter(*s, 0, kCash, 3, "10");
    s->Grid->setCurrentIndex(s->Lines->index(0, 0));
    s->PInvoices_Click();
    EXPECT_EQ(boxes.lastText(), "You can only give pending sale invoices for a customer.");
    EXPECT_EQ(boxes.lastTitle(), "Select a Customer");
    boxes.clear();
    s->Grid->setCurrentIndex(s->Lines->index(1, 0));
    // Row 1 is blank, so the click must do nothing at all. No whenShown is queued here: a dialog
    // opening by mistake would have nobody to close it.
    s->PInvoices_Click();
    EXPECT_EQ(boxes.count(), 0);
}

// At the size the main window opens it, the screen shows every column of its grid, debit and
// credit included, gives a description its room, and its totals hold the largest amount; the
// customer's pending invoices dialog opens with all its columns in view.
TEST_F(OpeningBalancesScreenTest, OpensWithEveryColumnInViewAndItsInvoicesDialogToo)
{
    auto s = open();
    s->resize(s->sizeHint());
    QCoreApplication::processEvents();
    EXPECT_LE(s->width(), kSmallestDesktop.width());
    // The header's length is the sum of its column widths, so staying within the viewport means no
    // column needs sideways scrolling.
    EXPECT_LE(s->Grid->horizontalHeader()->length(), s->Grid->viewport()->width());
    const QString description = QStringLiteral("Opening balance brought forward");
    EXPECT_GE(s->Grid->columnWidth(2), s->Grid->fontMetrics().horizontalAdvance(description));
    for (QLineEdit *box : {s->DTot, s->CTot})
        for (const QString &amount : kLargestAmountForms)
            EXPECT_EQ(boxCutsText(box, amount).toStdString(), "");

    OBInvoices invoices(session(), header(1), kCustomer, QStringLiteral("Zafar Traders"));
    // show() does not block, unlike the way the screen opens this dialog, so its layout can be
    // measured straight from the test.
    invoices.show();
    QCoreApplication::processEvents();
    EXPECT_LE(invoices.InvoicesGrid->horizontalHeader()->length(), invoices.InvoicesGrid->viewport()->width());
    for (const QString &amount : kLargestAmountForms)
        EXPECT_EQ(boxCutsText(invoices.Tot, amount).toStdString(), "");
}

TEST_F(OpeningBalancesScreenTest, OpeningInvoicesOfACustomerBecomeItsDebit)
{
    auto s = open();
    // The 75 is a credit that was typed but never stored. The invoices below total 750.00 and the
    // line ends as debit 750.00, not 675.00.
    enter(*s, 0, kCustomer, 4, "75");
    s->Grid->setCurrentIndex(s->Lines->index(0, 0));
    whenShown<OBInvoices>([this](OBInvoices &d) {
        EXPECT_EQ(d.windowTitle(), "Detail of Sale Invoices");
        EXPECT_EQ(d.PartyTxt->text(), "Zafar Traders");
        EXPECT_EQ(d.Invoices->rowCount(), 100);
        EXPECT_EQ(d.Tot->text(), "0.00");
        // A date before a number is refused with its message.
        d.InvoicesGrid->setCurrentIndex(d.Invoices->index(0, 2));
        // The cast selects the public one-argument edit() of QAbstractItemView, a name that an
        // overload in a derived class would hide. Asking for an editor this way runs the same
        // checks as a user starting to type.
        static_cast<QAbstractItemView *>(d.InvoicesGrid)->edit(d.Invoices->index(0, 2));
        EXPECT_EQ(d.InvoicesGrid->indexWidget(d.Invoices->index(0, 2)), nullptr);
        // One attempt gives two messages, first for the missing number and then for the missing
        // date. Both speak of the amount, though the column tried is the one after the date.
        EXPECT_EQ(boxes.texts(), (QStringList{"Select invoice no. before entering invoice balance amount.",
                                              "Select invoice date before entering invoice balance amount."}));
        EXPECT_EQ(boxes.lastTitle(), "Select Invoice No.");
        const auto type = [&](int row, int column, const QString &text) {
            ASSERT_TRUE(d.Invoices->setData(d.Invoices->index(row, column), text));
        };
        type(0, 0, "101");
        type(0, 1, "01-05-2026");
        type(0, 2, "500");
        type(1, 0, "102");
        type(1, 1, "03-05-2026");
        type(1, 2, "250");
        EXPECT_EQ(d.Tot->text(), "750.00");
        // The grid shows its captions and the typed values whole.
        for (const QString &fault : kevra::test::readabilityFaults(&d))
            ADD_FAILURE() << fault.toStdString();
        // Saving ends the dialog's loop, so PInvoices_Click returns only after the invoices are
        // stored and the checks below can follow it directly.
        d.SaveBttn->click();
    });
    s->PInvoices_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ? AND PartyCode = ? AND TranType = 11", {header(1), kCustomer}),
              2);
    EXPECT_EQ(s->Lines->text(0, 3), "750.00");
    EXPECT_FALSE(s->Lines->amount(0, 4).has_value());
    EXPECT_EQ(s->DTot->text(), "750.00");
    // The line is stored with the invoices, whatever the screen does next.
    EXPECT_EQ(storedLines(), 1);
    EXPECT_EQ(count("SELECT Debit FROM SubTransactions WHERE TranNo = ? AND AccCode = ?", {header(1), kCustomer}),
              75000);

    // Cancel in the dialog stores nothing and leaves the cell.
    whenShown<OBInvoices>([](OBInvoices &d) {
        EXPECT_EQ(d.Tot->text(), "750.00");
        // This would bring the invoices to 251.00, so an edit that slipped past Cancel would show
        // in the stored sum as 25100 instead of 75000.
        ASSERT_TRUE(d.Invoices->setData(d.Invoices->index(0, 2), "1"));
        d.CancelBttn->click();
    });
    s->PInvoices_Click();
    EXPECT_EQ(s->Lines->text(0, 3), "750.00");
    EXPECT_EQ(count("SELECT SUM(TrAmount) FROM AgingDr WHERE TranNo = ?", {header(1)}), 75000);
}

// Esc in the invoices' grid does what it does anywhere else in the dialog: it closes it as Cancel
// does, storing nothing. In a cell being typed in it first gives up the cell only.
TEST_F(OpeningBalancesScreenTest, EscInTheInvoicesGridClosesTheDialogAsCancel)
{
    auto s = open();
    enter(*s, 0, kCustomer, 4, "75");
    s->Grid->setCurrentIndex(s->Lines->index(0, 0));
    // Set inside the dialog's step and read after it. Capturing it by reference works because
    // PInvoices_Click does not return until the step has run.
    bool closedByEsc = false;
    whenShown<OBInvoices>([&](OBInvoices &d) {
        // Row 0 is a complete invoice, so a close that saved would leave a row in AgingDr for the
        // last checks to find.
        ASSERT_TRUE(d.Invoices->setData(d.Invoices->index(0, 0), "101"));
        ASSERT_TRUE(d.Invoices->setData(d.Invoices->index(0, 1), "01-05-2026"));
        ASSERT_TRUE(d.Invoices->setData(d.Invoices->index(0, 2), "500"));
        InvoiceEntryGrid *grid = d.InvoicesGrid;
        grid->setFocus();
        grid->setCurrentIndex(d.Invoices->index(1, 0));
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget *editor = grid->indexWidget(d.Invoices->index(1, 0));
        ASSERT_NE(editor, nullptr);
        // The first Esc goes to the open editor and must end there. If it also reached the dialog,
        // a user giving up one cell would lose every row typed so far.
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << "Esc in a cell closed the dialog";
        EXPECT_EQ(grid->indexWidget(d.Invoices->index(1, 0)), nullptr);
        QTest::keyClick(grid, Qt::Key_Escape);
        // Visibility alone would not tell a save from a cancel, as both hide the dialog, so the
        // result code is checked too.
        closedByEsc = !d.isVisible() && d.result() == QDialog::Rejected;
    });
    s->PInvoices_Click();
    EXPECT_TRUE(closedByEsc);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {header(1)}), 0);
    EXPECT_FALSE(s->Lines->amount(0, 3).has_value());
}

// Typed key by key into the invoices dialog: an impossible date is refused with its message and
// leaves the cell empty, a pasted one is read as typed, and a row with a number but no date stops
// the save, named, with nothing stored, instead of being left out of it.
TEST_F(OpeningBalancesScreenTest, OpeningInvoicesRefuseAnImpossibleDateAndARowTypedInPart)
{
    auto s = open();
    enter(*s, 0, kCustomer, 4, "75");
    s->Grid->setCurrentIndex(s->Lines->index(0, 0));
    whenShown<OBInvoices>([this](OBInvoices &d) {
        InvoiceEntryGrid *grid = d.InvoicesGrid;
        // Opens the cell with F2, types and presses Return, so the editor's own checks and its
        // commit take part. Setting the value through the model would skip them.
        const auto typeCell = [&](int row, int column, const QString &text) {
            grid->setFocus();
            grid->setCurrentIndex(d.Invoices->index(row, column));
            QTest::keyClick(grid, Qt::Key_F2);
            auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(d.Invoices->index(row, column)));
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
        };
        const auto dateOf = [&](int row) { return d.Invoices->data(d.Invoices->index(row, 1)).toString(); };
        typeCell(0, 0, "101");
        // April has 30 days and 2027 is not a leap year. The message repeats the text as typed,
        // slashes included, so the user can recognise it.
        for (const char *impossible : {"31-04-2027", "29-02-2027", "31/04/2027"}) {
            boxes.clear();
            typeCell(0, 1, impossible);
            EXPECT_EQ(boxes.lastText(), QString(impossible) + " is not a date.");
            EXPECT_EQ(boxes.lastTitle(), "Invalid Date");
            EXPECT_EQ(dateOf(0), "") << impossible;
        }
        boxes.clear();
        typeCell(0, 1, "30-04-2026");
        EXPECT_EQ(dateOf(0), "30-04-2026");
        typeCell(0, 2, "500");
        // Pasted on the selected cell, a date without separators is the date it is.
        typeCell(1, 0, "102");
        // The eight digits are read as day, month and year: 15, 04, 2026. No editor is open, so
        // the grid itself handles the paste.
        QGuiApplication::clipboard()->setText("15042026");
        grid->setCurrentIndex(d.Invoices->index(1, 1));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dateOf(1), "15-04-2026");
        typeCell(1, 2, "250");
        EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();

        // Two complete rows stand above this one. The refusal has to hold back the whole save, so
        // the count below is zero, not two.
        typeCell(2, 0, "103");
        d.SaveBttn->click();
        EXPECT_EQ(boxes.lastText(), "Invoice No. 103 has no invoice date. Give its date or delete the row.");
        EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranType = 11"), 0);

        boxes.clear();
        // Giving the date is enough to let the save through, although this row has no amount:
        // three rows are stored.
        typeCell(2, 1, "20-04-2026");
        d.SaveBttn->click();
        EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    });
    s->PInvoices_Click();
    const db::Recordset stored = db().query(
        "SELECT DocNo, TranDate, TrAmount FROM AgingDr WHERE TranType = 11 ORDER BY DocNo");
    ASSERT_EQ(stored.recordCount(), 3);
    // Dates are typed day first but stored year first. Ordering by DocNo puts the rows in the
    // order typed: 101, 102, 103.
    EXPECT_EQ(stored.valueAt(0, 1).toString(), "2026-04-30");
    EXPECT_EQ(stored.valueAt(1, 1).toString(), "2026-04-15");
    EXPECT_EQ(stored.valueAt(2, 1).toString(), "2026-04-20");
    EXPECT_EQ(stored.valueAt(0, 2).toLongLong() + stored.valueAt(1, 2).toLongLong(), 75000);
}

TEST_F(OpeningBalancesScreenTest, OpeningLineAndOpenInvoicesAgreeAfterEverySaveAndCancel)
{
    // Every order of three steps: the customer's invoices saved (I), the screen saved (S) or
    // cancelled (C). After each, the stored line, the line on the screen and the stored
    // invoices hold the same amount.
    const auto storedLine = [&] {
        // SUM over no rows gives NULL, which IFNULL turns into 0, so a missing line and a line of
        // zero compare as equal. Debit counts as positive.
        return count("SELECT IFNULL(SUM(Debit), 0) - IFNULL(SUM(Credit), 0) FROM SubTransactions "
                     "WHERE TranNo = ? AND AccCode = ?",
                     {header(1), kCustomer});
    };
    const auto storedInvoices = [&] {
        return count("SELECT IFNULL(SUM(TrAmount), 0) FROM AgingDr WHERE TranNo = ? AND PartyCode = ?",
                     {header(1), kCustomer});
    };
    const QString steps = "ISC";
    for (int n = 0; n < 27; ++n) {
        // n is read as three base-3 digits, each picking a letter. For n = 5 they are 0, 1 and 2,
        // giving ISC; 27 values cover every order, repeats included.
        const QString order = QString(steps[n / 9]) + steps[n / 3 % 3] + steps[n % 3];
        SCOPED_TRACE(order.toStdString());
        // Both tables are emptied so that no order inherits amounts from the one before.
        db().exec("DELETE FROM SubTransactions WHERE TranNo = ?", {header(1)});
        db().exec("DELETE FROM AgingDr WHERE TranNo = ?", {header(1)});
        auto s = open();
        ASSERT_TRUE(s->Lines->setData(s->Lines->index(0, 0), QString::number(kCustomer)));
        int round = 0;
        for (const QChar step : order) {
            ++round;
            if (step == 'I') {
                // A Cancel before anything was stored leaves the grid blank: the code is typed again.
                if (s->Lines->accCode(0) == 0) {
                    ASSERT_TRUE(s->Lines->setData(s->Lines->index(0, 0), QString::number(kCustomer)));
                }
                s->Grid->setCurrentIndex(s->Lines->index(0, 0));
                whenShown<OBInvoices>([round](OBInvoices &d) {
                    ASSERT_TRUE(d.Invoices->setData(d.Invoices->index(0, 0), QString::number(100 + round)));
                    ASSERT_TRUE(d.Invoices->setData(d.Invoices->index(0, 1), "01-05-2026"));
                    ASSERT_TRUE(d.Invoices->setData(d.Invoices->index(0, 2), QString::number(round * 100)));
                    d.SaveBttn->click();
                });
                s->PInvoices_Click();
            } else if (step == 'S') {
                s->SaveBttn_Click();
            } else {
                s->CancelBttn_Click();
            }
            const qint64 invoices = storedInvoices();
            EXPECT_EQ(storedLine(), invoices) << "after step " << round;
            EXPECT_EQ(s->Lines->amount(0, 3).value_or(Money()).cents(), invoices) << "after step " << round;
        }
    }
}

TEST_F(OpeningBalancesScreenTest, TheInvoicesDialogMovesTheCustomersLineOnlyByTheChangeInItsInvoices)
{
    // The customer's line is Credit 1000.00: an advance of 1500.00 less an unpaid invoice of
    // 500.00. Whatever the dialog saves, the advance stays on the line.
    struct Case {
        const char *name;
        std::function<void(OpeningInvoiceModel &)> edit;
        qint64 line; // the stored line afterwards, debit positive (cents)
    };
    const auto set = [](OpeningInvoiceModel &m, int row, int column, const QString &text) {
        ASSERT_TRUE(m.setData(m.index(row, column), text));
    };
    // The expected line is -100000 plus the new invoice total less the old 50000. Raising the
    // invoice to 800 gives -100000 + 30000 = -70000; adding one of 2000 gives -100000 + 200000 =
    // 100000, where the line changes from credit to debit.
    const std::vector<Case> cases = {
        {"saved unchanged", [](OpeningInvoiceModel &) {}, -100000},
        {"invoice raised by 300", [&](OpeningInvoiceModel &m) { set(m, 0, 2, "800"); }, -70000},
        {"invoice lowered to 0", [&](OpeningInvoiceModel &m) { set(m, 0, 2, "0"); }, -150000},
        {"a second invoice of 2000",
         [&](OpeningInvoiceModel &m) {
             set(m, 1, 0, "102");
             set(m, 1, 1, "02-06-2026");
             set(m, 1, 2, "2000");
         },
         100000},
        {"the invoice deleted", [](OpeningInvoiceModel &m) { m.removeRows(0, 1); }, -150000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec("DELETE FROM SubTransactions WHERE TranNo = ?", {header(1)});
        db().exec("DELETE FROM AgingDr WHERE TranNo = ?", {header(1)});
        // Cash 3000.00 in debit equals capital 2000.00 plus the customer's 1000.00 in credit, so
        // the books balance at the start. The customer is posted last and is therefore row 2.
        addPostings(header(1), {{kCash, 300000, {}}, {kCapital, {}, 200000}, {kCustomer, {}, 100000}});
        addAging(header(1), TranTypeOpeningBalance, 1, {{101, "2026-05-01", 50000, 0}});
        auto s = open();
        ASSERT_EQ(s->Lines->accCode(2), kCustomer);
        s->Grid->setCurrentIndex(s->Lines->index(2, 0));
        whenShown<OBInvoices>([&c](OBInvoices &d) {
            c.edit(*d.Invoices);
            d.SaveBttn->click();
        });
        s->PInvoices_Click();
        const qint64 stored = count("SELECT IFNULL(SUM(Debit), 0) - IFNULL(SUM(Credit), 0) FROM SubTransactions "
                                    "WHERE TranNo = ? AND AccCode = ?",
                                    {header(1), kCustomer});
        EXPECT_EQ(stored, c.line);
        // The amount can sit in either column, depending on the case, so debit less credit gives
        // one signed figure to compare with the stored line.
        const Money shown = s->Lines->amount(2, 3).value_or(Money()) - s->Lines->amount(2, 4).value_or(Money());
        EXPECT_EQ(shown.cents(), c.line);
        // The change must be made in the existing line; a second line for the same account could
        // give the right sum and still be wrong.
        EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ? AND AccCode = ?", {header(1), kCustomer}),
                  1);
        if (c.line == -100000) {
            // Saved without a change, the opening balances still balance, stored and on the screen.
            EXPECT_EQ(sumOf(header(1), "Debit"), sumOf(header(1), "Credit"));
            EXPECT_EQ(s->DTot->text(), s->CTot->text());
            // A later save of the screen must write back the same figures, or the dialog and the
            // grid would have disagreed.
            s->SaveBttn_Click();
            EXPECT_EQ(sumOf(header(1), "Debit"), 300000);
            EXPECT_EQ(sumOf(header(1), "Credit"), 300000);
        }
    }
}

TEST_F(OpeningBalancesScreenTest, ImportAppendsTheCarriedLinesAndKeepsUnsavedEdits)
{
    const qint64 y2 = addSecondYear();
    document(2, TranTypeGeneralJournal, 1, "2027-08-01", {{kCash, 12345, {}}, {kCapital, {}, 12345}});
    auto s = open();
    // This line is never saved before the import, so it shows whether reading in the carried lines
    // drops what was typed.
    enter(*s, 0, kBank, 3, "10");

    whenShown<OpeningFYAcc>([this](OpeningFYAcc &d) {
        EXPECT_EQ(d.windowTitle(), "Import Opening Balances");
        // The refused years leave the dialog open, so one step can go through each refusal in turn
        // before the year that works.
        d.FinYearList->setEditText("1999-00");
        d.ImportBttn_Click();
        EXPECT_EQ(boxes.lastText(), "Select correct financial year.");
        d.FinYearList->setEditText("2026-27");
        d.ImportBttn_Click();
        EXPECT_EQ(boxes.lastText(), "Opening balances cannot be imported to the same financial year.");
        EXPECT_EQ(boxes.lastTitle(), "Financial Year");
        // The answer is set before the click, because the question is asked and answered inside
        // ImportBttn_Click.
        boxes.answer(ui::MsgResult::Yes);
        d.FinYearList->setEditText("2027-28");
        d.ImportBttn_Click();
        EXPECT_EQ(boxes.lastText(), "Are you sure, you want to import accounts balances?");
        EXPECT_EQ(boxes.lastTitle(), "Import Confirmation");
    });
    s->ImportBal_Click();
    EXPECT_EQ(s->Lines->accCode(0), kBank);
    EXPECT_EQ(s->Lines->accCode(1), kCash);
    EXPECT_EQ(s->Lines->accCode(2), kCapital);
    EXPECT_EQ(s->Lines->accCode(3), kProfitLoss);
    EXPECT_EQ(s->Lines->rowCount(), 512);
    // The unsaved 10.00 plus the imported 123.45 makes 133.45. The profit and loss line adds
    // nothing to either total.
    EXPECT_EQ(s->DTot->text(), "133.45");
    EXPECT_EQ(s->CTot->text(), "123.45");
    // The import stores its three lines at once, while the bank line waits for the save that makes
    // it four.
    EXPECT_EQ(storedLines(), 3);
    s->SaveBttn_Click();
    EXPECT_EQ(storedLines(), 4);
    EXPECT_EQ(sumOf(header(1), "Debit"), 13345);
    Q_UNUSED(y2);
}

TEST_F(OpeningBalancesScreenTest, ADeclinedImportWritesNothing)
{
    addSecondYear();
    auto s = open();
    whenShown<OpeningFYAcc>([this](OpeningFYAcc &d) {
        // With No the dialog may stay open, and whenShown then closes it so that ImportBal_Click
        // can return.
        boxes.answer(ui::MsgResult::No);
        d.FinYearList->setEditText("2027-28");
        d.ImportBttn_Click();
    });
    s->ImportBal_Click();
    EXPECT_EQ(storedLines(), 0);
}

TEST_F(OpeningBalancesScreenTest, WithoutItsHeaderTheScreenSaysSoAndStoresNothing)
{
    db().exec("DELETE FROM Transactions WHERE FYID = 1");
    auto s = open();
    EXPECT_TRUE(s->headerMissing());
    EXPECT_EQ(boxes.lastTitle(), "Opening Balances");
    EXPECT_FALSE(s->SaveBttn->isEnabled());
    // Called directly, because the disabled button shows only that the user cannot start a save;
    // the method must refuse by itself as well.
    EXPECT_FALSE(s->SaveOpeningBalances());
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions"), 0);
    // The screen closes through the event loop, since it was shown only after it was built, so
    // visibility is checked once the events have run.
    QApplication::processEvents();
    EXPECT_FALSE(s->isVisible());
}

TEST_F(OpeningBalancesScreenTest, PrintSavesFirstAndPreviewsTheOpeningBalances)
{
    std::vector<report::Layout> previews;
    // The hook receives the layout in place of a preview window. It refers to the local list, so
    // the previous hook is put back before any assertion that could leave the test early.
    const report::PreviewHook previous =
        report::SetPreviewHook([&previews](const report::Layout &l) { previews.push_back(l); });
    auto s = printRequested();
    EXPECT_EQ(storedLines(), 2);
    EXPECT_TRUE(s->PrintTimer.isEnabled());
    // Firing by hand replaces waiting for the timer. The timer must then be off, or the same
    // preview would come again.
    s->PrintTimer.fire();
    report::SetPreviewHook(previous);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(previews[0].texts().contains("Owner's Capital"));
    EXPECT_FALSE(s->PrintTimer.isEnabled());
}

TEST_F(OpeningBalancesScreenTest, ClosingAsksForTheDailySummary)
{
    int requests = 0;
    session().requestDailySummaryHandler = [&requests] { ++requests; };
    auto s = open();
    s->EditingRecord();
    s->close();
    // Exactly one request is expected, even though the screen was in editing when it closed.
    EXPECT_EQ(requests, 1);
}

} // namespace

TEST_F(OpeningBalancesScreenTest, AFailedReadOfThePrintOutIsToldAndPrintsNothing)
{
    std::vector<report::Layout> previews;
    const report::PreviewHook previous =
        report::SetPreviewHook([&previews](const report::Layout &l) { previews.push_back(l); });
    auto s = printRequested();
    ASSERT_TRUE(s->PrintTimer.isEnabled());
    // The table is taken away only after the lines are saved, so just the reading for the
    // print-out fails. Renaming it, unlike dropping it, lets the data be put back unchanged.
    db().exec("ALTER TABLE AccLevel2 RENAME TO AccLevel2Gone");
    boxes.clear();
    // The error must end inside the timer's handler as a message, since an exception leaving a
    // timer callback would pass into the event loop.
    EXPECT_NO_THROW(s->PrintTimer.fire());
    db().exec("ALTER TABLE AccLevel2Gone RENAME TO AccLevel2");
    report::SetPreviewHook(previous);
    EXPECT_TRUE(previews.empty());
    EXPECT_TRUE(boxes.lastText().contains("no such table")) << boxes.lastText().toStdString();
    EXPECT_EQ(boxes.lastTitle(), s->windowTitle());
    EXPECT_EQ(storedLines(), 2);
}
