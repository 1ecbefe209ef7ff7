// Amounts typed key by key into the amount boxes and cells of the entry screens, saved with
// Ctrl+S and read back from the book, so that what the user typed is what the book holds:
// - a box cleared with Backspace or Delete and typed again stores what was typed, never a
//   "0.00" refilled under the cursor; an emptied box counts as zero and shows "0.00" once left;
// - a third decimal is refused by the key in every amount box and cell (a job's cost and value
//   too); a pasted amount with more decimals is shown rounded at once;
// - typing over a selection is judged by the text that results (Ctrl+A then "50" over the
//   largest amount);
// - every amount box and cell takes the largest amount the books hold, 999,999,999,999.99, typed
//   whole, and refuses one cent more: a box by the key, a cell with the message naming the
//   ceiling.
#include "shell/DeltaInvoiceFixture.h"
#include "shell/ShellFixtures.h"
#include "support/CellEditor.h"
#include "support/ModalDialog.h"
#include "support/SaleScreenTyping.h"

#include "accounts/Jobs.h"
#include "common/ui/VoucherLineGrid.h"
#include "common/ui/VoucherLineModel.h"
#include "orders/Quotations.h"
#include "orders/SaleOrders.h"
#include "payments/BankPayments.h"
#include "payments/CashPayments.h"
#include "payments/GeneralJournal.h"
#include "receipts/AllocationGrid.h"
#include "receipts/AllocationModel.h"
#include "receipts/BankReceipts.h"
#include "receipts/CashReceipts.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturns.h"
#include "years/InvoiceEntryGrid.h"
#include "years/OBInvoices.h"
#include "years/OpeningBalancesAcc.h"
#include "years/OpeningInvoiceModel.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace kevra;
using namespace kevra::test;

namespace {

constexpr qint64 kCash = 10001001;
constexpr qint64 kExpense = 60001001;

const QString kLargest = QStringLiteral("999999999999.99");
const QString kCeilingMessage = QStringLiteral("type a number not above 999999999999.99.");

// The boxes of the documents in which the user types an amount.
enum class Box { InvoiceDiscount, InvoiceReceived, CreditNoteDiscount, CreditNotePaid, CashAdvance, BankAdvance };

struct BoxCase {
    Box box;
    const char *name;
    // The amount the box stored, in cents.
    const char *stored;
};

const BoxCase kBoxes[] = {
    {Box::InvoiceDiscount, "invoice_discount", "SELECT Discount FROM Transactions WHERE TranType = 32 AND DocNo = 2"},
    {Box::InvoiceReceived, "invoice_received", "SELECT Received FROM Transactions WHERE TranType = 32 AND DocNo = 2"},
    {Box::CreditNoteDiscount, "credit_note_discount", "SELECT Discount FROM Transactions WHERE TranType = 35"},
    {Box::CreditNotePaid, "credit_note_paid", "SELECT Received FROM Transactions WHERE TranType = 35"},
    {Box::CashAdvance, "cash_receipt_advance", "SELECT Balance FROM Transactions WHERE TranType = 39"},
    {Box::BankAdvance, "bank_receipt_advance", "SELECT Balance FROM Transactions WHERE TranType = 38"},
};

void PrintTo(const BoxCase &c, std::ostream *os)
{
    *os << c.name;
}

std::string boxName(const ::testing::TestParamInfo<BoxCase> &info)
{
    return info.param.name;
}

// A click into a box: it takes the focus and selects what it holds, as the user sees it.
void clickInto(QLineEdit *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
}

void saveWithCtrlS()
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

// Opens a cell's editor as F2 does, selects what it holds and types over it key by key; the
// editor stays open.
QLineEdit *typeIntoCell(QAbstractItemView *grid, const QModelIndex &index, const QString &text)
{
    grid->setFocus();
    QLineEdit *editor = openCellEditor(grid, index);
    if (!editor)
        return nullptr;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return editor;
}

class TypedAmountsTest : public DeltaInvoiceTest {
protected:
    // Invoice 1 of 1,000,000.00 to Delta, owed in full: a credit note against it fits its balance.
    TypedAmountsTest() : DeltaInvoiceTest(100000000) {}

