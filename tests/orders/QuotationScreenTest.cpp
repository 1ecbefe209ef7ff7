// The quotation screen with real widgets: a new quotation's defaults, typing and saving one
// (Ctrl+S), the customer look-up with its contact person, reopening a stored quotation with its
// own texts, the refusals, printing, the default terms, and both conversions: rights, the
// cancelled refusal, the buttons held while the conversion waits, and the new document opened.
#include "QuotationFixture.h"
#include "support/PlacedItems.h"
#include "support/SaleScreenTyping.h"

#include "common/report/Preview.h"
#include "common/session/Codes.h"
#include "orders/Quotations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace kevra::test {
namespace {

using orders::Quotations;
using ui::MsgResult;

// Drives the real quotation screen and checks three things after each action: the widgets, the
// rows written to the database, and the messages caught in boxes. SetUp installs two recorders,
// previews for printed layouts and opened for documents the screen asks to open, so the tests can
// read both afterwards. A conversion runs in two steps: the button click saves the quotation and
// starts a timer, and the test then calls fire() to run the tick by hand. Several tests add or
// change rows behind the screen's back, so the order of those writes and the screen calls matters.
class QuotationScreenTest : public QuotationTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first because the next lines already use it.
        QuotationTest::SetUp();
        // The layout is copied into previews, so a test can still read it after the screen has
        // finished printing. The hook is not tied to this object and captures this, which is why
        // TearDown has to empty it.
        report::SetPreviewHook([this](const report::Layout &l) { previews.push_back(l); });
        session().openVoucherByTranTypeHandler = [this](int type, qint64 tranNo) { opened.push_back({type, tranNo}); };
    }
    void TearDown() override
    {
        // Left in place, the hook would point at a destroyed fixture, and the next preview in the
        // process would write into it.
        report::SetPreviewHook({});
        QuotationTest::TearDown();
    }
    // The caller owns the screen, which is destroyed when the test's pointer goes out of scope.
    std::unique_ptr<Quotations> open() { return showScreen<Quotations>(session()); }
    void typeLine(Quotations &s, int row, const QString &name, const QString &qty, const QString &rate)
    {
        typeSaleLine(s, row, name, qty, rate);
    }
    void typeCustomer(Quotations &s, qint64 code) { typeSaleCustomer(s, code); }
    // Counts over the whole table, whatever the year or the cancelled flag, so 0 means that
    // nothing of this type was written at all.
    qint64 ofType(int type) { return count("SELECT COUNT(*) FROM Transactions WHERE TranType = ?", {type}); }
    std::vector<report::Layout> previews;
    std::vector<std::pair<int, qint64>> opened;
};

