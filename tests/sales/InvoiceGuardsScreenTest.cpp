// The invoice screen refusing what would leave a record disagreeing with another: an invoice
// changed on another workstation since this screen opened it is not saved over, and one that a
// receipt credits is neither cancelled nor deleted; a credit limit another workstation's invoice
// passed since the customer was chosen is asked about; each says why in its box and writes nothing.
#include "InvoiceFixture.h"
#include "support/SaleScreenTyping.h"

#include "common/session/Codes.h"
#include "sales/SaleInvoiceRules.h"
#include "sales/SaleInvoiceStore.h"
#include "sales/SaleInvoicesSimple.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kevra::test {
namespace {

using sales::SaleInvoicesSimple;
using ui::MsgResult;

class InvoiceGuardsScreenTest : public InvoiceTest {
protected:
    std::unique_ptr<SaleInvoicesSimple> openStored(qint64 tranNo)
    {
        session().LedgerRef = tranNo;
        session().LOpen = true;
        return showScreen<SaleInvoicesSimple>(session());
    }
    QString stored(qint64 tranNo)
    {
        const db::Recordset h =
            db().query("SELECT Nature, TrAmount, Cancel, \"Desc\" FROM Transactions WHERE TranNo = ?", {tranNo});
        if (h.recordCount() == 0)
            return "gone";
        return QStringList({h.valueAt(0, 0).toString(), h.valueAt(0, 1).toString(), h.valueAt(0, 2).toString(),
                            h.valueAt(0, 3).toString()})
            .join('|');
    }
};

TEST_F(InvoiceGuardsScreenTest, AnInvoiceChangedOnAnotherDeskSinceItWasOpenedIsNotSavedOver)
{
    const qint64 tranNo = post(invoice("7", {{"Design", "1", "1000"}}));
    auto here = openStored(tranNo);
    auto there = openStored(tranNo);
    ASSERT_FALSE(here->NewRecord);
    ASSERT_FALSE(there->NewRecord);

    // The other desk cancels it first.
    there->CancelOption->setChecked(true);
    QTest::keyClick(there->Desc, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    const QString cancelled = stored(tranNo);
    ASSERT_TRUE(cancelled.contains("|1|"));

    // This desk's edit meets the cancellation and says so; the entries stay on the screen.
    here->Terms->setText("60 days");
    QTest::keyClick(here->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.lastText().toStdString(), QString("Sale Invoice No. 7 was changed on another workstation after you opened it. Open it "
                                "again to see the change.").toStdString());
    EXPECT_EQ(stored(tranNo), cancelled);
    EXPECT_EQ(here->Terms->text(), "60 days");
    EXPECT_FALSE(here->NewRecord);

    // Opened again, it saves.
    boxes.clear();
    here = openStored(tranNo);
    here->Terms->setText("60 days");
    QTest::keyClick(here->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_TRUE(stored(tranNo).startsWith("60 days|"));
}

TEST_F(InvoiceGuardsScreenTest, AnInvoiceAReceiptCreditsIsNeitherCancelledNorDeletedNorCutBelowIt)
{
    const qint64 tranNo = post(invoice("3", {{"Design", "1", "10000"}}));
    const qint64 receipt = db().insert("Transactions", {"DocNo", "TranDate", "TranType", "PartyCode", "FYID"},
                                       {4, "2026-08-20", int(TranTypeCashReceipt), kDelta, 1});
    db().insert("AgingDr",
                {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "Payment", "TotPayment",
                 "FYID"},
                {receipt, 3, 4, "2026-08-10", "2026-08-20", kDelta, int(TranTypeCashReceipt), 200000, 200000, 1});
    const QString lead =
        "Sale Invoice No. 3 has Cash Receipt Voucher No. 4 against it, crediting 2000.00 to it. ";
    const QString before = stored(tranNo);

    auto s = openStored(tranNo);
    s->CancelOption->setChecked(true);
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.lastText().toStdString(), QString(lead + "Move or cancel them before the invoice is cancelled or deleted.").toStdString());
    EXPECT_EQ(stored(tranNo), before);

    boxes.clear();
    s = openStored(tranNo);
    s->Received->setText("8500");
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.lastText().toStdString(), QString(lead + "Its net total less the amount received cannot be less than that, and its "
                                       "serial, date and customer stay, until they are moved or cancelled.").toStdString());
    EXPECT_EQ(stored(tranNo), before);

    // Refused before the user is asked to confirm a delete that cannot happen.
    boxes.clear();
    s = openStored(tranNo);
    boxes.answer(MsgResult::Yes);
    s->DelBttn_Click();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");
    EXPECT_EQ(boxes.lastText().toStdString(),
              QString(lead + "Move or cancel them before the invoice is cancelled or deleted.").toStdString());
    EXPECT_EQ(stored(tranNo), before);
}

TEST_F(InvoiceGuardsScreenTest, ACreditLimitPassedOnAnotherDeskSinceTheCustomerWasChosenIsAskedAbout)
{
    db().exec("UPDATE AccLevel3 SET CreditLimit = 150000 WHERE AccCode = ?", {kDelta});
    auto s = showScreen<SaleInvoicesSimple>(session());
    typeSaleCustomer(*s, kDelta);
    typeSaleLine(*s, 0, "Design", "1", "1000");
    ASSERT_EQ(s->PartyBal->text(), "0.00");
    // Another desk invoices the customer 1,000.00 meanwhile: with this one it passes the limit.
    post(invoice("50", {{"Printing", "1", "1000"}}));

    boxes.answer(MsgResult::No);
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), "Credit Limit Increase");
    EXPECT_EQ(boxes.lastText().toStdString(), sales::kCreditLimitQuestion.toStdString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 1);
    EXPECT_TRUE(s->NewRecord);

    boxes.clear();
    boxes.answer(MsgResult::Yes);
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 2);
}

} // namespace
} // namespace kevra::test
