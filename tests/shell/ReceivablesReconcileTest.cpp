// The receivables aging reconciles with the ledger over a generated book: a year opened with
// invoices of one customer and an advance of another, then a seeded run of invoices (some paid
// in part at the sale, some sales-tax invoices), receipts against them (with tax, discount,
// advances received and advances adjusted, now and then more than the customer has),
// credit notes (some refunding part in cash, some asking more than the invoice owes),
// cancellations, deletions and lowered advances of receipts, cancellations of credit notes,
// cancellations, deletions and cuts of invoices, deletions of sales-tax invoices, opening
// invoices deleted or lowered and opening advances cut, each checked and saved as its screen
// does it, whatever the save refuses left out. Afterwards no invoice owes less than nothing, no
// customer's unallocated advance is below 0, and each customer's ledger balance is the sum of
// its open invoices in the aging less its unallocated advance.
#include "DocumentStores.h"

#include "support/Fixtures.h"
#include "support/SaleDocuments.h"

#include "common/session/Codes.h"
#include "payments/SerialClaim.h"
#include "receipts/Allocation.h"
#include "receipts/ReceiptKind.h"
#include "receipts/ReceiptRules.h"
#include "receipts/ReceiptStore.h"
#include "sales/CreditNoteRules.h"
#include "sales/AdvanceBalance.h"
#include "sales/InvoiceBalance.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleInvoiceRules.h"
#include "sales/SaleTotals.h"
#include "salesreports/Receivables.h"
#include "years/OpeningBalanceStore.h"
#include "years/OpeningHeader.h"
#include "years/OpeningInvoiceStore.h"

#include <random>

using namespace kevra;
using namespace kevra::test;

namespace {

constexpr qint64 kBank = 11001001;
const qint64 kCustomers[] = {12001002, 12001003, 12001004};
constexpr int kSteps = 600;

struct StoredDoc {
    qint64 tranNo = 0;
    qint64 docNo = 0;
};

class ReceivablesReconcileTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110)");
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (11001001, 'City Bank', 110, "
                  "11001), (12001002, 'Delta Traders', 120, 12001), (12001003, 'Omega Stores', 120, 12001), "
                  "(12001004, 'Sigma Prints', 120, 12001)");
        session().AccListRst.load(db());
        // The year opens with two unpaid invoices of the first customer and an advance of 2,000
        // held by the second.
        payments::PostingLine advance;
        advance.accCode = kCustomers[1];
        advance.accName = name(kCustomers[1]);
        advance.credit = Money::fromCents(200000);
        std::vector<years::OpeningInvoice> opening(2);
        opening[0] = {901, QDate(2026, 6, 20), Money::fromCents(300000)};
        opening[1] = {902, QDate(2026, 6, 25), Money::fromCents(150000)};
        DocumentStores(session().posting()).openingBalances({advance}, kCustomers[0], name(kCustomers[0]), opening);
    }

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    Money cents(qint64 low, qint64 high) { return Money::fromCents(std::uniform_int_distribution<qint64>(low, high)(random)); }
    QDate day() { return QDate(2026, 7, 1).addDays(between(0, 300)); }
    QString name(qint64 code) { return session().AccListRst.nameOf(code); }

    // Each step one document as a user would enter it; its screen's checks, then its store.
    void step()
    {
        const DocumentStores stores(session().posting());
        const PostingContext ctx = session().posting();
        const qint64 customer = kCustomers[between(0, 2)];
        const std::vector<sales::InvoiceBalanceRow> open = sales::pendingInvoices(db(), 1, customer);
        const auto anInvoice = [&]() -> std::optional<sales::InvoiceBalanceRow> {
            const std::vector<sales::InvoiceBalanceRow> all = sales::invoiceBalances(db(), 1, customer);
            if (all.empty())
                return std::nullopt;
            return all[size_t(between(0, int(all.size()) - 1))];
        };
        switch (between(0, 11)) {
        case 0:
        case 1:
        case 2: { // an invoice, sometimes paid in part at the sale
            const Money gross = Money::fromCents(qint64(between(10, 2000)) * 1000);
            const Money received = between(0, 3) == 0 ? Money::fromCents(gross.cents() / 4) : Money();
            const sales::SaleDocumentInput in =
                oneLineInvoice(++invoiceSerial, day(), customer, name(customer), gross.toString(), received.toString());
            if (sales::validateSaleInvoice(ctx, in))
                break;
            const qint64 tranNo = stores.saleInvoice(in);
            if (between(0, 4) == 0) {
                // No screen of this book writes a sales-tax invoice; imported books hold them.
                db().exec("UPDATE Transactions SET TranType = 31 WHERE TranNo = ?", {tranNo});
                db().exec("UPDATE AgingDr SET TranType = 31 WHERE TranNo = ?", {tranNo});
                taxInvoices.push_back(tranNo);
            } else {
                invoices.push_back({tranNo, invoiceSerial});
                invoiceInputs.push_back(in);
            }
            break;
        }
        case 3:
        case 4: { // a receipt over up to two open invoices, with an advance or an adjusted one
            receipts::ReceiptInput in;
            in.voucher.docNo = QString::number(++receiptSerial);
            in.voucher.date = day();
            in.voucher.accountCode = kBank;
            in.voucher.accountName = QStringLiteral("City Bank");
            in.mode = receipts::ReceiptMode::Customer;
            in.partyCodeText = QString::number(customer);
            in.partyName = name(customer);
            Money advanceLeft = unallocatedAdvance(customer);
            // Now and then more advance adjusted than the customer has, which the checks refuse.
            const bool beyondAdvance = between(0, 4) == 0;
            for (size_t i = 0; i < open.size() && i < 2; ++i) {
                receipts::AllocationRow r;
                r.docNo = open[i].docNo;
                r.invoiceDate = open[i].tranDate.toString(Qt::ISODate);
                r.partyCode = customer;
                // Now and then more than the balance, which the receipt's checks refuse.
                r.totPayment = between(0, 5) == 0 ? open[i].balance() + Money::fromCents(100)
                                                  : cents(1, open[i].balance().cents());
                r.whTax = between(0, 3) == 0 ? Money::fromCents(r.totPayment->cents() / 20) : Money();
                r.discount = between(0, 3) == 0 ? Money::fromCents(r.totPayment->cents() / 50) : Money();
                const Money room = *r.totPayment - *r.whTax - *r.discount;
                const Money adjustable = std::min(advanceLeft, room);
                r.advAdj = between(0, 2) == 0 && adjustable > Money() ? adjustable : Money();
                if (beyondAdvance && i == 0 && advanceLeft + Money::fromCents(100) <= room)
                    r.advAdj = advanceLeft + Money::fromCents(100);
                advanceLeft -= *r.advAdj;
                receipts::recalcPayment(r);
                in.allocations.push_back(r);
            }
            in.advance = between(0, 2) == 0 ? cents(100, 500000) : Money();
            if (in.allocations.empty() && in.advance.isZero())
                in.advance = cents(100, 500000);
            if (const std::optional<receipts::ReceiptRefusal> refused =
                    receipts::validateReceipt(ctx, receipts::BankReceiptKind(), in)) {
                ++refusals;
                if (refused->text.endsWith("cannot be more than that."))
                    ++refusedBeyondAdvance;
                break;
            }
            const qint64 tranNo = stores.receipt(receipts::BankReceiptKind(), in);
            receiptInputs.push_back(in);
            receipts.push_back({tranNo, receiptSerial});
            break;
        }
        case 5:
        case 6: { // a credit note, now and then for more than the invoice owes
            const std::optional<sales::InvoiceBalanceRow> invoice = anInvoice();
            if (!invoice)
                break;
            const Money net = Money::fromCents(qint64(between(1, 1000)) * 1000);
            const Money paid = between(0, 2) == 0 ? Money::fromCents(net.cents() / 2) : Money();
            const sales::SaleDocumentInput in =
                oneLineCreditNote(++noteSerial, day(), customer, name(customer), invoice->docNo,
                                  invoice->tranDate.toString(Qt::ISODate), net.toString(), paid.toString());
            if (sales::validateCreditNote(ctx, in)) {
                ++refusals;
                break;
            }
            notes.push_back({stores.creditNote(in), noteSerial});
            noteInputs.push_back(in);
            break;
        }
        case 7: { // a receipt cancelled, deleted or its advance lowered, or a credit note cancelled
            const bool receipt = between(0, 1) == 0;
            if (receipt && !receipts.empty()) {
                const size_t i = size_t(between(0, int(receipts.size()) - 1));
                receipts::ReceiptInput in = receiptInputs[i];
                in.voucher.newRecord = false;
                in.voucher.tranNo = receipts[i].tranNo;
                in.voucher.storedDocNo = receipts[i].docNo;
                const int change = in.advance > Money() ? between(0, 2) : 0;
                if (change == 0)
                    in.voucher.cancel = true;
                else if (change == 1)
                    in.advance = Money::fromCents(in.advance.cents() / 10);
                // The store alone, so its check with the write lock held is what refuses.
                try {
                    if (change == 2) {
                        receipts::ReceiptStore(ctx, receipts::BankReceiptKind()).remove(in.voucher.tranNo);
                        receipts.erase(receipts.begin() + long(i));
                        receiptInputs.erase(receiptInputs.begin() + long(i));
                    } else {
                        stores.receipt(receipts::BankReceiptKind(), in);
                        receiptInputs[i] = in;
                    }
                } catch (const payments::SaveRefused &e) {
                    ++refusals;
                    if (e.message().contains("of what they adjusted would be left without an advance"))
                        ++refusedTakingAdvance;
                }
            } else if (!receipt && !notes.empty()) {
                const size_t i = size_t(between(0, int(notes.size()) - 1));
                sales::SaleDocumentInput in = noteInputs[i];
                in.newRecord = false;
                in.tranNo = notes[i].tranNo;
                in.storedDocNo = notes[i].docNo;
                in.cancel = true;
                stores.creditNote(in);
            }
            break;
        }
        case 8:
        case 9: { // an invoice cancelled, deleted or cut to a quarter
            if (invoices.empty())
                break;
            const size_t i = size_t(between(0, int(invoices.size()) - 1));
            sales::SaleDocumentInput in = invoiceInputs[i];
            in.newRecord = false;
            in.tranNo = invoices[i].tranNo;
            in.storedDocNo = invoices[i].docNo;
            try {
                switch (between(0, 2)) {
                case 0:
                    in.cancel = true;
                    stores.saleInvoice(in);
                    break;
                case 1:
                    sales::SaleDocumentStore(ctx, TranTypeSaleInvoice).remove(in.tranNo);
                    invoices.erase(invoices.begin() + long(i));
                    invoiceInputs.erase(invoiceInputs.begin() + long(i));
                    return;
                default:
                    in.setTotals(sales::computeSaleTotals(Money::fromCents(in.netTotal.cents() / 4000 * 1000),
                                                          QStringLiteral("0"), QStringLiteral("0"), false));
                    stores.saleInvoice(in);
                    break;
                }
                invoiceInputs[i] = in;
            } catch (const payments::SaveRefused &) {
                ++refusals;
            }
            break;
        }
        case 10: { // a sales-tax invoice deleted
            if (taxInvoices.empty())
                break;
            const size_t i = size_t(between(0, int(taxInvoices.size()) - 1));
            try {
                sales::SaleDocumentStore(ctx, TranTypeSalesTaxInvoice).remove(taxInvoices[i]);
                taxInvoices.erase(taxInvoices.begin() + long(i));
            } catch (const payments::SaveRefused &) {
                ++refusals;
                ++refusedInvoiceRemovals;
            }
            break;
        }
        case 11: { // an opening invoice deleted or lowered, or the opening advance cut
            const qint64 header = years::findOpeningHeader(db(), 1).value_or(0);
            try {
                if (between(0, 1) == 0) {
                    std::vector<years::OpeningInvoice> rows = years::loadOpeningInvoices(db(), header, kCustomers[0]);
                    if (rows.empty())
                        break;
                    const size_t i = size_t(between(0, int(rows.size()) - 1));
                    if (between(0, 1) == 0)
                        rows.erase(rows.begin() + long(i));
                    else
                        rows[i].amount = Money::fromCents(rows[i].amount->cents() / 5);
                    years::saveOpeningInvoices(db(), header, kCustomers[0], name(kCustomers[0]), 1, rows);
                } else {
                    std::vector<VoucherLine> lines;
                    const db::Recordset stored = years::openingLines(db(), header);
                    for (int r = 0; r < stored.recordCount(); ++r) {
                        VoucherLine l;
                        l.accCode = stored.valueAt(r, "AccCode").toLongLong();
                        l.accName = stored.valueAt(r, "AccName").toString();
                        if (!stored.valueAt(r, "Debit").isNull())
                            l.debit = Money::fromDb(stored.valueAt(r, "Debit"));
                        if (!stored.valueAt(r, "Credit").isNull())
                            l.credit = Money::fromDb(stored.valueAt(r, "Credit"));
                        if (l.accCode == kCustomers[1] && l.credit)
                            l.credit = Money::fromCents(l.credit->cents() / 4);
                        lines.push_back(l);
                    }
                    years::saveOpeningLines(db(), header, lines);
                }
            } catch (const payments::SaveRefused &e) {
                ++refusals;
                if (e.message().startsWith("Opening Invoice No."))
                    ++refusedInvoiceRemovals;
                else
                    ++refusedTakingAdvance;
            }
            break;
        }
        default: break;
        }
    }

    // What the customer opened the year with and its uncancelled receipts received in advance,
    // less what they adjusted.
    Money unallocatedAdvance(qint64 customer) { return sales::unallocatedAdvance(db(), 1, customer); }

    qint64 count(const char *sql) { return db().scalar(QString::fromLatin1(sql)).toLongLong(); }

    std::mt19937 random{20261218};
    qint64 invoiceSerial = 0, receiptSerial = 0, noteSerial = 0;
    std::vector<StoredDoc> invoices, receipts, notes;
    std::vector<sales::SaleDocumentInput> invoiceInputs, noteInputs;
    std::vector<receipts::ReceiptInput> receiptInputs;
    std::vector<qint64> taxInvoices;
    int refusals = 0, refusedBeyondAdvance = 0, refusedTakingAdvance = 0, refusedInvoiceRemovals = 0;
};

TEST_F(ReceivablesReconcileTest, EachCustomersLedgerIsItsAgingLessItsUnallocatedAdvances)
{
    for (int i = 0; i < kSteps; ++i)
        step();
    // The run tried what the saves refuse, and kept enough of everything to mean something.
    EXPECT_GT(refusals, 10);
    EXPECT_GT(refusedBeyondAdvance, 0);
    EXPECT_GT(refusedTakingAdvance, 0);
    EXPECT_GT(refusedInvoiceRemovals, 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32 AND Cancel = 0"), 20);
    EXPECT_GT(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32 AND Cancel = 1"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 38 AND Cancel = 0"), 20);
    EXPECT_GT(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 38 AND Cancel = 1"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 35 AND Cancel = 0"), 5);
    EXPECT_GT(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 38 AND Balance > 0"), 5);
    EXPECT_GT(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 38 AND AdditionalTax > 0"), 0);

    for (const sales::InvoiceBalanceRow &r : sales::invoiceBalances(db(), 1))
        EXPECT_GE(r.balance().cents(), 0) << "invoice " << r.docNo;
    for (const qint64 customer : kCustomers) {
        const Money ledger = sales::SaleDocumentStore(session().posting(), TranTypeSaleInvoice).partyBalance(customer).dif;
        salesreports::AgingFilters one;
        one.oneCustomer = true;
        one.customerCode = customer;
        const Money aging =
            salesreports::SumAging(salesreports::AgingRows(db(), 1, one, QDate(2027, 6, 30))).balance;
        EXPECT_EQ(ledger.cents(), (aging - unallocatedAdvance(customer)).cents()) << "customer " << customer;
        EXPECT_GE(unallocatedAdvance(customer).cents(), 0) << "customer " << customer;
    }
}

} // namespace
