// Two workstations saving into one book at the same moment, each through its own connection as
// two copies of Kevradesk do. In every round both desks do what their screens do before a save
// (open the document, run the save's checks, which both pass), then the two saves are released
// together. Whatever the order the lock gives them, the second save meets the first one's
// result: no invoice is credited past its amount by two receipts or a receipt and a credit
// note, and no edit or cancellation of one document overwrites the other desk's.
#include "ReceiptsFixture.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "payments/SerialClaim.h"
#include "receipts/ReceiptRules.h"
#include "receipts/ReceiptStore.h"
#include "sales/AdvanceBalance.h"
#include "sales/CreditNotePosting.h"
#include "sales/CreditNoteRules.h"
#include "sales/InvoiceBalance.h"
#include "sales/SaleInvoiceRules.h"
#include "sales/SaleInvoiceStore.h"
#include "support/SaleDocuments.h"
#include "support/TwoDesks.h"

#include <memory>

using namespace kevra;
using namespace kevra::test;

namespace {

// Which desk gets the lock first can differ from round to round, so each race is repeated and the
// checks after it accept either winner. A round works on an invoice number of its own (100 +
// round, 200 + round and so on), so what an earlier round credited cannot change the balance that
// this one starts from.
constexpr int kRounds = 12;
const QString kInvoiceDate = QStringLiteral("2026-07-20");
// The one outcome that is not a refusal text. The tests count it in the two results and take the
// other string to be the loser's message.
const QString kSaved = QStringLiteral("saved");

class TwoWorkstationsTest : public ReceiptsTest {
protected:
    // The first call opens the two desks on the fixture's database and later rounds reuse them.
    // The tests read the pair in argument order: `a` is what became of `first`, `b` of `second`,
    // whichever was saved earlier.
    std::pair<QString, QString> race(const DeskRound &first, const DeskRound &second)
    {
        if (!desks)
            desks = std::make_unique<TwoDesks>(fresh->path());
        return desks->race(first, second);
    }

    // The screen's checks (`check`: their refusal, or none), then release() and, when they
    // passed, the save: kSaved, or the refusal it met with the write lock held.
    static QString checkedSave(const std::function<std::optional<QString>()> &check, const std::function<void()> &save,
                               const std::function<void()> &release)
    {
        // The checks run before release(), while neither desk has saved, so they judge the book as
        // it was before the race. Moved after it, they could already see the other desk's save,
        // and the test would no longer show that the save itself looks again.
        const std::optional<QString> refused = check();
        // Called before the early return, so release() happens whether or not this desk's checks
        // passed.
        release();
        // The prefix keeps a refusal by the checks apart from one met during the save. A test that
        // compares the whole text therefore fails if a desk was stopped before it tried to save.
        if (refused)
            return QStringLiteral("checks: ") + *refused;
        try {
            // Only SaveRefused counts as an outcome of the race; an exception of another type is
            // not turned into a result here.
            save();
        } catch (const payments::SaveRefused &e) {
            return e.message();
        }
        return kSaved;
    }
    // The validators may return refusals of different types; whatever has a `text` fits the one
    // shape that checkedSave takes. No refusal stays nullopt.
    template <class Refusal>
    static std::optional<QString> textOf(const std::optional<Refusal> &r)
    {
        return r ? std::optional<QString>(r->text) : std::nullopt;
    }

    // A new receipt of Delta's crediting `credited` to one invoice.
    DeskRound receiptDesk(int serial, qint64 invoiceNo, const QString &credited)
    {
        receipts::ReceiptInput in = customerReceipt({allocation(invoiceNo, kInvoiceDate, kDelta, credited)});
        in.voucher.docNo = QString::number(serial);
        // The input is captured by value because the round runs after this function has returned.
        // The checks and the save use the same copy, so what was checked is exactly what is
        // posted.
        return [in](const PostingContext &ctx, const std::function<void()> &release) {
            return checkedSave([&] { return textOf(receipts::validateReceipt(ctx, receipts::BankReceiptKind(), in)); },
                               [&] { receipts::ReceiptStore(ctx, receipts::BankReceiptKind()).post(in); }, release);
        };
    }

    // A new credit note of Delta's against one invoice: net total `net`, nothing refunded.
    static DeskRound creditNoteDesk(int serial, qint64 invoiceNo, const QString &net)
    {
        const sales::SaleDocumentInput in =
            oneLineCreditNote(serial, QDate(2026, 8, 1), kDelta, kDeltaName, invoiceNo, kInvoiceDate, net);
        return [in](const PostingContext &ctx, const std::function<void()> &release) {
            return checkedSave([&] { return textOf(sales::validateCreditNote(ctx, in)); },
                               [&] { sales::postCreditNote(ctx, in); }, release);
        };
    }

