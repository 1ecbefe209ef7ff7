// The credit note screen with real widgets: a new note, the credited invoice's date look-up,
// saving through the Save and print buttons, refusals that keep the input, opening a stored
// note, and the search list.
#include "CreditNoteFixture.h"
#include "support/PlacedItems.h"
#include "support/TableTexts.h"

#include "common/report/Layout.h"
#include "common/report/Preview.h"
#include "common/session/Codes.h"
#include "common/ui/Platform.h"
#include "sales/CreditNotePosting.h"
#include "sales/FindSReturns.h"
#include "sales/InvoiceBalance.h"
#include "sales/SaleReturns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace kevra;
using namespace kevra::sales;
using namespace kevra::test;

namespace {

// Drives the SaleReturns window with real widgets against the fixture's database. SetUp fixes the
// clock and diverts print previews into a list; open() builds the window and typeNote() fills in a
// valid note. Tests then click buttons or call the handlers directly, and read the result from the
// widgets, the recorded message boxes, the stored rows and the captured layouts. TearDown closes
// the window before it takes the hooks away.
class SaleReturnsTest : public CreditNoteTest {
protected:
    void SetUp() override
    {
        CreditNoteTest::SetUp();
        ui::PlatformHooks hooks;
        // A fixed clock makes the dates of a new note predictable: the tests expect 15 September
        // 2026 in both date boxes.
        hooks.now = [] { return QDateTime(QDate(2026, 9, 15), QTime(10, 30, 0)); };
        ui::setPlatformHooks(hooks);
        // The amount in words starts with this name, as in "Rupees three hundred and 00/100 only."
        session().CurrencyName = QStringLiteral("Rupees");
        session().AccListRst.load(db());
        // Layouts are collected for the tests to inspect. The lambda captures the fixture, so the
        // earlier hook is kept and put back in TearDown, before the fixture goes away.
        m_previous = report::SetPreviewHook([this](const report::Layout &l) { previews.push_back(l); });
    }
    void TearDown() override
    {
        // The window goes first, while the hooks, session and database it was opened with are
        // still in place.
        screen.reset();
        report::SetPreviewHook(m_previous);
        ui::setPlatformHooks({});
        CreditNoteTest::TearDown();
    }

    // The fixture owns the window; the reference is good until the next open() or TearDown.
    SaleReturns &open()
    {
        screen = std::make_unique<SaleReturns>(session());
        screen->show();
        return *screen;
    }

    // Types a note for ABC Ltd against invoice 12 with one line of `amount`.
    void typeNote(SaleReturns &s, const QString &amount, const QString &paid = QStringLiteral("0"))
    {
        s.PartyCodeTxt->setText(QString::number(kAbc));
        s.D1->setText(QStringLiteral("12"));
        // Setting the text from code moves no focus, so the handler that looks up the invoice's
        // date is called by hand.
        s.D1_LostFocus();
        s.Lines->setData(s.Lines->index(0, ColDescription), QStringLiteral("Repair"));
        s.Lines->setData(s.Lines->index(0, ColQuantity), QStringLiteral("1"));
        s.Lines->setData(s.Lines->index(0, ColRate), amount);
        // Works out the totals once the line is complete.
        s.ComputeTotals();
        // The balance follows this box without another ComputeTotals(): 300 with 100 paid shows
        // 200.00.
        s.Received->setText(paid);
    }

    std::unique_ptr<SaleReturns> screen;
    // One entry for each preview, in the order they were shown.
    std::vector<report::Layout> previews;

private:
    report::PreviewHook m_previous;
};

} // namespace

