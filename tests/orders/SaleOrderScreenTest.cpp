// The sale order screen with real widgets: typing and saving an order, the refusals, printing,
// converting it into a sale invoice (rights, cancelled orders, the deferred conversion that
// works from the order as saved), browsing under right 88 and the search list.
#include "SaleOrderFixture.h"
#include "support/PlacedItems.h"
#include "support/TableTexts.h"
#include "support/SaleScreenTyping.h"

#include "common/report/Layout.h"
#include "common/report/Preview.h"
#include "common/session/Codes.h"
#include "orders/FindSO.h"
#include "orders/SaleOrders.h"
#include "sales/SaleTotals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace kevra::test {
namespace {

using orders::SaleOrders;

// Types into real widgets and watches two ways out of the screen: printed layouts land in
// previews, and requests to open a voucher land in opened. Both are recorded by hooks, so no
// preview window or invoice screen is needed to check them.
class SaleOrderScreenTest : public SaleOrderTest {
protected:
    void SetUp() override
    {
        SaleOrderTest::SetUp();
        // The hook captures this fixture, so TearDown has to remove it; a later preview would
        // otherwise write into a destroyed vector.
        report::SetPreviewHook([this](const report::Layout &l) { previews.push_back(l); });
        hookOpening();
    }
    void TearDown() override
    {
        report::SetPreviewHook({});
        SaleOrderTest::TearDown();
    }
    void hookOpening()
    {
        session().openVoucherByTranTypeHandler = [this](int type, qint64 tranNo) { opened.push_back({type, tranNo}); };
    }
    // Gives the session again what SetUp had put into it: account list, currency and opening
    // handler. The preview hook is not part of the session and stays. Screens built on the earlier
    // login should be gone by the time this is called.
    void relogin(int user)
    {
        loginAs(user);
        session().AccListRst.load(db());
        session().CurrencyName = QStringLiteral("Rupees");
        session().CurrencySymbol = QStringLiteral("Rs.");
        hookOpening();
    }
    std::unique_ptr<SaleOrders> open() { return showScreen<SaleOrders>(session()); }
    void typeLine(SaleOrders &s, int row, const QString &name, const QString &qty, const QString &rate)
    {
        typeSaleLine(s, row, name, qty, rate);
    }
    // A complete order on the screen: customer, reference, two lines (one blank row between).
    void typeOrder(SaleOrders &s)
    {
        // Typing the full code triggers the look-up, which fills the name, terms and employee that
        // the tests check without typing them.
        QTest::keyClicks(s.PartyCodeTxt, QString::number(kAcme));
        QTest::keyClicks(s.D1, "PO-4521");
        QTest::keyClicks(s.D1Dt, "end of August");
        // 2 x 1500 + 100 x 2.5 = 3250.00, the total that tests start from when they add further
        // lines.
        typeLine(s, 0, "Design", "2", "1500");
        typeLine(s, 2, "Print", "100", "2.5");
    }
    // Shares its name with the namespace; orders::FindSO still works in the tests because a name
    // before :: is not looked up among functions.
    qint64 orders() { return count("SELECT COUNT(*) FROM Transactions WHERE TranType = 93"); }
    qint64 invoices() { return count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"); }

    std::vector<report::Layout> previews;
    std::vector<std::pair<int, qint64>> opened;
};

TEST_F(SaleOrderScreenTest, TypedOrderIsSavedAndANewOneFollows)
{
    auto s = open();
    EXPECT_EQ(s->windowTitle(), "Service / Work Orders");
    EXPECT_EQ(s->Heading->text(), "SERVICE / WORK ORDERS");
    EXPECT_EQ(s->DocNo->text(), "1");
    EXPECT_EQ(s->Lines->rowCount(), 200);
    EXPECT_FALSE(s->IncomeCode->isVisible());
    EXPECT_FALSE(s->Discount->isVisible());
    EXPECT_FALSE(s->Received->isVisible());
    EXPECT_TRUE(s->ConvertBttn4->isVisible());
    EXPECT_EQ(s->ConvertBttn4->text(), "Convert Invoice");

    typeOrder(*s);
    EXPECT_EQ(s->PartyNameTxt->text(), kAcmeName);
    EXPECT_EQ(s->Terms->text(), "30 days");
    EXPECT_EQ(s->EmpList->currentText(), "Sara Khan");
    EXPECT_EQ(s->TExc->text(), "3250.00");
    EXPECT_EQ(s->AmtWords->text(), sales::amountInWords("Rupees", m("3250")));

    QTest::mouseClick(s->SaveBttn, Qt::LeftButton);
    // Stops here if the save was refused, and prints the refusal, as the checks below need the
    // stored order.
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(orders(), 1);
    const qint64 tranNo = count("SELECT TranNo FROM Transactions WHERE TranType = 93");
    EXPECT_EQ(value("SELECT D1Date FROM Transactions WHERE TranNo = ?", {tranNo}).toString(), "end of August");
    // Stored in hundredths: 3250.00 becomes 325000.
    EXPECT_EQ(count("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}), 325000);
    EXPECT_EQ(count("SELECT EmpID FROM Transactions WHERE TranNo = ?", {tranNo}), empId);
    // Row 1 was left blank, so the lines in rows 0 and 2 give two stock rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", {tranNo}), 2);
    // A blank follows the last bracket too, and the figures drop trailing zeros (2.5, 3000).
    EXPECT_EQ(s->LineSummary, "(Design - 2 @Rs.1500 =Rs.3000) (Print - 100 @Rs.2.5 =Rs.250) ");
    EXPECT_EQ(invoices(), 0);

    // A new order follows; Retrieve Last Saved brings the stored one back with its stored name.
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");
    // Changing the stored name behind the screen tells the two sources apart: kAcmeName after
    // Retrieve would mean that the name was looked up again.
    db().exec("UPDATE Transactions SET Text1 = 'Acme (as ordered)' WHERE TranNo = ?", {tranNo});
    QTest::mouseClick(s->RetBttn, Qt::LeftButton);
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "1");
    EXPECT_EQ(s->PartyNameTxt->text(), "Acme (as ordered)");
    EXPECT_EQ(s->D1->text(), "PO-4521");
    EXPECT_EQ(s->TExc->text(), "3250.00");
}

TEST_F(SaleOrderScreenTest, RefusalKeepsTheInputAndWritesNothing)
{
    // Takes serial 1, so the screen opens on 2 and the first refusal is about the reference, not
    // the serial.
    post(order("1", {}));
    auto s = open();
    typeOrder(*s);
    s->D1->clear();
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.lastText(), "Select a correct sale order customer reference no.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    s->D1->setText("PO-1");
    s->DocNo->setText("1");
    QTest::mouseClick(s->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "This Serial No. already exists. Saving this would create duplicate values.");
    EXPECT_TRUE(s->DocNo->hasFocus());
    EXPECT_EQ(orders(), 1);
    EXPECT_EQ(s->PartyNameTxt->text(), kAcmeName);
    EXPECT_EQ(s->TExc->text(), "3250.00");
}

TEST_F(SaleOrderScreenTest, NegativeTotalReadsMinusAndATotalAboveTheCeilingIsRefused)
{
    auto s = open();
    typeOrder(*s);
    // 3250 - 3 x 1500 = -1250, shown in brackets with a blank in front and spelled with minus.
    typeLine(*s, 3, "Returned", "-3", "1500");
    EXPECT_EQ(s->TExc->text(), " (1250.00)");
    EXPECT_EQ(s->AmtWords->text(), "Rupees minus one thousand, two hundred fifty and 00/100 only.");

    // The product, 9,999,999,800,000,001, is about ten thousand times the ceiling, so the save is
    // refused before a row is written.
    typeLine(*s, 4, "Huge", "99999999", "99999999");
    QTest::mouseClick(s->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.lastText(), "An amount or total cannot be more than 999,999,999,999.99.");
    EXPECT_EQ(orders(), 0);

    // Without a description the line drops out of the order, so the total is back to -1250 and the
    // save goes through.
    s->Lines->setData(s->Lines->index(4, sales::ColDescription), QString());
    QTest::mouseClick(s->SaveBttn, Qt::LeftButton);
    ASSERT_EQ(orders(), 1);
    EXPECT_EQ(db().scalar("SELECT WordsAmt FROM Transactions WHERE TranType = 93").toString(),
              "minus one thousand, two hundred fifty and 00/100 only.");
}

TEST_F(SaleOrderScreenTest, PrintSavesThenPrintsTheSavedLines)
{
    session().UName = "Admin";
    auto s = open();
    typeOrder(*s);
    QTest::mouseClick(s->PrintBill[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(orders(), 1);
    const report::Layout &l = previews[0];
    EXPECT_EQ(l.caption, "Sale Order");
    ASSERT_EQ(l.pages.size(), 1u);
    const report::Page &p = l.pages[0];
    EXPECT_EQ(itemNamed(p, "DocNo").text, "1");
    EXPECT_EQ(itemNamed(p, "PartyName").text, kAcmeName);
    EXPECT_EQ(itemNamed(p, "D1DtTxt").text, "end of August");
    EXPECT_EQ(itemNamed(p, "Function1").text, "3,250.00");
    EXPECT_EQ(itemNamed(p, "WrdsLbl").text, sales::amountInWords("Rupees", m("3250")));
    EXPECT_EQ(itemNamed(p, "PrintByLbl").text, "Prepared By: Admin");
    EXPECT_EQ(p.find("CLbl"), nullptr);
    EXPECT_TRUE(p.texts().contains("Print"));
    EXPECT_FALSE(session().VoucherRst.isOpen()); // released when the preview closed
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");
}

TEST_F(SaleOrderScreenTest, PrintedTotalIsTheOneTheScreenShowsAndTheWordsSpell)
{
    // Lines of 3,260.40 make a stored total of 3,260 in whole units.
    auto s = open();
    typeOrder(*s);
    typeLine(*s, 3, "Proofs", "1", "10.40");
    // 3250 + 1 x 10.40 = 3260.40, brought to 3260. A printout that added its lines up again would
    // show 3,260.40 and contradict the words.
    EXPECT_EQ(s->TExc->text(), "3260.00");
    const QString words = s->AmtWords->text();
    EXPECT_EQ(words, sales::amountInWords("Rupees", m("3260")));
    QTest::mouseClick(s->PrintBill[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(previews.size(), 1u);
    ASSERT_EQ(db().scalar("SELECT TrAmount FROM Transactions WHERE TranType = 93").toLongLong(), 326000);
    const report::Page &p = previews[0].pages.back();
    ASSERT_NE(p.find("Function1"), nullptr);
    EXPECT_EQ(itemNamed(p, "Function1").text, "3,260.00");
    ASSERT_NE(p.find("WrdsLbl"), nullptr);
    EXPECT_EQ(itemNamed(p, "WrdsLbl").text, words);
}

TEST_F(SaleOrderScreenTest, ConvertSavesThenConvertsTheOrderAsSavedAndOpensTheInvoice)
{
    auto s = open();
    typeOrder(*s);
    // The click saves the order and enables the timer; the invoice is made when the timer fires.
    QTest::mouseClick(s->ConvertBttn4, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(orders(), 1);
    EXPECT_EQ(invoices(), 0); // the conversion waits for the timer
    EXPECT_TRUE(s->ConvertTimerInvoiceSimple.isEnabled());
    EXPECT_EQ(s->PrintMode, 2);
    // Saving and converting are shut off while the conversion is pending, so a second click can
    // neither start it twice nor store another order.
    EXPECT_FALSE(s->SaveBttn->isEnabled());
    EXPECT_FALSE(s->ConvertBttn4->isEnabled());

    // What is typed meanwhile, and Ctrl+S, change neither the order nor the invoice.
    s->D1->setText("typed later");
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(orders(), 1);

    // Runs the conversion by hand instead of waiting. It must work from the stored row: the
    // reference below is PO-4521, not the text typed since.
    s->ConvertTimerInvoiceSimple.fire();
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    ASSERT_EQ(invoices(), 1);
    const qint64 invoice = count("SELECT TranNo FROM Transactions WHERE TranType = 32");
    EXPECT_EQ(value("SELECT D1 FROM Transactions WHERE TranNo = ?", {invoice}).toString(), "PO-4521");
    EXPECT_EQ(count("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {invoice}), 325000);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {invoice}), 1);
    // The order is marked with the number of the invoice made from it.
    EXPECT_EQ(value("SELECT Text10 FROM Transactions WHERE TranType = 93").toString(), "Invoice No. 1");
    ASSERT_EQ(opened.size(), 1u);
    // The cast gives the pair the same element types as those in opened, so that the two can be
    // compared.
    EXPECT_EQ(opened[0], std::make_pair(int(TranTypeSaleInvoice), invoice));
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");
    EXPECT_TRUE(s->SaveBttn->isEnabled());
    EXPECT_TRUE(s->ConvertBttn4->isEnabled());
    EXPECT_FALSE(s->ConvertTimerInvoiceSimple.isEnabled());
}

TEST_F(SaleOrderScreenTest, ConvertIsRefusedWithoutRightOrForCancelledOrder)
{
    // Here true withdraws the right: user 2 is refused below. It is set before relogin(), so that
    // the new login starts with it.
    setRight(RightInvoicesNew, 2, true);
    relogin(2);
    {
        auto s = open();
        typeOrder(*s);
        QTest::mouseClick(s->ConvertBttn4, Qt::LeftButton);
        EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
        EXPECT_TRUE(boxes.lastText().startsWith("You do not have access to "));
        // The right is checked before the save, so a refused conversion leaves no order behind.
        EXPECT_EQ(orders(), 0);
        EXPECT_FALSE(s->ConvertTimerInvoiceSimple.isEnabled());
    }
    relogin(1);
    auto s = open();
    typeOrder(*s);
    s->CancelOption->setChecked(true);
    // The tick has not been saved yet, so the refusal goes by the screen and again comes before
    // the save.
    QTest::mouseClick(s->ConvertBttn4, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "This sale order is cancelled. A cancelled sale order cannot be converted.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(orders(), 0);
    EXPECT_EQ(invoices(), 0);
}

TEST_F(SaleOrderScreenTest, BrowsingNeedsRight88)
{
    post(order("1", {{"Design", "1", "100"}}));
    post(order("2", {{"Print", "1", "50"}}));
    setRight(RightSaleOrdersBrowse, 2, true);
    relogin(2);
    {
        auto s = open();
        QTest::mouseClick(s->PrevBttn, Qt::LeftButton);
        EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
        EXPECT_TRUE(s->NewRecord);
    }
    relogin(1);
    auto s = open();
    // A new record sits after the last stored order: Next has nowhere to go, and Previous reaches
    // 2, then 1.
    QTest::mouseClick(s->NextBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "You have aleady been on the last record.");
    QTest::mouseClick(s->PrevBttn, Qt::LeftButton);
    EXPECT_EQ(s->DocNo->text(), "2");
    QTest::mouseClick(s->PrevBttn, Qt::LeftButton);
    EXPECT_EQ(s->DocNo->text(), "1");
    EXPECT_EQ(s->TExc->text(), "100.00");
}

TEST_F(SaleOrderScreenTest, FindListsOrdersSearchesAndOpensUnderRight88)
{
    post(order("1", {{"Design", "1", "1250"}}));
    post(order("2", {{"Print", "1", "40"}}, kBeta));
    sales::SaleDocumentInput cancelled = order("3", {{"Print", "1", "40"}}, kBeta);
    cancelled.cancel = true;
    post(cancelled);

    auto s = open();
    // Declared after s, so it is destroyed first, while the screen it was given still exists.
    orders::FindSO find(session(), s.get());
    EXPECT_EQ(find.windowTitle(), "Find Sale Orders");
    ASSERT_EQ(find.TranGrid->rowCount(), 3);
    EXPECT_EQ(test::headingText(find.TranGrid, 2), "Customer Order Ref. No.");
    EXPECT_EQ(test::cellText(find.TranGrid, 2, 7), "Cancelled");

    find.ColList->setCurrentIndex(find.ColList->findText("Customer Name"));
    find.ValueBox->setText("ACME");
    find.ApplyFindCriterion();
    ASSERT_EQ(find.TranGrid->rowCount(), 1);
    find.ColList->setCurrentIndex(find.ColList->findText("Amount"));
    find.ValueBox->setText("40");
    find.ApplyFindCriterion();
    // The amount is typed in whole units, and the cancelled order of 40 is found as well.
    EXPECT_EQ(find.TranGrid->rowCount(), 2);
    find.ValueBox->setText("forty");
    find.ApplyFindCriterion();
    EXPECT_EQ(boxes.lastText(), "Give amount to find.");
    EXPECT_EQ(boxes.lastTitle(), "Cannot Find");
    find.ColList->setCurrentIndex(find.ColList->findText("Customer Order Ref. No."));
    // The apostrophe is taken as text to look for; no reference contains one, so the list is empty
    // and the query still runs.
    find.ValueBox->setText("PO-4521'");
    find.ApplyFindCriterion();
    EXPECT_EQ(find.TranGrid->rowCount(), 0);
    // The underscore stands for the hyphen and % for the 2 of PO-4521.
    find.ValueBox->setText("PO_45%1");
    find.ApplyFindCriterion();
    EXPECT_EQ(find.TranGrid->rowCount(), 3); // typed wildcards work as wildcards
    find.ValueBox->setText("45");
    find.ApplyFindCriterion();
    EXPECT_EQ(find.TranGrid->rowCount(), 3); // PO-4521 contains 45

    // Opening goes by the current row, here order 1 in the full list, and loads it into s.
    find.TranGrid->setCurrentCell(0, 0);
    find.OpenFoundVoucher();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "1");
}

TEST_F(SaleOrderScreenTest, FindRefusesOpeningWithoutRight88)
{
    post(order("1", {{"Design", "1", "1250"}}));
    setRight(RightSaleOrdersBrowse, 2, true);
    relogin(2);
    auto s = open();
    orders::FindSO find(session(), s.get());
    // The list itself is open to user 2; the right is asked for when an order is to be loaded.
    ASSERT_EQ(find.TranGrid->rowCount(), 1);
    find.TranGrid->setCurrentCell(0, 0);
    find.OpenFoundVoucher();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "2");
}

} // namespace
} // namespace kevra::test
