// The sale invoice screen with real widgets: typing an invoice, saving it (button, Ctrl+S,
// Print, Voucher), the refusals and the credit-limit question, browsing, Cancel, Delete, and
// the search screen.
#include "InvoiceFixture.h"
#include "support/PlacedItems.h"
#include "support/TableTexts.h"
#include "support/CellEditor.h"
#include "support/ReadableWindow.h"
#include "support/SaleScreenTyping.h"

#include "common/report/Preview.h"
#include "common/session/Codes.h"
#include "sales/FindSalesSimple.h"
#include "sales/SaleInvoiceStore.h"
#include "sales/SaleInvoicesSimple.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace kevra::test {
namespace {

using sales::SaleInvoicesSimple;
using ui::MsgResult;

const QString kNotFound =
    "Last saved record not found. You may have deleted it or you may not have saved any record yet.";

class InvoiceScreenTest : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        report::SetPreviewHook([this](const report::Layout &l) { previews.push_back(l); });
    }
    void TearDown() override
    {
        report::SetPreviewHook({});
        InvoiceTest::TearDown();
    }
    std::unique_ptr<SaleInvoicesSimple> open() { return showScreen<SaleInvoicesSimple>(session()); }
    void typeCell(SaleInvoicesSimple &s, int row, int column, const QString &text) { typeSaleCell(s, row, column, text); }
    void typeLine(SaleInvoicesSimple &s, int row, const QString &name, const QString &qty, const QString &rate)
    {
        typeSaleLine(s, row, name, qty, rate);
    }
    void typeCustomer(SaleInvoicesSimple &s, qint64 code) { typeSaleCustomer(s, code); }
    qint64 invoices() { return count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"); }
    std::vector<report::Layout> previews;
};

TEST_F(InvoiceScreenTest, TypedInvoiceIsSavedWithCtrlSAndReopenedAsStored)
{
    auto s = open();
    EXPECT_EQ(s->windowTitle(), "Invoices");
    EXPECT_EQ(s->DocNo->text(), "1");
    EXPECT_EQ(s->IncomeAcc->text(), "Sales");
    EXPECT_EQ(s->Lines->rowCount(), 200);
    EXPECT_EQ(s->TrDate->date(), QDate(2026, 9, 15));

    typeCustomer(*s, kDelta);
    EXPECT_EQ(s->PartyNameTxt->text(), kDeltaName);
    EXPECT_EQ(s->PartyAddress->text(), "12 Mall Road");
    EXPECT_EQ(s->PartyTel->text(), "042-555");
    EXPECT_EQ(s->Terms->text(), "15 days");
    EXPECT_EQ(s->EmpList->currentText(), "Sara Khan");
    EXPECT_TRUE(s->PartyNameTxt->isReadOnly());
    EXPECT_EQ(s->PartyBal->text(), "0.00");

    typeLine(*s, 0, "Design", "2", "1500");
    typeLine(*s, 2, "Printing", "100", "5.25");
    EXPECT_EQ(s->Lines->data(s->Lines->index(2, sales::ColAmount)).toString(), "525.00");
    EXPECT_EQ(s->TExc->text(), "3525.00");
    s->Discount->setFocus();
    s->Discount->selectAll();
    QTest::keyClicks(s->Discount, "25");
    EXPECT_EQ(s->NetTotal->text(), "3500.00");
    s->Received->setFocus();
    s->Received->selectAll();
    QTest::keyClicks(s->Received, "500");
    EXPECT_EQ(s->Balance->text(), "3000.00");
    EXPECT_EQ(s->AmtWords->text(), "Rupees three thousand, five hundred and 00/100 only.");

    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(invoices(), 1);
    // The next invoice is typed from its first box, wherever the save was asked from.
    EXPECT_EQ(QApplication::focusWidget(), s->DocNo);
    const qint64 tranNo = count("SELECT TranNo FROM Transactions WHERE TranType = 32");
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", {tranNo}), 2);
    EXPECT_EQ(count("SELECT Serial FROM stockflow WHERE TranNo = ? AND ItemName = 'Printing'", {tranNo}), 2);
    EXPECT_EQ(count("SELECT Discount FROM Transactions WHERE TranNo = ?", {tranNo}), 2500);
    EXPECT_EQ(count("SELECT Balance FROM Transactions WHERE TranNo = ?", {tranNo}), 300000);
    EXPECT_EQ(count("SELECT EmpID FROM Transactions WHERE TranNo = ?", {tranNo}), empId);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {tranNo}), 4);

    // A new invoice follows, numbered one higher.
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");
    EXPECT_TRUE(s->PartyCodeTxt->text().isEmpty());
    EXPECT_EQ(s->TExc->text(), "0.00");

    s->RetBttn_Click();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "1");
    EXPECT_EQ(s->PartyNameTxt->text(), kDeltaName);
    EXPECT_EQ(s->PartyBal->text(), "3000.00 Dr");
    EXPECT_EQ(s->Lines->line(1).itemName, "Printing");
    EXPECT_EQ(s->Lines->rowCount(), 200);
    EXPECT_EQ(s->NetTotal->text(), "3500.00");
    EXPECT_EQ(s->Received->text(), "500.00");

    // Cancel after editing a stored invoice brings back what is stored.
    s->Terms->setText("changed");
    typeCell(*s, 0, sales::ColDescription, "Changed");
    s->CancelBttn_Click();
    EXPECT_EQ(s->Terms->text(), "15 days");
    EXPECT_EQ(s->Lines->line(0).itemName, "Design");

    // Add on a stored invoice: a blank new one; Add again: refused.
    s->AddBttn_Click();
    EXPECT_TRUE(s->NewRecord);
    s->AddBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Add");
}