    void SetUp() override
    {
        DeltaInvoiceTest::SetUp();
        // The account the payment and journal lines are typed against.
        if (db().scalar("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = ?", {kExpense}).toInt() == 0) {
            addAccount(kExpense, "Office Expenses", 600, 60001);
            session().AccListRst.load(db());
        }
    }

    // Keys go to the focused widget of the active window: the screen must be active before the
    // first key.
    void activate(QWidget *shown) override
    {
        shown->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
    }

    // A sale document of one line of 1500.00 for Delta, typed up to its totals.
    template <class Screen>
    Screen &saleDocument()
    {
        auto &s = show<Screen>();
        s.DocNo->setText("2");
        typeSaleCustomer(s, kCustomer);
        s.D1->setText("1");
        if constexpr (std::is_same_v<Screen, sales::SaleReturns>)
            s.D1_LostFocus();
        typeSaleLine(s, 0, "Repair", "1", "1500");
        return s;
    }
    // A customer receipt from Delta with nothing allocated, typed up to its advance.
    template <class Screen>
    Screen &receipt()
    {
        auto &s = show<Screen>();
        s.TrDate->setDate(QDate(2026, 9, 1));
        s.BankCode->setText(QString::number(std::is_same_v<Screen, receipts::CashReceipts> ? kCash : kBank));
        s.PartyCode->setText(QString::number(kCustomer));
        return s;
    }
    // The document of a box, shown and typed up to the box; the box.
    QLineEdit *open(Box box)
    {
        switch (box) {
        case Box::InvoiceDiscount: return saleDocument<sales::SaleInvoicesSimple>().Discount;
        case Box::InvoiceReceived: return saleDocument<sales::SaleInvoicesSimple>().Received;
        case Box::CreditNoteDiscount: return saleDocument<sales::SaleReturns>().Discount;
        case Box::CreditNotePaid: return saleDocument<sales::SaleReturns>().Received;
        case Box::CashAdvance: return receipt<receipts::CashReceipts>().AdvTxt;
        case Box::BankAdvance: return receipt<receipts::BankReceipts>().AdvTxt;
        }
        return nullptr;
    }
    qint64 stored(const BoxCase &c) { return db().scalar(QString::fromLatin1(c.stored)).toLongLong(); }
    qint64 rows(const char *sql) { return db().scalar(QString::fromLatin1(sql)).toLongLong(); }
};

class TypedAmountBoxTest : public TypedAmountsTest, public ::testing::WithParamInterface<BoxCase> {};

// The user clicks the box (its 0.00 selected), clears it with Backspace or Delete, types 50 and
// saves with Ctrl+S: 50 is stored, not a 0.00 refilled under the cursor.
TEST_P(TypedAmountBoxTest, ClearedWithBackspaceThenTypedStoresWhatWasTyped)
{
    QLineEdit *box = open(GetParam().box);
    clickInto(box);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "") << "the emptied box was refilled under the cursor";
    QTest::keyClicks(box, "50");
    EXPECT_EQ(box->text(), "50");
    saveWithCtrlS();
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(stored(GetParam()), 5000);
}

TEST_P(TypedAmountBoxTest, ClearedWithDeleteThenTypedStoresWhatWasTyped)
{
    QLineEdit *box = open(GetParam().box);
    clickInto(box);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "");
    QTest::keyClicks(box, "50");
    saveWithCtrlS();
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(stored(GetParam()), 5000);
}

// An emptied box counts as zero for the totals while the user is in it, shows 0.00 once the
// user leaves it, and stores 0.
TEST_P(TypedAmountBoxTest, EmptiedBoxCountsAsZeroAndShowsZeroOnceLeft)
{
    QLineEdit *box = open(GetParam().box);
    clickInto(box);
    QTest::keyClicks(box, "25");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(box->text(), "0.00");
    clickInto(box);
    QTest::keyClick(box, Qt::Key_Backspace);
    saveWithCtrlS(); // from the emptied box
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(stored(GetParam()), 0);
}

