// Pasted text in every amount cell and box whose value a store writes, saved through its screen
// as the user saves: text that is no amount the field takes (a sign it may not have, a figure
// above its limit or the books' ceiling, letters, a comma that is no thousands separator) is
// refused with a message and nothing reaches the book, and the customer's receivables still
// agree with its ledger; an amount written with thousands separators is taken as that amount.
#include "shell/DeltaInvoiceFixture.h"
#include "shell/ShellFixtures.h"
#include "support/CellEditor.h"
#include "support/SaleScreenTyping.h"

#include "accounts/Jobs.h"
#include "common/ui/VoucherLineGrid.h"
#include "common/ui/VoucherLineModel.h"
#include "orders/Quotations.h"
#include "orders/SaleOrders.h"
#include "receipts/AllocationGrid.h"
#include "receipts/AllocationModel.h"
#include "receipts/BankReceipts.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturns.h"
#include "years/InvoiceEntryGrid.h"
#include "years/OBInvoices.h"
#include "years/OpeningBalancesAcc.h"
#include "years/OpeningInvoiceModel.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <type_traits>

using namespace kevra;
using namespace kevra::test;

namespace {

enum class Field {
    ReceiptTax, ReceiptAdvanceAdjusted, ReceiptDiscount, ReceiptCredited, ReceiptAdvance, PettyLine,
    InvoiceReceived, InvoiceDiscount, CreditNotePaid, CreditNoteDiscount, OpeningDebit, OpeningCredit,
    OpeningInvoice, JobEstimatedCost, JobValue, OrderQuantity, OrderRate, QuotationQuantity, QuotationRate,
};

struct Target {
    Field field;
    const char *name;
    // The field's stored value in cents (nothing stored: NULL or no row).
    const char *stored;
    // The field takes a negative amount as typing does (a returned quantity on an order line).
    bool takesNegative = false;
};

const Target kTargets[] = {
    {Field::ReceiptTax, "receipt_tax", "SELECT WHTax FROM AgingDr WHERE TranType = 38"},
    {Field::ReceiptAdvanceAdjusted, "receipt_advance_adjusted", "SELECT AdvAdj FROM AgingDr WHERE TranType = 38"},
    {Field::ReceiptDiscount, "receipt_discount", "SELECT Discount FROM AgingDr WHERE TranType = 38"},
    {Field::ReceiptCredited, "receipt_credited", "SELECT TotPayment FROM AgingDr WHERE TranType = 38"},
    {Field::ReceiptAdvance, "receipt_advance", "SELECT Balance FROM Transactions WHERE TranType = 38"},
    {Field::PettyLine, "petty_line",
     "SELECT Credit FROM SubTransactions WHERE AccCode = 40001003 AND TranNo IN "
     "(SELECT TranNo FROM Transactions WHERE TranType = 38)"},
    {Field::InvoiceReceived, "invoice_received", "SELECT Received FROM Transactions WHERE TranType = 32 AND DocNo = 2"},
    {Field::InvoiceDiscount, "invoice_discount", "SELECT Discount FROM Transactions WHERE TranType = 32 AND DocNo = 2"},
    {Field::CreditNotePaid, "credit_note_paid", "SELECT Received FROM Transactions WHERE TranType = 35"},
    {Field::CreditNoteDiscount, "credit_note_discount", "SELECT Discount FROM Transactions WHERE TranType = 35"},
    {Field::OpeningDebit, "opening_debit", "SELECT Debit FROM SubTransactions WHERE AccCode = 10001001"},
    {Field::OpeningCredit, "opening_credit", "SELECT Credit FROM SubTransactions WHERE AccCode = 32001002"},
    {Field::OpeningInvoice, "opening_invoice", "SELECT TrAmount FROM AgingDr WHERE TranType = 11"},
    {Field::JobEstimatedCost, "job_estimated_cost",
     "SELECT CAST(ROUND(CAST(REPLACE(EstimatedCost, ',', '') AS REAL) * 100) AS INTEGER) FROM Jobs WHERE JobNo = 9"},
    {Field::JobValue, "job_value",
     "SELECT CAST(ROUND(CAST(REPLACE(ValueofWork, ',', '') AS REAL) * 100) AS INTEGER) FROM Jobs WHERE JobNo = 9"},
    {Field::OrderQuantity, "order_quantity",
     "SELECT CAST(ROUND(StockOut * 100) AS INTEGER) FROM stockflow JOIN Transactions USING (TranNo) WHERE TranType = 93",
     true},
    {Field::OrderRate, "order_rate", "SELECT Rate FROM stockflow JOIN Transactions USING (TranNo) WHERE TranType = 93",
     true},
    {Field::QuotationQuantity, "quotation_quantity",
     "SELECT CAST(ROUND(StockOut * 100) AS INTEGER) FROM stockflow JOIN Transactions USING (TranNo) WHERE TranType = 91",
     true},
    {Field::QuotationRate, "quotation_rate",
     "SELECT Rate FROM stockflow JOIN Transactions USING (TranNo) WHERE TranType = 91", true},
};

struct Pasted {
    const char *name;
    const char *text;
    std::optional<qint64> taken; // the cents stored when the field takes it
};

const Pasted kPasted[] = {
    {"negative", "-100", std::nullopt},
    {"above_the_ceiling", "1000000000000", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"exponent", "1e5", std::nullopt},
    {"thousands_commas", "1,000.00", 100000},
    {"decimal_comma", "1,00", std::nullopt},
};

// Pastes into a grid cell as the user does: the cell's editor opened and the text pasted over
// what it holds; the save that follows stores what the editor holds.
void pasteIntoCell(QAbstractItemView *grid, const QModelIndex &index, const QString &text)
{
    grid->setFocus();
    auto *editor = test::openCellEditor(grid, index);
    ASSERT_NE(editor, nullptr) << "no editor";
    QApplication::clipboard()->setText(text);
    editor->selectAll();
    editor->paste();
}

// Pastes over what a box holds as the user does, with Ctrl+V: what the box's own filters make of
// it is what the save meets.
void pasteIntoBox(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

class PastedAmountsTest : public DeltaInvoiceTest,
                          public ::testing::WithParamInterface<std::tuple<Target, Pasted>> {
protected:
    // Invoice 1 of 1000.00 to Delta, owed in full.
    PastedAmountsTest() : DeltaInvoiceTest(100000) {}

    // The book as the stores write it: a change to any stored amount or row shows.
    QString book()
    {
        return db().scalar(
                   "SELECT (SELECT COUNT(*) || ':' || IFNULL(SUM(TrAmount), 0) || ':' || IFNULL(SUM(Received), 0) || ':' || "
                   "IFNULL(SUM(Discount), 0) || ':' || IFNULL(SUM(Balance), 0) FROM Transactions) || '|' || "
                   "(SELECT COUNT(*) || ':' || IFNULL(SUM(Debit), 0) || ':' || IFNULL(SUM(Credit), 0) FROM SubTransactions) "
                   "|| '|' || (SELECT COUNT(*) || ':' || IFNULL(SUM(TrAmount), 0) || ':' || IFNULL(SUM(Payment), 0) || ':' || "
                   "IFNULL(SUM(WHTax), 0) || ':' || IFNULL(SUM(AdvAdj), 0) || ':' || IFNULL(SUM(Discount), 0) || ':' || "
                   "IFNULL(SUM(TotPayment), 0) FROM AgingDr) || '|' || (SELECT COUNT(*) || ':' || IFNULL(SUM(StockOut), 0) || "
                   "':' || IFNULL(SUM(Rate), 0) || ':' || IFNULL(SUM(ItemValue), 0) FROM stockflow) || '|' || "
                   "(SELECT COUNT(*) || ':' || IFNULL(GROUP_CONCAT(EstimatedCost || '/' || ValueofWork), '') FROM Jobs)")
            .toString();
    }
    // The customer's open invoices (what the aging report owes) and its ledger balance.
    qint64 receivables()
    {
        return db().scalar("SELECT IFNULL(SUM(a.TrAmount - a.TotPayment), 0) FROM AgingDr a JOIN Transactions t "
                           "ON t.TranNo = a.TranNo WHERE t.Cancel = 0 AND a.FYID = 1 AND a.PartyCode = ?",
                           {kCustomer})
            .toLongLong();
    }
    qint64 ledger()
    {
        return db().scalar("SELECT IFNULL(SUM(s.Debit), 0) - IFNULL(SUM(s.Credit), 0) FROM SubTransactions s "
                           "JOIN Transactions t ON t.TranNo = s.TranNo WHERE t.Cancel = 0 AND t.FYID = 1 AND s.AccCode = ?",
                           {kCustomer})
            .toLongLong();
    }

    void activate(QWidget *shown) override { QApplication::setActiveWindow(shown); }

    // Delta's receipt of invoice 1 on the bank, as typed; `paste` goes into one allocation column.
    void receipt(int column, const QString &text)
    {
        auto &s = show<receipts::BankReceipts>();
        s.TrDate->setDate(QDate(2026, 9, 1));
        s.BankCode->setText(QString::number(kBank));
        s.PartyCode->setText(QString::number(kCustomer));
        ASSERT_TRUE(s.Allocations->setData(s.Allocations->index(0, receipts::ColInvoiceNo), "1"));
        if (column >= 0)
            pasteIntoCell(s.AgingGrid, s.Allocations->index(0, column), text);
        else
            pasteIntoBox(s.AdvTxt, text);
        s.SaveBttn_Click();
    }
    void pettyReceipt(const QString &text)
    {
        auto &s = show<receipts::BankReceipts>();
        s.TrDate->setDate(QDate(2026, 9, 1));
        s.BankCode->setText(QString::number(kBank));
        QTest::mouseClick(s.RecOpt[1], Qt::LeftButton);
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, 0), QString::number(kRent)));
        pasteIntoCell(s.Grid, s.Lines->index(0, 3), text);
        s.SaveBttn_Click();
    }
    // A sale document of one line of 1500.00 for Delta; `box` is given the pasted text.
    template <class Screen>
    void saleDocument(QLineEdit *Screen::*box, const QString &text)
    {
        auto &s = show<Screen>();
        s.DocNo->setText("2");
        typeSaleCustomer(s, kCustomer);
        s.D1->setText("1");
        if constexpr (std::is_same_v<Screen, sales::SaleReturns>)
            s.D1_LostFocus();
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, sales::ColDescription), "Repair"));
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, sales::ColQuantity), "1"));
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, sales::ColRate), "1500"));
        s.ComputeTotals();
        pasteIntoBox(s.*box, text);
        s.SaveBttn_Click();
    }
    // The opening balances: cash 1500.00 against capital 1500.00, one of them pasted over.
    void openingBalances(int column, const QString &text)
    {
        auto &s = show<years::OpeningBalancesAcc>();
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, 0), "10001001"));
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, 3), "1500"));
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(1, 0), QString::number(kCapital)));
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(1, 4), "1500"));
        pasteIntoCell(s.Grid, s.Lines->index(column == 3 ? 0 : 1, column), text);
        s.SaveBttn_Click();
    }
    // Delta's opening invoice 7, its amount pasted, saved from the dialog.
    void openingInvoice(const QString &text)
    {
        auto &s = show<years::OpeningBalancesAcc>();
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, 0), QString::number(kCustomer)));
        s.Grid->setCurrentIndex(s.Lines->index(0, 0));
        QTimer::singleShot(0, [text] {
            auto *d = qobject_cast<years::OBInvoices *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ASSERT_TRUE(d->Invoices->setData(d->Invoices->index(0, 0), "7"));
            ASSERT_TRUE(d->Invoices->setData(d->Invoices->index(0, 1), "01-06-2026"));
            pasteIntoCell(d->InvoicesGrid, d->Invoices->index(0, 2), text);
            d->SaveBttn->click();
            if (d->isVisible())
                d->reject();
        });
        s.PInvoices_Click();
    }
    void job(QLineEdit *accounts::Jobs::*box, const QString &text)
    {
        auto &s = show<accounts::Jobs>();
        s.AddBttn_Click();
        s.DocNo->setText("9");
        QTest::keyClicks(s.PartyCodeTxt, QString::number(kCustomer));
        pasteIntoBox(s.*box, text);
        s.SaveBttn_Click();
    }
    // An order or quotation for Delta with one line of 2 x 1500.00, one of the two pasted over.
    template <class Screen>
    void orderLine(int column, const QString &text)
    {
        auto &s = show<Screen>();
        typeSaleCustomer(s, kCustomer);
        s.D1->setText("PO-1");
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, sales::ColDescription), "Design"));
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, sales::ColQuantity), "2"));
        ASSERT_TRUE(s.Lines->setData(s.Lines->index(0, sales::ColRate), "1500"));
        pasteIntoCell(s.Grid, s.Lines->index(0, column), text);
        s.SaveBttn_Click();
    }

    void pasteAndSave(Field field, const QString &text)
    {
        using namespace receipts;
        switch (field) {
        case Field::ReceiptTax: return receipt(ColWHTax, text);
        case Field::ReceiptAdvanceAdjusted: return receipt(ColAdvAdj, text);
        case Field::ReceiptDiscount: return receipt(ColDiscount, text);
        case Field::ReceiptCredited: return receipt(ColCredited, text);
        case Field::ReceiptAdvance: return receipt(-1, text);
        case Field::PettyLine: return pettyReceipt(text);
        case Field::InvoiceReceived: return saleDocument<sales::SaleInvoicesSimple>(&sales::SaleInvoicesSimple::Received, text);
        case Field::InvoiceDiscount: return saleDocument<sales::SaleInvoicesSimple>(&sales::SaleInvoicesSimple::Discount, text);
        case Field::CreditNotePaid: return saleDocument<sales::SaleReturns>(&sales::SaleReturns::Received, text);
        case Field::CreditNoteDiscount: return saleDocument<sales::SaleReturns>(&sales::SaleReturns::Discount, text);
        case Field::OpeningDebit: return openingBalances(3, text);
        case Field::OpeningCredit: return openingBalances(4, text);
        case Field::OpeningInvoice: return openingInvoice(text);
        case Field::JobEstimatedCost: return job(&accounts::Jobs::EstCost, text);
        case Field::JobValue: return job(&accounts::Jobs::JobValue, text);
        case Field::OrderQuantity: return orderLine<orders::SaleOrders>(sales::ColQuantity, text);
        case Field::OrderRate: return orderLine<orders::SaleOrders>(sales::ColRate, text);
        case Field::QuotationQuantity: return orderLine<orders::Quotations>(sales::ColQuantity, text);
        case Field::QuotationRate: return orderLine<orders::Quotations>(sales::ColRate, text);
        }
    }

    std::unique_ptr<QWidget> screen;
};