// A customer whose balance is near the largest the book allows: the balance box shows it whole,
// and every box of the screen that shows an
// amount holds the largest amount in each form a box shows one.
// An invoice taken down with a line still being typed: nothing is stored into it on the way
// (the sanitizer run sees a screen called while half destroyed).
TEST_F(InvoiceScreenTest, TakingTheScreenDownWhileALineIsBeingTypedStoresNothingIntoIt)
{
    auto s = open();
    typeCustomer(*s, kDelta);
    typeLine(*s, 0, "Design", "2", "1500");
    const QModelIndex rate = s->Lines->index(0, sales::ColRate);
    auto *editor = test::openCellEditor(s->Grid, rate);
    ASSERT_NE(editor, nullptr);
    editor->setText("1600");
    QCoreApplication::processEvents();
    s.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(invoices(), 0);
}

TEST_F(InvoiceScreenTest, AmountBoxesHoldTheLargestAmountAndTheNameReadsFromItsStart)
{
    const QString longName = QStringLiteral("Northern Bank of Commerce and Textile Mills (Private) Limited, Head Office");
    db().exec("UPDATE AccLevel3 SET AccName = ? WHERE AccCode = ?", {longName, kDelta});
    session().AccListRst.load(db());
    const qint64 opening = db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", "Cancel"},
                                       {1, "2026-07-01", TranTypeGeneralJournal, 1, 0});
    db().insert("SubTransactions", {"TranNo", "AccCode", "Debit"}, {opening, kDelta, Q_INT64_C(98765448358022)});

    auto s = open();
    typeCustomer(*s, kDelta);
    EXPECT_EQ(s->PartyBal->text(), "987654483580.22 Dr");
    EXPECT_EQ(boxCutsText(s->PartyBal, s->PartyBal->text()).toStdString(), "");
    EXPECT_EQ(s->PartyNameTxt->text(), longName);
    for (QLineEdit *box : {s->PartyBal, s->TExc, s->Discount, s->NetTotal, s->Received, s->Balance})
        for (const QString &amount : kLargestAmountForms)
            EXPECT_EQ(boxCutsText(box, amount).toStdString(), "");
}

// The customer's name box reads from the start of a long name however the name came into it: a
// name set while the box was open for a walk-in customer's name, a stored name, a walk-in name
// the user typed and left.
TEST_F(InvoiceScreenTest, ALongCustomerNameReadsFromItsStartWhateverCameBefore)
{
    const QString longName = QStringLiteral("Northern Bank of Commerce and Textile Mills (Private) Limited, Head Office");
    const QString walkInName = QStringLiteral("Passing Trade Customer Paying Cash at the Counter, Mall Road Branch");
    db().exec("UPDATE AccLevel3 SET AccName = ? WHERE AccCode = ?", {longName, kDelta});
    session().AccListRst.load(db());
    sales::SaleDocumentInput walkIn = invoice("1", {{"Design", "1", "100"}}, "0", "100", AccWalkInCustomer);
    walkIn.partyName = walkInName;
    post(walkIn);
    post(invoice("2", {{"Design", "1", "100"}}));

    struct Case {
        const char *what;
        std::function<void(SaleInvoicesSimple &)> steps;
        QString name;
    };
    const auto typeWalkInName = [&](SaleInvoicesSimple &s) {
        typeCustomer(s, AccWalkInCustomer);
        s.PartyNameTxt->setFocus();
        QTest::keyClicks(s.PartyNameTxt, walkInName);
        QTest::keyClick(s.PartyNameTxt, Qt::Key_Tab);
    };
    const std::vector<Case> cases = {
        {"the customer's code typed", [&](SaleInvoicesSimple &s) { typeCustomer(s, kDelta); }, longName},
        {"the code typed after the walk-in customer's",
         [&](SaleInvoicesSimple &s) {
             typeCustomer(s, AccWalkInCustomer);
             typeCustomer(s, kDelta);
         },
         longName},
        {"a walk-in name typed and left", typeWalkInName, walkInName},
        {"a stored invoice opened after a walk-in name was typed",
         [&](SaleInvoicesSimple &s) {
             typeWalkInName(s);
             s.PrevBttn->click();
         },
         longName},
        {"a stored walk-in invoice opened",
         [&](SaleInvoicesSimple &s) {
             s.PrevBttn->click();
             s.PrevBttn->click();
         },
         walkInName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto s = open();
        c.steps(*s);
        EXPECT_EQ(s->PartyNameTxt->text(), c.name);
        EXPECT_NE(QApplication::focusWidget(), s->PartyNameTxt);
        EXPECT_TRUE(showsTextFromStart(s->PartyNameTxt));
    }
}

TEST_F(InvoiceScreenTest, RefusalsKeepTheInputAndWriteNothing)
{
    auto s = open();
    s->Grid->setFocus();
    s->Grid->setCurrentIndex(s->Lines->index(0, sales::ColQuantity));
    QTest::keyClick(s->Grid, Qt::Key_F2);
    EXPECT_EQ(boxes.lastTitle(), "Give Description");
    EXPECT_EQ(boxes.lastText(), "Select description before entering quantity.");

    typeLine(*s, 0, "Design", "1", "100");
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.lastText(), "Select a correct customer. You may select Account Code '12001001' for a Walk-in "
                                "(Cash) Customer.");
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(s->Lines->line(0).itemName, "Design");

    typeCustomer(*s, kDelta);
    s->Received->setText("150");
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Amount received cannot be greater then the total receivable.");
    EXPECT_EQ(invoices(), 0);

    // Walk-in: the name may be typed, and the whole net total is received.
    typeCustomer(*s, AccWalkInCustomer);
    EXPECT_FALSE(s->PartyNameTxt->isReadOnly());
    EXPECT_EQ(s->Received->text(), "100.00");
    EXPECT_EQ(s->Balance->text(), "0.00");
    s->PartyCodeTxt->clear();
    EXPECT_TRUE(s->PartyNameTxt->isReadOnly());
    EXPECT_TRUE(s->Terms->text().isEmpty());
}