// The books keep cents: a third decimal the user types is refused by the key rather than
// rounded away unseen; what was typed is stored.
TEST_P(TypedAmountBoxTest, ThirdDecimalIsRefusedByTheKey)
{
    QLineEdit *box = open(GetParam().box);
    clickInto(box);
    QTest::keyClicks(box, "12.345");
    EXPECT_EQ(box->text(), "12.34");
    // Nor is a digit let in between the point and its two decimals, nor a second point; a digit
    // typed over a decimal is.
    box->setCursorPosition(3);
    QTest::keyClick(box, '9');
    EXPECT_EQ(box->text(), "12.34");
    box->setCursorPosition(1);
    QTest::keyClick(box, '.');
    EXPECT_EQ(box->text(), "12.34");
    box->setSelection(3, 1);
    QTest::keyClick(box, '9');
    EXPECT_EQ(box->text(), "12.94");
    saveWithCtrlS();
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(stored(GetParam()), 1294);
}

// A pasted amount with more decimals is shown rounded at once: what is stored is what is seen.
TEST_P(TypedAmountBoxTest, PastedAmountWithMoreDecimalsIsShownRoundedAtOnce)
{
    QLineEdit *box = open(GetParam().box);
    clickInto(box);
    QApplication::clipboard()->setText(QStringLiteral("12.345"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "12.35");
    saveWithCtrlS();
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(stored(GetParam()), 1235);
}

// The user selects the largest amount in the box with Ctrl+A and types 50 over it: the key is
// judged by the text that results, not refused for the length of what it replaces.
TEST_P(TypedAmountBoxTest, TypingOverTheLargestAmountReplacesIt)
{
    QLineEdit *box = open(GetParam().box);
    clickInto(box);
    QApplication::clipboard()->setText(kLargest);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(box->text(), kLargest);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "50");
    EXPECT_EQ(box->text(), "50");
    // A point typed over a selection that holds the point is let in.
    box->setSelection(0, 2);
    QTest::keyClicks(box, "7.5");
    EXPECT_EQ(box->text(), "7.5");
    saveWithCtrlS();
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(stored(GetParam()), 750);
}

// The largest amount the books hold goes into the box typed whole, key by key; a key that would
// make it one cent more is refused.
TEST_P(TypedAmountBoxTest, TakesTheLargestAmountTypedWholeAndNotOneCentMore)
{
    QLineEdit *box = open(GetParam().box);
    clickInto(box);
    QTest::keyClicks(box, kLargest);
    EXPECT_EQ(box->text(), kLargest);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "1000000000000");
    EXPECT_EQ(box->text(), "100000000000") << "the thirteenth digit goes past the ceiling";
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "999999999999.999");
    EXPECT_EQ(box->text(), kLargest);
}

INSTANTIATE_TEST_SUITE_P(EveryAmountBox, TypedAmountBoxTest, ::testing::ValuesIn(kBoxes), boxName);

// The amount cells: where a cell is, and what shows it stored.
enum class Cell {
    CashPaymentLine, BankPaymentLine, JournalDebit, JournalCredit, PettyReceiptLine, AllocationTax,
    AllocationAdvanceAdjusted, AllocationDiscount, AllocationCredited, OpeningDebit, OpeningCredit, OpeningInvoice,
    InvoiceRate, CreditNoteRate, OrderRate, QuotationRate,
};

struct CellCase {
    Cell cell;
    const char *name;
};

void PrintTo(const CellCase &c, std::ostream *os)
{
    *os << c.name;
}

const CellCase kCells[] = {
    {Cell::CashPaymentLine, "cash_payment_line"},
    {Cell::BankPaymentLine, "bank_payment_line"},
    {Cell::JournalDebit, "journal_debit"},
    {Cell::JournalCredit, "journal_credit"},
    {Cell::PettyReceiptLine, "petty_receipt_line"},
    {Cell::AllocationTax, "allocation_tax"},
    {Cell::AllocationAdvanceAdjusted, "allocation_advance_adjusted"},
    {Cell::AllocationDiscount, "allocation_discount"},
    {Cell::AllocationCredited, "allocation_credited"},
    {Cell::OpeningDebit, "opening_debit"},
    {Cell::OpeningCredit, "opening_credit"},
    {Cell::OpeningInvoice, "opening_invoice"},
    {Cell::InvoiceRate, "invoice_rate"},
    {Cell::CreditNoteRate, "credit_note_rate"},
    {Cell::OrderRate, "order_rate"},
    {Cell::QuotationRate, "quotation_rate"},
};

