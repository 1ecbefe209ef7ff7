// Printing after a save: which print-out each document type and print mode gives, and the bank
// payment screen's two print buttons with the print hook installed: save, then print the
// stored voucher when the print timer fires, then a new voucher.
#include "PaymentsFixture.h"
#include "PrintFixture.h"

#include "common/report/Preview.h"
#include "common/session/Codes.h"
#include "payments/BankPayments.h"
#include "payments/print/PrintAfterSave.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::payments::print;
using namespace kevra::test;

// choose() is called without a session or a stored document: the answer depends on type, nature
// and mode alone. Mode 2 gives the accounting voucher for the types tried, mode 1 depends on the
// type, and 0 and 3 give nothing.
TEST(PrintAfterSaveChoice, EachTypeAndModeGivesItsPrintout)
{
    struct Case {
        int type;
        QString nature;
        int mode;
        Printout expected;
    };
    // Nature matters for the receipts: with mode 1 a "Customer Receipt" gets the detailed note and
    // a "Petty Receipt" the plain one, whether bank or cash.
    const std::vector<Case> cases = {
        {TranTypeBankPayment, "", 1, Printout::Note},
        {TranTypeCashPayment, "", 1, Printout::Note},
        {TranTypeBankReceipt, "Petty Receipt", 1, Printout::Note},
        {TranTypeCashReceipt, "Petty Receipt", 1, Printout::Note},
        {TranTypeBankReceipt, "Customer Receipt", 1, Printout::DetailedReceiptNote},
        {TranTypeCashReceipt, "Customer Receipt", 1, Printout::DetailedReceiptNote},
        {TranTypeGeneralJournal, "", 1, Printout::AccountingVoucher},
        {TranTypeSaleInvoice, "", 1, Printout::None}, // the invoice prints itself
        {TranTypeBankPayment, "", 2, Printout::AccountingVoucher},
        {TranTypeSaleReturn, "", 2, Printout::AccountingVoucher},
        {TranTypeBankPayment, "", 0, Printout::None},
        {TranTypeBankPayment, "", 3, Printout::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrintAfterSave::choose(c.type, c.nature, c.mode), c.expected)
            << c.type << " " << c.nature.toStdString() << " " << c.mode;
}

class PrintAfterSaveTest : public PrintTest {};

// Each case stores a document, prints it by its TranNo and takes the single preview out of the
// list, so a case that prints twice or not at all fails by itself.
TEST_F(PrintAfterSaveTest, PrintsTheStoredDocumentAndHandsOverItsType)
{
    struct Case {
        int type;
        QString nature;
        int mode;
        QString caption, title;
    };
    // "Customer Receipt" is listed with both modes: mode 1 must give the note with the amount
    // block, mode 2 the voucher without it.
    const std::vector<Case> cases = {
        {TranTypeCashPayment, "", 1, "PAYMENT NOTE", "PAYMENT NOTE"},
        {TranTypeCashReceipt, "Petty Receipt", 1, "RECEIPT NOTE", "RECEIPT NOTE"},
        {TranTypeBankReceipt, "Customer Receipt", 1, "RECEIPT NOTE", "RECEIPT NOTE"},
        {TranTypeGeneralJournal, "", 1, "Voucher", "GENERAL JOURNAL VOUCHER"},
        {TranTypeCashReceipt, "Customer Receipt", 2, "Voucher", "CASH RECEIPT VOUCHER"},
        {TranTypeSaleInvoice, "", 2, "Voucher", "SALE VOUCHER"},
    };
    const PrintAfterSave print(session());
    qint64 serial = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        StoredHeader h;
        h.docNo = ++serial;
        h.type = c.type;
        h.nature = c.nature;
        const qint64 tranNo = store(h);
        // Cleared so that the DocType check below sees what this print wrote and not a value left
        // by an earlier case.
        session().DocType = 0;
        EXPECT_NE(print(tranNo, c.mode), Printout::None);
        const report::Layout l = onlyPreview();
        EXPECT_EQ(l.caption, c.caption);
        EXPECT_EQ(textOf(l, "VLabel"), c.title);
        EXPECT_EQ(session().DocType, c.type);
        // The detailed receipt note is the one with the amount block.
        EXPECT_EQ(l.pages[0].find("Amt1") != nullptr, c.nature == "Customer Receipt" && c.mode == 1);
    }
    // A Save pressed while the print was pending, and a document no longer stored, print nothing.
    StoredHeader h;
    const qint64 payment = store(h);
    EXPECT_EQ(print(payment, 0), Printout::None);
    // payment is the newest row, so payment + 100 matches no stored document.
    EXPECT_EQ(print(payment + 100, 1), Printout::None);
    EXPECT_TRUE(previews.empty());
}