TEST_F(InvoiceScreenTest, DiscountAboveTheTotalAndUnreadableSerialCheckWriteNothing)
{
    auto s = open();
    typeCustomer(*s, kDelta);
    typeLine(*s, 0, "Design", "1", "100");
    s->Discount->setFocus();
    s->Discount->selectAll();
    QTest::keyClicks(s->Discount, "150");
    QTest::keyClick(s->Discount, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.lastText(), "Discount cannot be greater than the total.");
    EXPECT_EQ(invoices(), 0);

    s->Discount->setText("0");
    db().exec("ALTER TABLE Transactions RENAME TO TransactionsAway");
    EXPECT_NO_THROW(s->SaveBttn_Click());
    db().exec("ALTER TABLE TransactionsAway RENAME TO Transactions");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_TRUE(boxes.lastText().startsWith("The document could not be saved. ")) << boxes.lastText().toStdString();
    EXPECT_EQ(invoices(), 0);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->Lines->line(0).itemName, "Design");
}

// A paste into the discount or the amount received stays in its box as pasted, and what is no
// amount is named by the save, as on the receipt: never dropped without a word.
TEST_F(InvoiceScreenTest, PastedSignsAndLettersAreShownAndNamedByTheSave)
{
    auto s = open();
    typeCustomer(*s, kDelta);
    typeLine(*s, 0, "Design", "1", "100");
    struct Case {
        QLineEdit *box;
        const char *pasted;
        const char *refusal; // the save's message; none: taken
    } cases[] = {
        {s->Received, "-100", "Amount received cannot be negative."},
        {s->Discount, "-5", "Discount cannot be negative."},
        {s->Discount, "5x", "Discount must be an amount."},
        {s->Discount, "1e5", "Discount must be an amount."},
        {s->Received, "(20)", "Amount received cannot be negative."},
        {s->Received, "abc", "Amount received must be an amount."},
        {s->Received, "1,500.50", nullptr},
        {s->Discount, "2.5", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pasted);
        for (QLineEdit *box : {s->Discount, s->Received})
            box->setText("0.00");
        c.box->setFocus();
        c.box->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.pasted));
        if (!c.refusal)
            continue;
        boxes.clear();
        s->SaveBttn_Click();
        EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
        EXPECT_EQ(boxes.lastText(), QString::fromLatin1(c.refusal));
        EXPECT_EQ(invoices(), 0);
    }

    // A pasted negative counts as it reads in the totals until the save refuses it.
    s->Discount->setText("0");
    s->Received->setText("-100");
    EXPECT_EQ(s->Balance->text(), "200.00");
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr"), 0);
}

