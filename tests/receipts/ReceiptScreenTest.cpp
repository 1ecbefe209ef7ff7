/*
 * Drives the bank and cash receipt screens the way a user does, by filling boxes, typing into grid
 * cells, pressing keys and clicking buttons, and then checks both what the screen shows and what
 * the database holds. Message boxes are captured in boxes and printed layouts in previews, so
 * neither waits for a user. A typical test opens a screen, enters the header, allocates invoices
 * and saves, after which the screen stands on a new voucher and the receipt has to be retrieved to
 * be seen again. The customer has to be entered before an invoice number, because the grid accepts
 * just the invoices pending for that customer.
 */
#include "ReceiptsFixture.h"

#include "common/report/Layout.h"
#include "common/report/Preview.h"
#include "common/ui/VoucherLineGrid.h"
#include "receipts/AllocationGrid.h"
#include "receipts/AllocationModel.h"
#include "receipts/BankReceipts.h"
#include "receipts/CashReceipts.h"
#include "sales/PendingInvoices.h"
#include "support/CellEditor.h"
#include "support/PlacedItems.h"
#include "support/ReadableWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace kevra;
using namespace kevra::receipts;
using namespace kevra::test;

namespace {

// Gives each test three open invoices, two of Delta and one of Omega, and a preview hook that
// collects layouts instead of showing them.
class ReceiptScreenTest : public ReceiptsTest {
protected:
    void SetUp() override
    {
        ReceiptsTest::SetUp();
        // The hook keeps a pointer to this fixture, so the previous one is remembered and put back
        // in TearDown.
        m_previous = report::SetPreviewHook([this](const report::Layout &l) { previews.push_back(l); });
        // Delta's invoice 102 is older than 101, so lists sorted by date show 102 first, against
        // the order of the numbers.
        storeInvoice(101, "2026-07-10", kDelta, 300000);
        storeInvoice(102, "2026-07-05", kDelta, 200000);
        storeInvoice(12, "2026-07-01", kOmega, 50000);
    }
    void TearDown() override
    {
        // Restored before the base class is torn down; a hook left in place would write into a
        // fixture that no longer exists.
        report::SetPreviewHook(m_previous);
        ReceiptsTest::TearDown();
    }
    static QString cell(ReceiptFrame &s, int row, int column)
    {
        // Reads the text as the grid displays it, so formatting such as "3000.00" or "10-07-2026"
        // is part of what is compared.
        return s.Allocations->index(row, column).data().toString();
    }
    // Bank, date, cheque, customer: a customer receipt ready for its allocations.
    static void enterHeader(ReceiptFrame &s, qint64 customer = kDelta)
    {
        s.TrDate->setDate(QDate(2026, 8, 1));
        s.BankCode->setText(QString::number(kBank));
        // The cash screen has no cheque boxes and leaves these pointers null, so the same helper
        // serves both screens.
        if (s.ChqNo) {
            s.ChqNo->setText("CHQ-77");
            s.ChqBank->setText("National Bank");
        }
        // Setting the code looks up the name, the employee, the balance and the pending invoices
        // at once. A test that wants another employee has to choose it after this call.
        s.PartyCode->setText(QString::number(customer));
    }
    // Counts the headers of one receipt type, cancelled ones included.
    qint64 receipts(int type) { return count("SELECT COUNT(*) FROM Transactions WHERE TranType = ?", {type}); }

