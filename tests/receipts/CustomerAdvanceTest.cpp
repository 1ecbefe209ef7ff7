// A receipt can adjust only the advance the customer has, and an advance that receipts adjusted
// cannot be taken away under them: on the receipt screens through Ctrl+S and Delete, and through
// the store for every way a stored receipt can give its advance up.
#include "ReceiptsFixture.h"

#include "common/session/Codes.h"
#include "payments/SerialClaim.h"
#include "receipts/AllocationGrid.h"
#include "receipts/AllocationModel.h"
#include "receipts/BankReceipts.h"
#include "receipts/ReceiptRules.h"
#include "receipts/ReceiptStore.h"
#include "sales/AdvanceBalance.h"
#include "support/CellEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace kevra;
using namespace kevra::receipts;
using namespace kevra::test;

namespace {

const QString kInvoiceDate = QStringLiteral("2026-07-10");

class CustomerAdvanceTest : public ReceiptsTest {
protected:
    void SetUp() override
    {
        ReceiptsTest::SetUp();
        storeInvoice(101, kInvoiceDate, kDelta, 400000);
    }

    // A receipt of Delta's saved through the store with its screen's checks; its TranNo.
    qint64 save(ReceiptInput in, int serial)
    {
        in.voucher.docNo = QString::number(serial);
        const std::optional<ReceiptRefusal> refused = validateReceipt(session().posting(), BankReceiptKind(), in);
        EXPECT_FALSE(refused) << refused->text.toStdString();
        return ReceiptStore(session().posting(), BankReceiptKind()).post(in);
    }
    // The stored receipt as its screen opens it again.
    ReceiptInput reopened(ReceiptInput in, qint64 tranNo, int serial)
    {
        const std::optional<StoredReceipt> stored = ReceiptStore(session().posting(), BankReceiptKind()).load(tranNo);
        EXPECT_TRUE(stored);
        in.voucher.docNo = QString::number(serial);
        in.voucher.newRecord = false;
        in.voucher.tranNo = tranNo;
        in.voucher.storedDocNo = serial;
        in.voucher.storedVersion = stored->voucher.version;
        for (size_t i = 0; i < stored->allocations.size(); ++i)
            in.allocations[i].serial = stored->allocations[i].serial;
        return in;
    }
    // The screen's refusal of the changed receipt, and the store's refusal of it with the write
    // lock held (the screen's checks skipped): both must refuse, and with one text.
    QString refusalOf(const ReceiptInput &in)
    {
        const std::optional<ReceiptRefusal> screen = validateReceipt(session().posting(), BankReceiptKind(), in);
        QString store;
        try {
            ReceiptStore(session().posting(), BankReceiptKind()).post(in);
        } catch (const payments::SaveRefused &e) {
            store = e.message();
        }
        EXPECT_EQ(screen ? screen->text.toStdString() : std::string(), store.toStdString());
        return store;
    }
    Money advanceOf(qint64 customer) { return sales::unallocatedAdvance(db(), 1, customer); }

    ReceiptInput advanceReceipt(const QString &advance) { return customerReceipt({}, advance); }
    ReceiptInput adjusting(const QString &adjusted)
    {
        return customerReceipt({allocation(101, kInvoiceDate, kDelta, adjusted, "0", adjusted)});
    }
};

TEST_F(CustomerAdvanceTest, TheScreenRefusesAnAdjustmentBeyondTheAdvanceAndTakesOneWithin)
{
    auto s = open<BankReceipts>();
    s->TrDate->setDate(QDate(2026, 8, 1));
    s->BankCode->setText(QString::number(kBank));
    s->PartyCode->setText(QString::number(kDelta));
    typeCell(*s, 0, ColInvoiceNo, "101");
    typeCell(*s, 0, ColAdvAdj, "500");
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.lastText(), "Delta Traders has an advance of 0.00 available. The Advance Adjusted of this receipt, "
                                "500.00, cannot be more than that.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 38"), 0);
    EXPECT_EQ(pendingBalance(101), 400000);

    // An advance of 300 received since on another receipt is what the next try may adjust.
    save(advanceReceipt("300"), 7);
    boxes.clear();
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.lastText(), "Delta Traders has an advance of 300.00 available. The Advance Adjusted of this "
                                "receipt, 500.00, cannot be more than that.");
    typeCell(*s, 0, ColAdvAdj, "300");
    boxes.clear();
    const QString serial = s->DocNo->text();
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(pendingBalance(101), 0);
    EXPECT_EQ(advanceOf(kDelta).cents(), 0);
    // All of the 4000.00 credited but 300.00 adjusted came into the bank.
    EXPECT_EQ(count("SELECT Debit FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                    "WHERE t.TranType = 38 AND t.DocNo = ? AND s.AccCode = ?",
                    {serial, kBank}),
              370000);
}