TEST_F(InvoiceScreenTest, LinesBeyondTheRangeOfCentsShowNoTotalAndAreRefused)
{
    auto s = open();
    typeCustomer(*s, kDelta);
    typeLine(*s, 0, "Max", "99999999", "99999999");
    EXPECT_EQ(s->Lines->data(s->Lines->index(0, sales::ColAmount)).toString(), "9999999800000001.00");
    for (int row = 1; row < 10; ++row)
        typeLine(*s, row, "Max", "99999999", "99999999");
    // Ten such lines do not fit in cents: no total is shown, none wraps round to a negative one.
    EXPECT_EQ(s->TExc->text(), "");
    EXPECT_EQ(s->NetTotal->text(), "");
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.lastText(), "An amount or total cannot be more than 999,999,999,999.99.");
    EXPECT_EQ(invoices(), 0);

    // Back within the range but above the ceiling: shown, and still refused.
    for (int row = 1; row < 10; ++row)
        s->Lines->setData(s->Lines->index(row, sales::ColDescription), QString());
    s->ComputeTotals();
    EXPECT_EQ(s->TExc->text(), "9999999800000001.00");
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "An amount or total cannot be more than 999,999,999,999.99.");
    EXPECT_EQ(invoices(), 0);
}

TEST_F(InvoiceScreenTest, CreditLimitQuestionCanStopTheSave)
{
    db().exec("UPDATE AccLevel3 SET CreditLimit = ? WHERE AccCode = ?", {m("1000").toDb(), kDelta});
    session().AccListRst.load(db());
    auto s = open();
    typeCustomer(*s, kDelta);
    EXPECT_EQ(s->PartyCreditLimit, m("1000"));
    typeLine(*s, 0, "Design", "1", "1500");
    boxes.answer(MsgResult::No);
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Credit Limit Increase");
    EXPECT_EQ(boxes.lastText(),
              "This will increase the balance of party from assigned credit limit. Do you want to continue?");
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(s->NetTotal->text(), "1500.00");
    boxes.answer(MsgResult::Yes);
    s->SaveBttn_Click();
    EXPECT_EQ(invoices(), 1);
}

TEST_F(InvoiceScreenTest, SerialTakenByAnotherWorkstationDuringTheQuestionIsRefusedWithTheDuplicateMessage)
{
    db().exec("UPDATE AccLevel3 SET CreditLimit = ? WHERE AccCode = ?", {m("1000").toDb(), kDelta});
    session().AccListRst.load(db());
    auto s = open();
    typeCustomer(*s, kDelta);
    typeLine(*s, 0, "Design", "1", "1500");
    ASSERT_EQ(s->DocNo->text(), "1");

    // While this user reads the credit-limit question, another copy of the program saves
    // invoice 1 through its own connection.
    Session otherSession;
    otherSession.Kevraconn.open(fresh->path(), testPassword());
    otherSession.fillLoginRecord(1, 1);
    QList<ui::MsgRequest> shown;
    const ui::MsgBoxHandler previous = ui::setMsgBoxHandler([&](const ui::MsgRequest &r) {
        shown << r;
        if (r.title == "Credit Limit Increase")
            sales::postSaleInvoice(otherSession.posting(), invoice("1", {{"Proofs", "1", "10"}}, "0", "0", kOmega));
        return ui::MsgResult::Yes;
    });
    s->SaveBttn_Click();
    ui::setMsgBoxHandler(previous);

    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].title, "Cannot Save");
    EXPECT_EQ(shown[1].text,
              "This Serial No. already exists in Sale Invoices. Saving this would create duplicate values.");
    EXPECT_EQ(QApplication::focusWidget(), s->DocNo);
    // Only the other workstation's invoice is stored; this one stays on the screen to renumber.
    EXPECT_EQ(invoices(), 1);
    EXPECT_EQ(count("SELECT PartyCode2 FROM Transactions WHERE TranType = 32"), kOmega);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions s JOIN Transactions t USING (TranNo) "
                    "WHERE t.TranType = 32 AND s.AccCode = ?",
                    {kDelta}),
              0);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_TRUE(s->SaveBttn->isEnabled());
    EXPECT_EQ(s->Lines->line(0).itemName, "Design");
}

TEST_F(InvoiceScreenTest, BrowsingDeletingAndRecordNotFound)
{
    const qint64 first = post(invoice("1", {{"Design", "1", "100"}}));
    const qint64 second = post(invoice("2", {{"Print", "1", "200"}}));
    auto s = open();
    EXPECT_EQ(s->DocNo->text(), "3");
    s->NextBttn_Click();
    EXPECT_EQ(boxes.lastText(), "You have aleady been on the last record.");
    s->PrevBttn_Click(); // from a new invoice: the highest serial
    EXPECT_EQ(s->TranNo->text().toLongLong(), second);
    s->PrevBttn_Click();
    EXPECT_EQ(s->TranNo->text().toLongLong(), first);
    s->PrevBttn_Click(); // stays on the first
    EXPECT_EQ(s->TranNo->text().toLongLong(), first);
    s->NextBttn_Click();
    EXPECT_EQ(s->TranNo->text().toLongLong(), second);

    // A credit note's key is no invoice.
    const qint64 note = db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID"}, {1, "2026-08-01", 35, 1});
    session().LedgerRef = note;
    session().LOpen = true;
    boxes.clear();
    s->EditingRecord();
    EXPECT_EQ(boxes.lastText(), kNotFound);
    EXPECT_EQ(boxes.lastTitle(), "Record Not Found");
    EXPECT_FALSE(session().LOpen);
    EXPECT_EQ(s->TranNo->text().toLongLong(), second); // the screen keeps what it showed

    // The question names the stored serial even when the box was typed over; No keeps it.
    s->DocNo->setText("77");
    boxes.answer(MsgResult::No);
    s->DelBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Delete Confirmation");
    EXPECT_TRUE(boxes.lastText().startsWith("Are you sure, you want to delete this transaction, Serial No. 2?"));
    EXPECT_EQ(invoices(), 2);
    s->DelBttn_Click(); // Yes
    EXPECT_EQ(invoices(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {second}), 0);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");
    s->DelBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Select a record to be deleted.");
}

TEST_F(InvoiceScreenTest, OperatorWithoutBrowseRightIsRefusedBeforeLastRecord)
{
    post(invoice("1", {{"Design", "1", "100"}}));
    setRight(RightInvoicesBrowse, 2, true);
    loginAs(2);
    session().AccListRst.load(db());
    auto s = open();
    s->NextBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    s->PrevBttn_Click();
    EXPECT_TRUE(s->NewRecord);
}

TEST_F(InvoiceScreenTest, AnOperatorWithoutTheNewRightSavesNoNewInvoiceButMaySaveAStoredOne)
{
    const qint64 stored = post(invoice("1", {{"Design", "1", "100"}}));
    setRight(RightInvoicesNew, 2, true);
    loginAs(2);
    session().AccListRst.load(db());
    auto s = open();
    ASSERT_TRUE(s->NewRecord);
    typeCustomer(*s, kDelta);
    typeLine(*s, 0, "Design", "2", "1500");
    boxes.clear();
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    EXPECT_TRUE(boxes.lastText().startsWith("You do not have access to ")) << boxes.lastText().toStdString();
    EXPECT_EQ(invoices(), 1);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->TExc->text(), "3000.00"); // what was typed stays

    // The right guards new invoices only: a stored one is changed and saved.
    s.reset();
    session().LedgerRef = stored;
    session().LOpen = true;
    s = open();
    ASSERT_FALSE(s->NewRecord);
    s->Terms->setText("30 days");
    boxes.clear();
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(db().scalar("SELECT Nature FROM Transactions WHERE TranNo = ?", {stored}).toString(), "30 days");
}

TEST_F(InvoiceScreenTest, PrintShowsTheSavedInvoiceThenANewOne)
{
    auto s = open();
    typeCustomer(*s, kDelta);
    s->D1->setText("PO-44");
    typeLine(*s, 0, "Design", "2", "1500");
    s->PrintBill[0]->click();
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(previews.size(), 1u);
    const QStringList texts = previews[0].texts();
    EXPECT_EQ(previews[0].caption, "Sale Invoice");
    EXPECT_TRUE(texts.contains("Design"));
    EXPECT_TRUE(texts.contains("PO-44"));
    EXPECT_TRUE(texts.contains(kDeltaName));
    EXPECT_TRUE(texts.contains("3,000.00"));
    EXPECT_EQ(session().DocType, 32);
    EXPECT_FALSE(session().VoucherRst.isOpen());
    EXPECT_EQ(s->DocNo->text(), "2");
    EXPECT_TRUE(s->SaveBttn->isEnabled());

    // Voucher: saved, the screen waits for the print timer, which prints the accounting voucher.
    typeCustomer(*s, kDelta);
    typeLine(*s, 0, "Proofs", "1", "250");
    s->PrintBill[1]->click();
    EXPECT_EQ(invoices(), 2);
    EXPECT_FALSE(s->SaveBttn->isEnabled());
    EXPECT_TRUE(s->PrintTimer.isEnabled());
    // Ctrl+S while the voucher waits is ignored: no second save, no false duplicate, the print
    // still comes.
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(invoices(), 2);
    EXPECT_EQ(s->PrintMode, 2);
    s->PrintTimer.fire();
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_TRUE(previews[1].texts().contains(kDeltaName));
    EXPECT_TRUE(s->SaveBttn->isEnabled());
    EXPECT_EQ(s->DocNo->text(), "3");
}

TEST_F(InvoiceScreenTest, PrintedTotalIsTheOneTheScreenShowsAndTheWordsSpell)
{
    // Lines of 3,010.40 make a total of 3,010 in whole units; without a discount the gross total
    // is the only figure printed beside the words.
    auto s = open();
    typeCustomer(*s, kDelta);
    typeLine(*s, 0, "Design", "2", "1500");
    typeLine(*s, 1, "Proofs", "1", "10.40");
    EXPECT_EQ(s->TExc->text(), "3010.00");
    EXPECT_EQ(s->AmtWords->text(), sales::amountInWords("Rupees", m("3010")));
    const QString words = s->AmtWords->text();
    s->PrintBill[0]->click();
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(previews.size(), 1u);
    const report::Page &p = previews[0].pages.back();
    ASSERT_NE(p.find("Function1"), nullptr);
    EXPECT_EQ(itemNamed(p, "Function1").text, "3,010.00");
    ASSERT_NE(p.find("WrdsLbl"), nullptr);
    EXPECT_EQ(itemNamed(p, "WrdsLbl").text, words);
    EXPECT_EQ(p.find("T4"), nullptr); // no discount: no net total row
}

