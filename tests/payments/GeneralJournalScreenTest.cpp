// The general journal screen with real widgets: a new voucher's empty totals, the debit and
// credit totals with their difference, Ctrl+S from the grid refusing an unbalanced voucher and
// saving a balanced one once, opening stored vouchers padded to 200 lines, the Voucher button
// printing the saved voucher, lines deleted in the grid, the browse right and the pick list.
#include "VoucherScreenFixture.h"

#include "common/text/NumberToWords.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/VoucherLineGrid.h"
#include "payments/GeneralJournal.h"
#include "support/PlacedItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

// The message for a stored voucher that cannot be opened, the same for a wrong type, a wrong year
// and a number that is not there.
const QString kNotFound =
    "Last saved record not found. You may have deleted it or you may not have saved any record yet.";

// Lines reach the grid in two ways. typeCell() goes through the cell editor, for tests about keys
// and focus; setLine() writes to the model, for tests that just need the lines. storeJournal()
// bypasses the screen altogether.
class GeneralJournalScreenTest : public VoucherScreenTest<GeneralJournal> {
protected:
    // Types a cell the way the user does: select it, type, Enter.
    static void typeCell(GeneralJournal &s, int row, int column, const QString &text)
    {
        s.Grid->setFocus();
        s.Grid->setCurrentIndex(s.Lines->index(row, column));
        // F2 opens the editor, which takes the focus, and that is how it is found. If the focus is
        // still on the grid, the cell refused to be edited. The old text is selected so that
        // typing replaces it, and Return hands the value to the model.
        QTest::keyClick(s.Grid, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, s.Grid) << row << "," << column;
        auto *box = qobject_cast<QLineEdit *>(editor);
        ASSERT_NE(box, nullptr);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // A line set straight into the model: an account and one side's amount.
    static void setLine(GeneralJournal &s, int row, qint64 code, const QString &debit, const QString &credit)
    {
        // The account goes in first. An empty string skips that side instead of writing a blank,
        // so a line can be left with an account and no amount, as the paste test does.
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(row, 0), QString::number(code)));
        if (!debit.isEmpty()) {
            ASSERT_TRUE(s.Lines->setData(s.Lines->index(row, 3), debit));
        }
        if (!credit.isEmpty()) {
            ASSERT_TRUE(s.Lines->setData(s.Lines->index(row, 4), credit));
        }
    }
    // A stored journal voucher with `lines` debit lines of 1.00 and one credit line for them.
    qint64 storeJournal(qint64 serial, int lines, bool cancelled = false)
    {
        // The result is always balanced and has one line more than asked for: 2 gives debits of
        // 1.00 and 1.00 with a credit of 2.00, three lines in all; 249 gives 250.
        VoucherInput in;
        in.docNo = QString::number(serial);
        in.date = QDate(2026, 8, 1);
        in.desc = "Adjustment";
        in.cancel = cancelled;
        for (int i = 0; i < lines; ++i)
            in.lines.push_back(line(kExpense, kExpenseName, Money::parse("1")));
        in.lines.push_back(line(AccCashInHand, "Cash in Hand", std::nullopt, Money::fromCents(100 * lines)));
        return VoucherStore(session().posting(), GeneralJournalKind()).post(in);
    }
    // Counts journal vouchers of every year, cancelled ones included.
    qint64 voucherCount() { return count("SELECT COUNT(*) FROM Transactions WHERE TranType = 41"); }
};