    std::vector<report::Layout> previews;

private:
    report::PreviewHook m_previous;
};

// Serial 7 is cancelled and still counts as the highest, so the new receipt gets 8 and not 3.
TEST_F(ReceiptScreenTest, OpensOnANewCustomerReceiptNumberedAfterTheYearsHighestSerial)
{
    for (int serial : {1, 2, 7})
        db().exec("INSERT INTO Transactions (DocNo, TranDate, TranType, FYID, Cancel) VALUES (?, '2026-07-01', 38, 1, ?)",
                  {serial, serial == 7 ? 1 : 0});
    auto s = open<BankReceipts>();
    EXPECT_EQ(s->windowTitle(), "Bank Receipts");
    EXPECT_EQ(s->Heading->text(), "BANK RECEIPTS");
    EXPECT_EQ(s->DocNo->text(), "8");
    EXPECT_EQ(s->PrevBttn->text(), "<<");
    EXPECT_EQ(s->NextBttn->text(), ">>");
    EXPECT_TRUE(s->RecOpt[0]->isChecked());
    EXPECT_TRUE(s->PartyFrame->isVisible());
    EXPECT_FALSE(s->PettyFrame->isVisible());
    EXPECT_EQ(s->Allocations->rowCount(), 50);
    EXPECT_EQ(s->Lines->rowCount(), 100);
    // The column heading names the way of payment, so it differs between the bank and the cash
    // screen.
    EXPECT_EQ(s->Allocations->headerData(2, Qt::Horizontal).toString(), "Cheque Received for Amt.");
    for (QLineEdit *box : {s->AdvTxt, s->Amt, s->WHTax, s->AdvAdj, s->Disc, s->Amt2Party, s->TAmt})
        EXPECT_EQ(box->text(), "0.00");
    EXPECT_EQ(s->AmtWords->text(), "Rupees zero and 00/100 only.");
    // A text set by the program isn't reformatted, but the totals follow at once: Amt is written
    // with two decimals while AdvTtl repeats the text as it stands.
    s->AdvTxt->setText("1500");
    EXPECT_EQ(s->Amt->text(), "1500.00");
    EXPECT_EQ(s->AdvTtl->text(), "1500");
    s->AdvTxt->clear(); // an emptied advance is 0.00 again at once
    EXPECT_EQ(s->AdvTxt->text(), "0.00");
    EXPECT_EQ(s->Amt2Party->text(), "0.00");
    EXPECT_EQ(open<CashReceipts>()->DocNo->text(), "1"); // the cash receipts have their own series
}

TEST_F(ReceiptScreenTest, OpensWithEveryAllocationColumnInViewAndRoomForALongNameAndBalance)
{
    // A customer with a 40-character name and a balance near the largest the book allows.
    const QString name = QStringLiteral("Northern Textile Mills (Private) Limited");
    db().exec("UPDATE AccLevel3 SET AccName = ? WHERE AccCode = ?", {name, kDelta});
    // The screens take names from the session's account list, so the update in the table alone
    // wouldn't show. The timer that reloads the list is fired by hand instead of being waited for.
    session().RequestAccountListReload();
    session().AccTimer.fire();
    // Stands for 987,654,321,098.76 as a debit of the customer, written straight into the postings
    // because just the balance matters here.
    db().exec("INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (1, ?, ?)", {kDelta, qlonglong(98765432109876)});
    // An initializer list can't give up its elements by move, so the screens are released here and
    // taken back into a unique_ptr at the top of the loop.
    for (ReceiptFrame *s : std::initializer_list<ReceiptFrame *>{open<BankReceipts>().release(), open<CashReceipts>().release()}) {
        std::unique_ptr<ReceiptFrame> screen(s);
        SCOPED_TRACE(screen->windowTitle().toStdString());
        // The main window opens a screen at the size it asks for (a window of its own is held to
        // two thirds of the desktop): typing an allocation then never needs a sideways scroll.
        screen->resize(screen->sizeHint());
        // Lets the layout settle after the resize; the widths read next would otherwise be those
        // of the old size.
        QCoreApplication::processEvents();
        // The columns together may not be wider than the visible part of the grid, which is what
        // keeps the horizontal scroll bar away.
        EXPECT_LE(screen->AgingGrid->horizontalHeader()->length(), screen->AgingGrid->viewport()->width());
        screen->PartyCode->setText(QString::number(kDelta));
        ASSERT_EQ(screen->PartyAcc->text(), name);
        for (QLineEdit *box : {screen->PartyAcc, screen->PartyBal}) {
            QFont shown = box->font();
            // The balance is measured in bold and the name in the box's own font, as bold digits
            // take more room.
            shown.setBold(box == screen->PartyBal);
            EXPECT_LE(QFontMetrics(shown).horizontalAdvance(box->text()), box->contentsRect().width() - 4)
                << box->text().toStdString();
        }
    }
}

// At the size the main window opens them, every box of the receipt screens that shows an amount
// holds the largest amount in each form a box shows one, and the locked names of a long bank
// account and a long customer show their start.
TEST_F(ReceiptScreenTest, AmountBoxesHoldTheLargestAmountAndLockedNamesReadFromTheirStart)
{
    // The names are chosen far longer than their boxes, so that the part in view depends on where
    // the cursor stands.
    const QString bank = QStringLiteral("Northern Bank of Commerce and Industry Limited, Main Boulevard Branch");
    const QString cash = QStringLiteral("Cash in Hand at the Head Office Counter, Main Boulevard, kept by the Cashier");
    const QString customer = QStringLiteral("Northern Textile Mills (Private) Limited of Faisalabad and Lahore");
    db().exec("UPDATE AccLevel3 SET AccName = ? WHERE AccCode = ?", {bank, kBank});
    db().exec("UPDATE AccLevel3 SET AccName = ? WHERE AccCode = ?", {cash, kCash});
    db().exec("UPDATE AccLevel3 SET AccName = ? WHERE AccCode = ?", {customer, kDelta});
    session().RequestAccountListReload();
    session().AccTimer.fire();
    // Pairs a screen with an account of the kind it accepts and the long name expected for it.
    struct Screen {
        ReceiptFrame *screen;
        qint64 account; // the bank or cash account the screen takes
        QString name;
    };
    for (const Screen &each : {Screen{open<BankReceipts>().release(), kBank, bank},
                               Screen{open<CashReceipts>().release(), kCash, cash}}) {
        std::unique_ptr<ReceiptFrame> screen(each.screen);
        SCOPED_TRACE(screen->windowTitle().toStdString());
        screen->resize(screen->sizeHint());
        QCoreApplication::processEvents();
        enterHeader(*screen);
        // Replaces the bank code set by enterHeader, which is the wrong kind of account for the
        // cash screen.
        screen->BankCode->setText(QString::number(each.account));
        EXPECT_EQ(screen->PartyAcc->text(), customer);
        // setText leaves the cursor at the end, and a line edit scrolls to its cursor; position 0
        // is what brings the start of the name into view.
        EXPECT_EQ(screen->PartyAcc->cursorPosition(), 0);
        EXPECT_EQ(screen->BankAcc->text(), each.name);
        EXPECT_EQ(screen->BankAcc->cursorPosition(), 0);
        // Each box is tried with each way an amount can be written, even forms it may seldom show.
        for (QLineEdit *box : {screen->PartyBal, screen->AdvTxt, screen->AdvTtl, screen->Amt, screen->WHTax,
                               screen->AdvAdj, screen->Disc, screen->Amt2Party, screen->TAmt, screen->CBBalance})
            for (const QString &amount : kLargestAmountForms)
                EXPECT_EQ(boxCutsText(box, amount).toStdString(), "");
    }
}

TEST_F(ReceiptScreenTest, CustomerCodeBringsNameManagerPendingInvoicesAndBalance)
{
    // 150000 cents debited to the customer show as "1500.00 Dr"; the stored invoices add nothing
    // to this balance, which comes from the postings.
    db().exec("INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (1, ?, 150000)", {kDelta});
    auto s = open<BankReceipts>();
    s->PartyCode->setText(QString::number(kDelta));
    EXPECT_EQ(s->PartyAcc->text(), kDeltaName);
    EXPECT_EQ(s->EmpList->currentText(), "Bilal Ahmed");
    ASSERT_EQ(s->PendingRst.size(), 2u);
    EXPECT_EQ(s->PendingRst[0].docNo, 102); // oldest first
    EXPECT_EQ(s->PartyBal->text(), "1500.00 Dr");
    // The code finds no customer, so the name, the employee and the balance are emptied and don't
    // linger from the previous customer.
    s->PartyCode->setText("1200");
    EXPECT_EQ(s->PartyAcc->text(), "");
    EXPECT_EQ(s->EmpList->currentText(), "");
    EXPECT_EQ(s->PartyBal->text(), "0.00");
    EXPECT_EQ(s->PendingRst.size(), 2u); // the last customer's invoices stay until another is found
}

// Walks through the whole life of a receipt: typing, saving from the keyboard, retrieving and
// saving again with one invoice less.
TEST_F(ReceiptScreenTest, AllocatingTypedInvoicesSavesWithCtrlSAndRetrieveShowsItAgain)
{
    auto s = open<BankReceipts>();
    enterHeader(*s);
    // Replaces the manager that came with the customer code, to see further down that the stored
    // choice survives retrieval.
    s->EmpList->setCurrentIndex(s->EmpList->findText("Sara Khan"));
    typeCell(*s, 0, ColInvoiceNo, "999"); // not pending for Delta: silently not taken
    EXPECT_EQ(cell(*s, 0, ColInvoiceNo), "");
    // Typing a pending number fills the row with the invoice's date, its open balance as the total
    // credited and no deductions.
    typeCell(*s, 0, ColInvoiceNo, "101");
    EXPECT_EQ(cell(*s, 0, ColInvoiceDate), "10-07-2026");
    EXPECT_EQ(cell(*s, 0, ColReceived), "3000.00");
    EXPECT_EQ(cell(*s, 0, ColWHTax), "0.00");
    EXPECT_EQ(cell(*s, 0, ColCredited), "3000.00");
    EXPECT_EQ(cell(*s, 0, ColPartyCode), QString::number(kDelta));
    // A rate works out the tax from the total credited: 5% of 3000.00 is 150.00, which lowers the
    // amount received to 2850.00.
    typeCell(*s, 0, ColRate, "5");
    EXPECT_EQ(cell(*s, 0, ColWHTax), "150.00");
    EXPECT_EQ(cell(*s, 0, ColReceived), "2850.00");
    typeCell(*s, 0, ColRate, "100.01"); // refused: the row stays
    EXPECT_EQ(cell(*s, 0, ColRate), "5.00");
    typeCell(*s, 1, ColInvoiceNo, "102");
    // Overwrites the 2000.00 that the invoice number brought in, to pay it in part; the discount
    // of 100 then leaves 1400.00 received.
    typeCell(*s, 1, ColCredited, "1500");
    typeCell(*s, 1, ColDiscount, "100");
    EXPECT_EQ(cell(*s, 1, ColReceived), "1400.00");

    s->AdvTxt->setFocus();
    s->AdvTxt->selectAll();
    // Real key presses are used because the total has to follow each of them, while the box is
    // formatted no earlier than when the focus leaves it.
    QTest::keyClicks(s->AdvTxt, "500");
    EXPECT_EQ(s->AdvTtl->text(), "500");
    s->Desc->setFocus(); // leaving the advance writes it out
    EXPECT_EQ(s->AdvTxt->text(), "500.00");
    // Received are 500 + 2850 + 1400 = 4750.00; with 150.00 tax and 100.00 discount this makes the
    // 5000.00 credited.
    EXPECT_EQ(s->Amt->text(), "4750.00");
    EXPECT_EQ(s->WHTax->text(), "150.00");
    EXPECT_EQ(s->Disc->text(), "100.00");
    EXPECT_EQ(s->Amt2Party->text(), "5000.00");
    EXPECT_EQ(s->AmtWords->text(), "Rupees five thousand and 00/100 only.");

    // The shortcut is sent to an ordinary text box, so it has to work wherever the focus happens
    // to be.
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    // A refused save would show a message box; its text is added to the failure so the reason can
    // be read.
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(receipts(38), 1);
    EXPECT_TRUE(s->NewRecord);
    // After a save the screen is cleared for the next voucher, whose number already counts the one
    // just stored.
    EXPECT_EQ(s->DocNo->text(), "2");
    EXPECT_EQ(s->PartyCode->text(), "");
    EXPECT_EQ(cell(*s, 0, ColInvoiceNo), "");
    EXPECT_EQ(count("SELECT TrAmount FROM Transactions WHERE TranType = 38"), 500000);
    EXPECT_EQ(pendingBalance(101), 0);
    EXPECT_EQ(pendingBalance(102), 50000);

    // Brings back the receipt just saved, now as a stored record.
    s->RetBttn_Click();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "1");
    EXPECT_EQ(s->PartyAcc->text(), kDeltaName);
    EXPECT_EQ(s->EmpList->currentText(), "Sara Khan"); // the stored employee, not the manager
    EXPECT_EQ(s->ChqBank->text(), "National Bank");
    EXPECT_EQ(s->AdvTxt->text(), "500.00");
    EXPECT_EQ(cell(*s, 0, ColInvoiceNo), "101");
    EXPECT_EQ(cell(*s, 1, ColInvoiceNo), "102");
    EXPECT_EQ(s->Allocations->rowCount(), 50);
    EXPECT_EQ(s->Amt2Party->text(), "5000.00");
    // The bank's balance already contains this receipt's own debit of 4750.00.
    EXPECT_EQ(s->CBBalance->text(), "4750.00 Dr");