    static sales::SaleDocumentInput invoice(qint64 serial, const QString &net)
    {
        return oneLineInvoice(serial, QDate::fromString(kInvoiceDate, Qt::ISODate), kDelta, kDeltaName, net);
    }

    // The stored invoice opened on a desk (its version read as the screen reads it) and saved as `edited`.
    static DeskRound invoiceEditDesk(qint64 tranNo, sales::SaleDocumentInput edited)
    {
        // Mutable because the round completes its own copy of `edited` with what it reads through
        // its own connection.
        return [tranNo, edited](const PostingContext &ctx, const std::function<void()> &release) mutable {
            edited.newRecord = false;
            edited.tranNo = tranNo;
            edited.storedDocNo = edited.docNo.toLongLong();
            // Read before release(), so both desks hold the version from before the race. The
            // first save makes the other desk's version out of date, and that is how the second
            // one is found to be late.
            edited.storedVersion = payments::storedVersion(ctx.conn, tranNo);
            return checkedSave([&] { return textOf(sales::validateSaleInvoice(ctx, edited)); },
                               [&] { sales::postSaleInvoice(ctx, edited); }, release);
        };
    }

    // The stored receipt opened on a desk (as its screen loads it) and saved as `edited`.
    static DeskRound receiptEditDesk(qint64 tranNo, receipts::ReceiptInput edited)
    {
        return [tranNo, edited](const PostingContext &ctx, const std::function<void()> &release) mutable {
            const receipts::ReceiptStore store(ctx, receipts::BankReceiptKind());
            // Loaded before release() for the same reason as the invoice's version: both desks
            // must start from the same stored receipt.
            const std::optional<receipts::StoredReceipt> stored = store.load(tranNo);
            if (stored) {
                edited.voucher.newRecord = false;
                edited.voucher.tranNo = tranNo;
                edited.voucher.storedDocNo = stored->voucher.docNo;
                edited.voucher.storedVersion = stored->voucher.version;
                // The rows keep the serials they were loaded with, as the grid's do.
                for (size_t i = 0; i < stored->allocations.size() && i < edited.allocations.size(); ++i)
                    edited.allocations[i].serial = stored->allocations[i].serial;
            }
            // `store` and `edited` are captured by reference, which holds because checkedSave runs
            // both functions before it returns.
            return checkedSave(
                [&]() -> std::optional<QString> {
                    // Refusing here keeps the save from running with an input that was never given
                    // its stored number and version, which would otherwise go out as it was built.
                    if (!stored)
                        return QStringLiteral("not found");
                    return textOf(receipts::validateReceipt(ctx, receipts::BankReceiptKind(), edited));
                },
                [&] { store.post(edited); }, release);
        };
    }

    // Every invoice of the year with its balance; none may be below 0.
    void expectNoInvoiceBelowZero()
    {
        for (const sales::InvoiceBalanceRow &r : sales::invoiceBalances(db(), 1))
            EXPECT_GE(r.balance().cents(), 0) << "invoice " << r.docNo;
    }

