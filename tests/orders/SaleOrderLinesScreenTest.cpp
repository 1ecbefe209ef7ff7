// The sale order screen's lines, totals, customer block and hand-over: the total brought to a
// whole unit (halves to even) with its words, the editing guards, the customer's balance, the
// walk-in customer's name, opening an order from outside, a missing order, and deleting.
#include "SaleOrderFixture.h"

#include "common/session/Codes.h"
#include "orders/SaleOrders.h"
#include "sales/SaleTotals.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kevra::test {
namespace {

using orders::SaleOrders;

// Fills the screen's line model through setData instead of typing, so these tests cover what the
// screen makes of the values and not the cell editors.
class SaleOrderLinesScreenTest : public SaleOrderTest {
protected:
    std::unique_ptr<SaleOrders> open()
    {
        // The screen reads the session while it is built and shown, so whatever a test wants it to
        // pick up must be set before this call.
        auto s = std::make_unique<SaleOrders>(session());
        s->show();
        return s;
    }
    static void setLine(SaleOrders &s, int row, const QString &name, const QString &qty, const QString &rate)
    {
        s.Lines->setData(s.Lines->index(row, sales::ColDescription), name);
        s.Lines->setData(s.Lines->index(row, sales::ColQuantity), qty);
        s.Lines->setData(s.Lines->index(row, sales::ColRate), rate);
    }
};

TEST_F(SaleOrderLinesScreenTest, TotalIsWholeUnitHalvesToEvenWithWords)
{
    // 2.5 x 3 = 7.50 rises to 8 while 12.5 falls to 12, so neither rounding halves up nor cutting
    // off the fraction would pass all the cases.
    struct Case {
        std::vector<std::pair<QString, QString>> lines; // quantity, rate
        QString total;
    } cases[] = {
        {{{"2.5", "3"}}, "8.00"},                 // 7.50
        {{{"1", "0.25"}, {"1", "0.25"}}, "0.00"}, // 0.5 goes to the even 0
        {{{"1", "12.5"}}, "12.00"},
        {{{"1", "13.5"}}, "14.00"},
        {{{"5", ""}}, "0.00"},                    // a quantity without a rate
        {{{"-5", "2"}}, " (10.00)"},
        {{{"1", "100"}}, "100.00"},
    };
    auto s = open();
    for (const Case &c : cases) {
        // Emptying and padding again keeps the lines of the previous case out of this total; the
        // two-line case would otherwise leave its second row behind.
        s->Lines->clear();
        s->Lines->PadGridRows(200);
        int row = 0;
        for (const auto &[qty, rate] : c.lines)
            setLine(*s, row++, "item", qty, rate);
        s->ComputeTotals();
        EXPECT_EQ(s->TExc->text(), c.total);
    }
    // The words still belong to the last case, 100.00, so adding or moving a case at the end
    // changes what is expected here.
    EXPECT_EQ(s->AmtWords->text(), sales::amountInWords("Rupees", m("100")));
    EXPECT_TRUE(s->AmtWords->text().startsWith("Rupees "));
    EXPECT_TRUE(s->AmtWords->text().endsWith("00/100 only."));
}

TEST_F(SaleOrderLinesScreenTest, QuantityUnitAndRateNeedDescriptionFirst)
{
    auto s = open();
    const std::pair<int, QString> cases[] = {
        {sales::ColQuantity, "Select description before entering quantity."},
        {sales::ColUnit, "Select description before entering unit."},
        {sales::ColRate, "Select description before entering rate."},
    };
    for (const auto &[column, message] : cases) {
        const auto refusal = s->Lines->editRefusal(s->Lines->index(0, column));
        EXPECT_TRUE(refusal.refused);
        EXPECT_EQ(refusal.message, message);
    }
    // The amount is refused too, but without a text, unlike the three columns above, which a
    // description opens up.
    const auto amount = s->Lines->editRefusal(s->Lines->index(0, sales::ColAmount));
    EXPECT_TRUE(amount.refused);
    EXPECT_TRUE(amount.message.isEmpty());
    setLine(*s, 0, "Design", "2", "1500");
    EXPECT_FALSE(s->Lines->editRefusal(s->Lines->index(0, sales::ColQuantity)).refused);
}

TEST_F(SaleOrderLinesScreenTest, CustomerLookUpFillsDetailsAndShowsBalance)
{
    // Debit and Credit hold hundredths: 15000 - 5000 = 10000, shown as 100.00 with Dr because the
    // debits outweigh the credits.
    const qint64 t = db().insert("Transactions", {"TranType", "DocNo", "TranDate", "FYID", "Cancel"},
                                 {TranTypeSaleInvoice, 1, "2026-08-01", session().FYID, 0});
    db().insert("SubTransactions", {"TranNo", "AccCode", "Debit"}, {t, kAcme, 15000});
    db().insert("SubTransactions", {"TranNo", "AccCode", "Credit"}, {t, kAcme, 5000});
    auto s = open();
    QTest::keyClicks(s->PartyCodeTxt, QString::number(kAcme));
    EXPECT_EQ(s->PartyNameTxt->text(), kAcmeName);
    EXPECT_EQ(s->PartyBal->text(), "100.00 Dr");
    EXPECT_TRUE(s->PartyNameTxt->isReadOnly());

    // This account has no postings and was inserted without credit terms, so both the balance and
    // the terms left from the first customer must go.
    s->PartyCodeTxt->setText(QString::number(kBeta));
    EXPECT_EQ(s->PartyBal->text(), "0.00");
    EXPECT_EQ(s->Terms->text(), "");

    // The walk-in customer's name is typed by hand, so the name box opens for input, while it
    // stayed read-only for kAcme above.
    s->PartyCodeTxt->setText(QString::number(AccWalkInCustomer));
    EXPECT_FALSE(s->PartyNameTxt->isReadOnly());

    s->PartyCodeTxt->setText("abc");
    EXPECT_EQ(s->PartyNameTxt->text(), "");
    EXPECT_EQ(s->PartyBal->text(), "0.00");
}

TEST_F(SaleOrderLinesScreenTest, OrderHandedInFromOutsideIsShownAndRetrievable)
{
    const qint64 tranNo = post(order("4", {{"Design", "2", "1500"}}));
    // LedgerRef names the order and LOpen asks for it to be shown; the screen sets LOpen back to
    // false, so the next one does not open it again.
    session().LedgerRef = tranNo;
    session().LOpen = true;
    auto s = open();
    EXPECT_FALSE(s->NewRecord);
    EXPECT_FALSE(session().LOpen);
    EXPECT_EQ(s->DocNo->text(), "4");
    EXPECT_EQ(s->TExc->text(), "3000.00");
    EXPECT_EQ(s->D1Dt->text(), "end of August");
    EXPECT_EQ(s->LastSavedTranNo, tranNo);

    QTest::mouseClick(s->AddBttn, Qt::LeftButton);
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->DocNo->text(), "5");
    QTest::mouseClick(s->AddBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(),
              "You have already been adding a new record. To clear the changes, click on CANCEL button.");
    // The order was opened and not saved on this screen, yet Retrieve finds it, because loading
    // also sets LastSavedTranNo.
    QTest::mouseClick(s->RetBttn, Qt::LeftButton);
    EXPECT_EQ(s->DocNo->text(), "4");