TEST_F(SaleReturnsTest, NewNoteStartsOnTheSaleReturnsAccountWithTodaysDates)
{
    creditedInvoice();
    storeInvoice(30, "2026-07-05", kAbc, "100.00"); // invoice serials do not count
    SaleReturns &s = open();
    EXPECT_EQ(s.windowTitle(), "Credit Notes");
    EXPECT_EQ(s.Heading->text(), "CREDIT NOTES");
    EXPECT_EQ(s.DocNo->text(), "1");
    EXPECT_EQ(s.Lines->rowCount(), 100);
    EXPECT_EQ(s.IncomeCode->text(), "40001002");
    EXPECT_EQ(s.IncomeAcc->text(), "Sale Returns");
    EXPECT_EQ(s.TrDate->date(), QDate(2026, 9, 15));
    EXPECT_EQ(s.D1DtPicker->date(), QDate(2026, 9, 15));
    EXPECT_EQ(s.Discount->text(), "0.00");
    EXPECT_EQ(s.Received->text(), "0.00");
    // Both pointers stay null on this screen, so code that uses them has to test them first.
    EXPECT_EQ(s.SetBttn, nullptr);
    EXPECT_EQ(s.D2, nullptr);

    for (int serial = 1; serial <= 7; ++serial) {
        SaleDocumentInput in = note(QString::number(serial), "10.00");
        // The seventh note is cancelled but still uses up its number, so the next note gets 8.
        in.cancel = serial == 7;
        postCreditNote(session().posting(), in);
    }
    // The notes were posted behind the open window, so the next serial has to be worked out
    // afresh.
    s.NewVoucher();
    EXPECT_EQ(s.DocNo->text(), "8");
}

TEST_F(SaleReturnsTest, LeavingTheInvoiceNumberFillsItsDate)
{
    storeInvoice(12, "2026-07-05", kAbc, "100.00");
    // Invoices 13 and 14 are in the database but must not be matched, so their dates must not
    // reach the picker.
    storeInvoice(13, "2026-07-06", kAbc, "100.00", "0", true);
    storeInvoice(14, "2025-07-06", kAbc, "100.00", "0", false, 2);
    SaleReturns &s = open();
    const QDate today(2026, 9, 15);
    const struct {
        const char *typed;
        QDate expected;
    } cases[] = {
        {"12", QDate(2026, 7, 5)}, {"12a", today}, {"", today}, {"13", today}, {"14", today}, {"99", today}};
    for (const auto &c : cases) {
        // Puts the picker back before each case; otherwise the date found for "12" could carry
        // over into the cases that find nothing.
        s.D1DtPicker->setDate(today);
        s.D1->setText(QString::fromLatin1(c.typed));
        s.D1_LostFocus();
        EXPECT_EQ(s.D1DtPicker->date(), c.expected) << c.typed;
    }
}

TEST_F(SaleReturnsTest, SaveWritesTheNoteAndStartsTheNextOne)
{
    storeInvoice(12, "2026-07-05", kAbc, "1000.00");
    SaleReturns &s = open();
    typeNote(s, "300", "100");
    EXPECT_EQ(s.NetTotal->text(), "300.00");
    EXPECT_EQ(s.Balance->text(), "200.00");
    // A real mouse click, so the button's connection to the save is tested as well.
    QTest::mouseClick(s.SaveBttn, Qt::LeftButton);

    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranType = 35");
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.text("D1Date"), "2026-07-05");
    // The stored amount is in cents: 300.00 is kept as 30000.
    EXPECT_EQ(h.integer("TrAmount"), 30000);
    EXPECT_EQ(s.LastSavedTranNo, h.integer("TranNo"));
    EXPECT_EQ(s.PrintTranNo, h.integer("TranNo"));
    // After a save the form is ready for the next note, with serial 2 and no customer, while
    // LastSavedTranNo and PrintTranNo still point to the stored one.
    EXPECT_TRUE(s.NewRecord);
    EXPECT_EQ(s.DocNo->text(), "2");
    EXPECT_EQ(s.PartyCodeTxt->text(), "");
    // Only the unpaid part of the note reduces the invoice: 300 less 100 paid is 200, and 1000
    // less 200 leaves 800.00.
    EXPECT_EQ(pendingInvoices(db(), 1, kAbc).at(0).balance(), m("800.00"));

    // Retrieve Last Saved shows it again with its credited invoice's date.
    s.RetBttn_Click();
    EXPECT_FALSE(s.NewRecord);
    EXPECT_EQ(s.D1->text(), "12");
    EXPECT_EQ(s.D1DtPicker->date(), QDate(2026, 7, 5));
    EXPECT_EQ(s.Received->text(), "100.00");
    EXPECT_EQ(s.PartyNameTxt->text(), kAbcName);
    // Loading a note with one line keeps the full grid of 100 rows, with the remaining ones free
    // for typing.
    EXPECT_EQ(s.Lines->rowCount(), 100);
    EXPECT_EQ(s.Lines->line(0).itemName, "Repair");
    EXPECT_TRUE(s.Lines->isBlank(1));
}