class TypedAmountCellTest : public TypedAmountsTest, public ::testing::WithParamInterface<CellCase> {
protected:
    // Shows the cell's screen (or dialog) ready for the cell to be typed and hands the grid and
    // the cell to `act`; the text the cell then shows is returned.
    void withCell(const std::function<void(QAbstractItemView *, const QModelIndex &)> &act)
    {
        const auto onVoucherLine = [&](ui::VoucherLineGrid *grid, ui::VoucherLineModel *lines, qint64 account,
                                       int column) {
            ASSERT_TRUE(lines->setData(lines->index(0, 0), QString::number(account)));
            act(grid, lines->index(0, column));
        };
        const auto onAllocation = [&](int column) {
            auto &s = receipt<receipts::BankReceipts>();
            ASSERT_TRUE(s.Allocations->setData(s.Allocations->index(0, receipts::ColInvoiceNo), "1"));
            act(s.AgingGrid, s.Allocations->index(0, column));
        };
        const auto onRate = [&](auto &s) {
            typeSaleCell(s, 0, sales::ColDescription, QStringLiteral("Repair"));
            act(s.Grid, s.Lines->index(0, sales::ColRate));
        };
        switch (GetParam().cell) {
        case Cell::CashPaymentLine: {
            auto &s = show<payments::CashPayments>();
            return onVoucherLine(s.Grid, s.Lines, kExpense, 3);
        }
        case Cell::BankPaymentLine: {
            auto &s = show<payments::BankPayments>();
            return onVoucherLine(s.Grid, s.Lines, kExpense, 3);
        }
        case Cell::JournalDebit: {
            auto &s = show<payments::GeneralJournal>();
            return onVoucherLine(s.Grid, s.Lines, kExpense, 3);
        }
        case Cell::JournalCredit: {
            auto &s = show<payments::GeneralJournal>();
            return onVoucherLine(s.Grid, s.Lines, kExpense, 4);
        }
        case Cell::PettyReceiptLine: {
            auto &s = show<receipts::BankReceipts>();
            QTest::mouseClick(s.RecOpt[1], Qt::LeftButton);
            return onVoucherLine(s.Grid, s.Lines, kRent, 3);
        }
        case Cell::AllocationTax: return onAllocation(receipts::ColWHTax);
        case Cell::AllocationAdvanceAdjusted: return onAllocation(receipts::ColAdvAdj);
        case Cell::AllocationDiscount: return onAllocation(receipts::ColDiscount);
        case Cell::AllocationCredited: return onAllocation(receipts::ColCredited);
        case Cell::OpeningDebit: {
            auto &s = show<years::OpeningBalancesAcc>();
            return onVoucherLine(s.Grid, s.Lines, kCash, 3);
        }
        case Cell::OpeningCredit: {
            auto &s = show<years::OpeningBalancesAcc>();
            return onVoucherLine(s.Grid, s.Lines, kCapital, 4);
        }
        case Cell::OpeningInvoice: {
            auto &s = show<years::OpeningBalancesAcc>();
            ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, 0), QString::number(kCustomer)));
            s.Grid->setCurrentIndex(s.Lines->index(0, 0));
            EXPECT_TRUE(workOnModal<years::OBInvoices>([&] { s.PInvoices_Click(); }, [&](years::OBInvoices *d) {
                d->Invoices->setData(d->Invoices->index(0, 0), "7");
                d->Invoices->setData(d->Invoices->index(0, 1), "01-06-2026");
                act(d->InvoicesGrid, d->Invoices->index(0, 2));
                d->reject();
            }));
            return;
        }
        case Cell::InvoiceRate: return onRate(show<sales::SaleInvoicesSimple>());
        case Cell::CreditNoteRate: return onRate(show<sales::SaleReturns>());
        case Cell::OrderRate: return onRate(show<orders::SaleOrders>());
        case Cell::QuotationRate: return onRate(show<orders::Quotations>());
        }
    }
};