TEST_F(QuotationScreenTest, TypedQuotationIsSavedWithCtrlSAndReopenedWithItsOwnTexts)
{
    // Has to come before open(): the new quotation picks up the default terms as it is set up, and
    // Conditions is checked right after.
    orders::setDefaultQuotationTerms(session().posting(), "Prices valid for 30 days.");
    auto s = open();
    EXPECT_EQ(s->windowTitle(), "Quotations");
    EXPECT_EQ(s->Heading->text(), "QUOTATIONS");
    EXPECT_EQ(s->DocNo->text(), "1");
    EXPECT_EQ(s->D1->text(), "QUOTATION");
    EXPECT_EQ(s->Conditions->toPlainText(), "Prices valid for 30 days.");
    EXPECT_EQ(s->TExc->text(), "0.00");
    EXPECT_EQ(s->AmtWords->text(), "Rupees zero and 00/100 only.");
    EXPECT_EQ(s->Lines->rowCount(), 200);
    // isVisible() is also false while the window itself is hidden, so these three checks say
    // something only about a screen that is shown.
    EXPECT_FALSE(s->IncomeCode->isVisible());
    EXPECT_FALSE(s->Discount->isVisible());
    EXPECT_FALSE(s->PrintBill[1]->isVisible());

    // Choosing the customer fills the name, contact, terms and employee from what is stored for
    // that account. The name is then locked, unlike the walk-in customer's below.
    typeCustomer(*s, kZeta);
    EXPECT_EQ(s->PartyNameTxt->text(), kZetaName);
    EXPECT_EQ(s->PartyContact->text(), "Mr. Ali");
    EXPECT_EQ(s->Terms->text(), "30 days");
    EXPECT_EQ(s->EmpList->currentText(), "Sara Khan");
    EXPECT_TRUE(s->PartyNameTxt->isReadOnly());
    // A customer without details empties them, and the walk-in customer's name may be typed.
    typeCustomer(*s, kNova);
    EXPECT_EQ(s->PartyContact->text(), "");
    EXPECT_EQ(s->EmpList->currentText(), "");
    typeCustomer(*s, AccWalkInCustomer);
    EXPECT_FALSE(s->PartyNameTxt->isReadOnly());
    typeCustomer(*s, kZeta);

    s->D1Dt->setText("end of September");
    typeLine(*s, 0, "Design", "1", "10.75");
    // Row 1 is skipped on purpose. The save writes two stock lines, and after reopening Proofs
    // stands at index 1, so the gap is closed.
    typeLine(*s, 2, "Proofs", "1", "10.75");
    // The lines add up to 10.75 + 10.75 = 21.50, and the total is rounded to whole rupees, giving
    // 22.00. The words are made from this rounded total.
    EXPECT_EQ(s->TExc->text(), "22.00");
    EXPECT_EQ(s->AmtWords->text(), "Rupees twenty-two and 00/100 only.");
    // The key goes to the description field, not to a button, to show that the shortcut works
    // while the user is typing.
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(ofType(TranTypeQuotation), 1);
    // 91 is the number behind TranTypeQuotation. The assertion above makes sure there is exactly
    // one such row, so this query has one answer.
    const qint64 tranNo = count("SELECT TranNo FROM Transactions WHERE TranType = 91");
    // Amounts are stored as whole hundredths: 22.00 becomes 2200.
    EXPECT_EQ(count("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}), 2200);
    EXPECT_EQ(value("SELECT Text6 FROM Transactions WHERE TranNo = ?", {tranNo}).toString(), "Mr. Ali");
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", {tranNo}), 2);
    // A successful save leaves the screen on a fresh record with the next serial, so stepping back
    // is needed to see the saved one.
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");

    // The stored texts win over the chart's current ones.
    db().exec("UPDATE Transactions SET Text1 = 'Zeta Media (Pvt)', Text6 = 'Ms. Hina', Nature = 'advance' "
              "WHERE TranNo = ?",
              {tranNo});
    // From the blank record this goes back to the stored quotation, serial 1, and reads the row
    // just changed by SQL.
    s->RetBttn_Click();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "1");
    EXPECT_EQ(s->PartyNameTxt->text(), "Zeta Media (Pvt)");
    EXPECT_EQ(s->PartyContact->text(), "Ms. Hina");
    EXPECT_EQ(s->Terms->text(), "advance");
    EXPECT_EQ(s->D1Dt->text(), "end of September");
    EXPECT_EQ(s->Conditions->toPlainText(), "Prices valid for 30 days.");
    EXPECT_EQ(s->Lines->line(1).itemName, "Proofs");
    EXPECT_EQ(s->TExc->text(), "22.00");
}

TEST_F(QuotationScreenTest, RefusalsAndRecordButtons)
{
    auto s = open();
    s->SaveBttn->click(); // no customer
    EXPECT_EQ(boxes.lastText(), "Select a correct customer.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    typeCustomer(*s, kZeta);
    // This date lies past the end of the session's financial year. The customer is already valid,
    // so the date is what stops this save.
    s->TrDate->setDate(QDate(2027, 7, 1));
    s->SaveBttn->click();
    EXPECT_EQ(boxes.lastText(), "Transaction date cannot be after ending date of financial year.");
    EXPECT_EQ(ofType(TranTypeQuotation), 0);
    EXPECT_EQ(s->PartyNameTxt->text(), kZetaName); // the input stays

    s->NextBttn_Click(); // no quotation in the year: nothing
    s->RetBttn_Click();
    // Still the two boxes from the refused saves: moving about in an empty year gives no message.
    EXPECT_EQ(boxes.count(), 2);
    // The screen already holds a new record, so another Add is refused.
    s->AddBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Add");
    s->DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Select a record to be deleted.");

    // Saved through the fixture, not the screen, which still shows serial 1. Cancel makes the
    // screen work out its next serial again, now 2.
    save(quotation("1", {{"Design", "1", "100"}}));
    s->CancelBttn_Click();
    EXPECT_EQ(s->DocNo->text(), "2");
    // With a quotation in the year, Next from the new record now gives a message, where the same
    // call stayed silent earlier.
    s->NextBttn_Click();
    EXPECT_EQ(boxes.lastText(), "You have aleady been on the last record.");
    s->PrevBttn_Click();
    EXPECT_EQ(s->DocNo->text(), "1");
    // The answer must be set before Delete is called, because the question is asked and answered
    // inside that call.
    boxes.answer(MsgResult::Yes);
    s->DelBttn_Click();
    EXPECT_TRUE(boxes.lastText().startsWith("Are you sure, you want to delete this transaction, Serial No. 1?"));
    EXPECT_EQ(ofType(TranTypeQuotation), 0);
    EXPECT_TRUE(s->NewRecord);
}

TEST_F(QuotationScreenTest, PrintShowsTheSavedQuotationThenANewOneAndTermsBecomeDefault)
{
    auto s = open();
    typeCustomer(*s, kZeta);
    s->D1->setText("Brochure design");
    s->Conditions->setPlainText("50% advance.");
    // Stores the typed conditions as the default at once, without saving the quotation. The new
    // record after printing starts with them.
    s->TermsDef->click();
    EXPECT_EQ(orders::defaultQuotationTerms(session().posting()), "50% advance.");
    typeLine(*s, 0, "Design", "2", "1500");
    typeLine(*s, 1, "Proofs", "1", "10.40");
    // Being cancelled does not stop a quotation from being saved or printed; the mark appears on
    // the paper. Conversion is different and refuses it.
    s->CancelOption->setChecked(true);
    // Print saves the quotation first, then shows the report, and leaves the screen on the next
    // new record.
    s->PrintBill[0]->click();
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].caption, "Quotation");
    const QStringList texts = previews[0].texts();
    EXPECT_TRUE(texts.contains("Brochure design"));
    EXPECT_TRUE(texts.contains("Mr. Ali"));
    EXPECT_TRUE(texts.contains("CANCELLED"));
    EXPECT_TRUE(texts.contains("3,000.00"));
    // The total printed is the stored one its words spell, not the lines' 3,010.40.
    EXPECT_EQ(itemNamed(previews[0].pages.back(), "Function1").text, "3,010.00");
    EXPECT_TRUE(texts.contains("Rupees three thousand, ten and 00/100 only."));
    EXPECT_EQ(session().DocType, TranTypeQuotation);
    // The recordset opened for the report must not stay open once the preview is done.
    EXPECT_FALSE(session().VoucherRst.isOpen());
    EXPECT_EQ(s->DocNo->text(), "2");
    EXPECT_EQ(s->Conditions->toPlainText(), "50% advance.");
    EXPECT_FALSE(s->CancelOption->isChecked());

    // A refused print shows no report.
    s->PrintBill[0]->click();
    EXPECT_EQ(boxes.lastText(), "Select a correct customer.");
    EXPECT_EQ(previews.size(), 1u);
}