// Only the postings table is renamed away. The header can still be read, so the failure arises
// while the postings are fetched.
TEST_F(PrintAfterSaveTest, PostingsThatCannotBeReadAreReportedAndNothingPrints)
{
    StoredHeader h;
    const qint64 tranNo = store(h, {{60001001, "Rent", "", 1000, {}}});
    db().exec("ALTER TABLE SubTransactions RENAME TO SubTransactionsAway");
    EXPECT_EQ(PrintAfterSave(session())(tranNo, 2), Printout::None);
    // The table gets its name back before the checks and the tear-down, which then work on the
    // normal schema.
    db().exec("ALTER TABLE SubTransactionsAway RENAME TO SubTransactions");
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(boxes.lastTitle(), "Cannot Print");
    EXPECT_TRUE(boxes.lastText().startsWith("The voucher was saved but could not be printed. "));
    EXPECT_TRUE(boxes.lastText().contains("SubTransactions")) << boxes.lastText().toStdString();
}

// The bank payment screen with the print hook installed as the screen would install it.
class BankPaymentPrintTest : public PaymentsTest {
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        session().CurrencyName = "Dinar's";
        session().CurrencySymbol = "Rs";
        // The hook reads screen, which is still null here; no preview may come up before the
        // screen is built below.
        m_previous = report::SetPreviewHook([this](const report::Layout &l) {
            previews.push_back(l);
            // What the user sees when the preview closes: still the saved voucher's screen.
            serialWhilePreviewing = screen->DocNo->text();
        });
        screen = std::make_unique<BankPayments>(session());
        screen->printAfterSave = PrintAfterSave(session(), screen.get());
        screen->show();
    }
    // The screen goes first, while the session it was built on still exists. The preview hook
    // captures this test object, so it must be replaced before the object is destroyed.
    void TearDown() override
    {
        screen.reset();
        report::SetPreviewHook(m_previous);
        PaymentsTest::TearDown();
    }
    // Fills the header and one grid row per amount. An empty string gives a row with an account
    // but no amount: {"1250", "", "200.50"} makes three rows, two of them with money.
    // TotalGridValue() runs last so that it sees every row.
    void enter(std::initializer_list<QString> amounts)
    {
        BankPayments &s = *screen;
        s.BankCode->setText(QString::number(kBank));
        s.TrDate->setDate(QDate(2026, 8, 1));
        s.Desc->setText("Office rent");
        s.ChqNo->setText("000123");
        s.ChqDt->setText("31-7-2026");
        int row = 0;
        for (const QString &a : amounts) {
            // Column 0 takes the account code and column 3 the amount. A failed ASSERT leaves only
            // enter(); the calling test goes on with a partly filled grid.
            ASSERT_TRUE(s.Lines->setData(s.Lines->index(row, 0), QString::number(kExpense)));
            if (!a.isEmpty()) {
                ASSERT_TRUE(s.Lines->setData(s.Lines->index(row, 3), a));
            }
            ++row;
        }
        s.TotalGridValue();
    }
    // at(0) throws when the layout has no pages, unlike PrintTest::textOf. An item that was not
    // placed reads as "", so comparing with "" cannot tell a missing control from a blank one.
    static QString textOf(const report::Layout &l, const QString &name)
    {
        const report::PlacedItem *item = l.pages.at(0).find(name);
        return item ? item->text : QString();
    }

    std::unique_ptr<BankPayments> screen;
    std::vector<report::Layout> previews;
    QString serialWhilePreviewing;

private:
    report::PreviewHook m_previous;
};

// Follows the whole chain: the click saves and starts the timer, firing the timer runs the print
// hook over the saved voucher, and only then does the screen move on to the next serial.
TEST_F(BankPaymentPrintTest, PrintShowsThePaymentNoteOfTheSavedVoucherThenANewVoucher)
{
    enter({"1250", "", "200.50"});
    screen->CancelOption->setChecked(true);
    screen->PrintBill_Click(0);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_TRUE(previews.empty()); // nothing before the timer fires
    ASSERT_TRUE(screen->PrintTimer.isEnabled());
    screen->PrintTimer.fire();

    ASSERT_EQ(previews.size(), 1u);
    const report::Layout &l = previews[0];
    EXPECT_EQ(l.caption, "PAYMENT NOTE");
    EXPECT_EQ(textOf(l, "VLabel"), "PAYMENT NOTE");
    EXPECT_EQ(textOf(l, "PartyName"), "Payment To:");
    EXPECT_EQ(textOf(l, "NatureLbl"), "Payment Type:");
    EXPECT_EQ(textOf(l, "Text3"), "Cheque");
    EXPECT_EQ(textOf(l, "ChqNo"), "000123");
    EXPECT_EQ(textOf(l, "ChqDt"), "31-7-2026");
    EXPECT_EQ(textOf(l, "ChqBank"), kBankName);
    EXPECT_EQ(textOf(l, "AmtLbl"), "Amount Rs");
    EXPECT_EQ(textOf(l, "TLbl"), "Total Rs");
    // 1,250.00 + 200.50 = 1,450.50; the middle row adds nothing.
    EXPECT_EQ(textOf(l, "TrAmount"), "1,450.50");
    EXPECT_EQ(textOf(l, "CStatus"), "CANCELLED");
    EXPECT_EQ(textOf(l, "WordsAmount"),
              "Dinar's one thousand, four hundred fifty and 50/100 only.");
    // The items of the grid lines share the name "Amt", so they are gathered in a loop; find()
    // returns a single item.
    QStringList amounts;
    for (const report::PlacedItem &item : l.pages[0].items)
        if (item.name == "Amt")
            amounts << item.text;
    EXPECT_EQ(amounts, QStringList({"1,250.00", "200.50"})); // the line without an amount is left out
    EXPECT_EQ(session().DocType, TranTypeBankPayment);

    // The preview came up over the saved voucher; closing it leaves a new one.
    EXPECT_EQ(serialWhilePreviewing, "1");
    EXPECT_TRUE(screen->NewRecord);
    EXPECT_EQ(screen->DocNo->text(), "2");
    EXPECT_TRUE(screen->SaveBttn->isEnabled());
    EXPECT_FALSE(screen->PrintTimer.isEnabled());
}

// The three debits add up to 100.00 + 250.50 + 49.50 = 400.00, which is the bank's single credit.
// The debits are expected from largest to smallest, not in the order entered.
TEST_F(BankPaymentPrintTest, VoucherShowsTheAccountingVoucherWithTheBankCreditLast)
{
    enter({"100", "250.50", "49.50"});
    // Button 1 leads to the accounting voucher, which is what mode 2 gives for a bank payment in
    // the choice table above.
    screen->PrintBill_Click(1);
    screen->PrintTimer.fire();
    ASSERT_EQ(previews.size(), 1u);
    const report::Layout &l = previews[0];
    EXPECT_EQ(l.caption, "Voucher");
    EXPECT_EQ(textOf(l, "VLabel"), "BANK PAYMENT VOUCHER");
    QStringList rows;
    for (const report::PlacedItem &item : l.pages[0].items) {
        // A Debit item opens a row and the Credit item after it is joined on, so "250.50/" is a
        // debit with a blank credit and "/400.00" the reverse. This relies on Debit being placed
        // before its Credit; rows.back() needs a row to exist.
        if (item.name == "Debit")
            rows << item.text;
        else if (item.name == "Credit")
            rows.back() += "/" + item.text;
    }
    EXPECT_EQ(rows, QStringList({"250.50/", "100.00/", "49.50/", "/400.00"}));
    EXPECT_EQ(textOf(l, "DrTotal"), "400.00");
    EXPECT_EQ(textOf(l, "CrTotal"), "400.00");
    EXPECT_EQ(textOf(l, "WordsAmt"), "Dinar's four hundred and 00/100 only.");
    EXPECT_EQ(textOf(l, "CStatus"), "");
    EXPECT_EQ(screen->DocNo->text(), "2");
}

TEST_F(BankPaymentPrintTest, RefusedSavePrintsNothing)
{
    enter({"0"});
    screen->PrintBill_Click(0);
    EXPECT_EQ(boxes.lastText(), "Transaction must have some value greater than 0.");
    EXPECT_FALSE(screen->PrintTimer.isEnabled());
    // Fired by hand although it is not enabled, to show that a refused save leaves nothing behind
    // to print.
    screen->PrintTimer.fire();
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 28"), 0);
}

// The voucher is already stored when the key arrives, so a second save would show up as a count of
// 2 or as a message box.
TEST_F(BankPaymentPrintTest, CtrlSWhileThePrintIsPendingIsIgnoredAndThePrintComes)
{
    enter({"10"});
    screen->PrintBill_Click(0);
    ASSERT_TRUE(screen->PrintTimer.isEnabled());
    ASSERT_FALSE(screen->SaveBttn->isEnabled());
    QTest::keyClick(screen->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 28"), 1);
    // The mode has to survive the ignored key: with mode 0 the pending print would choose
    // Printout::None and no preview would come.
    EXPECT_EQ(screen->PrintMode, 1);
    ASSERT_TRUE(screen->PrintTimer.isEnabled());
    screen->PrintTimer.fire();
    EXPECT_EQ(previews.size(), 1u);
    EXPECT_TRUE(screen->NewRecord);
    EXPECT_EQ(screen->DocNo->text(), "2");
    EXPECT_FALSE(screen->PrintTimer.isEnabled());
    // Once the screen is ready again Ctrl+S saves.
    enter({"20"});
    QTest::keyClick(screen->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 28"), 2);
}