TEST_F(CustomerAdvanceTest, AnAdvanceAReceiptAdjustedCannotBeCancelledOrDeletedOnTheScreen)
{
    save(advanceReceipt("1000"), 1);
    save(adjusting("1000"), 2);
    auto s = open<BankReceipts>();
    s->PrevBttn_Click();
    s->PrevBttn_Click();
    ASSERT_EQ(s->DocNo->text(), "1");
    const QString inUse = "Bank Receipt Voucher No. 2 adjusted 1000.00 of the advance of Delta Traders against "
                          "invoices. This receipt cannot be %1 while they do: 1000.00 of what they adjusted would be "
                          "left without an advance. Lower their Advance Adjusted first.";

    s->CancelOption->setChecked(true);
    QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.lastText(), inUse.arg("cancelled"));
    s->CancelOption->setChecked(false);

    // Refused before the user is asked to confirm.
    boxes.clear();
    boxes.answer(ui::MsgResult::Yes);
    s->DelBttn_Click();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), "Cannot Delete");
    EXPECT_EQ(boxes.lastText(), inUse.arg("deleted"));

    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 38 AND Cancel = 0"), 2);
    EXPECT_EQ(advanceOf(kDelta).cents(), 0);
}

TEST_F(CustomerAdvanceTest, EveryWayOfTakingAnUsedAdvanceAwayIsRefusedAndTheRestIsNot)
{
    const ReceiptInput a = advanceReceipt("1000");
    const qint64 first = save(a, 1);
    const qint64 second = save(adjusting("600"), 2);
    const QString lead = "Bank Receipt Voucher No. 2 adjusted 600.00 of the advance of Delta Traders against invoices. ";

    struct Case {
        const char *what;
        std::function<void(ReceiptInput &)> change;
        QString refusal; // empty: saved
    };
    const Case cases[] = {
        {"cancelled", [](ReceiptInput &in) { in.voucher.cancel = true; },
         lead + "This receipt cannot be cancelled while they do: 600.00 of what they adjusted would be left without "
                "an advance. Lower their Advance Adjusted first."},
        {"lowered", [](ReceiptInput &in) { in.advance = Money::parseOrZero("450"); },
         lead + "This receipt cannot be saved with a smaller advance while they do: 150.00 of what they adjusted "
                "would be left without an advance. Lower their Advance Adjusted first."},
        {"moved to another customer",
         [](ReceiptInput &in) {
             in.partyCodeText = QString::number(kOmega);
             in.partyName = kOmegaName;
         },
         lead + "This receipt cannot be saved for another customer or as a petty receipt while they do: 600.00 of "
                "what they adjusted would be left without an advance. Lower their Advance Adjusted first."},
        {"made a petty receipt",
         [](ReceiptInput &in) {
             in.mode = ReceiptMode::Petty;
             payments::PostingLine l;
             l.accCode = kRent;
             l.accName = kRentName;
             l.credit = Money::parse("1000");
             in.voucher.lines.push_back(l);
         },
         lead + "This receipt cannot be saved for another customer or as a petty receipt while they do: 600.00 of "
                "what they adjusted would be left without an advance. Lower their Advance Adjusted first."},
        {"lowered to what was adjusted", [](ReceiptInput &in) { in.advance = Money::parseOrZero("600"); }, {}},
    };
    for (const Case &c : cases) {
        ReceiptInput in = reopened(a, first, 1);
        c.change(in);
        EXPECT_EQ(refusalOf(in).toStdString(), c.refusal.toStdString()) << c.what;
    }
    EXPECT_EQ(advanceOf(kDelta).cents(), 0);
    try {
        ReceiptStore(session().posting(), BankReceiptKind()).remove(first);
        ADD_FAILURE() << "deleted";
    } catch (const payments::SaveRefused &e) {
        EXPECT_TRUE(e.message().contains("This receipt cannot be deleted while they do: 600.00")) << e.message().toStdString();
    }
    // Once the adjusting receipt is cancelled, the advance is free to go.
    ReceiptInput adjuster = reopened(adjusting("600"), second, 2);
    adjuster.voucher.cancel = true;
    EXPECT_EQ(refusalOf(adjuster), QString());
    ReceiptStore(session().posting(), BankReceiptKind()).remove(first);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 38 AND Cancel = 0"), 0);
}