TEST_F(QuotationScreenTest, ConvertInvoiceSavesWaitsThenOpensTheNewInvoice)
{
    auto s = open();
    typeCustomer(*s, kZeta);
    typeLine(*s, 0, "Design", "2", "1500");
    // The click saves the quotation and starts the timer; no invoice exists until the tick.
    s->ConvertBttn4->click();
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(ofType(TranTypeQuotation), 1);
    EXPECT_EQ(ofType(TranTypeSaleInvoice), 0);
    // While the conversion waits the saved quotation stays and the buttons are held.
    EXPECT_EQ(s->PartyNameTxt->text(), kZetaName);
    for (QPushButton *b : {s->SaveBttn, s->AddBttn, s->ConvertBttn, s->ConvertBttn4, s->PrintBill[0], s->EditBttn})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(s->ConvertTimerInvoiceSimple.isEnabled());
    EXPECT_FALSE(s->PrintTimer.isEnabled());
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier); // held: no second save
    EXPECT_EQ(ofType(TranTypeQuotation), 1);

    // Runs the tick directly, so the test needs neither a real delay nor an event loop.
    s->ConvertTimerInvoiceSimple.fire();
    ASSERT_EQ(ofType(TranTypeSaleInvoice), 1);
    const qint64 invoice = count("SELECT TranNo FROM Transactions WHERE TranType = 32");
    ASSERT_EQ(opened.size(), 1u);
    // The cast gives the pair the same type as the elements of opened; without it the enum would
    // make a different pair type.
    EXPECT_EQ(opened[0], std::make_pair(int(TranTypeSaleInvoice), invoice));
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");
    EXPECT_TRUE(s->ConvertBttn4->isEnabled());
    EXPECT_TRUE(s->SaveBttn->isEnabled());
    EXPECT_FALSE(s->ConvertTimerInvoiceSimple.isEnabled());
    // The quotation keeps the new invoice's serial in Text11. An order made from it is noted in
    // Text9.
    EXPECT_EQ(value("SELECT Text11 FROM Transactions WHERE TranType = 91").toString(), "Invoice No. 1");
}