TEST_F(GeneralJournalScreenTest, NewVoucherShowsTwoHundredBlankLinesAndZeroTotals)
{
    auto s = open();
    EXPECT_EQ(s->windowTitle(), "General Journal Voucher");
    EXPECT_EQ(s->Heading->text(), "GENERAL JOURNAL VOUCHER");
    // A journal voucher has no single paying account: its credits are lines in the grid, so the
    // account box is never built and its pointer stays null.
    EXPECT_EQ(s->BankCode, nullptr);
    EXPECT_EQ(s->DocNo->text(), "1");
    EXPECT_EQ(s->Lines->rowCount(), 200);
    EXPECT_TRUE(s->Lines->linesToSave().empty());
    EXPECT_EQ(s->DTot->text(), "0.00");
    EXPECT_EQ(s->CTot->text(), "0.00");
    // Totals that agree leave the label empty, and two zeros agree.
    EXPECT_EQ(s->DiffLbl->text(), "");
    EXPECT_EQ(s->AmtWords->text(), "Dinar " + text::NumberToWords(Money()) + " only.");
    // The journal has no payment note to print. The button exists but is hidden, so Voucher keeps
    // index 1 as on the cash screen.
    EXPECT_TRUE(s->PrintBill[0]->isHidden());
    EXPECT_EQ(s->PrintBill[1]->text(), "Voucher");
    EXPECT_EQ(s->PrevBttn->text(), "<<");
    EXPECT_EQ(s->PrevBttn->toolTip(), "Previous Record");
    EXPECT_EQ(s->NextBttn->text(), ">>");
    EXPECT_EQ(s->NextBttn->toolTip(), "Next Record");
    QStringList labels;
    for (const QLabel *l : s->findChildren<QLabel *>())
        labels << l->text();
    EXPECT_TRUE(labels.contains("Description"));
    EXPECT_FALSE(labels.contains("Remarks"));
    QStringList captions;
    for (int c = 0; c < s->Lines->columnCount(); ++c)
        captions << s->Lines->headerData(c, Qt::Horizontal).toString().trimmed();
    // The positions are the column numbers used throughout these tests: 3 is the debit and 4 the
    // credit.
    EXPECT_EQ(captions, QStringList({"Account Code", "Account Name", "Description", "Debit", "Credit"}));
}

TEST_F(GeneralJournalScreenTest, TotalsShowTheirDifferenceInRupeesWhateverTheCurrency)
{
    auto s = open();
    typeCell(*s, 0, 0, "10001001");
    EXPECT_EQ(s->Lines->text(0, 1), "Cash in Hand");
    typeCell(*s, 0, 3, "500");
    EXPECT_EQ(s->DTot->text(), "500.00");
    // 500 + 250 makes 750.00 on the debit side against 700.00, which leaves the 50.00 named in the
    // message.
    setLine(*s, 1, kExpense, "250", "");
    setLine(*s, 2, kBank, "", "700");
    EXPECT_EQ(s->DTot->text(), "750.00");
    EXPECT_EQ(s->CTot->text(), "700.00");
    EXPECT_EQ(s->DiffLbl->text(), "There is a difference of Rs. 50.00 in totals.");
    // While the two sides differ, the words follow the debit total, 750, not the credit total of
    // 700.
    EXPECT_TRUE(s->AmtWords->text().startsWith("Dinar " + text::NumberToWords(Money::parse("750").value())));

    // A line carries one side: its other cell does not start an edit, silently.
    s->Grid->setCurrentIndex(s->Lines->index(0, 4));
    QTest::keyClick(s->Grid, Qt::Key_F2);
    EXPECT_FALSE(s->Grid->isEditing());
    EXPECT_EQ(boxes.count(), 0);

    // Raising the credit from 700 to 750 closes the gap, and the message has to go as soon as the
    // cell is entered.
    typeCell(*s, 2, 4, "750");
    EXPECT_EQ(s->CTot->text(), "750.00");
    EXPECT_EQ(s->DiffLbl->text(), "");
}