    // Saved again with a row deleted: one receipt, one allocation row.
    s->AgingGrid->selectRow(1);
    // Deleting the row takes its 1500.00 out of the total at once: 5000 - 1500 = 3500.00. The
    // stored receipt changes no sooner than the save below.
    QTest::keyClick(s->AgingGrid, Qt::Key_Delete);
    EXPECT_EQ(s->Amt2Party->text(), "3500.00");
    s->SaveBttn_Click();
    EXPECT_EQ(receipts(38), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranType = 38"), 1);
    // Leaving the row out frees the invoice completely, including the part the first save had
    // settled.
    EXPECT_EQ(pendingBalance(102), 200000);
}

// The save has to bring a half-typed cell into the model first, or it would store the figure from
// before the edit.
TEST_F(ReceiptScreenTest, SaveTakesTheAmountStillBeingTypedAndAStoredTaxStaysAsTyped)
{
    auto s = open<BankReceipts>();
    enterHeader(*s);
    typeCell(*s, 0, ColInvoiceNo, "102");
    // The tax is typed as an amount and not worked out from a rate, which matters when the row is
    // opened again.
    typeCell(*s, 0, ColWHTax, "20");
    const QModelIndex credited = s->Allocations->index(0, ColCredited);
    auto *editor = test::openCellEditor(s->AgingGrid, credited);
    ASSERT_NE(editor, nullptr);
    editor->setText("1500");
    // The key goes to the open cell editor, with the 1500 not yet committed. Without the commit
    // the stored total would be the invoice's 2000.00.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(count("SELECT TrAmount FROM Transactions WHERE TranType = 38"), 150000);
    // 1500.00 less the typed 20.00 of tax.
    EXPECT_EQ(count("SELECT Received FROM Transactions WHERE TranType = 38"), 148000);

    // Reopened, the row has no rate: a new total credited leaves the typed tax alone.
    s->RetBttn_Click();
    EXPECT_EQ(cell(*s, 0, ColRate), "");
    // With no rate in the row there is nothing to work the tax out from, so it stays at 20.00 and
    // just the amount received moves: 1600 - 20 = 1580.00.
    typeCell(*s, 0, ColCredited, "1600");
    EXPECT_EQ(cell(*s, 0, ColWHTax), "20.00");
    EXPECT_EQ(cell(*s, 0, ColReceived), "1580.00");
}

// A receipt taken down with an allocation still being typed: nothing is stored into it on the
// way (the sanitizer run sees a screen called while half destroyed).
TEST_F(ReceiptScreenTest, TakingTheScreenDownWhileAnAllocationIsBeingTypedStoresNothingIntoIt)
{
    auto s = open<BankReceipts>();
    enterHeader(*s);
    typeCell(*s, 0, ColInvoiceNo, "102");
    const QModelIndex credited = s->Allocations->index(0, ColCredited);
    auto *editor = test::openCellEditor(s->AgingGrid, credited);
    ASSERT_NE(editor, nullptr);
    // The text is in the editor but not yet in the model when the screen goes away.
    editor->setText("1500");
    QCoreApplication::processEvents();
    // Destroying the screen also closes the editor, which may try to hand over its text to a grid
    // that is being taken apart.
    s.reset();
    // Runs what the destruction left in the event queue, so that a late call into the dead screen
    // happens within this test.
    QCoreApplication::processEvents();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 38"), 0);
}

// Row 0 has no invoice yet. Some columns explain why they can't be edited and others stay silent,
// and the two are told apart here.
TEST_F(ReceiptScreenTest, GridExplainsRefusedEditsAndF4NeedsACustomer)
{
    auto s = open<BankReceipts>();
    const auto startEdit = [&](int column) {
        s->AgingGrid->setCurrentIndex(s->Allocations->index(0, column));
        // Called through the base class, where edit with an index is a public slot.
        static_cast<QAbstractItemView *>(s->AgingGrid)->edit(s->Allocations->index(0, column));
    };
    startEdit(ColReceived);
    EXPECT_EQ(boxes.lastTitle(), "Cannot Modify");
    EXPECT_EQ(boxes.lastText(), "You can give amount in last column 'Amount Credited to Party'. This column is "
                                "calculated automatically after adjusting taxes and other deductions.");
    startEdit(ColAdvAdj);
    EXPECT_EQ(boxes.lastTitle(), "Select Invoice");
    EXPECT_EQ(boxes.lastText(), "Select invoice no. before entering advance adjusted.");
    startEdit(ColCredited);
    EXPECT_EQ(boxes.lastText(), "Select invoice no. before entering amount credited to party.");
    // Emptied so that the count of 0 after the next attempt speaks for the date column alone.
    boxes.clear();
    startEdit(ColInvoiceDate);
    EXPECT_EQ(boxes.count(), 0);
    // No widget at the cell means that no editor was opened, so the edit was refused and not
    // merely left without a message.
    EXPECT_EQ(s->AgingGrid->indexWidget(s->Allocations->index(0, ColInvoiceDate)), nullptr);

    // No customer has been entered in this test, so there is no list to show and the key gives a
    // message.
    QTest::keyClick(s->AgingGrid, Qt::Key_F4);
    EXPECT_EQ(boxes.lastTitle(), "Select Customer");
    EXPECT_EQ(boxes.lastText(), "Select correct customer to view pending invoices.");
}

TEST_F(ReceiptScreenTest, PendingInvoicesPopUpWritesTheChosenInvoiceIntoTheCurrentRow)
{
    auto s = open<CashReceipts>();
    enterHeader(*s);
    // The row is chosen before the pop-up opens, since the invoice goes into the current one and
    // not into the first free one.
    s->AgingGrid->setCurrentIndex(s->Allocations->index(2, 0));
    bool shown = false;
    // The pop-up is modal, so the key press below doesn't return until it closes. What is to be
    // done inside it has to be queued beforehand and then runs in the pop-up's own event loop.
    QTimer::singleShot(0, [&] {
        auto *popup = qobject_cast<sales::PendingInvoices *>(QApplication::activeModalWidget());
        shown = popup != nullptr;
        if (!popup)
            return;
        popup->InvoicesGrid->setCurrentCell(1, 0); // 101, the later of Delta's two
        popup->InvoicesGrid_DblClick();
        // Closes the pop-up if the double click didn't, as the test would otherwise hang instead
        // of failing.
        if (popup->isVisible())
            popup->reject();
    });
    QTest::keyClick(s->AgingGrid, Qt::Key_F4);
    // Tells a pop-up that never came from one that wrote the wrong row.
    ASSERT_TRUE(shown);
    EXPECT_EQ(session().DocType, 39);
    EXPECT_EQ(cell(*s, 2, ColInvoiceNo), "101");
    EXPECT_EQ(cell(*s, 2, ColReceived), "3000.00");
    EXPECT_EQ(cell(*s, 2, ColCredited), "3000.00");
    EXPECT_EQ(s->Amt2Party->text(), "3000.00");
}

TEST_F(ReceiptScreenTest, AnotherCustomersInvoiceIsReportedAfterTheOtherChecksAndShown)
{
    auto s = open<BankReceipts>();
    enterHeader(*s, kOmega);
    // Invoice 12 has to be entered while Omega is the customer, as the grid wouldn't take it for
    // Delta; the switch of customer then makes it foreign.
    typeCell(*s, 0, ColInvoiceNo, "12");
    s->PartyCode->setText(QString::number(kDelta)); // the row stays
    // Two things are wrong now, and the job is the one reported first.
    s->JobList->setEditText("No such job");
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(),
              "Select a correct job or leave it blank if you do not want to save a job reference.");
    s->JobList->setEditText("");
    // Moves the current cell and then the focus away, so that finding row 0 current and the grid
    // focused afterwards is the work of the failed save.
    s->AgingGrid->setCurrentIndex(s->Allocations->index(4, 3));
    s->Desc->setFocus();
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.lastText(), "Sale Invoice No. 12 does not belong to Delta Traders.");
    EXPECT_EQ(s->AgingGrid->currentIndex().row(), 0);
    EXPECT_TRUE(s->AgingGrid->hasFocus());
    EXPECT_EQ(receipts(38), 0);
}