TEST_F(SaleReturnsTest, RefusedSaveKeepsTheInput)
{
    creditedInvoice();
    SaleReturns &s = open();
    typeNote(s, "300");
    s.D1->clear();
    s.Desc->setText("Keep me");
    // The shortcut is sent to the description box, to show that Ctrl+S saves while a text field is
    // being edited.
    QTest::keyClick(s.Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.lastText(), "Sale invoice number must be a numeric figure.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 35"), 0);
    EXPECT_EQ(s.Desc->text(), "Keep me");
    EXPECT_EQ(s.NetTotal->text(), "300.00");
    // The buttons must work again after a refusal, so that the user can correct the note and
    // retry.
    EXPECT_TRUE(s.SaveBttn->isEnabled());

    // Takes serial 1, the number the open window was offered, so the next attempt meets the
    // duplicate check.
    postCreditNote(session().posting(), note("1", "10.00"));
    s.D1->setText("12");
    s.DocNo->setText("1");
    s.SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "This Serial No. already exists. Saving this would create duplicate values.");
    // The duplicate refusal sends the user back to the serial box.
    EXPECT_EQ(s.focusWidget(), s.DocNo);
}

TEST_F(SaleReturnsTest, PrintShowsTheCreditNoteThenANewNote)
{
    creditedInvoice();
    SaleReturns &s = open();
    typeNote(s, "300", "100");
    s.Desc->setText("Returned services");
    // Argument 0 prints the credit note itself, and the save happens on the way.
    s.PrintBill_Click(0);
    ASSERT_EQ(previews.size(), 1u);
    const report::Page &p = previews[0].pages.at(0);
    EXPECT_EQ(previews[0].caption, "Sale Return / Credit Note");
    // The form has already moved on to note 2, so the printed values are read from the captured
    // layout and not from the widgets.
    EXPECT_EQ(itemNamed(p, "PartyName").text, kAbcName);
    EXPECT_EQ(itemNamed(p, "DescLbl").text, "Returned services");
    EXPECT_EQ(itemNamed(p, "Text18").text, "Repair");
    EXPECT_EQ(itemNamed(p, "T5").text, "100.00");
    EXPECT_EQ(itemNamed(p, "WrdsLbl").text, "Rupees three hundred and 00/100 only.");
    EXPECT_EQ(session().DocType, 35);
    EXPECT_TRUE(s.NewRecord);
    EXPECT_EQ(s.DocNo->text(), "2");
}

TEST_F(SaleReturnsTest, VoucherButtonPrintsTheAccountingVoucherFromTheTimer)
{
    creditedInvoice();
    SaleReturns &s = open();
    typeNote(s, "300");
    s.CancelOption->setChecked(true);
    // Argument 1 asks for the accounting voucher, which is left to PrintTimer; nothing is printed
    // when this call returns.
    s.PrintBill_Click(1);
    EXPECT_TRUE(previews.empty());
    EXPECT_FALSE(s.SaveBttn->isEnabled()) << "buttons stay off until the voucher is printed";
    // Runs the timer's work at once, so the test needs no waiting.
    s.PrintTimer.fire();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(previews[0].texts().contains("CANCELLED"));
    EXPECT_TRUE(s.SaveBttn->isEnabled());
    EXPECT_TRUE(s.NewRecord);
}