TEST_F(GeneralJournalScreenTest, CtrlSInTheGridRefusesAnUnbalancedVoucherThenSavesTheBalancedOneOnce)
{
    auto s = open();
    s->Desc->setText("Depreciation");
    s->TrDate->setDate(QDate(2026, 8, 31));
    setLine(*s, 0, kExpense, "100", "");
    setLine(*s, 1, AccCashInHand, "", "90");
    s->TotalGridValue();
    s->Grid->setFocus();
    // The first attempt is made with the grid focused and no editor open; the second comes from
    // inside an open editor. The key has to save from both places.
    s->Grid->setCurrentIndex(s->Lines->index(1, 2));
    QTest::keyClick(s->Grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), "Totals of debits and credits must be equal.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(voucherCount(), 0);
    // A refused save leaves what was typed in place, so the user can correct it and save again.
    EXPECT_EQ(s->Desc->text(), "Depreciation");

    // The amount still being typed is what is saved.
    s->Grid->setCurrentIndex(s->Lines->index(1, 4));
    QTest::keyClick(s->Grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "100");
    // The 100 is still in the editor and the model still holds 90. The editor's text must reach
    // the model before the totals are compared, or the voucher would be refused a second time.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    // Still the one message from the first attempt.
    EXPECT_EQ(boxes.count(), 1) << boxes.lastText().toStdString();
    // One press stores one voucher. If the editor and the screen both acted on the key, there
    // would be two.
    ASSERT_EQ(voucherCount(), 1);
    const qint64 tranNo = count("SELECT TranNo FROM Transactions WHERE TranType = 41");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {tranNo}), 2);
    // The amount of a journal voucher is one side of it, 100.00 kept as 10000 hundredths, not the
    // sum of both sides.
    EXPECT_EQ(count("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}), 10000);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");
    EXPECT_EQ(s->DTot->text(), "0.00");
    EXPECT_TRUE(s->Lines->linesToSave().empty());
    EXPECT_EQ(s->LastSavedTranNo, tranNo);
}

TEST_F(GeneralJournalScreenTest, StoredVouchersOpenPaddedToTheGridsCapacity)
{
    const qint64 three = storeJournal(1, 2, /*cancelled=*/true); // two debits and their credit
    const qint64 many = storeJournal(2, 249);
    // Both must be set before the screen is opened: LedgerRef names the voucher and LOpen asks for
    // it to be loaded instead of starting a new one.
    session().LedgerRef = three;
    session().LOpen = true;
    auto s = open();
    EXPECT_FALSE(session().LOpen);
    EXPECT_FALSE(s->NewRecord);
    // Opening a voucher makes it the one that Retrieve would return to, although this screen has
    // not saved it.
    EXPECT_EQ(s->LastSavedTranNo, three);
    EXPECT_EQ(s->Lines->linesToSave().size(), 3u);
    EXPECT_EQ(s->Lines->rowCount(), 200);
    // Rows count from 0, so row 3 is the first one after the three stored lines.
    EXPECT_TRUE(s->Lines->isBlank(3));
    EXPECT_EQ(s->DTot->text(), "2.00");
    EXPECT_EQ(s->CTot->text(), "2.00");
    EXPECT_TRUE(s->CancelOption->isChecked());
    EXPECT_TRUE(s->CancelOption->font().bold());

    s->NextBttn_Click();
    EXPECT_EQ(s->TranNo->text().toLongLong(), many);
    // The 200 rows are a minimum, not a limit. A voucher with 249 debits and a credit gets 250
    // rows, and none of its lines is cut off.
    EXPECT_EQ(s->Lines->rowCount(), 250);
    EXPECT_EQ(s->Lines->linesToSave().size(), 250u);
    EXPECT_FALSE(s->CancelOption->isChecked());
    // The bold type follows the tick, so it has to go again when a voucher that is not cancelled
    // is loaded.
    EXPECT_FALSE(s->CancelOption->font().bold());
}

TEST_F(GeneralJournalScreenTest, OpensNeitherAnotherTypeNorAnotherYear)
{
    const qint64 journal = storeJournal(1, 1);
    const qint64 payment = saveVoucher(1, "10");
    const qint64 otherYear = storeJournal(2, 1);
    db().exec("UPDATE Transactions SET FYID = 2 WHERE TranNo = ?", {otherYear});
    auto s = open();
    // A payment, a journal voucher of year 2 and the number 0 are all answered alike: the message
    // appears, the request is cleared and the screen stays on a new voucher.
    for (const qint64 wanted : {payment, otherYear, qint64(0)}) {
        boxes.clear();
        session().LedgerRef = wanted;
        session().LOpen = true;
        s->EditingRecord();
        EXPECT_EQ(boxes.lastText(), kNotFound) << wanted;
        EXPECT_EQ(boxes.lastTitle(), "Record Not Found");
        EXPECT_FALSE(session().LOpen);
        EXPECT_TRUE(s->NewRecord);
    }
    // LOpen was cleared by the last refusal and is not set again: called directly, EditingRecord()
    // goes by LedgerRef alone.
    session().LedgerRef = journal;
    s->EditingRecord();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "1");
}