TEST_F(CustomerAdvanceTest, AnEditedReceiptMayKeepItsOwnAdjustmentAndAnAdvanceTheYearOpenedWithCounts)
{
    // Delta opened the year with invoices of 500.00 on a line of 200.00: an advance of 300.00.
    const qint64 header =
        db().scalar("SELECT TranNo FROM Transactions WHERE TranType = 11 AND FYID = 1").toLongLong();
    db().insert("AgingDr", {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "TrAmount", "FYID"},
                {header, 90, 90, "2026-07-01", "2026-07-01", kDelta, 11, 50000, 1});
    db().insert("SubTransactions", {"TranNo", "AccCode", "AccName", "Debit"}, {header, kDelta, kDeltaName, 20000});
    EXPECT_EQ(advanceOf(kDelta).cents(), 30000);

    ReceiptInput over = adjusting("300.01");
    over.voucher.docNo = "1";
    EXPECT_EQ(refusalOf(over), "Delta Traders has an advance of 300.00 available. The Advance Adjusted of this "
                               "receipt, 300.01, cannot be more than that.");
    const qint64 tranNo = save(adjusting("300"), 1);
    // Settled by the advance alone, nothing came into the bank: no bank line of 0.00.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ? AND AccCode = ?", {tranNo, kBank}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", {tranNo}), 2);
    // Saved again unchanged, or with its own advance received beside it, it is not judged
    // against its own adjustment.
    EXPECT_EQ(refusalOf(reopened(adjusting("300"), tranNo, 1)), QString());
    ReceiptInput more = reopened(adjusting("450"), tranNo, 1);
    more.advance = Money::parseOrZero("150");
    EXPECT_EQ(refusalOf(more), QString());
    EXPECT_EQ(advanceOf(kDelta).cents(), 0);
    // Omega has no advance at all.
    ReceiptInput omega = customerReceipt({});
    omega.voucher.docNo = "2";
    omega.partyCodeText = QString::number(kOmega);
    omega.partyName = kOmegaName;
    storeInvoice(12, kInvoiceDate, kOmega, 50000);
    omega.allocations[0] = allocation(12, kInvoiceDate, kOmega, "100", "0", "100");
    EXPECT_EQ(refusalOf(omega), "Omega Stores has an advance of 0.00 available. The Advance Adjusted of this receipt, "
                                "100.00, cannot be more than that.");
}

TEST_F(CustomerAdvanceTest, BooksAlreadyShortOfAdvanceRefuseOnlyWhatMakesThemShorter)
{
    // Written before the check existed: a receipt adjusting 500.00 that no advance stood behind.
    db().insert(
        "Transactions", {"DocNo", "DocNo2", "TranDate", "TranType", "PartyCode", "AdditionalTax", "Balance", "FYID", "Nature"},
        {9, 9, "2026-07-15", 38, kDelta, 50000, 0, 1, kCustomerReceipt});
    EXPECT_EQ(advanceOf(kDelta).cents(), -50000);
    // An advance received now is taken (it makes the books less short); adjusting more is not.
    const qint64 tranNo = save(advanceReceipt("200"), 1);
    EXPECT_EQ(refusalOf(reopened(advanceReceipt("200"), tranNo, 1)), QString());
    ReceiptInput adjust = adjusting("1");
    adjust.voucher.docNo = "2";
    EXPECT_EQ(refusalOf(adjust), "Delta Traders has an advance of 0.00 available. The Advance Adjusted of this "
                                 "receipt, 1.00, cannot be more than that.");
}

} // namespace