TEST_F(QuotationScreenTest, ConvertOrderOpensTheNewOrderAndCancelledQuotationIsRefused)
{
    auto s = open();
    typeCustomer(*s, kZeta);
    typeLine(*s, 0, "Design", "1", "100");
    s->CancelOption->setChecked(true);
    for (QPushButton *b : {s->ConvertBttn, s->ConvertBttn4}) {
        b->click();
        EXPECT_EQ(boxes.lastText(), "This quotation is cancelled. A cancelled quotation cannot be converted.");
        EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    }
    // The refusal comes before the save, so neither click has written a quotation, and the typed
    // input is still there for the next attempt.
    EXPECT_EQ(ofType(TranTypeQuotation), 0);
    s->CancelOption->setChecked(false);
    // The two refusals are still recorded, and the assertion below expects no box at all.
    boxes.clear();
    s->ConvertBttn->click();
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_TRUE(s->ConvertTimerOrder.isEnabled());
    s->ConvertTimerOrder.fire();
    ASSERT_EQ(ofType(TranTypeSaleOrder), 1);
    const qint64 order = count("SELECT TranNo FROM Transactions WHERE TranType = 93");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(int(TranTypeSaleOrder), order));
    EXPECT_EQ(value("SELECT Text9 FROM Transactions WHERE TranType = 91").toString(), "Order No. 1");

    // A refused save starts no conversion.
    s->ConvertBttn->click();
    EXPECT_EQ(boxes.lastText(), "Select a correct customer.");
    // After the conversion the screen is blank, so this save fails for want of a customer, and the
    // timer must stay off.
    EXPECT_FALSE(s->ConvertTimerOrder.isEnabled());
}

TEST_F(QuotationScreenTest, ConversionsNeedTheirRights)
{
    struct Case {
        int right;
        bool invoice;
    } cases[] = {{RightInvoicesNew, true}, {RightSaleOrdersNew, false}};
    for (const Case &c : cases) {
        // Passing true here withholds the right from user 2: the matching button is refused while
        // the other one works.
        setRight(c.right, 2, true);
        loginAs(2);
        prepareSession();
        session().openVoucherByTranTypeHandler = [this](int type, qint64 tranNo) { opened.push_back({type, tranNo}); };
        auto s = open();
        typeCustomer(*s, kZeta);
        boxes.clear();
        (c.invoice ? s->ConvertBttn4 : s->ConvertBttn)->click();
        EXPECT_EQ(boxes.lastTitle(), "Not Allowed") << c.right;
        EXPECT_TRUE(boxes.lastText().startsWith("You do not have access to ")) << c.right;
        EXPECT_EQ(ofType(TranTypeQuotation), 0) << c.right; // not even saved
        // The other conversion is still allowed.
        (c.invoice ? s->ConvertBttn : s->ConvertBttn4)->click();
        EXPECT_EQ(ofType(TranTypeQuotation), 1) << c.right;
        // Both resets are needed for the next case: the right is given back, and the saved
        // quotation is removed so that the count starts from 0.
        setRight(c.right, 2, false);
        db().exec("DELETE FROM Transactions");
    }
}

TEST_F(QuotationScreenTest, ClosingBeforeTheTickMakesNoInvoice)
{
    auto s = open();
    typeCustomer(*s, kZeta);
    s->ConvertBttn4->click();
    // Any value other than 0 will do; it makes the reset on closing visible.
    session().LedgerRef = 5;
    s->close();
    // The screen is closed but the object still exists, so a late tick can reach it. It must leave
    // the saved quotation unconverted.
    s->ConvertTimerInvoiceSimple.fire();
    EXPECT_EQ(ofType(TranTypeQuotation), 1);
    EXPECT_EQ(ofType(TranTypeSaleInvoice), 0);
    EXPECT_EQ(session().LedgerRef, 0);
}

} // namespace
} // namespace kevra::test