TEST_F(GeneralJournalScreenTest, VoucherButtonSavesPrintsTheSavedVoucherThenStartsANewOne)
{
    auto s = open();
    s->Desc->setText("Accruals");
    // The credit is entered first and the smaller debit before the larger, so the printed order
    // cannot be mistaken for the order of entry.
    setLine(*s, 0, AccCashInHand, "", "300");
    setLine(*s, 1, kExpense, "100", "");
    setLine(*s, 2, kBank, "200", "");
    s->TotalGridValue();
    s->PrintBill_Click(1);
    EXPECT_EQ(s->PrintMode, 1);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_TRUE(s->PrintTimer.isEnabled());
    // The voucher is saved but not yet printed. Save stays disabled for that time and comes back
    // once the timer has fired and a new voucher has begun.
    EXPECT_FALSE(s->SaveBttn->isEnabled());
    s->PrintTimer.fire();

    ASSERT_EQ(previews.size(), 1u);
    const report::Page &page = previews[0].pages.at(0);
    EXPECT_EQ(itemNamed(page, "VLabel").text, "GENERAL JOURNAL VOUCHER");
    EXPECT_EQ(session().DocType, TranTypeGeneralJournal);
    // The larger debit comes first, then the smaller, and the credit last, whatever row each was
    // typed in.
    EXPECT_EQ(postedAmounts(previews[0]), QStringList({"200.00/", "100.00/", "/300.00"}));
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");
    EXPECT_TRUE(s->SaveBttn->isEnabled());

    s->RetBttn_Click();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->Desc->text(), "Accruals");
    EXPECT_EQ(s->Lines->linesToSave().size(), 3u);
}

TEST_F(GeneralJournalScreenTest, LinesDeletedInTheGridLoseTheirRowsOnSave)
{
    const qint64 tranNo = storeJournal(1, 3);
    // The Serial numbers of all four rows, three debits and the credit, kept to see which of them
    // survive the save.
    const db::Recordset before = db().query("SELECT Serial FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {tranNo});
    auto s = open();
    // From a new voucher, Previous goes to the last one stored.
    s->PrevBttn_Click();
    ASSERT_FALSE(s->NewRecord);
    s->Grid->setFocus();
    s->Grid->selectRow(0);
    QTest::keyClick(s->Grid, Qt::Key_Delete);
    EXPECT_EQ(s->DTot->text(), "2.00");
    // With one debit gone the credit has moved up from row 3 to row 2. It must come down from 3.00
    // to 2.00, or the save would be refused as unbalanced.
    ASSERT_TRUE(s->Lines->setData(s->Lines->index(2, 4), "2"));
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    const db::Recordset after = db().query("SELECT Serial FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {tranNo});
    ASSERT_EQ(after.recordCount(), 3);
    // Row r now has the number that row r + 1 had: the deleted line's row is gone, and the others
    // were updated in place, not deleted and written anew.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(after.valueAt(r, 0), before.valueAt(r + 1, 0)) << r;
}

TEST_F(GeneralJournalScreenTest, TheJournalsBrowseRightIsTestedBeforeAnythingElse)
{
    storeJournal(1, 1);
    loginAs(2);
    session().AccListRst.load(db());
    // True withholds the right from user 2. There is no voucher after a new one, so getting "Not
    // Allowed" shows that the right is tested before the search for a next record.
    setRight(RightGeneralJournalBrowse, 2, true);
    auto s = open();
    s->NextBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    EXPECT_TRUE(boxes.lastText().startsWith("You do not have access to "));
    EXPECT_TRUE(s->NewRecord);

    // Another right does not guard the journal.
    setRight(RightGeneralJournalBrowse, 2, false);
    // The cash payments right is withheld in its place, and browsing the journal works all the
    // same.
    setRight(RightCashPaymentsBrowse, 2, true);
    s->PrevBttn_Click();
    EXPECT_FALSE(s->NewRecord);

    // Deleting the year's only voucher leaves a new voucher numbered 1.
    boxes.answer(ui::MsgResult::Yes);
    // Deleting asks for confirmation, so the Yes has to be waiting before the click.
    s->DelBttn_Click();
    EXPECT_EQ(voucherCount(), 0);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "1");
}

TEST_F(GeneralJournalScreenTest, PickListOpensOverTheRowsAboveFromTheSeventhVisibleRow)
{
    auto s = open();
    // A fixed size, with the events processed, gives the grid its final layout before positions
    // are measured.
    s->resize(1100, 700);
    QCoreApplication::processEvents();
    s->Grid->setFocus();
    QCoreApplication::processEvents();
    // Rows 5 and 6 are the sixth and seventh, on either side of the point where the list changes
    // from opening below the cell to opening above it.
    for (const int row : {5, 6}) {
        const QModelIndex cell = s->Lines->index(row, 0);
        s->Grid->setCurrentIndex(cell);
        QTest::keyClick(s->Grid, Qt::Key_F2);
        ASSERT_TRUE(s->Picker->listShown()) << row;
        const QRect r = s->Grid->visualRect(cell);
        // visualRect() counts from the grid's viewport and the list's geometry from the screen
        // widget, so the corner is taken through global coordinates before the two are compared.
        const QPoint rowTop = s->mapFromGlobal(s->Grid->viewport()->mapToGlobal(r.topLeft()));
        const QRect list = s->Picker->AccCodeList()->geometry();
        // Whole-number division: the list is 512 wide and 244 high.
        EXPECT_EQ(list.width(), 7680 / 15);
        EXPECT_EQ(list.height(), 3660 / 15);
        // Below, the list starts where the row ends. Above, it ends where the row starts; the 1 is
        // added because QRect::bottom() is the last line inside the rectangle, not the one after
        // it.
        if (row < 6)
            EXPECT_EQ(list.top(), rowTop.y() + r.height()) << row;
        else
            EXPECT_EQ(list.bottom() + 1, rowTop.y()) << row;
        // Escape ends this edit, and the current cell leaves the code column, so that the next row
        // starts with no list open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        s->Grid->setCurrentIndex(s->Lines->index(row, 2));
    }
}

// A line takes a debit or a credit: a pasted row that brings the other side is refused under the
// paste's own title, saying why, and the line keeps what it held.
TEST_F(GeneralJournalScreenTest, APastedRowBringingBothSidesIsRefusedAndChangesNothing)
{
    auto s = open();
    // Row 0 has an account and neither side, while row 1 already has a credit. Between them they
    // cover a conflict inside the pasted text and one with what the line holds.
    setLine(*s, 0, kExpense, "", "");
    setLine(*s, 1, AccCashInHand, "", "40.00");
    s->TotalGridValue();
    const QVariantList held[] = {s->Lines->rowCells(0), s->Lines->rowCells(1)};
    // Both pastes start at the description. In row 0 "Rent" and the debit of 25.00 are accepted,
    // and the credit then clashes with that new debit, so both must be taken back. In row 1 the
    // debit clashes with the credit of 40.00 that was there before.
    const struct {
        int row;
        QString pasted, text;
    } cases[] = {
        {0, "Rent\t25.00\t25.00",
         "\"25.00\" cannot be pasted into Credit: a line takes a debit or a credit, and this one has a debit."},
        {1, "Rent\t25.00",
         "\"25.00\" cannot be pasted into Debit: a line takes a debit or a credit, and this one has a credit."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        boxes.clear();
        QApplication::clipboard()->setText(c.pasted);
        s->Grid->setFocus();
        s->Grid->setCurrentIndex(s->Lines->index(c.row, 2));
        QTest::keyClick(s->Grid, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.lastText(), c.text);
        EXPECT_EQ(boxes.lastTitle(), "Paste");
        EXPECT_EQ(s->Lines->rowCells(0), held[0]);
        EXPECT_EQ(s->Lines->rowCells(1), held[1]);
        // The totals are checked as well as the cells: the debit accepted for a moment must not
        // linger in them.
        EXPECT_EQ(s->TAmt->text(), "0.00");
        EXPECT_EQ(s->CTot->text(), "40.00");
    }
}

} // namespace