// Both modes keep their entries while the other is shown, but a save writes just the visible one.
TEST_F(ReceiptScreenTest, ModesKeepWhatWasTypedAndAPettyReceiptSavesItsLines)
{
    auto s = open<BankReceipts>();
    enterHeader(*s);
    typeCell(*s, 0, ColInvoiceNo, "101");
    QTest::mouseClick(s->RecOpt[1], Qt::LeftButton);
    EXPECT_FALSE(s->PartyFrame->isVisible());
    EXPECT_TRUE(s->PettyFrame->isVisible());
    // Column 0 of a line takes the account and column 3 the amount. The assertion stops the test
    // if the model turns a value down.
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(0, 0), QString::number(kRent)));
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(0, 3), "1234.50"));
    EXPECT_EQ(s->TAmt->text(), "1234.50");
    EXPECT_EQ(s->AmtWords->text(), "Rupees one thousand, two hundred thirty-four and 50/100 only.");
    QTest::mouseClick(s->RecOpt[0], Qt::LeftButton);
    EXPECT_EQ(cell(*s, 0, ColInvoiceNo), "101");
    // The words are worked out again on the way back: they describe the mode in view, here the
    // 3000.00 of invoice 101.
    EXPECT_EQ(s->AmtWords->text(), "Rupees three thousand and 00/100 only.");
    QTest::mouseClick(s->RecOpt[1], Qt::LeftButton);
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE Nature = 'Petty Receipt'"), 1);
    // The allocation to invoice 101 was still held by the hidden customer part at the time of the
    // save and must not have been stored.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranType = 38"), 0);
    EXPECT_EQ(pendingBalance(101), 300000);
    EXPECT_TRUE(s->RecOpt[1]->isChecked()); // the next voucher keeps the mode
    EXPECT_EQ(s->TAmt->text(), "0.00");

    s->RetBttn_Click();
    EXPECT_TRUE(s->RecOpt[1]->isChecked());
    // The retrieved receipt is a petty one, so the customer typed before the save doesn't come
    // back.
    EXPECT_EQ(s->PartyCode->text(), "");
    EXPECT_EQ(s->TAmt->text(), "1234.50");
    EXPECT_EQ(s->AmtWords->text(), "Rupees one thousand, two hundred thirty-four and 50/100 only.");
}