// A cell keeps cents as the boxes do: a third decimal typed into it is refused by the key.
TEST_P(TypedAmountCellTest, ThirdDecimalIsRefusedByTheKey)
{
    withCell([&](QAbstractItemView *grid, const QModelIndex &index) {
        QLineEdit *editor = typeIntoCell(grid, index, QStringLiteral("12.345"));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), "12.34");
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
        EXPECT_EQ(index.data(Qt::DisplayRole).toString().remove(QLatin1Char(',')), "12.34");
    });
}

// Every amount cell takes the largest amount the books hold typed whole, and refuses one cent
// more with the message that names the ceiling, keeping what it held.
TEST_P(TypedAmountCellTest, TakesTheLargestAmountAndRefusesOneCentMoreAsItsMessageSays)
{
    withCell([&](QAbstractItemView *grid, const QModelIndex &index) {
        QLineEdit *editor = typeIntoCell(grid, index, kLargest);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
        EXPECT_EQ(index.data(Qt::DisplayRole).toString().remove(QLatin1Char(',')), kLargest);

        editor = typeIntoCell(grid, index, QStringLiteral("1000000000000"));
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(boxes.count(), 1) << "one cent above the ceiling taken without a word";
        EXPECT_TRUE(boxes.lastText().endsWith(kCeilingMessage)) << boxes.lastText().toStdString();
        EXPECT_EQ(index.data(Qt::DisplayRole).toString().remove(QLatin1Char(',')), kLargest);
    });
}

INSTANTIATE_TEST_SUITE_P(EveryAmountCell, TypedAmountCellTest, ::testing::ValuesIn(kCells),
                         [](const ::testing::TestParamInfo<CellCase> &info) { return std::string(info.param.name); });

// A user who types 1000000000000 into a cash payment line's Amount cell and saves with Ctrl+S
// gets nothing stored, and is told why in the cell's own words.
TEST_F(TypedAmountsTest, CashPaymentLineAboveTheCeilingIsRefusedByTheCellAndNothingIsStored)
{
    auto &s = show<payments::CashPayments>();
    s.BankCode->setText(QString::number(kCash));
    s.TrDate->setDate(QDate(2026, 9, 1));
    ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, 0), QString::number(kExpense)));
    QLineEdit *editor = typeIntoCell(s.Grid, s.Lines->index(0, 3), QStringLiteral("1000000000000"));
    ASSERT_NE(editor, nullptr);
    saveWithCtrlS();
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              "\"1000000000000\" cannot be taken as Amount: " + kCeilingMessage);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Transactions WHERE TranType = 29"), 0);

    // Esc gives the refused text up; the largest amount itself is stored.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(s.Grid->isEditing());
    EXPECT_EQ(s.Lines->text(0, 3), "");
    boxes.clear();
    editor = typeIntoCell(s.Grid, s.Lines->index(0, 3), kLargest);
    ASSERT_NE(editor, nullptr);
    saveWithCtrlS();
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(rows("SELECT Debit FROM SubTransactions WHERE AccCode = 60001001"), 99999999999999);
}

// On the job card the cost and value are kept as typed, separators and all, but a third decimal
// is not let in, as in every other amount box.
TEST_F(TypedAmountsTest, JobCostAndValueTakeNoThirdDecimal)
{
    auto &s = show<accounts::Jobs>();
    s.AddBttn_Click();
    s.DocNo->setText("9");
    QTest::keyClicks(s.PartyCodeTxt, QString::number(kCustomer));
    clickInto(s.EstCost);
    QTest::keyClicks(s.EstCost, "12.345");
    EXPECT_EQ(s.EstCost->text(), "12.34");
    clickInto(s.JobValue);
    QTest::keyClicks(s.JobValue, "999,999,999,999.999");
    EXPECT_EQ(s.JobValue->text(), "999,999,999,999.99");
    QTest::mouseClick(s.SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(db().scalar("SELECT EstimatedCost || '/' || ValueofWork FROM Jobs WHERE JobNo = 9").toString(),
              "12.34/999,999,999,999.99");
}

} // namespace