TEST_F(InvoiceScreenTest, VoucherThatCannotBeReadIsReportedAndTheInvoiceStaysSaved)
{
    auto s = open();
    typeCustomer(*s, kDelta);
    typeLine(*s, 0, "Proofs", "1", "250");
    s->PrintBill[1]->click();
    ASSERT_EQ(invoices(), 1);
    db().exec("ALTER TABLE SubTransactions RENAME TO SubTransactionsAway");
    EXPECT_NO_THROW(s->PrintTimer.fire());
    db().exec("ALTER TABLE SubTransactionsAway RENAME TO SubTransactions");
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(boxes.lastTitle(), "Cannot Print");
    EXPECT_TRUE(boxes.lastText().startsWith("The document was saved but could not be printed. "))
        << boxes.lastText().toStdString();
    EXPECT_EQ(invoices(), 1);
    EXPECT_TRUE(s->SaveBttn->isEnabled());
    EXPECT_EQ(s->DocNo->text(), "2");
}

// The order and delivery dates are typed as text; the search list gives them a date's room.
TEST_F(InvoiceScreenTest, FindListShowsTypedDatesWhole)
{
    sales::SaleDocumentInput in = invoice("1", {{"Design", "1", "100"}});
    in.d1Date = in.d2Date = QStringLiteral("30-11-2026");
    post(in);
    auto s = open();
    sales::FindSalesSimple find(session(), s.get());
    find.show();
    ASSERT_EQ(find.TranGrid->rowCount(), 1);
    const QStringList faults = readabilityFaults(&find);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(InvoiceScreenTest, FindListsAndOpensInvoices)
{
    post(invoice("1", {{"Design", "1", "100"}}));
    const qint64 omega = post(invoice("2", {{"Print", "1", "200"}}, "0", "0", kOmega));
    auto s = open();
    sales::FindSalesSimple find(session(), s.get());
    EXPECT_EQ(find.windowTitle(), "Find Sales");
    EXPECT_EQ(find.TranGrid->rowCount(), 2);
    find.ColList->setCurrentIndex(7); // Customer Name
    find.ValueBox->setText("prints");
    find.FindBttn->click();
    ASSERT_EQ(find.TranGrid->rowCount(), 1);
    EXPECT_EQ(test::cellText(find.TranGrid, 0, 6), kOmegaName);
    find.ColList->setCurrentIndex(8); // Amount
    find.ValueBox->setText("12x");
    find.FindBttn->click();
    EXPECT_EQ(boxes.lastText(), "Give amount to find.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Find");
    find.ValueBox->setText("200");
    find.FindBttn->click();
    ASSERT_EQ(find.TranGrid->rowCount(), 1);
    // Terms and references are like tests (the typed text is the whole pattern); the customer name
    // is found anywhere. Both invoices hold "15 days", "PO-44" and "05/08/2026".
    struct Case {
        int criterion;
        QString value;
        int rows;
    };
    const Case cases[] = {
        {2, "15", 0},     {2, "15 DAYS", 2}, {2, "15%", 2},    {3, "PO", 0},     {3, "po-44", 2},
        {3, "PO-%", 2},   {3, "PO_44", 2},   {3, "PO-4", 0},   {3, "PO-44'", 0}, {4, "05/08/2026", 2},
        {4, "05/08", 0},  {7, "omega%", 1},  {7, "O_ega", 1},  {7, "'", 0},      {7, "%", 2},
    };
    for (const Case &c : cases) {
        find.ColList->setCurrentIndex(c.criterion);
        find.ValueBox->setText(c.value);
        find.FindBttn->click();
        EXPECT_EQ(find.TranGrid->rowCount(), c.rows) << c.criterion << " " << c.value.toStdString();
    }
    find.ColList->setCurrentIndex(3);
    find.ValueBox->setText("PO-44");
    find.FindBttn->click();
    ASSERT_EQ(find.TranGrid->rowCount(), 2);
    find.TranGrid->setCurrentCell(1, 0);
    find.OpenFoundVoucher();
    EXPECT_EQ(s->TranNo->text().toLongLong(), omega);
    EXPECT_FALSE(s->NewRecord);
    EXPECT_FALSE(session().LOpen);
}

TEST_F(InvoiceScreenTest, OrderReferenceFillsItsDateAndLineDetailsStayWithTheirLine)
{
    int serial = 0;
    const auto order = [this, &serial](const char *ref, const char *date, int cancel, int fyid) {
        db().insert("Transactions", {"DocNo", "TranDate", "TranType", "D1", "FYID", "Cancel"},
                    {++serial, date, int(TranTypeSaleOrder), ref, fyid, cancel});
    };
    order("SO-1", "2026-08-03", 0, 1);
    order("SO-1", "2026-08-04", 0, 1);
    order("SO-2", "2026-08-05", 1, 1); // cancelled
    order("SO-3", "2026-08-06", 0, 2); // another year
    auto s = open();
    const auto leaveD1 = [&](const char *typed) {
        s->D1->setFocus();
        QCoreApplication::processEvents();
        s->D1->setText(typed);
        s->Terms->setFocus();
        QCoreApplication::processEvents();
    };
    leaveD1("so-1");
    EXPECT_EQ(s->D1Dt->text(), "03-08-2026");
    s->D1Dt->setText("kept");
    for (const char *typed : {"SO-2", "SO-3", "SO-", ""}) {
        leaveD1(typed);
        EXPECT_EQ(s->D1Dt->text(), "kept") << typed;
    }
    // The typed text is the pattern itself: a wildcard the user types works as one.
    leaveD1("SO-%");
    EXPECT_EQ(s->D1Dt->text(), "03-08-2026");

    // The details button does nothing on an empty row; on a described row it opens the panel.
    s->Grid->setCurrentIndex(s->Lines->index(0, 0));
    s->Grid->Grid_ButtonClick();
    EXPECT_FALSE(s->Grid->SerialTxt->isVisible());
    typeLine(*s, 0, "Design", "1", "100");
    s->Grid->setCurrentIndex(s->Lines->index(0, 0));
    s->Grid->Grid_ButtonClick();
    ASSERT_TRUE(s->Grid->SerialTxt->isVisible());
    QTest::keyClicks(s->Grid->SerialBox, "Sizes A4, A5");
    s->Grid->setFocus(); // leaving the details box closes the panel
    QCoreApplication::processEvents();
    EXPECT_FALSE(s->Grid->SerialTxt->isVisible());
    EXPECT_EQ(s->Lines->details(0), "Sizes A4, A5");

    // Ctrl+S inside the grid saves once.
    typeCustomer(*s, kDelta);
    s->Grid->setFocus();
    QTest::keyClick(s->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(invoices(), 1);
    EXPECT_EQ(db().scalar("SELECT ProductSerials FROM stockflow").toString(), "Sizes A4, A5");
}

TEST_F(InvoiceScreenTest, OpenedFromOutsideShowsTheHandedOverInvoice)
{
    const qint64 tranNo = post(invoice("4", {{"Design", "1", "100"}}));
    session().LedgerRef = tranNo;
    session().LOpen = true;
    auto s = open();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "4");
    EXPECT_FALSE(session().LOpen);
    s->AddBttn_Click();
    s->RetBttn_Click(); // the invoice opened from outside counts as the last saved
    EXPECT_EQ(s->TranNo->text().toLongLong(), tranNo);
    EXPECT_FALSE(s->NewRecord);
    // Print Settings opens the dialog the shell installed.
    int shown = 0;
    SaleInvoicesSimple::printSettingsDialog() = [&shown](Session &, QWidget *) { ++shown; };
    s->SetBttn->click();
    SaleInvoicesSimple::printSettingsDialog() = nullptr;
    EXPECT_EQ(shown, 1);
    s->close();
    EXPECT_EQ(session().LedgerRef, 0);
}

TEST_F(InvoiceScreenTest, NewCustomerNeedsTheChartOfAccountsRight)
{
    setRight(RightChartOfAccounts, 2, true);
    loginAs(2);
    auto s = open();
    s->CA_Click();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
}

// A row copied from a spreadsheet and pasted with Ctrl+V, into a cell being typed in or a
// selected one, fills the row's cells from that cell on, as a spreadsheet pastes it; what no cell
// could take is refused with a message and changes nothing, the gross total included. No
// description keeps a tab.
TEST_F(InvoiceScreenTest, APastedSpreadsheetRowFillsTheLineCellByCellOrIsRefused)
{
    auto s = open();
    typeCustomer(*s, kDelta);
    const auto paste = [&](int row, int column, const QString &text, bool editing) {
        QGuiApplication::clipboard()->setText(text);
        s->Grid->setFocus();
        s->Grid->setCurrentIndex(s->Lines->index(row, column));
        QWidget *target = s->Grid;
        if (editing) {
            QTest::keyClick(s->Grid, Qt::Key_F2);
            target = s->Grid->indexWidget(s->Lines->index(row, column));
            ASSERT_NE(target, nullptr);
            QTest::keyClicks(target, "typed first");
        }
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    };
    const auto line = [&](int row) {
        const sales::SaleLine &l = s->Lines->line(row);
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(l.itemName, sales::plainNumber(l.quantity), l.unit, l.rate.toString(), l.itemValue.toString())
            .toStdString();
    };

    // Into the description being typed: the row as a spreadsheet copies it, line break and all.
    paste(0, sales::ColDescription, "Design\t2\thrs\t1500\r\n", true);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(line(0), "Design|2|hrs|1500.00|3000.00");
    // On a selected cell not being typed in, the worked-out amount included when it agrees.
    paste(1, sales::ColDescription, "Printing\t100\tpcs\t5.25\t525", false);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(line(1), "Printing|100|pcs|5.25|525.00");
    // A single value into a selected cell, and cells from the quantity on.
    paste(2, sales::ColDescription, "Binding", false);
    paste(2, sales::ColQuantity, "3\t\t40", false); // an empty cell leaves its cell as it was
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(line(2), "Binding|3||40.00|120.00");
    EXPECT_EQ(s->TExc->text(), "3645.00");

    const struct {
        const char *name;
        int column;
        QString pasted;
        bool editing;
        QString text;
        QString title;
        const char *kept = "|0||0.00|0.00"; // nothing of the paste
    } refusals[] = {
        {"two rows", sales::ColDescription, "Design\t2\nPrint\t3", false,
         "The text pasted holds more than one row. Paste one row at a time.", "Paste"},
        {"too many cells", sales::ColQuantity, "2\thrs\t1500\t3000\textra", false,
         "The row pasted has 5 cells, but from Quantity on this row has 4.", "Paste"},
        {"a quantity that is no number", sales::ColDescription, "Design\ttwo\thrs\t1500", false,
         "\"two\" cannot be taken as Quantity: it is not a plain number.", "Invalid Amount"},
        {"a rate in an exponent form", sales::ColDescription, "Design\t2\thrs\t1e5", false,
         "\"1e5\" cannot be taken as Rate: it is not a plain number.", "Invalid Amount"},
        {"a quantity above the largest", sales::ColDescription, "Design\t100000000", false,
         "\"100000000\" cannot be taken as Quantity: type a number not above 99999999.", "Invalid Amount"},
        // Refused only once the cells before it are in: none of them stays.
        {"an amount that is not quantity times rate", sales::ColDescription, "Design\t2\thrs\t1500\t2999", true,
         "Amount is worked out, not typed: \"2999\" cannot be pasted into it.", "Paste"},
        {"an amount that is not quantity times rate, on a selected cell", sales::ColDescription,
         "A\t1\tpcs\t10\t99.00", false, "Amount is worked out, not typed: \"99.00\" cannot be pasted into it.",
         "Paste"},
    };
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.name);
        boxes.clear();
        paste(3, r.column, r.pasted, r.editing);
        EXPECT_EQ(boxes.lastText().toStdString(), r.text.toStdString());
        EXPECT_EQ(boxes.lastTitle(), r.title);
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_FALSE(s->Lines->line(3).itemName.contains(u'\t'));
        EXPECT_EQ(line(3), r.kept);
        s->Grid->selectRow(3);
        s->Grid->deleteSelectedRows();
    }
    EXPECT_EQ(s->TExc->text(), "3645.00");

    boxes.clear();
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    const qint64 tranNo = count("SELECT TranNo FROM Transactions WHERE TranType = 32");
    EXPECT_EQ(db().scalar("SELECT GROUP_CONCAT(ItemName || '|' || StockOut || '|' || Unit || '|' || Rate, ';') "
                          "FROM (SELECT * FROM stockflow WHERE TranNo = ? ORDER BY Serial)",
                          {tranNo})
                  .toString()
                  .toStdString(),
              "Design|2.0|hrs|150000;Printing|100.0|pcs|525;Binding|3.0||4000");
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE instr(ItemName, char(9)) > 0"), 0);
}

// The invoice's date pasted: an impossible day is refused in the words a typed one gets and the
// date stays; a date with slashes is the date saved with Ctrl+S.
TEST_F(InvoiceScreenTest, APastedInvoiceDateIsSavedAsPastedOrRefused)
{
    auto s = open();
    typeCustomer(*s, kDelta);
    typeLine(*s, 0, "Design", "1", "100");
    s->TrDate->setFocus();
    for (const char *impossible : {"31-04-2027", "29-02-2027"}) {
        boxes.clear();
        QGuiApplication::clipboard()->setText(impossible);
        QTest::keyClick(s->TrDate, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(boxes.lastText(), QString(impossible) + " is not a date.");
        EXPECT_EQ(boxes.lastTitle(), "Invalid Date");
        EXPECT_EQ(s->TrDate->date(), QDate(2026, 9, 15));
    }
    boxes.clear();
    QGuiApplication::clipboard()->setText("30/04/2027");
    QTest::keyClick(s->TrDate, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(s->TrDate, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(db().scalar("SELECT TranDate FROM Transactions WHERE TranType = 32").toString(), "2027-04-30");
}

} // namespace
} // namespace kevra::test