TEST_F(SaleReturnsTest, OpeningSomethingElseIsRecordNotFound)
{
    const qint64 invoice = storeInvoice(12, "2026-07-05", kAbc, "100.00");
    SaleReturns &s = open();
    // LedgerRef names the record to open and LOpen asks for it. Here it is an invoice, which this
    // screen must refuse to load.
    session().LedgerRef = invoice;
    session().LOpen = true;
    s.EditingRecord();
    EXPECT_EQ(
        boxes.lastText(),
        "Last saved record not found. You may have deleted it or you may not have saved any record yet.");
    EXPECT_EQ(boxes.lastTitle(), "Record Not Found");
    // The request is cleared even though it failed, and the form stays on a new note.
    EXPECT_FALSE(session().LOpen);
    EXPECT_TRUE(s.NewRecord);
}

TEST_F(SaleReturnsTest, FindListsTheYearsNotesAndOpensTheChosenOne)
{
    creditedInvoice();
    SaleDocumentInput first = note("1", "100.00");
    first.partyName = "Alpha Stores";
    postCreditNote(session().posting(), first);
    SaleDocumentInput second = note("2", "250.00");
    second.cancel = true;
    const qint64 two = postCreditNote(session().posting(), second);
    SaleReturns &s = open();

    // The list is given the open window, since the chosen note is loaded into it.
    FindSReturns find(session(), &s);
    EXPECT_EQ(find.windowTitle(), "Find Sale Returns");
    EXPECT_EQ(find.Heading->text(), "Sale Returns");
    ASSERT_EQ(find.TranGrid->rowCount(), 2);
    const QStringList row = test::rowTexts(find.TranGrid, 1);
    // The credited invoice's date reads as its date box showed it, not as it is kept.
    EXPECT_EQ(row, (QStringList{"2", "10-07-2026", "12", "05-07-2026", kAbcName, "30 days", "250.00",
                                "Cancelled"}));

    find.ColList->setCurrentIndex(5); // Customer Name
    // Customer names match on a part and without regard to case: "alpha" finds "Alpha Stores".
    find.ValueBox->setText("alpha");
    find.ApplyFindCriterion();
    EXPECT_EQ(find.TranGrid->rowCount(), 1);
    // Terms, invoice number and date are like tests: whole matches unless a wildcard is typed.
    // The date is found as the list shows it, or as it is kept.
    const std::pair<int, std::pair<QString, int>> cases[] = {
        {3, {"1", 0}},  {3, {"12", 2}},   {3, {"1_", 2}},          {2, {"30", 0}},
        {2, {"30%", 2}}, {4, {"2026-07", 0}}, {4, {"2026-07-05", 2}}, {4, {"05-07-2026", 2}},
        {4, {"5-7-2026", 2}}, {4, {"06-07-2026", 0}}, {4, {"07-2026", 0}}, {5, {"%", 2}}, {5, {"'", 0}},
    };
    // For the invoice number, "1" finds nothing because 12 is not a whole match, while "1_" finds
    // both notes. Dates may leave out leading zeros, as "5-7-2026" does, but a part such as
    // "07-2026" finds none. A lone quote is searched for as ordinary text.
    for (const auto &[criterion, c] : cases) {
        find.ColList->setCurrentIndex(criterion);
        find.ValueBox->setText(c.first);
        find.ApplyFindCriterion();
        EXPECT_EQ(find.TranGrid->rowCount(), c.second) << criterion << " " << c.first.toStdString();
    }
    find.ColList->setCurrentIndex(3); // Invoice No.
    // An empty value asks the user for one instead of listing everything.
    find.ValueBox->clear();
    find.ApplyFindCriterion();
    EXPECT_EQ(boxes.lastText(), "Give invoice no. to find.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Find");

    // The last search that ran left no rows, so the full list is restored before the second row is
    // selected.
    find.ResetFindList();
    find.TranGrid->setCurrentCell(1, 0);
    find.OpenFoundVoucher();
    EXPECT_FALSE(s.NewRecord);
    // The second row is the cancelled note, so its own TranNo and its cancel mark must both show
    // on the form.
    EXPECT_EQ(s.TranNo->text().toLongLong(), two);
    EXPECT_TRUE(s.CancelOption->isChecked());
}