    // A deleted order cannot be retrieved.
    boxes.answer(ui::MsgResult::Yes);
    QTest::mouseClick(s->DelBttn, Qt::LeftButton);
    EXPECT_TRUE(boxes.lastText().startsWith("Are you sure, you want to delete this transaction, Serial No. 4?"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 93"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", {tranNo}), 0);
    EXPECT_TRUE(s->NewRecord);
    // A later order must not pass for the deleted one: Retrieve goes by the remembered key, not by
    // the newest row.
    post(order("1", {}));
    QTest::mouseClick(s->RetBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(),
              "Last saved record not found. You may have deleted it or you may not have saved any record yet.");
    EXPECT_EQ(boxes.lastTitle(), "Record Not Found");
}

TEST_F(SaleOrderLinesScreenTest, CancelledTickIsStoredByTheNextSave)
{
    const qint64 tranNo = post(order("1", {{"Design", "1", "100"}}));
    session().LedgerRef = tranNo;
    session().LOpen = true;
    auto s = open();
    s->CancelOption->setChecked(true);
    EXPECT_TRUE(s->CancelOption->font().bold());
    // Ticking changes the font at once but not the table; the row is written by the save below.
    EXPECT_EQ(count("SELECT Cancel FROM Transactions WHERE TranNo = ?", {tranNo}), 0);
    QTest::mouseClick(s->SaveBttn, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(count("SELECT Cancel FROM Transactions WHERE TranNo = ?", {tranNo}), 1);
    EXPECT_EQ(s->CancelFlag, 1);
    // Still one order: the save updated the loaded row instead of adding another.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 93"), 1);
}

} // namespace
} // namespace kevra::test