    // Empty until the first race(), then kept for the rest of the test. GoogleTest builds a new
    // fixture object for each test, so desks are not shared between tests.
    std::unique_ptr<TwoDesks> desks;
};

TEST_F(TwoWorkstationsTest, TwoReceiptsForTheWholeBalanceCreditTheInvoiceOnce)
{
    for (int round = 0; round < kRounds; ++round) {
        const qint64 invoiceNo = 100 + round;
        // Stored amounts are in cents: 100000 is 1000.00, the whole of which each receipt below
        // tries to credit.
        storeInvoice(invoiceNo, kInvoiceDate, kDelta, 100000);
        // The desks use different receipt numbers, 7 and 8 in round 3 for example, so the balance
        // is what they compete for and not the number.
        const auto [a, b] = race(receiptDesk(2 * round + 1, invoiceNo, "1000"),
                                 receiptDesk(2 * round + 2, invoiceNo, "1000"));
        EXPECT_EQ(QStringList({a, b}).count(kSaved), 1) << a.toStdString() << " / " << b.toStdString();
        // The loser must name 0.00 as what is left. Its checks had seen 1000.00, so this figure
        // can only come from a balance read again after the other save.
        EXPECT_EQ((a == kSaved ? b : a).toStdString(), receiptBeyondInvoiceText(invoiceNo, "0.00").toStdString());
        EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE DocNo = ? AND TranType = 38", {invoiceNo}), 1);
    }
    expectNoInvoiceBelowZero();
}

TEST_F(TwoWorkstationsTest, AReceiptAndACreditNoteTogetherNeverTakeTheInvoiceBelowZero)
{
    for (int round = 0; round < kRounds; ++round) {
        const qint64 invoiceNo = 200 + round;
        storeInvoice(invoiceNo, kInvoiceDate, kDelta, 100000);
        // Either document fits the invoice alone, but 700 + 700 = 1400 is more than its 1000. The
        // two are posted by different code, so each has to take account of what the other has
        // written.
        const auto [a, b] =
            race(receiptDesk(round + 1, invoiceNo, "700"), creditNoteDesk(round + 1, invoiceNo, "700"));
        EXPECT_EQ(QStringList({a, b}).count(kSaved), 1) << a.toStdString() << " / " << b.toStdString();
        // The wording depends on which document lost, the amount does not: 1000 - 700 leaves
        // 300.00 in both orders.
        if (a == kSaved) {
            EXPECT_EQ(b.toStdString(), creditNoteBeyondInvoiceText(invoiceNo, "300.00").toStdString());
        } else {
            EXPECT_EQ(a.toStdString(), receiptBeyondInvoiceText(invoiceNo, "300.00").toStdString());
        }
        EXPECT_EQ(pendingBalance(invoiceNo), 30000);
    }
    expectNoInvoiceBelowZero();
}

TEST_F(TwoWorkstationsTest, TwoCreditNotesForTheWholeBalanceCreditTheInvoiceOnce)
{
    for (int round = 0; round < kRounds; ++round) {
        const qint64 invoiceNo = 300 + round;
        storeInvoice(invoiceNo, kInvoiceDate, kDelta, 240000);
        // Each note is for all of the invoice's 2400.00 (240000 cents), so once one is stored the
        // other finds 0.00 left.
        const auto [a, b] =
            race(creditNoteDesk(2 * round + 1, invoiceNo, "2400"), creditNoteDesk(2 * round + 2, invoiceNo, "2400"));
        EXPECT_EQ(QStringList({a, b}).count(kSaved), 1) << a.toStdString() << " / " << b.toStdString();
        EXPECT_EQ((a == kSaved ? b : a).toStdString(), creditNoteBeyondInvoiceText(invoiceNo, "0.00").toStdString());
    }
    expectNoInvoiceBelowZero();
}

TEST_F(TwoWorkstationsTest, AnInvoiceEditedOnOneDeskAndCancelledOnTheOtherKeepsOneOfTheTwoAndSaysSo)
{
    for (int round = 0; round < kRounds; ++round) {
        const qint64 serial = 400 + round;
        // Stored through the fixture's own session before the race, so both desks open a document
        // that already exists.
        const qint64 tranNo = sales::postSaleInvoice(session().posting(), invoice(serial, "1000"));
        sales::SaleDocumentInput cancelled = invoice(serial, "1000");
        cancelled.cancel = true;
        // No balance is at stake here. Both inputs would be acceptable alone, and only the stored
        // version tells the second desk that its copy is old.
        const auto [a, b] = race(invoiceEditDesk(tranNo, invoice(serial, "1200")), invoiceEditDesk(tranNo, cancelled));
        EXPECT_EQ(QStringList({a, b}).count(kSaved), 1) << a.toStdString() << " / " << b.toStdString();
        EXPECT_EQ((a == kSaved ? b : a).toStdString(),
                  payments::changedElsewhereText(QStringLiteral("Sale Invoice"), serial).toStdString());
        // The one saved is stored whole: the edit's total, or the cancellation of the first.
        const db::Recordset h = db().query("SELECT TrAmount, Cancel FROM Transactions WHERE TranNo = ?", {tranNo});
        // ASSERT and not EXPECT, because the lines below read row 0 and need it to exist.
        ASSERT_EQ(h.recordCount(), 1);
        if (a == kSaved) {
            EXPECT_EQ(h.valueAt(0, 0).toLongLong(), 120000);
            EXPECT_EQ(h.valueAt(0, 1).toInt(), 0);
        } else {
            // The cancellation keeps the first amount, 1000.00. A total of 120000 together with
            // Cancel = 1 would mean that the two saves had been mixed.
            EXPECT_EQ(h.valueAt(0, 0).toLongLong(), 100000);
            EXPECT_EQ(h.valueAt(0, 1).toInt(), 1);
        }
    }
}

TEST_F(TwoWorkstationsTest, AReceiptEditedOnOneDeskAndCancelledOnTheOtherKeepsOneOfTheTwoAndSaysSo)
{
    for (int round = 0; round < kRounds; ++round) {
        const qint64 invoiceNo = 500 + round;
        storeInvoice(invoiceNo, kInvoiceDate, kDelta, 100000);
        receipts::ReceiptInput first = customerReceipt({allocation(invoiceNo, kInvoiceDate, kDelta, "400")});
        first.voucher.docNo = QString::number(round + 1);
        const qint64 tranNo = receipts::ReceiptStore(session().posting(), receipts::BankReceiptKind()).post(first);

        receipts::ReceiptInput edited = customerReceipt({allocation(invoiceNo, kInvoiceDate, kDelta, "500")});
        // The edit is built afresh, so it takes over the number of the stored receipt; the
        // cancellation is a copy of `first` and has it already.
        edited.voucher.docNo = first.voucher.docNo;
        receipts::ReceiptInput cancelled = first;
        cancelled.voucher.cancel = true;
        const auto [a, b] = race(receiptEditDesk(tranNo, edited), receiptEditDesk(tranNo, cancelled));
        EXPECT_EQ(QStringList({a, b}).count(kSaved), 1) << a.toStdString() << " / " << b.toStdString();
        EXPECT_EQ((a == kSaved ? b : a).toStdString(),
                  payments::changedElsewhereText(QStringLiteral("Bank Receipt Voucher"), round + 1).toStdString());
        // If the edit won, its 500 replaces the first 400: 100000 - 50000 = 50000, where adding
        // the two would leave 10000. If the cancellation won, the invoice is open again in full.
        EXPECT_EQ(pendingBalance(invoiceNo), a == kSaved ? 50000 : 100000);
    }
}

TEST_F(TwoWorkstationsTest, AnAdvanceAdjustedOnOneDeskAndCancelledOnTheOtherNeverLeavesTheCustomerShort)
{
    for (int round = 0; round < kRounds; ++round) {
        const qint64 invoiceNo = 600 + round;
        storeInvoice(invoiceNo, kInvoiceDate, kDelta, 100000);
        // Allocated to no invoice, so the whole 1000 is an advance for the receipt below to use.
        receipts::ReceiptInput advance = customerReceipt({}, "1000");
        advance.voucher.docNo = QString::number(2 * round + 1);
        const qint64 tranNo = receipts::ReceiptStore(session().posting(), receipts::BankReceiptKind()).post(advance);
        receipts::ReceiptInput cancelled = advance;
        cancelled.voucher.cancel = true;

        receipts::ReceiptInput adjusting =
            customerReceipt({allocation(invoiceNo, kInvoiceDate, kDelta, "1000", "0", "1000")});
        adjusting.voucher.docNo = QString::number(2 * round + 2);
        // Written out because receiptDesk() builds its input from a credited amount alone and has
        // no place for an adjusted advance.
        const DeskRound adjust = [adjusting](const PostingContext &ctx, const std::function<void()> &release) {
            return checkedSave(
                [&] { return textOf(receipts::validateReceipt(ctx, receipts::BankReceiptKind(), adjusting)); },
                [&] { receipts::ReceiptStore(ctx, receipts::BankReceiptKind()).post(adjusting); }, release);
        };
        // The desks save two different receipts, so versions cannot settle this race. What they
        // share is the customer's advance, which one uses and the other takes away.
        const auto [a, b] = race(adjust, receiptEditDesk(tranNo, cancelled));
        EXPECT_EQ(QStringList({a, b}).count(kSaved), 1) << a.toStdString() << " / " << b.toStdString();
        // With the adjustment first, the advance is in use and its receipt must stay. With the
        // cancellation first, there is no advance left to adjust and the invoice remains open.
        if (a == kSaved) {
            EXPECT_TRUE(b.contains("This receipt cannot be cancelled while they do: 1000.00")) << b.toStdString();
            EXPECT_EQ(pendingBalance(invoiceNo), 0);
        } else {
            EXPECT_EQ(a.toStdString(), "Delta Traders has an advance of 0.00 available. The Advance Adjusted of this "
                                       "receipt, 1000.00, cannot be more than that.");
            EXPECT_EQ(pendingBalance(invoiceNo), 100000);
        }
        // Zero in both orders: the 1000 was either used on the invoice or cancelled with its
        // receipt. The next round relies on this, since an advance left over would let its
        // adjustment pass even after the cancellation.
        EXPECT_EQ(sales::unallocatedAdvance(db(), 1, kDelta).cents(), 0);
    }
}

} // namespace