TEST_F(ReceiptScreenTest, PettyReceiptBelowZeroOrAboveTheCeilingWritesNothing)
{
    struct Case {
        std::initializer_list<const char *> lines;
        QString refusal;
    } cases[] = {
        {{"-50"}, "An amount on a line cannot be negative."},
        {{"0"}, "Transaction must have some value greater than 0."},
        {{"600000000000", "400000000000"}, "An amount or total cannot be more than 999,999,999,999.99."},
    };
    for (const Case &c : cases) {
        // Opens a fresh screen for each case, so that no line of the previous one is added to the
        // total.
        auto s = open<BankReceipts>();
        enterHeader(*s);
        QTest::mouseClick(s->RecOpt[1], Qt::LeftButton);
        int row = 0;
        for (const char *amount : c.lines) {
            ASSERT_TRUE(s->Lines->setData(s->Lines->index(row, 0), QString::number(kRent)));
            // The row advances in this second call, after the account has gone into the same row.
            // The grid itself accepts the negative or excessive amount; the refusal comes with the
            // save.
            ASSERT_TRUE(s->Lines->setData(s->Lines->index(row++, 3), QString::fromLatin1(amount)));
        }
        s->SaveBttn_Click();
        EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
        EXPECT_EQ(boxes.lastText(), c.refusal);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE Nature = 'Petty Receipt'"), 0);
    }
}