TEST_P(PastedAmountsTest, IsRefusedWithAMessageOrStoredAsTheAmountItReads)
{
    const auto &[target, pasted] = GetParam();
    const bool negative = QString::fromLatin1(pasted.text).startsWith(QLatin1Char('-'));
    const std::optional<qint64> taken =
        negative && target.takesNegative ? std::optional<qint64>(-10000) : pasted.taken;
    if (target.field == Field::ReceiptAdvanceAdjusted) {
        // An advance of the customer's on a cash receipt, as large as an amount goes, for the
        // pasted Advance Adjusted to draw on.
        db().insert("Transactions", {"DocNo", "DocNo2", "TranDate", "TranType", "PartyCode", "Balance", "FYID"},
                    {1, 1, "2026-08-01", int(TranTypeCashReceipt), kCustomer, qlonglong(99'999'999'999'999), 1});
    }
    const QString before = book();
    ASSERT_EQ(receivables(), ledger());

    pasteAndSave(target.field, QString::fromLatin1(pasted.text));

    if (taken) {
        EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
        EXPECT_EQ(db().scalar(QString::fromLatin1(target.stored)).toLongLong(), *taken);
    } else {
        EXPECT_GE(boxes.count(), 1) << "refused without a word";
        EXPECT_EQ(book(), before) << "stored: " << db().scalar(QString::fromLatin1(target.stored)).toString().toStdString();
        EXPECT_EQ(receivables(), ledger());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAmountField, PastedAmountsTest,
                         ::testing::Combine(::testing::ValuesIn(kTargets), ::testing::ValuesIn(kPasted)),
                         [](const ::testing::TestParamInfo<std::tuple<Target, Pasted>> &info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace

// The largest amount a document may hold is taken whole, typed bare or pasted with its
// separators, by the fields whose rules leave it room: no box or cell is too short for it.
class LargestAmountTest : public PastedAmountsTest {};

TEST_P(LargestAmountTest, IsStoredWhole)
{
    const auto &[target, pasted] = GetParam();
    pasteAndSave(target.field, QString::fromLatin1(pasted.text));
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(db().scalar(QString::fromLatin1(target.stored)).toLongLong(), *pasted.taken);
    EXPECT_EQ(receivables(), ledger());
}

const Target kRoomyTargets[] = {kTargets[5], kTargets[10], kTargets[11], kTargets[13], kTargets[14]};
const Pasted kLargest[] = {
    {"bare", "999999999999.99", 99999999999999},
    {"with_separators", "999,999,999,999.99", 99999999999999},
};

INSTANTIATE_TEST_SUITE_P(RoomyFields, LargestAmountTest,
                         ::testing::Combine(::testing::ValuesIn(kRoomyTargets), ::testing::ValuesIn(kLargest)),
                         [](const ::testing::TestParamInfo<std::tuple<Target, Pasted>> &info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });
