// Every print-out of the system laid out on one stress book: a 100-character company name, names
// and narrations at full length, amounts at the ceiling of a single amount and sums past it,
// 45-line documents and cancelled ones. The engine's own fault check must find nothing on any
// page: no text cut or drawn outside its box, none over or against another, none on a border.
// Documents print their heading and "Page n of m" on every page.
#include "DocumentStores.h"

#include "support/LayoutChecks.h"
#include "support/PrintStressBook.h"

#include "accounts/JobCardRpt.h"
#include "accounts/PrintChartOfAccounts.h"
#include "common/report/Painter.h"
#include "common/report/Preview.h"
#include "common/session/Clock.h"
#include "common/session/Codes.h"
#include "common/text/Format.h"
#include "common/text/NumberToWords.h"
#include "ledgers/AccBalQuery.h"
#include "ledgers/AccBalRpt.h"
#include "ledgers/AccLedger.h"
#include "ledgers/AccLedgerMulti.h"
#include "ledgers/BalSheet.h"
#include "ledgers/BalanceSheetFigures.h"
#include "ledgers/CashBalances.h"
#include "ledgers/CustomerBalances.h"
#include "ledgers/DailyJournal.h"
#include "ledgers/IncStatement.h"
#include "ledgers/IncomeStatementFigures.h"
#include "ledgers/JobLedger.h"
#include "ledgers/LedgerQuery.h"
#include "ledgers/PrintLedgersQuery.h"
#include "orders/Quotation.h"
#include "orders/SaleOrder.h"
#include "payments/print/AccountingVoucher.h"
#include "payments/print/PrintFeeds.h"
#include "payments/print/RecPay.h"
#include "payments/print/RecPayPetty.h"
#include "sales/Invoice0.h"
#include "sales/SReturn.h"
#include "sales/SaleLineModel.h"
#include "sales/SaleTotals.h"
#include "salesreports/ActivityScreens.h"
#include "salesreports/AgingDebtors.h"
#include "salesreports/SaleSummaryScreens.h"
#include "years/print/AccOB.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace kevra;
using namespace kevra::test;
using namespace kevra::test::stress;

namespace {

// Today is pinned to the last day of the year, so every document saved below, dated from July to
// October 2026, already lies in the past when the reports are drawn.
const QDate kToday(2027, 6, 30);
const QDate kYearStart(2026, 7, 1), kYearEnd(2027, 6, 30);
// Also the divisor that shares the ceiling out over the lines of a document, so changing it
// changes the amount on each line as well as the number of pages.
constexpr int kLines = 45;
constexpr int kJournals = 12; // twelve journals at the ceiling: sums far past it

// Exactly one of debit and credit is normally given. A side passed as std::nullopt stays empty,
// which is not the same as a zero amount, and an opening line may leave both empty.
payments::PostingLine posting(qint64 code, const QString &name, std::optional<Money> debit,
                              std::optional<Money> credit, const QString &desc = QString())
{
    payments::PostingLine l;
    l.accCode = code;
    l.accName = name;
    l.debit = debit;
    l.credit = credit;
    l.desc = desc;
    return l;
}

// 45 item lines adding up to 999,999,999,999.00, the largest total a sale document may have (its
// total is whole units, within the ceiling), every other one with line details.
std::vector<sales::SaleLine> stressLines()
{
    std::vector<sales::SaleLine> lines;
    // The cents are dropped before dividing so that the share is exact: 99,999,999,999,900 cents
    // over 45 lines is 2,222,222,222,220, or 22,222,222,222.20 a line, and 45 of those give back
    // the whole total with no remainder.
    const Money rate = Money::fromCents(kCeiling / 100 * 100 / kLines);
    for (int i = 1; i <= kLines; ++i) {
        sales::SaleLine l;
        l.serial = i;
        l.itemName = itemName(i);
        l.quantity = 1;
        l.unit = QStringLiteral("pcs.");
        l.rate = rate;
        l.itemValue = rate;
        // Even serials carry the long details and odd ones none, so rows of different heights
        // follow one another down the page.
        if (i % 2 == 0)
            l.productSerials = textOfLength(QStringLiteral("Serials 100-7781, 100-7782,"), 120);
        lines.push_back(l);
    }
    return lines;
}

// The book with one document of each kind saved through its store, and a way to show each
// print-out as its screen does; the table below reaches these from outside.
class EveryPrintout : public StressBookTest {
public:
    using StressBookTest::db;
    using StressBookTest::session;

    // The order matters. The base fixture opens the book that the documents go into, and the clock
    // and the preview hook are in place before anything is saved or shown.
    void SetUp() override
    {
        StressBookTest::SetUp();
        previousClock = setClock([] { return QDateTime(kToday, QTime(9, 30)); });
        // Catches each layout in memory in place of a preview. The vector keeps a copy, because
        // the hook only receives a reference. The lambda holds this, so the hook must not outlive
        // the fixture.
        previousPreview = report::SetPreviewHook([this](const report::Layout &l) { layouts.push_back(l); });
        saveDocuments();
    }
    // Undoes SetUp in reverse. The hook goes first because it points into this object, and the
    // base fixture closes down last.
    void TearDown() override
    {
        report::SetPreviewHook(previousPreview);
        setClock(previousClock);
        StressBookTest::TearDown();
    }

    DocumentStores stores() { return DocumentStores(session().posting()); }
    QString name(qint64 code) { return AccountName(db(), code); }

    // Fills the shared header fields at full length and leaves the number, date, account and lines
    // to the caller. Account 0 stands for no header account, as in the journals, where both sides
    // are in the lines, and its name is then left empty instead of being looked up.
    payments::VoucherInput voucher(const QString &serial, QDate date, qint64 account, std::vector<payments::PostingLine> lines)
    {
        payments::VoucherInput in;
        in.docNo = serial;
        in.date = date;
        in.accountCode = account;
        in.accountName = account ? name(account) : QString();
        in.chequeNo = textOfLength(QStringLiteral("CH-10417788"), 20);
        in.chequeDate = QStringLiteral("30/06/2027");
        in.desc = narration();
        in.jobId = JobId(db());
        // The vector came in by value, so moving it here leaves the caller's own untouched. That
        // is what lets paid serve both the live note and the cancelled one.
        in.lines = std::move(lines);
        return in;
    }

    // One builder for invoices, credit notes, orders and quotations. Callers overwrite what
    // differs afterwards, as the credit note does with its income account and its invoice
    // reference. Only the amount received varies between the totals, since the lines and the
    // discount are the same for all.
    sales::SaleDocumentInput saleDocument(const QString &serial, QDate date, qint64 party, const QString &received)
    {
        sales::SaleDocumentInput in;
        in.docNo = serial;
        in.date = date;
        in.terms = textOfLength(QStringLiteral("Payment within 30 days of delivery,"), 50);
        in.desc = narration();
        in.d1 = textOfLength(QStringLiteral("PO-7781/2026/NORTH/"), 60);
        in.d1Date = QStringLiteral("28/06/2027");
        in.d2 = textOfLength(QStringLiteral("DC-1123/2026/"), 40);
        in.d2Date = QStringLiteral("29/06/2027");
        in.incomeCode = QString::number(AccSales);
        in.incomeName = name(AccSales);
        in.partyCode = QString::number(party);
        in.partyName = name(party);
        in.partyAddress = textOfLength(QStringLiteral("House 12, Street 4,"), 255);
        in.partyTel = textOfLength(QStringLiteral("042-5551234"), 60);
        in.jobId = JobId(db());
        in.lines = stressLines();
        // Added up from the lines so that the header cannot drift from them: 45 times
        // 22,222,222,222.20 is 999,999,999,999.00. The sum is needed before the totals are set
        // below.
        Money gross;
        for (const sales::SaleLine &l : in.lines)
            gross += l.itemValue;
        in.setTotals(sales::computeSaleTotals(gross, QStringLiteral("99999999.99"), received, false));
        return in;
    }

    // Saves everything the print-outs read and keeps the transaction numbers in the fields below.
    // The invoice numbered 99999999 has to come before the credit note and the customer's receipt,
    // since both refer to it by number and date.
    void saveDocuments()
    {
        const DocumentStores s = stores();
        // A 45-line bank payment, every line at the most that keeps the note within the
        // ceiling, each with a narration; then the same note cancelled.
        std::vector<payments::PostingLine> paid;
        // The division rounds down, so the note stays just inside the ceiling: 45 lines of
        // 22,222,222,222.22 make 999,999,999,999.90. Odd and even lines alternate between two
        // accounts, so neighbouring rows differ in their names.
        for (int i = 0; i < kLines; ++i)
            paid.push_back(posting(i % 2 ? kExpense : AccDiscountGiven, name(i % 2 ? kExpense : AccDiscountGiven),
                                   Money::fromCents(kCeiling / kLines), std::nullopt, narration()));
        bankPayment = s.voucher(payments::BankPaymentKind(), voucher("99999999", QDate(2026, 7, 2), kBank, paid));
        // Same lines under another number and date. The cancel flag is set before saving, so the
        // stored voucher itself is the cancelled one.
        payments::VoucherInput cancelled = voucher("2", QDate(2026, 7, 3), kBank, paid);
        cancelled.cancel = true;
        cancelledPayment = s.voucher(payments::BankPaymentKind(), cancelled);
        // One line at the ceiling and one negative debit of half of it, so the note shows both the
        // widest single amount and a minus figure. Halving truncates towards zero, giving
        // -499,999,999,999.99, and the two lines net to 500,000,000,000.00.
        cashPayment = s.voucher(payments::CashPaymentKind(),
                                voucher("1", QDate(2026, 7, 4), AccCashInHand,
                                        {posting(kExpense, name(kExpense), Money::fromCents(kCeiling), std::nullopt,
                                                 narration()),
                                         posting(kCapital, name(kCapital), Money::fromCents(-kCeiling / 2),
                                                 std::nullopt, narration())}));
        // Journals at the ceiling, so every balance, total and running balance passes it.
        for (int i = 0; i < kJournals; ++i)
            journal = s.voucher(payments::GeneralJournalKind(),
                                voucher(QString::number(i + 1), QDate(2026, 7, 5 + i), 0,
                                        {posting(kBank, name(kBank), Money::fromCents(kCeiling), std::nullopt, narration()),
                                         posting(kCapital, name(kCapital), std::nullopt, Money::fromCents(kCeiling),
                                                 narration())}));

        // Sale documents of 45 lines; a cancelled invoice too.
        invoice = s.saleInvoice(saleDocument("99999999", QDate(2026, 8, 1), kCustomer, QStringLiteral("1000")));
        // The dates step by 40 days, to 2 August, 11 September and 21 October 2026, so the unpaid
        // invoices have different ages. The first belongs to kCustomer and the other two to
        // kCustomer2.
        for (int i = 0; i < 3; ++i)
            s.saleInvoice(saleDocument(QString::number(i + 1), QDate(2026, 8, 2).addDays(40 * i), i ? kCustomer2 : kCustomer,
                                       QStringLiteral("0")));
        // Cancelled before it is saved, like the payment note above, so both the print-out and the
        // reports meet a cancelled invoice in the book.
        sales::SaleDocumentInput gone = saleDocument("7", QDate(2026, 8, 9), kCustomer, QStringLiteral("0"));
        gone.cancel = true;
        cancelledInvoice = s.saleInvoice(gone);
        // The note refunds enough for its balance and the receipt below to fit in the invoice's.
        sales::SaleDocumentInput note =
            saleDocument("99999999", QDate(2026, 8, 20), kCustomer, QStringLiteral("100001000"));
        // For a credit note d1 holds the number of the invoice it is made against and d1Date that
        // invoice's date in year-month-day form. Both must match the invoice saved above, and they
        // replace the long reference texts that saleDocument put there.
        note.d1 = QStringLiteral("99999999");
        note.d1Date = QStringLiteral("2026-08-01");
        // A return is booked against the returns account, so the sales account set by saleDocument
        // is replaced here, code and name together.
        note.incomeCode = QString::number(AccSaleReturns);
        note.incomeName = name(AccSaleReturns);
        creditNote = s.creditNote(note);
        order = s.saleOrder(saleDocument("99999999", QDate(2026, 9, 2), kCustomer, QStringLiteral("0")));
        orders::QuotationInput q;
        // Assigns only the part of the quotation that it shares with a sale document. The
        // quotation's own fields are not touched by it and are filled in on the lines that follow.
        static_cast<sales::SaleDocumentInput &>(q) = saleDocument("99999999", QDate(2026, 9, 3), kCustomer, "0");
        q.contact = longName(QStringLiteral("Mr. Imran Qureshi, Purchase Manager"));
        q.conditions = narration();
        quotation = s.quotation(q);

        // A customer's receipt with every deduction, and petty receipts of both kinds.
        receipts::AllocationRow row;
        // Number, date and customer together point at the invoice saved above, so a change to any
        // of them there must be made here too.
        row.docNo = 99999999;
        row.invoiceDate = QStringLiteral("2026-08-01");
        row.partyCode = kCustomer;
        // The invoice and the credit note have the same net total N. The invoice leaves N - 1,000
        // open and the note takes N - 100,001,000 of it, so 100,000,000.00 remains. This
        // 99,999,999.00 fits with 1.00 to spare, and raising it or the refund means working the
        // sum out again.
        row.totPayment = Money::fromCents(9999999900);
        row.whTax = Money::fromCents(999999900);
        row.advAdj = Money::fromCents(99999900);
        row.discount = Money::fromCents(99999900);
        // Works on the row in place, so it has to follow the amounts set above.
        receipts::recalcPayment(row);
        receipts::ReceiptInput r;
        r.voucher = voucher("99999999", QDate(2026, 9, 10), kBank, {});
        r.mode = receipts::ReceiptMode::Customer;
        r.chequeBank = longName(QStringLiteral("Habib Bank Limited, Gulberg Branch"));
        r.partyCodeText = QString::number(kCustomer);
        r.partyName = name(kCustomer);
        r.allocations = {row};
        // Pads the single filled row with blank ones up to the capacity of the allocation grid, so
        // the store receives a grid of full size.
        r.allocations.resize(receipts::AllocationGridCapacity);
        r.advance = Money::fromCents(9999999900);
        customerReceipt = s.receipt(receipts::BankReceiptKind(), r);
        receipts::ReceiptInput petty;
        std::vector<payments::PostingLine> received;
        for (int i = 0; i < kLines; ++i)
            received.push_back(posting(kIncome, name(kIncome), std::nullopt, Money::fromCents(kCeiling / kLines), narration()));
        // One number below the customer's receipt, because both are bank receipts and 99999999 is
        // already taken in that kind.
        petty.voucher = voucher("99999998", QDate(2026, 9, 11), kBank, received);
        petty.mode = receipts::ReceiptMode::Petty;
        petty.chequeBank = longName(QStringLiteral("Habib Bank Limited, Gulberg Branch"));
        pettyReceipt = s.receipt(receipts::BankReceiptKind(), petty);
        // Only the voucher is replaced. The mode and the bank name carry over from the bank
        // receipt, and the same number can be used again because this one is saved as a cash
        // receipt.
        petty.voucher = voucher("99999998", QDate(2026, 9, 12), AccCashInHand, received);
        cashReceipt = s.receipt(receipts::CashReceiptKind(), petty);

        // Opening balances at the ceiling on long names.
        openingHeader = s.openingBalances(
            {posting(AccCashInHand, name(AccCashInHand), Money::fromCents(kCeiling), std::nullopt),
             posting(kBank, name(kBank), Money::fromCents(kCeiling), std::nullopt),
             posting(kCustomer, name(kCustomer), std::nullopt, std::nullopt),
             posting(kCapital, name(kCapital), std::nullopt, Money::fromCents(kCeiling))},
            kCustomer, name(kCustomer),
            {{301, QDate(2026, 5, 10), Money::fromCents(kCeiling / 2)}, {302, QDate(2026, 6, 20), Money::fromCents(kCeiling / 3)}});
        // Stays last, because a document saved after this call would not be covered by it, and the
        // balance reports are drawn from this same book.
        ledgers::RewriteStoredBalances(db(), session().FYID);
    }

    // Reads a saved sale document back as the texts its print-out needs; the credit note, order
    // and quotation helpers borrow from it too. The number must be one that saveDocuments stored,
    // as row 0 is read without looking at the row count. Values are taken by position, so the
    // SELECT list and the indexes below have to change together.
    sales::InvoicePrintValues invoiceValues(qint64 tranNo)
    {
        const db::Recordset h = db().query(
            "SELECT DocNo, Nature, Text1, Text2, Text3, D1, D1Date, D2, D2Date, Discount, TrAmount, Received, "
            "TrAmount - Received, Cancel FROM Transactions WHERE TranNo = ?",
            {tranNo});
        sales::InvoicePrintValues v;
        v.docNo = h.valueAt(0, 0).toString();
        // Fixed, not read from the row. The credit note, order and quotation helpers ignore it and
        // set dates of their own.
        v.tranDate = QDate(2026, 8, 1);
        v.terms = h.valueAt(0, 1).toString();
        v.partyName = h.valueAt(0, 2).toString();
        v.partyAddress = h.valueAt(0, 3).toString();
        v.partyTel = h.valueAt(0, 4).toString();
        v.d1 = h.valueAt(0, 5).toString();
        v.d1Date = h.valueAt(0, 6).toString();
        v.d2 = h.valueAt(0, 7).toString();
        v.d2Date = h.valueAt(0, 8).toString();
        v.discountText = sales::formatTotal(Money::fromDb(h.valueAt(0, 9)));
        v.netTotalText = sales::formatTotal(Money::fromDb(h.valueAt(0, 10)));
        v.receivedText = sales::formatTotal(Money::fromDb(h.valueAt(0, 11)));
        v.balanceText = sales::formatTotal(Money::fromDb(h.valueAt(0, 12)));
        // Spelled out from the same column as the net total, so the figure and the words on the
        // page agree.
        v.amountInWords = text::NumberToWords(Money::fromDb(h.valueAt(0, 10)));
        v.cancel = h.valueAt(0, 13).toInt() ? Qt::Checked : Qt::Unchecked;
        return v;
    }

    void showInvoice(qint64 tranNo)
    {
        sales::Invoice0 printout;
        printout.initialise(session(), invoiceValues(tranNo), sales::SaleLinesOf(db(), tranNo), QDir::tempPath());
        report::ShowReport(printout);
    }

    // Reuses the invoice reader and copies its fields across. The invoice number comes from D1,
    // where saveDocuments stored the number of the invoice being credited.
    void showCreditNote()
    {
        const sales::InvoicePrintValues v = invoiceValues(creditNote);
        sales::SReturnFields f;
        f.docNo = v.docNo;
        f.date = QDate(2026, 8, 20);
        f.terms = v.terms;
        f.partyName = v.partyName;
        f.partyAddress = v.partyAddress;
        f.partyTel = v.partyTel;
        f.invoiceNo = v.d1;
        f.invoiceDate = QDate(2026, 8, 1);
        f.desc = narration();
        f.discount = v.discountText;
        f.netTotal = v.netTotalText;
        f.received = v.receivedText;
        f.balance = v.balanceText;
        f.amountInWords = v.amountInWords;
        sales::ShowSReturn(session(), f, sales::SaleLinesOf(db(), creditNote), QImage());
    }

    // The order is saved once and not cancelled. The flag goes straight into the print values, so
    // one stored record serves both the live and the cancelled print-out.
    void showSaleOrder(bool cancelled)
    {
        const sales::InvoicePrintValues v = invoiceValues(order);
        orders::SaleOrderPrintValues o;
        o.docNo = v.docNo;
        o.tranDate = QDate(2026, 9, 2);
        o.terms = v.terms;
        o.partyName = v.partyName;
        o.partyAddress = v.partyAddress;
        o.partyTel = v.partyTel;
        o.d1 = v.d1;
        o.d1Date = v.d1Date;
        // Read again as an amount, because invoiceValues hands over its totals only as formatted
        // text.
        o.total = Money::fromDb(db().scalar("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {order}));
        o.amountInWords = v.amountInWords;
        o.cancel = cancelled;
        orders::SaleOrder printout;
        printout.initialise(session(), o, sales::SaleLinesOf(db(), order), QDir::tempPath());
        report::ShowReport(printout);
    }

    // As with the sale order, the cancelled state is set only in the print values, and the one
    // saved quotation is drawn both ways.
    void showQuotation(bool cancelled)
    {
        const sales::InvoicePrintValues v = invoiceValues(quotation);
        orders::QuotationPrintValues q;
        q.docNo = v.docNo;
        q.tranDate = QDate(2026, 9, 3);
        q.terms = v.terms;
        q.partyName = v.partyName;
        q.partyAddress = v.partyAddress;
        q.partyTel = v.partyTel;
        q.partyContact = longName(QStringLiteral("Mr. Imran Qureshi, Purchase Manager"));
        q.validTill = QStringLiteral("31/12/2027");
        q.subject = narration();
        // Set to the largest whole-unit total, 999,999,999,999.00, instead of the stored net
        // total, and the words below are made from this same figure.
        q.total = Money::fromCents(kCeiling / 100 * 100);
        q.amountInWords = text::NumberToWords(q.total);
        q.conditions = narration();
        q.cancelled = cancelled;
        orders::Quotation printout;
        printout.initialise(session(), q, sales::SaleLinesOf(db(), quotation), QDir::tempPath());
        report::ShowReport(printout);
    }

    // Every selection field is filled whatever the scope, so one helper serves them all. The code
    // range spans all eight-digit account codes.
    void showTrialBalance(ledgers::AccBalSelection::Scope scope, bool sixColumn)
    {
        ledgers::AccBalPrintInput in;
        in.period = {session().FYID, kYearStart, kYearEnd};
        in.sel.scope = scope;
        in.sel.typeId = 120;
        in.sel.level2Id = 12001;
        in.sel.codeFrom = 10000000;
        in.sel.codeTo = 99999999;
        in.sixColumn = sixColumn;
        report::Report r;
        ledgers::defineAccBalancesReport(r, session(), in);
        report::ShowReport(r);
    }

    // A period starts on 3 July 2026, one day after the first bank payment, so the bank account
    // already has a movement before the period opens. The recordset is cloned so that the
    // print-out has its own while the result stays whole.
    void showLedger(qint64 code, bool period)
    {
        const ledgers::LedgerResult l =
            ledgers::LoadAccountLedger(db(), {code, session().FYID, period, QDate(2026, 7, 3), kYearEnd});
        ledgers::AccLedger printout(session(), {QString::number(code), name(code), period, QDate(2026, 7, 3), kYearEnd,
                                                l.OBLbl1(), l.OBLbl2(), l.OBLbl3(), l.Balance(), l.Status(),
                                                l.LedgerQry.clone()});
        report::ShowReport(printout.report());
    }

    // Uses the same 3 July start as showLedger, so the payment of 2 July again falls before the
    // period. The printout object stays alive until its report has been shown.
    void showMultiLedger(bool period, bool newPage)
    {
        ledgers::MultiLedgerRequest r;
        r.fyid = session().FYID;
        r.period = period;
        r.from = QDate(2026, 7, 3);
        r.to = kYearEnd;
        ledgers::AccLedgerMulti printout(session(), {period, r.from, r.to, newPage, ledgers::LoadMultiLedgers(db(), r)});
        report::ShowReport(printout.report());
    }

    // The heading comes from the first row of the job list and the entries from JobId, so the two
    // describe the same job only as long as that job is listed first.
    void showJobLedger()
    {
        const ledgers::JobLedgerResult j = ledgers::LoadJobLedger(db(), JobId(db()), session().FYID);
        const db::Recordset jobs = ledgers::LoadJobList(db());
        ledgers::JobLedger printout(session(), {jobs.valueAt(0, QStringLiteral("Job")).toString(), j.Balance(),
                                                j.JobLedgerQry.clone()});
        report::ShowReport(printout.report());
    }

    // The date in the heading is plain text, so it must be changed together with kYearEnd, which
    // picks the figures. The same holds for the income statement below.
    void showBalanceSheet()
    {
        report::Report r;
        ledgers::defineBalSheet(r, session(), QStringLiteral("As On  June 30, 2027"),
                                ledgers::fillTempBS(db(), session().FYID, kYearEnd));
        report::ShowReport(r);
    }

    void showIncomeStatement()
    {
        report::Report r;
        ledgers::defineIncStatement(r, session(), QStringLiteral("For The Period Ended On  June 30, 2027"),
                                    ledgers::incomeStatementRows(db(), {session().FYID, std::nullopt, kYearEnd}));
        report::ShowReport(r);
    }

    // Prints through the screen itself: builds it, lets prepare set its options, then clicks the
    // real button, and the layout arrives through the preview hook. Callers must name Screen
    // explicitly, since it cannot be deduced from a lambda or from a function template.
    template <class Screen>
    void clickPrint(std::function<QPushButton *(Screen &)> button, std::function<void(Screen &)> prepare = {})
    {
        Screen screen(session());
        if (prepare)
            prepare(screen);
        QTest::mouseClick(button(screen), Qt::LeftButton);
    }

    // Transaction numbers as the stores returned them. They stay 0 until saveDocuments has run,
    // and journal ends up with the last of the twelve.
    qint64 bankPayment = 0, cancelledPayment = 0, cashPayment = 0, journal = 0, invoice = 0, cancelledInvoice = 0,
           creditNote = 0, order = 0, quotation = 0, customerReceipt = 0, pettyReceipt = 0, cashReceipt = 0,
           openingHeader = 0;
    // Grows by one entry for each print-out shown. Tests that show several must clear it in
    // between.
    std::vector<report::Layout> layouts;
    ClockHook previousClock;
    report::PreviewHook previousPreview;
};

// One row of the table. The name also labels failures and becomes the PDF's file name, so it
// should be unique, or one file would overwrite another.
struct Printout {
    const char *name;
    std::function<void(EveryPrintout &)> show;
    bool document = false; // a document: its heading and page number on every page
};

// For screens that keep their print button in a nested Frame; ownPrint is for those that hold it
// themselves. The choice is checked at compile time, as a screen without the member will not
// build.
template <class Screen>
QPushButton *framePrint(Screen &s)
{
    return s.Frame->PrintBttn;
}

template <class Screen>
QPushButton *ownPrint(Screen &s)
{
    return s.PrintBttn;
}

// The table is built once and outlives each fixture, so its functions capture nothing and receive
// the current fixture as an argument. A new print-out needs a row here to be checked, with true at
// the end if it is a document that numbers its pages.
const std::vector<Printout> &printouts()
{
    using Scope = ledgers::AccBalSelection::Scope;
    using namespace payments::print;
    static const std::vector<Printout> all = {
        {"chart of accounts", [](EveryPrintout &t) { accounts::PrintChartOfAccounts(t.session()); }},
        {"job card", [](EveryPrintout &t) { accounts::PrintJobCard(t.session(), JobId(t.db())); }},
        {"sale invoice", [](EveryPrintout &t) { t.showInvoice(t.invoice); }, true},
        {"cancelled sale invoice", [](EveryPrintout &t) { t.showInvoice(t.cancelledInvoice); }, true},
        {"credit note", [](EveryPrintout &t) { t.showCreditNote(); }, true},
        {"sale order", [](EveryPrintout &t) { t.showSaleOrder(false); }, true},
        {"cancelled sale order", [](EveryPrintout &t) { t.showSaleOrder(true); }, true},
        {"quotation", [](EveryPrintout &t) { t.showQuotation(false); }, true},
        {"cancelled quotation", [](EveryPrintout &t) { t.showQuotation(true); }, true},
        {"bank payment note", [](EveryPrintout &t) { ShowRecPayPetty(t.session(), t.bankPayment); }, true},
        {"cancelled payment note", [](EveryPrintout &t) { ShowRecPayPetty(t.session(), t.cancelledPayment); }, true},
        {"cash payment note", [](EveryPrintout &t) { ShowRecPayPetty(t.session(), t.cashPayment); }, true},
        {"bank receipt note", [](EveryPrintout &t) { ShowRecPayPetty(t.session(), t.pettyReceipt); }, true},
        {"cash receipt note", [](EveryPrintout &t) { ShowRecPayPetty(t.session(), t.cashReceipt); }, true},
        {"customer receipt note", [](EveryPrintout &t) { ShowRecPay(t.session(), t.customerReceipt); }, true},
        {"bank payment voucher", [](EveryPrintout &t) { ShowAccountingVoucher(t.session(), t.bankPayment); }, true},
        {"cancelled voucher", [](EveryPrintout &t) { ShowAccountingVoucher(t.session(), t.cancelledPayment); }, true},
        {"journal voucher", [](EveryPrintout &t) { ShowAccountingVoucher(t.session(), t.journal); }, true},
        {"receipt voucher", [](EveryPrintout &t) { ShowAccountingVoucher(t.session(), t.customerReceipt); }, true},
        {"sale invoice voucher", [](EveryPrintout &t) { ShowAccountingVoucher(t.session(), t.invoice); }, true},
        {"journal vouchers in a batch",
         [](EveryPrintout &t) { ShowVoucherBatch(t.session(), {TranTypeGeneralJournal, {}, {}, {}, {}}); }, true},
        {"opening balances", [](EveryPrintout &t) { years::print::ShowOpeningBalances(t.session(), t.openingHeader); }},
        {"account ledger", [](EveryPrintout &t) { t.showLedger(kCapital, false); }},
        {"account ledger for a period", [](EveryPrintout &t) { t.showLedger(kBank, true); }},
        {"ledgers of all accounts", [](EveryPrintout &t) { t.showMultiLedger(false, false); }},
        {"ledgers for a period, a page each", [](EveryPrintout &t) { t.showMultiLedger(true, true); }},
        {"job ledger", [](EveryPrintout &t) { t.showJobLedger(); }},
        {"day book",
         [](EveryPrintout &t) { t.clickPrint<ledgers::DailyJournal>(ownPrint<ledgers::DailyJournal>); }},
        {"six-column trial balance", [](EveryPrintout &t) { t.showTrialBalance(Scope::All, true); }},
        {"two-column trial balance", [](EveryPrintout &t) { t.showTrialBalance(Scope::All, false); }},
        {"six-column main type", [](EveryPrintout &t) { t.showTrialBalance(Scope::MainType, true); }},
        {"two-column sub type", [](EveryPrintout &t) { t.showTrialBalance(Scope::SubType, false); }},
        {"six-column range", [](EveryPrintout &t) { t.showTrialBalance(Scope::Range, true); }},
        {"two-column range", [](EveryPrintout &t) { t.showTrialBalance(Scope::Range, false); }},
        {"customers' balances",
         [](EveryPrintout &t) { t.clickPrint<ledgers::CustomerBalances>(ownPrint<ledgers::CustomerBalances>); }},
        {"cash and bank balances",
         [](EveryPrintout &t) { t.clickPrint<ledgers::CashBalances>(ownPrint<ledgers::CashBalances>); }},
        {"balance sheet", [](EveryPrintout &t) { t.showBalanceSheet(); }},
        {"income statement", [](EveryPrintout &t) { t.showIncomeStatement(); }},
        {"sale report",
         [](EveryPrintout &t) { t.clickPrint<salesreports::SaleReport>(framePrint<salesreports::SaleReport>); }},
        {"sale report by customer",
         [](EveryPrintout &t) {
             t.clickPrint<salesreports::SaleReportParty>(framePrint<salesreports::SaleReportParty>);
         }},
        {"sale activity by invoice",
         [](EveryPrintout &t) {
             t.clickPrint<salesreports::SaleActivityReportInvoice>(framePrint<salesreports::SaleActivityReportInvoice>);
         }},
        {"sale activity by customer",
         [](EveryPrintout &t) {
             t.clickPrint<salesreports::SaleActivityReportParty>(framePrint<salesreports::SaleActivityReportParty>);
         }},
        {"receipts report",
         [](EveryPrintout &t) { t.clickPrint<salesreports::ReceiptReport>(framePrint<salesreports::ReceiptReport>); }},
        {"aging by ten days",
         [](EveryPrintout &t) { t.clickPrint<salesreports::AgingDebtors>(ownPrint<salesreports::AgingDebtors>); }},
        {"aging by thirty days",
         [](EveryPrintout &t) {
             // Picks the second gap option before the click; the row above prints with whatever
             // the screen starts with.
             t.clickPrint<salesreports::AgingDebtors>(ownPrint<salesreports::AgingDebtors>,
                                                      [](salesreports::AgingDebtors &s) { s.GapOpt[1]->click(); });
         }},
    };
    return all;
}

// A document's heading on a page: its serial number, with its title or its captions.
bool hasHeading(const report::Page &page)
{
    // A missing item and an empty one both count as no heading.
    const report::PlacedItem *serial = page.find(QStringLiteral("DocNo"));
    return serial && !serial->text.isEmpty();
}

} // namespace

// All print-outs run in one test because SetUp saves the whole book anew for each test.
TEST_F(EveryPrintout, LaysOutWithoutAFaultOnAStressBook)
{
    // KEVRA_PRINT_PDF_DIR keeps every print-out as a PDF file, to look at by eye.
    const QString pdfFolder = qEnvironmentVariable("KEVRA_PRINT_PDF_DIR");
    for (const Printout &p : printouts()) {
        SCOPED_TRACE(p.name);
        // The fixture is shared by the whole loop, so the layout of the previous print-out has to
        // go before the next one is counted.
        layouts.clear();
        p.show(*this);
        // Also guards the front() below. Being an ASSERT, it ends the whole test, so the
        // print-outs after a failing one are not reached, whereas the EXPECT checks let the loop
        // go on.
        ASSERT_EQ(layouts.size(), 1u);
        const report::Layout &l = layouts.front();
        // Comparing joined text with an empty string makes a failure list every fault, one to a
        // line.
        EXPECT_EQ(LayoutFaults(l).join(QLatin1Char('\n')).toStdString(), "");
        // The company's name prints whole, once at least, at the top of the print-out.
        const report::PlacedItem *company = l.pages.at(0).find(QStringLiteral("CoName"));
        ASSERT_NE(company, nullptr);
        // A long name wraps on to several lines, so they are joined with spaces before comparing;
        // a cut or missing word makes the texts differ.
        EXPECT_EQ(company->lines.join(QLatin1Char(' ')), companyName());
        if (p.document) {
            for (size_t i = 0; i < l.pages.size(); ++i) {
                SCOPED_TRACE(i + 1);
                const report::Page &page = l.pages[i];
                EXPECT_TRUE(hasHeading(page));
                const report::PlacedItem *number = page.find(QStringLiteral("PageLbl"));
                ASSERT_NE(number, nullptr);
                // The index starts at 0 and the printed number at 1, so the first page of three
                // must read "Page 1 of 3". The total comes from the layout itself.
                EXPECT_EQ(number->text, QStringLiteral("Page %1 of %2").arg(i + 1).arg(l.pages.size()));
            }
        }
        // Spaces become hyphens, so "sale invoice" is written as sale-invoice.pdf in the chosen
        // folder. A failed EXPECT above does not prevent it, so a faulty page can still be looked
        // at.
        if (!pdfFolder.isEmpty())
            report::WritePdf(l, QDir(pdfFolder).filePath(QString::fromLatin1(p.name).replace(' ', '-') + ".pdf"));
    }
}

// The book is a stress book indeed: the long documents run over pages and the sums pass the
// ceiling of one amount, so a clean check above means something.
TEST_F(EveryPrintout, TheStressBookRunsDocumentsOverPagesAndSumsPastTheCeiling)
{
    payments::print::ShowRecPayPetty(session(), bankPayment);
    ASSERT_EQ(layouts.size(), 1u);
    // The note's 45 narrated lines must fill at least three pages, so that there is a page that is
    // neither the first nor the last.
    EXPECT_GE(layouts[0].pages.size(), 3u);
    layouts.clear();
    showTrialBalance(ledgers::AccBalSelection::Scope::All, true);
    ASSERT_EQ(layouts.size(), 1u);
    QStringList amounts;
    // Width stands in for value here: the ceiling takes 18 characters, while 1,000,000,000,000.00
    // takes 20. The twelve journals alone put 11,999,999,999,999.88 through the bank account, so
    // longer figures are expected.
    for (const report::Page &page : layouts[0].pages)
        for (const report::PlacedItem &item : page.items)
            if (item.money && item.text.size() > QStringLiteral("999,999,999,999.99").size())
                amounts << item.text;
    EXPECT_FALSE(amounts.isEmpty());
}