TEST_F(ReceiptScreenTest, DeleteRemovesTheReceiptAndItsAllocations)
{
    auto s = open<BankReceipts>();
    enterHeader(*s);
    typeCell(*s, 0, ColInvoiceNo, "101");
    s->SaveBttn_Click();
    s->PrevBttn_Click(); // from a new voucher: the highest serial
    // Deleting acts on a stored receipt, so the test stops here if none was loaded.
    ASSERT_FALSE(s->NewRecord);
    // The answer is prepared before the click, because the confirmation asks for it while
    // DelBttn_Click is still running.
    boxes.answer(ui::MsgResult::Yes);
    s->DelBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Delete Confirmation");
    EXPECT_TRUE(boxes.lastText().startsWith("Are you sure, you want to delete this transaction, Serial No. 1?"));
    EXPECT_EQ(receipts(38), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranType = 38"), 0);
    EXPECT_EQ(pendingBalance(101), 300000);
    EXPECT_TRUE(s->NewRecord);
    // Unlike a cancelled receipt, a deleted one gives its serial back, so the next receipt is
    // number 1 again.
    EXPECT_EQ(s->DocNo->text(), "1");
}

TEST_F(ReceiptScreenTest, CashScreenHasNoChequeAndWritesCashTexts)
{
    auto s = open<CashReceipts>();
    EXPECT_EQ(s->windowTitle(), "Cash Receipts");
    EXPECT_EQ(s->ChqNo, nullptr);
    EXPECT_EQ(s->ChqBank, nullptr);
    EXPECT_EQ(s->Allocations->headerData(2, Qt::Horizontal).toString(), " Cash Received for Amt.");
    // The header is entered by hand and without an account, since enterHeader would fill in the
    // bank and the missing cash account couldn't be tested.
    s->TrDate->setDate(QDate(2026, 8, 1));
    s->PartyCode->setText(QString::number(kDelta));
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Select correct cash account.");
    s->BankCode->setText(QString::number(kCash));
    typeCell(*s, 0, ColInvoiceNo, "102");
    s->SaveBttn_Click();
    // The customer's posting is found by its full description, which shows the cash wording, the
    // invoice list and the amount received in one go.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE \"Desc\" = 'Cash Rcvd - Invoices 102, Cash Rec "
                    "Rs.2000.00'"),
              1);
}

TEST_F(ReceiptScreenTest, OperatorWithoutBalanceRightSeesOnlyTheCustomersBalance)
{
    // The login, the right and the account list are set before the screen is opened, as what may
    // be seen is checked straight after opening.
    loginAs(2);
    setRight(RightCashBankBalances, 2, true);
    session().AccListRst.load(db());
    auto s = open<BankReceipts>();
    EXPECT_FALSE(s->CBBalance->isVisible());
    EXPECT_FALSE(s->BalLbl->isVisible());
    EXPECT_TRUE(s->PartyBal->isVisible());
    EXPECT_TRUE(s->PartyBalLbl->isVisible());
}

// Printing saves first and prints later from a timer. The test fires that timer itself, to look at
// the screen between the two steps.
TEST_F(ReceiptScreenTest, PrintButtonsPrintTheSavedReceiptsNoteOrVoucher)
{
    auto s = open<BankReceipts>();
    enterHeader(*s);
    typeCell(*s, 0, ColInvoiceNo, "101");
    typeCell(*s, 0, ColRate, "5");
    s->PrintBill_Click(0);
    ASSERT_TRUE(s->PrintTimer.isEnabled());
    EXPECT_EQ(s->DocNo->text(), "1"); // the saved receipt stays until the print
    // The print runs here, and with it the move to a new voucher that a plain save makes at once.
    s->PrintTimer.fire();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].caption, "RECEIPT NOTE");
    EXPECT_TRUE(previews[0].texts().contains("101, "));
    ASSERT_NE(previews[0].pages[0].find("ITLbl"), nullptr);
    EXPECT_EQ(itemNamed(previews[0].pages[0], "ITLbl").text, "With-holding Tax Deducted " + session().CurrencySymbol);
    // 5% of the 3000.00 allocated to invoice 101.
    EXPECT_EQ(itemNamed(previews[0].pages[0], "Amt2").text, "150.00");
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");

    QTest::mouseClick(s->RecOpt[1], Qt::LeftButton);
    s->TrDate->setDate(QDate(2026, 8, 2));
    s->BankCode->setText(QString::number(kBank));
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(0, 0), QString::number(kRent)));
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(0, 3), "75"));
    // This line has an account but no amount; it must neither block the save nor appear on the
    // printed note.
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(1, 0), QString::number(kRent)));
    s->PrintBill_Click(0);
    s->PrintTimer.fire();
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews[1].caption, "RECEIPT NOTE");
    // Gathers the printed amounts in page order; a line too many would show up as a second entry.
    QStringList amounts;
    for (const report::PlacedItem &item : previews[1].pages[0].items)
        if (item.name == "Amt")
            amounts << item.text;
    EXPECT_EQ(amounts, QStringList({"75.00"})); // the line without an amount and the bank's debit are left out

    s->RetBttn_Click();
    // Button 1 prints the voucher, where button 0 prints the note.
    s->PrintBill_Click(1); // a stored receipt is saved again, then printed
    s->PrintTimer.fire();
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_TRUE(previews[2].texts().contains("BANK RECEIPT VOUCHER"));
    EXPECT_EQ(session().DocType, 38);
    // Two receipts were entered, and the third print saved the second one again without adding
    // another.
    EXPECT_EQ(receipts(38), 2);
    EXPECT_TRUE(s->NewRecord);
}

// The error comes from the database in the middle of a save that was started by a print button, so
// both the save and the print have to be called off.
TEST_F(ReceiptScreenTest, FailedSaveIsReportedAndKeepsTheUsersReceipt)
{
    // The condition on the type keeps the trigger to receipt rows.
    db().execScript("CREATE TRIGGER FailAging BEFORE INSERT ON AgingDr WHEN NEW.TranType = 38 "
                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    auto s = open<BankReceipts>();
    enterHeader(*s);
    typeCell(*s, 0, ColInvoiceNo, "101");
    s->PrintBill_Click(0);
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_TRUE(boxes.lastText().contains("disk full"));
    // No print is left waiting for a receipt that was never stored.
    EXPECT_FALSE(s->PrintTimer.isEnabled());
    EXPECT_EQ(receipts(38), 0);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->PartyAcc->text(), kDeltaName);
    EXPECT_EQ(cell(*s, 0, ColInvoiceNo), "101");
    // The button is usable again, so the user can retry with the entries still on the screen.
    EXPECT_TRUE(s->SaveBttn->isEnabled());
}

TEST_F(ReceiptScreenTest, SerialCheckThatCannotReadIsReportedAndKeepsTheUsersReceipt)
{
    auto s = open<BankReceipts>();
    enterHeader(*s);
    typeCell(*s, 0, ColInvoiceNo, "101");
    // With the table out of reach, the look-up for a duplicate serial fails with an error before
    // anything is written.
    db().exec("ALTER TABLE Transactions RENAME TO TransactionsAway");
    EXPECT_NO_THROW(s->SaveBttn_Click());
    // Renamed back before the assertions, because receipts() counts in the same table.
    db().exec("ALTER TABLE TransactionsAway RENAME TO Transactions");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_TRUE(boxes.lastText().startsWith("The voucher could not be checked. ")) << boxes.lastText().toStdString();
    EXPECT_EQ(receipts(38), 0);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(cell(*s, 0, ColInvoiceNo), "101");
}

// A receipt that loads in part must not stay on the screen, where saving it would overwrite the
// stored one with what happened to be read.
TEST_F(ReceiptScreenTest, StoredReceiptThatCannotBeReadIsReportedAndANewOneStarts)
{
    auto s = open<BankReceipts>();
    enterHeader(*s);
    typeCell(*s, 0, ColInvoiceNo, "101");
    s->SaveBttn_Click();
    ASSERT_EQ(receipts(38), 1);
    // The header and postings read; the allocations do not.
    db().exec("ALTER TABLE AgingDr RENAME TO AgingDrAway");
    EXPECT_NO_THROW(s->RetBttn_Click());
    db().exec("ALTER TABLE AgingDrAway RENAME TO AgingDr");
    EXPECT_EQ(boxes.lastTitle(), "Record Not Found");
    EXPECT_TRUE(boxes.lastText().startsWith("The voucher could not be read. ")) << boxes.lastText().toStdString();
    // The screen falls back to an empty new voucher instead of showing a header without its
    // allocations.
    EXPECT_TRUE(s->NewRecord);
    EXPECT_TRUE(s->PartyCode->text().isEmpty());
    EXPECT_EQ(cell(*s, 0, ColInvoiceNo), "");
}

} // namespace
