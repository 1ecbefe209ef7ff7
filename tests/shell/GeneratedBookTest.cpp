// The benchmark's book generator writes its documents with its own inserts, for speed; the
// benchmark only means something when they look like the documents the program's stores
// write. For each document type the generator writes, a few documents saved through the stores
// on a fresh book are set against the generated tiny book's documents of that type:
//   - table by table, the columns their rows hold at all (not Null) and the columns they fill
//     (not Null, not '', not 0), over the uncancelled documents of the type;
//   - the rules the stores keep between a header, its postings, its receivable rows and its
//     lines, each tried on the stored documents first, so a rule here is one the stores keep.
#include "DocumentStores.h"

#include "support/Fixtures.h"

#include "common/session/Codes.h"
#include "payments/VoucherKind.h"
#include "receipts/Allocation.h"
#include "receipts/ReceiptKind.h"
#include "sales/SaleTotals.h"
#include "tools/bench/BookGenerator.h"
#include "years/CarryForward.h"
#include "years/FinancialYearStore.h"
#include "years/OpeningHeader.h"

#include <QTemporaryDir>
#include <algorithm>

using namespace kevra;
using namespace kevra::test;

namespace {

// Account codes nest: the first five digits are the Level2ID and the first three the Level1ID, so
// 11001001 sits in group 11001 under 110. The inserts in the Samples constructor must keep to the
// same codes, because names are looked up by them.
constexpr qint64 kBank = 11001001;
constexpr qint64 kCustomer = 12001002;
constexpr qint64 kSupplier = 21001001;
constexpr qint64 kCapital = 32001002;
constexpr qint64 kRent = 60001001;

// A fresh book's chart and documents built the way their screens hand them to the stores.
class Samples {
public:
    // The inserts run while the object is built, so a test must make its Samples before calling a
    // save function. conn is a reference into the session, which therefore has to outlive the
    // object.
    explicit Samples(Session &session) : stores(session.posting()), ctx(session.posting()), conn(session.Kevraconn)
    {
        // Groups 11001 and 21001 are added here, while the accounts below also use 12001, 32001
        // and 60001, which the fresh book is expected to have.
        conn.exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110),"
                  " (21001, 'Trade Creditors', 210)");
        // Delta Traders alone gets an address, telephone and terms. The sale headers copy them,
        // and columnsOf counts an empty string as unfilled, so blanks here would make the stored
        // documents seem to leave those columns empty.
        conn.exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone, CreditTerms) VALUES"
                  " (11001001, 'City Bank', 110, 11001, '', '', ''),"
                  " (12001002, 'Delta Traders', 120, 12001, '12 Mall Road', '042-555', '15 days'),"
                  " (21001001, 'Paper House', 210, 21001, '', '', ''),"
                  " (32001002, 'Owner''s Capital', 320, 32001, '', '', ''),"
                  " (60001001, 'Rent', 600, 60001, '', '', '')");
    }

    // Postings and headers take their names from here rather than from literals, because the rules
    // compare the stored names with AccLevel3.
    QString name(qint64 code) const
    {
        return conn.scalar("SELECT AccName FROM AccLevel3 WHERE AccCode = ?", {code}).toString();
    }

    static sales::SaleLine line(const char *item, double quantity, const char *unit, const char *rate)
    {
        sales::SaleLine l;
        l.itemName = QString::fromLatin1(item);
        l.quantity = quantity;
        l.unit = QString::fromLatin1(unit);
        // The parsed rate is dereferenced without a check, so callers must pass text that
        // Money::parse accepts, such as "12.50".
        l.rate = *Money::parse(QString::fromLatin1(rate));
        // The value is worked out from the same quantity and rate that go into the line, as the
        // rule on lines compares them again: 500 at 12.50 gives 6,250.00.
        l.itemValue = Money::fromProduct(quantity, l.rate);
        return l;
    }

    // The customer's name, address, telephone and terms come from its account, as the screens
    // fill them when the code is chosen.
    sales::SaleDocumentInput saleDocument(qint64 serial, QDate date, qint64 customer, std::vector<sales::SaleLine> lines,
                                          const char *discount = "0", const char *received = "0") const
    {
        // The values are read by position further down, so the order of the selected columns
        // matters: 0 is the name, 1 the address, 2 the telephone and 3 the terms.
        const db::Recordset a = conn.query("SELECT AccName, Address, Phone, CreditTerms FROM AccLevel3 WHERE AccCode = ?",
                                           {customer});
        sales::SaleDocumentInput in;
        in.docNo = QString::number(serial);
        in.date = date;
        in.terms = a.valueAt(0, 3).toString();
        in.desc = QStringLiteral("Design and print work");
        // Sales is the default income account; saveCreditNotes replaces both the code and the name
        // afterwards.
        in.incomeCode = QString::number(AccSales);
        in.incomeName = name(AccSales);
        in.partyCode = QString::number(customer);
        in.partyName = a.valueAt(0, 0).toString();
        in.partyAddress = a.valueAt(0, 1).toString();
        in.partyTel = a.valueAt(0, 2).toString();
        Money gross;
        // Serials are given here, from 1 in the order of the list, so callers leave them unset.
        // The same pass adds up the gross that the totals start from.
        for (size_t i = 0; i < lines.size(); ++i) {
            lines[i].serial = int(i) + 1;
            gross += lines[i].itemValue;
        }
        // The lines can be moved only after the loop, which still reads and numbers them.
        in.lines = std::move(lines);
        // Discount and received go in as text, as typed. The last argument marks the walk-in
        // customer, whose documents must end with a zero balance.
        in.setTotals(sales::computeSaleTotals(gross, QString::fromLatin1(discount), QString::fromLatin1(received),
                                              customer == AccWalkInCustomer));
        return in;
    }

    // Invoice 501 to the customer: 21,000.00 after 250.00 discount, 5,000.00 received with it.
    qint64 invoice(bool cancel = false, qint64 serial = 501)
    {
        // The lines come to 2 x 7,500.00 = 15,000.00 and 500 x 12.50 = 6,250.00, together
        // 21,250.00. Less the discount of 250.00 that is 21,000.00, and with 5,000.00 received the
        // customer owes 16,000.00.
        sales::SaleDocumentInput in = saleDocument(
            serial, QDate(2026, 8, 3), kCustomer,
            {line("Logo design", 2, "", "7500"), line("Brochure print", 500, "pcs", "12.50")}, "250", "5000");
        // The order and delivery references are filled in so that their columns count as filled on
        // the stored side. Here they are plain text, whereas a credit note uses D1 and D1Date to
        // find its invoice.
        in.d1 = QStringLiteral("PO-77");
        in.d1Date = QStringLiteral("01-08-2026");
        in.d2 = QStringLiteral("DC-12");
        in.d2Date = QStringLiteral("02-08-2026");
        in.cancel = cancel;
        return stores.saleInvoice(in);
    }

    // Builds the part that payments, journals and receipts share. Account 0 means no account at
    // the head, as for a journal, and leaves the name empty; the cheque number and date are set
    // only when cheque is true.
    payments::VoucherInput voucher(qint64 serial, QDate date, qint64 account, bool cheque,
                                   std::vector<payments::PostingLine> lines = {}) const
    {
        payments::VoucherInput in;
        in.docNo = QString::number(serial);
        in.date = date;
        in.accountCode = account;
        in.accountName = account ? name(account) : QString();
        if (cheque) {
            in.chequeNo = QStringLiteral("CH-1041");
            in.chequeDate = date.toString(QStringLiteral("d/M/yyyy"));
        }
        in.desc = QStringLiteral("Month end");
        in.lines = std::move(lines);
        return in;
    }

    // A side passed as nullptr stays unset instead of becoming zero. The rule that a posting takes
    // one side asks for Null on the other side, so a zero would not do.
    payments::PostingLine posting(qint64 code, const char *debit, const char *credit = nullptr) const
    {
        payments::PostingLine l;
        l.accCode = code;
        l.accName = name(code);
        if (debit)
            l.debit = Money::parse(QString::fromLatin1(debit));
        if (credit)
            l.credit = Money::parse(QString::fromLatin1(credit));
        return l;
    }

    // A customer receipt settling part of invoice 501, or (without a row) an advance only.
    qint64 receipt(const receipts::ReceiptKind &kind, qint64 serial, std::optional<receipts::AllocationRow> row,
                   const char *advance)
    {
        // The voucher type of the kind decides three things together: the account that receives
        // the money, whether there are cheque details, and whether the cheque's bank is named.
        const bool bank = kind.voucher.tranType == TranTypeBankReceipt;
        receipts::ReceiptInput in;
        in.voucher = voucher(serial, QDate(2026, 8, 25), bank ? kBank : AccCashInHand, bank);
        in.voucher.desc = QStringLiteral("Received against invoices");
        in.mode = receipts::ReceiptMode::Customer;
        if (bank)
            in.chequeBank = QStringLiteral("National Bank");
        in.partyCodeText = QString::number(kCustomer);
        in.partyName = name(kCustomer);
        // The settled row has to go in before the resize, which keeps it in first place and adds
        // blank rows behind it. Without a row, the whole grid is blank and the receipt consists of
        // its advance.
        if (row)
            in.allocations = {*row};
        in.allocations.resize(receipts::AllocationGridCapacity); // the grid's blank rows come along
        in.advance = *Money::parse(QString::fromLatin1(advance));
        return stores.receipt(kind, in);
    }

    // The number, date and customer repeat those of invoice(), because a receipt row is matched to
    // its pending invoice on all three. A change to the invoice there must be made here too.
    static receipts::AllocationRow allocation(const char *credited, std::optional<double> rate, const char *discount)
    {
        receipts::AllocationRow r;
        r.docNo = 501;
        r.invoiceDate = QStringLiteral("2026-08-03");
        r.partyCode = kCustomer;
        r.totPayment = Money::parse(QString::fromLatin1(credited));
        r.rate = rate;
        // Without a rate the withholding tax stays unset rather than zero. The tax is taken on the
        // whole credited amount, before the discount.
        if (rate)
            r.whTax = receipts::withholdingTax(*rate, *r.totPayment);
        r.discount = Money::parse(QString::fromLatin1(discount));
        // This comes last because the payment is what remains of the credited amount after the
        // deductions, so the tax and the discount must already be in the row.
        receipts::recalcPayment(r);
        return r;
    }

    // The stores write the documents, ctx serves the making of a new year, and conn is used for
    // direct reads and for the carry forward. They come from one session, so they work on the same
    // book.
    DocumentStores stores;
    PostingContext ctx;
    db::Connection &conn;
};

// Saves an ordinary invoice, a walk-in sale and a cancelled invoice. The column comparison leaves
// the cancelled one out, but the rules are tried on it as well, including the one that it has no
// receivable row.
void saveInvoices(Samples &s)
{
    s.invoice();
    // The sale is 200 x 4.25 = 850.00 with nothing typed as received. As the walk-in customer may
    // owe nothing, the rules expect the stored header to show 850.00 received and a zero balance.
    s.stores.saleInvoice(s.saleDocument(502, QDate(2026, 8, 4), AccWalkInCustomer,
                                        {Samples::line("Visiting cards", 200, "pcs", "4.25")}));
    s.invoice(true, 503);
}

// The invoice has to be saved first, since a credit note must point to an invoice of its customer
// that is pending in the year. Both notes credit invoice 501, and the second is saved as
// cancelled.
void saveCreditNotes(Samples &s)
{
    s.invoice();
    for (const bool cancel : {false, true}) {
        // 100 x 12.50 makes 1,250.00, of which 250.00 is paid back in cash and 1,000.00 is left as
        // the balance. The receivable row then holds 1,250.00 as its return, -250.00 as its
        // payment and 1,000.00 as its total payment.
        sales::SaleDocumentInput note = s.saleDocument(cancel ? 2 : 1, QDate(2026, 8, 20), kCustomer,
                                                       {Samples::line("Brochure print", 100, "pcs", "12.50")}, "0", "250");
        // These two fields are the link to the invoice: the rules cast D1 to an integer and
        // compare D1Date with the invoice's TranDate as stored, so the date must be written year
        // first.
        note.d1 = QStringLiteral("501");
        note.d1Date = QStringLiteral("2026-08-03");
        // saleDocument has put in the sales account; a credit note debits sale returns instead,
        // and its name must change along with the code.
        note.incomeCode = QString::number(AccSaleReturns);
        note.incomeName = s.name(AccSaleReturns);
        note.cancel = cancel;
        s.stores.creditNote(note);
    }
}

// One receipt settles part of invoice 501 with tax and discount, the other is an advance alone.
// Together they fill both the deduction columns and the balance, as a column counts as filled when
// one document fills it.
void saveBankReceipts(Samples &s)
{
    s.invoice();
    // Of the 10,000.00 credited, 100.00 is discount and the tax at 4.5 is deducted too. Nothing is
    // left over as an advance, so the header's balance is zero; the second receipt's balance is
    // its 2,000.00.
    s.receipt(receipts::BankReceiptKind(), 1, Samples::allocation("10000", 4.5, "100"), "0");
    s.receipt(receipts::BankReceiptKind(), 2, std::nullopt, "2000");
}

// The settlement has a discount but no withholding rate, so the generated cash receipts are
// expected to go without that tax too.
void saveCashReceipts(Samples &s)
{
    s.invoice();
    s.receipt(receipts::CashReceiptKind(), 1, Samples::allocation("3000", std::nullopt, "50"), "0");
    s.receipt(receipts::CashReceiptKind(), 2, std::nullopt, "1500");
}

// The two debits make 26,250.50, which the store has to credit to the bank itself, since the lines
// hold only the expense and supplier sides. The rule on whole-unit totals does not cover payments.
void saveBankPayments(Samples &s)
{
    s.stores.voucher(payments::BankPaymentKind(),
                     s.voucher(1, QDate(2026, 7, 5), kBank, true,
                               {s.posting(kRent, "25000"), s.posting(kSupplier, "1250.50")}));
}

void saveCashPayments(Samples &s)
{
    s.stores.voucher(payments::CashPaymentKind(),
                     s.voucher(1, QDate(2026, 7, 6), AccCashInHand, false,
                               {s.posting(kRent, "1500"), s.posting(kSupplier, "800")}));
}

// A journal has no account of its own, hence the 0, so the lines must balance by themselves:
// 4,000.00 debit against 3,000.00 and 1,000.00 credit.
void saveJournals(Samples &s)
{
    s.stores.voucher(payments::GeneralJournalKind(),
                     s.voucher(1, QDate(2026, 7, 31), 0, false,
                               {s.posting(kRent, "4000"), s.posting(kCapital, nullptr, "3000"),
                                s.posting(kSupplier, nullptr, "1000")}));
}

void saveQuotations(Samples &s)
{
    orders::QuotationInput q;
    // The assignment replaces only the sale document part of the quotation. The fields set
    // afterwards include D1 and D1Date from that part, so they must follow it or they would be
    // overwritten.
    static_cast<sales::SaleDocumentInput &>(q) =
        s.saleDocument(1, QDate(2026, 9, 3), kCustomer,
                       {Samples::line("Website", 1, "", "45000"), Samples::line("Hosting", 12, "month", "1500.50")});
    q.d1 = QStringLiteral("Company website");
    q.d1Date = QStringLiteral("30 days");
    q.contact = QStringLiteral("Mr. Imran");
    q.conditions = QStringLiteral("Prices are valid for thirty days.");
    s.stores.quotation(q);
}

// The lines come to 18,000.00 + 9,750.00 = 27,750.00. D1Date holds free text here, unlike on a
// credit note, where it must match an invoice's date.
void saveSaleOrders(Samples &s)
{
    sales::SaleDocumentInput order =
        s.saleDocument(1, QDate(2026, 9, 2), kCustomer,
                       {Samples::line("Annual report design", 1, "job", "18000"), Samples::line("Printing", 1000, "pcs", "9.75")});
    order.d1 = QStringLiteral("PO-78");
    order.d1Date = QStringLiteral("within 10 days");
    s.stores.saleOrder(order);
}

void saveOpeningBalances(Samples &s)
{
    // The customer's line carries no amount, because its balance is the total of its opening
    // invoices, 18,000.00 + 12,000.00 = 30,000.00. With cash and bank the debits make 200,000.00,
    // equal to the supplier's 30,000.00 and the capital's 170,000.00. Both invoices are dated
    // before the year, as the rules ask.
    s.stores.openingBalances({s.posting(AccCashInHand, "50000"), s.posting(kBank, "120000"), s.posting(kCustomer, nullptr),
                              s.posting(kSupplier, nullptr, "30000"), s.posting(kCapital, nullptr, "170000")},
                             kCustomer, s.name(kCustomer),
                             {{301, QDate(2026, 5, 10), Money::parse("18000")}, {302, QDate(2026, 6, 20), Money::parse("12000")}});
}

// The next year is made on the years' screen and this year's position imported into it.
void saveCarriedForward(Samples &s)
{
    // Year 1 gets opening balances, an invoice and a payment first, so that there are account
    // balances and pending invoices to import. Anything saved after carryForward would be missing
    // from year 2.
    saveOpeningBalances(s);
    s.invoice();
    saveBankPayments(s);
    years::saveYear(s.ctx, {2, QDate(2027, 7, 1), QDate(2028, 6, 30), true});
    // The opening header of year 2 is dereferenced unchecked, so this call depends on the year
    // having been saved just before.
    years::carryForward(s.conn, 1, 2, *years::findOpeningHeader(s.conn, 2));
}

// One case of both tests. The two year strings are SQL added to a WHERE clause, so they are either
// empty or begin with AND and refer to the header as t. tranType and storedType differ only for
// the sales tax invoice, which is held against stored sale invoices.
struct ShapeCase {
    const char *name;
    int tranType;         // the generated documents compared
    const char *years;    // which of them, by year
    void (*save)(Samples &);
    int storedType;       // the stored documents they are compared with
    const char *storedYears;
    QStringList extraFilled = {}; // header columns only the generated documents fill
};

// GoogleTest finds this function by its name and argument type and uses it to show a parameter;
// without it the structure would be printed as raw bytes.
void PrintTo(const ShapeCase &c, std::ostream *os)
{
    *os << c.name;
}

// The opening balance type appears twice, split by year, because typed and imported balances come
// from different code and may fill different columns.
const std::vector<ShapeCase> &shapeCases()
{
    static const std::vector<ShapeCase> cases = {
        {"SaleInvoice", TranTypeSaleInvoice, "", saveInvoices, TranTypeSaleInvoice, ""},
        // No screen writes a sales tax invoice any more; the reports still read those of older
        // books as invoices, so they are the sale invoice with its sales tax.
        {"SalesTaxInvoice", TranTypeSalesTaxInvoice, "", saveInvoices, TranTypeSaleInvoice, "", {"Tax1"}},
        {"CreditNote", TranTypeSaleReturn, "", saveCreditNotes, TranTypeSaleReturn, ""},
        {"BankReceipt", TranTypeBankReceipt, "", saveBankReceipts, TranTypeBankReceipt, ""},
        {"CashReceipt", TranTypeCashReceipt, "", saveCashReceipts, TranTypeCashReceipt, ""},
        {"BankPayment", TranTypeBankPayment, "", saveBankPayments, TranTypeBankPayment, ""},
        {"CashPayment", TranTypeCashPayment, "", saveCashPayments, TranTypeCashPayment, ""},
        {"JournalVoucher", TranTypeGeneralJournal, "", saveJournals, TranTypeGeneralJournal, ""},
        {"Quotation", TranTypeQuotation, "", saveQuotations, TranTypeQuotation, ""},
        {"SaleOrder", TranTypeSaleOrder, "", saveSaleOrders, TranTypeSaleOrder, ""},
        // The first year's opening balances are typed; every later year's are imported.
        {"OpeningBalances", TranTypeOpeningBalance, "AND t.FYID = 1", saveOpeningBalances, TranTypeOpeningBalance,
         "AND t.FYID = 1"},
        {"CarriedForward", TranTypeOpeningBalance, "AND t.FYID > 1", saveCarriedForward, TranTypeOpeningBalance,
         "AND t.FYID = 2"},
    };
    return cases;
}

// A rule a document of the types keeps: a condition on its header `t` (Null counts as broken).
struct Rule {
    // The name is what a failure message shows. A rule applies to a case when types holds the
    // case's generated type, and holds is pasted into the query in breaking, so it may use t but
    // no bound parameters.
    const char *name;
    std::vector<int> types;
    const char *holds;
};

// The list has the type of each case in shapeCases. A type added there has to be added here as
// well, or the general rules would pass it by.
const std::vector<int> kAllTypes = {TranTypeOpeningBalance, TranTypeBankPayment, TranTypeCashPayment,
                                    TranTypeSalesTaxInvoice, TranTypeSaleInvoice, TranTypeSaleReturn,
                                    TranTypeBankReceipt, TranTypeCashReceipt, TranTypeGeneralJournal,
                                    TranTypeQuotation, TranTypeSaleOrder};
const std::vector<int> kInvoices = {TranTypeSalesTaxInvoice, TranTypeSaleInvoice};
const std::vector<int> kSaleDocuments = {TranTypeSalesTaxInvoice, TranTypeSaleInvoice, TranTypeSaleReturn,
                                         TranTypeQuotation, TranTypeSaleOrder};
const std::vector<int> kReceipts = {TranTypeBankReceipt, TranTypeCashReceipt};

// The pieces are joined as string literals, so account must be a literal too: a column such as
// "t.PartyCode2" or the digits of a code. An account without postings sums to 0, not Null, so it
// can still be compared with a zero amount.
#define POSTED(side, account) \
    "(SELECT COALESCE(SUM(" side "), 0) FROM SubTransactions s WHERE s.TranNo = t.TranNo AND s.AccCode = " account ")"
// Gives Null when the account is not in the chart. A comparison with it is then Null as well,
// which breaking counts as a broken rule.
#define CHART(column, account) "(SELECT " column " FROM AccLevel3 a WHERE a.AccCode = " account ")"
// The invoice a receivable row of `g` settles is pending in the document's year.
#define SETTLES_AN_INVOICE                                                                                          \
    "EXISTS (SELECT 1 FROM AgingDr i WHERE i.FYID = t.FYID AND i.TranType IN (11, 31, 32) AND i.DocNo = g.DocNo" \
    " AND i.TranDate = g.TranDate AND i.PartyCode = g.PartyCode)"

// Amounts are compared in hundredths, so 21,000.00 is 2100000 and the test % 100 = 0 asks for
// whole units. The lines' sum may differ from the total before discount by up to 100, one unit, to
// leave room for rounding.
const std::vector<Rule> &rules()
{
    // For invoice 501 the posting rule reads: customer 16,000.00, cash 5,000.00, income 21,000.00.
    // Cancel is looked at only where receivable rows are required or forbidden, so the other rules
    // must hold for cancelled documents too. A receipt's Text8 has a comma and a space after each
    // number, the last included: "501, " for one invoice, empty for an advance.
    static const std::vector<Rule> list = {
        {"its postings balance", kAllTypes,
         "(SELECT COALESCE(SUM(IFNULL(s.Debit, 0)) - SUM(IFNULL(s.Credit, 0)), 0) FROM SubTransactions s"
         " WHERE s.TranNo = t.TranNo) = 0"},
        {"each posting names its account as the chart does", kAllTypes,
         "NOT EXISTS (SELECT 1 FROM SubTransactions s LEFT JOIN AccLevel3 a ON a.AccCode = s.AccCode"
         " WHERE s.TranNo = t.TranNo AND (a.AccName IS NULL OR s.AccName <> a.AccName))"},
        {"each posting takes one side with an amount",
         {TranTypeBankPayment, TranTypeCashPayment, TranTypeSalesTaxInvoice, TranTypeSaleInvoice, TranTypeSaleReturn,
          TranTypeBankReceipt, TranTypeCashReceipt, TranTypeGeneralJournal},
         "NOT EXISTS (SELECT 1 FROM SubTransactions s WHERE s.TranNo = t.TranNo"
         " AND NOT ((s.Debit > 0 AND s.Credit IS NULL) OR (s.Credit > 0 AND s.Debit IS NULL)))"},
        {"its receivable rows carry its type and year", kAllTypes,
         "NOT EXISTS (SELECT 1 FROM AgingDr g WHERE g.TranNo = t.TranNo AND (g.TranType <> t.TranType OR g.FYID <> t.FYID))"},

        {"received and balance make the total", {TranTypeSalesTaxInvoice, TranTypeSaleInvoice, TranTypeSaleReturn},
         "t.Received + t.Balance = t.TrAmount AND t.Received >= 0"},
        {"the walk-in customer owes nothing", {TranTypeSalesTaxInvoice, TranTypeSaleInvoice, TranTypeSaleReturn},
         "t.PartyCode2 <> 12001001 OR t.Balance = 0"},
        {"the header names the customer, address and telephone of its account", kSaleDocuments,
         "t.Text1 = " CHART("AccName", "t.PartyCode2") " AND t.Text2 = " CHART("Address", "t.PartyCode2")
         " AND t.Text3 = " CHART("Phone", "t.PartyCode2")},
        {"the total is the lines' sum in whole units, less the discount", kSaleDocuments,
         "t.TrAmount % 100 = 0 AND ABS((SELECT COALESCE(SUM(f.ItemValue), 0) FROM stockflow f WHERE f.TranNo = t.TranNo)"
         " - (t.TrAmount + t.Discount - t.Tax1)) <= 100"},
        {"each line is its quantity times its rate, numbered from 1", kSaleDocuments,
         "NOT EXISTS (SELECT 1 FROM stockflow f WHERE f.TranNo = t.TranNo AND ABS(f.StockOut * f.Rate - f.ItemValue) > 0.5)"
         " AND (SELECT COUNT(*) - COALESCE(MAX(f.Serial), 0) + COALESCE(MIN(f.Serial), 1) FROM stockflow f"
         " WHERE f.TranNo = t.TranNo) = 1"},

        {"an invoice has one receivable row for its total, with what was received", kInvoices,
         "t.Cancel = 1 OR ((SELECT COUNT(*) FROM AgingDr g WHERE g.TranNo = t.TranNo) = 1 AND EXISTS (SELECT 1 FROM"
         " AgingDr g WHERE g.TranNo = t.TranNo AND g.DocNo = t.DocNo AND g.DocNo2 = t.DocNo AND g.TranDate = t.TranDate"
         " AND g.TranDate2 = t.TranDate AND g.PartyCode = t.PartyCode2 AND g.TrAmount = t.TrAmount"
         " AND g.\"Return\" = 0 AND g.Payment = t.Received AND g.TotPayment = t.Received))"},
        {"a cancelled invoice or credit note has no receivable row",
         {TranTypeSalesTaxInvoice, TranTypeSaleInvoice, TranTypeSaleReturn},
         "t.Cancel = 0 OR NOT EXISTS (SELECT 1 FROM AgingDr g WHERE g.TranNo = t.TranNo)"},
        {"an invoice moves the customer by its balance, cash by what was received, income by its net", kInvoices,
         POSTED("IFNULL(s.Debit, 0) - IFNULL(s.Credit, 0)", "t.PartyCode2") " = t.Balance AND "
         POSTED("s.Debit", "10001001") " = t.Received AND " POSTED("s.Credit", "t.PartyCode") " = t.TrAmount - t.Tax1"},

        {"a credit note has one receivable row on the invoice it credits", {TranTypeSaleReturn},
         "t.Cancel = 1 OR ((SELECT COUNT(*) FROM AgingDr g WHERE g.TranNo = t.TranNo) = 1 AND EXISTS (SELECT 1 FROM"
         " AgingDr g WHERE g.TranNo = t.TranNo AND g.DocNo = CAST(t.D1 AS INTEGER) AND g.TranDate = t.D1Date"
         " AND g.DocNo2 = t.DocNo AND g.TranDate2 = t.TranDate AND g.PartyCode = t.PartyCode2 AND g.TrAmount = 0"
         " AND g.\"Return\" = t.TrAmount AND g.Payment = -t.Received AND g.TotPayment = t.Balance))"},
        {"a credit note credits an invoice of its customer pending in the year", {TranTypeSaleReturn},
         "EXISTS (SELECT 1 FROM AgingDr i WHERE i.FYID = t.FYID AND i.TranType IN (11, 31, 32)"
         " AND i.DocNo = CAST(t.D1 AS INTEGER) AND i.TranDate = t.D1Date AND i.PartyCode = t.PartyCode2)"},
        {"a credit note moves income by its net, cash by what was paid back", {TranTypeSaleReturn},
         POSTED("s.Debit", "t.PartyCode") " = t.TrAmount AND " POSTED("s.Credit", "10001001") " = t.Received AND "
         POSTED("IFNULL(s.Credit, 0) - IFNULL(s.Debit, 0)", "t.PartyCode2") " = t.Balance"},

        {"a receipt is a customer's, named as the chart names it, into the account named", kReceipts,
         "t.Nature = 'Customer Receipt' AND t.Text1 = " CHART("AccName", "t.PartyCode") " AND t.Text2 = "
         CHART("AccName", "t.PartyCode2")},
        {"a receipt credits what it received and deducted", kReceipts,
         "t.TrAmount = t.Received + t.Discount + t.AdditionalTax + t.Carriage AND " POSTED("s.Debit", "t.PartyCode2")
         " = t.Received"},
        {"a receipt's rows credit all but its advance, with its deductions", kReceipts,
         "t.Balance = t.TrAmount - (SELECT COALESCE(SUM(g.TotPayment), 0) FROM AgingDr g WHERE g.TranNo = t.TranNo)"
         " AND t.Discount = (SELECT COALESCE(SUM(g.Discount), 0) FROM AgingDr g WHERE g.TranNo = t.TranNo)"
         " AND t.Carriage = (SELECT COALESCE(SUM(g.WHTax), 0) FROM AgingDr g WHERE g.TranNo = t.TranNo)"
         " AND t.AdditionalTax = (SELECT COALESCE(SUM(g.AdvAdj), 0) FROM AgingDr g WHERE g.TranNo = t.TranNo)"},
        {"each receipt row settles a pending invoice of the customer, its payment net of deductions", kReceipts,
         "NOT EXISTS (SELECT 1 FROM AgingDr g WHERE g.TranNo = t.TranNo AND NOT (g.Payment = g.TotPayment - g.WHTax"
         " - g.AdvAdj - g.Discount AND g.DocNo2 = t.DocNo AND g.TranDate2 = t.TranDate AND g.PartyCode = t.PartyCode"
         " AND g.TrAmount = 0 AND g.\"Return\" = 0 AND " SETTLES_AN_INVOICE "))"},
        {"a receipt lists the invoices it settles", kReceipts,
         "t.Text8 = (SELECT COALESCE(GROUP_CONCAT(n, ''), '') FROM (SELECT g.DocNo || ', ' AS n FROM AgingDr g"
         " WHERE g.TranNo = t.TranNo ORDER BY g.Serial))"},

        {"Text3 says how the money moved",
         {TranTypeBankPayment, TranTypeCashPayment, TranTypeBankReceipt, TranTypeCashReceipt},
         "t.Text3 = CASE WHEN t.TranType IN (28, 38) THEN 'Cheque' ELSE 'Cash' END"},
        {"a payment pays its total out of the account named", {TranTypeBankPayment, TranTypeCashPayment},
         "t.Received = t.TrAmount AND " POSTED("s.Credit", "t.PartyCode2") " = t.TrAmount AND t.Text2 = "
         CHART("AccName", "t.PartyCode2")},
        {"the total is the lines' debits", {TranTypeBankPayment, TranTypeCashPayment, TranTypeGeneralJournal},
         "t.TrAmount = (SELECT COALESCE(SUM(s.Debit), 0) FROM SubTransactions s WHERE s.TranNo = t.TranNo)"},

        {"an order or quotation posts nothing and owes nothing", {TranTypeQuotation, TranTypeSaleOrder},
         "t.Received = 0 AND t.Balance = 0 AND NOT EXISTS (SELECT 1 FROM SubTransactions s WHERE s.TranNo = t.TranNo)"
         " AND NOT EXISTS (SELECT 1 FROM AgingDr g WHERE g.TranNo = t.TranNo)"},

        {"opening invoices are dated before the year, each its own pending invoice", {TranTypeOpeningBalance},
         "NOT EXISTS (SELECT 1 FROM AgingDr g WHERE g.TranNo = t.TranNo AND NOT (g.DocNo2 = g.DocNo"
         " AND g.TranDate2 = g.TranDate AND g.TranDate < (SELECT y.FinancialYearStart FROM FinancialYear y"
         " WHERE y.FYID = t.FYID) AND g.TrAmount >= 0 AND g.\"Return\" = 0 AND g.Payment = 0 AND g.TotPayment = 0))"},
        {"typed opening balances give a customer its opening invoices' total", {TranTypeOpeningBalance},
         "t.FYID > 1 OR NOT EXISTS (SELECT 1 FROM (SELECT g.PartyCode AS p, SUM(g.TrAmount) AS due FROM AgingDr g"
         " WHERE g.TranNo = t.TranNo GROUP BY g.PartyCode) x WHERE x.due <> (SELECT COALESCE(SUM(IFNULL(s.Debit, 0)"
         " - IFNULL(s.Credit, 0)), 0) FROM SubTransactions s WHERE s.TranNo = t.TranNo AND s.AccCode = x.p))"},
    };
    return list;
}

// The columns a set of documents' rows of one table hold (not Null) and fill (not Null, '' or 0).
struct Columns {
    QStringList held, filled;
};

// documents is a condition on the header t. When no row matches, the aggregates are Null and read
// as 0, so both lists come back empty; that is the expected answer for a table the type does not
// write, such as SubTransactions for a quotation.
Columns columnsOf(db::Connection &conn, const QString &table, const QString &documents)
{
    // The columns are read from the book itself, so a new column in one of the tables joins the
    // comparison without a change here.
    const db::Recordset info = conn.query(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QStringList names, parts;
    for (int r = 0; r < info.recordCount(); ++r) {
        const QString c = info.valueAt(r, QStringLiteral("name")).toString();
        names << c;
        // Two expressions are added per column, held and then filled, and MAX makes each 1 if a
        // single row meets it. The typeof test separates numbers from text: a numeric 0 is
        // unfilled, but the text '0' has a length and counts as filled.
        parts << QStringLiteral("MAX(x.\"%1\" IS NOT NULL)").arg(c)
              << QStringLiteral("MAX(CASE WHEN x.\"%1\" IS NULL THEN 0 WHEN typeof(x.\"%1\") IN ('integer', 'real')"
                                " THEN x.\"%1\" <> 0 ELSE length(x.\"%1\") > 0 END)").arg(c);
    }
    // The join to the header lets the detail tables be limited by the type, year and cancelling of
    // their document. For Transactions itself it joins each row to its own header.
    const db::Recordset rs = conn.query(QStringLiteral("SELECT %1 FROM %2 x JOIN Transactions t ON t.TranNo = x.TranNo"
                                                       " WHERE %3").arg(parts.join(", "), table, documents));
    Columns c;
    for (int i = 0; i < names.size(); ++i) {
        // Column i has its results at 2i and 2i + 1, following the order in which the expressions
        // were added.
        if (rs.valueAt(0, 2 * i).toInt() == 1)
            c.held << names[i];
        if (rs.valueAt(0, 2 * i + 1).toInt() == 1)
            c.filled << names[i];
    }
    return c;
}

// "only the store: A, B; only the generator: C" for two column lists that differ.
std::string difference(const QStringList &stored, const QStringList &generated)
{
    QStringList onlyStored, onlyGenerated;
    for (const QString &c : stored)
        if (!generated.contains(c))
            onlyStored << c;
    for (const QString &c : generated)
        if (!stored.contains(c))
            onlyGenerated << c;
    return QStringLiteral("only the store: %1; only the generator: %2")
        .arg(onlyStored.join(", "), onlyGenerated.join(", "))
        .toStdString();
}

// The documents of a rule's type that break it, as "TranNo 12, TranNo 40" (at most five).
std::string breaking(db::Connection &conn, const Rule &rule, int tranType, const char *years)
{
    // COALESCE turns a Null condition into 0, so a rule that cannot be decided counts as broken.
    // Cancelled documents are not left out here. Both texts go in through one arg call, so a
    // percent sign inside a rule is not taken for a place marker.
    const db::Recordset rs = conn.query(QStringLiteral("SELECT t.TranNo FROM Transactions t WHERE t.TranType = ? %1"
                                                       " AND NOT COALESCE((%2), 0) ORDER BY t.TranNo LIMIT 5")
                                            .arg(QLatin1String(years), QLatin1String(rule.holds)),
                                        {tranType});
    QStringList keys;
    for (int r = 0; r < rs.recordCount(); ++r)
        keys << QStringLiteral("TranNo %1").arg(rs.valueAt(r, 0).toLongLong());
    // An empty result means that no document broke the rule, which is also the answer when there
    // are no documents of the type.
    return keys.join(", ").toStdString();
}

// The session's book is filled by the stores for each test, while the generated book is made once
// for the suite and shared. Tests must only read s_book, or one case could change the result of
// another.
class GeneratedBookTest : public SessionTest, public ::testing::WithParamInterface<ShapeCase> {
protected:
    // One tiny book for every case: two years, each document type many times over.
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        const QString path = s_dir->filePath(QStringLiteral("Uninstall.MDB"));
        bench::BookSize size;
        // CarriedForward compares generated documents with a year above 1, so fewer than two years
        // would leave it nothing to compare.
        size.years = 2;
        size.postingsPerYear = 1500;
        size.accounts = 60;
        size.seed = 7;
        bench::generateBook(path, testPassword(), size, QDate(2026, 12, 17));
        s_book = new db::Connection;
        s_book->open(path, testPassword());
    }
    static void TearDownTestSuite()
    {
        // The connection goes before the directory, as removing the directory deletes the book's
        // file, which should no longer be open by then.
        delete s_book;
        delete s_dir;
        s_book = nullptr;
        s_dir = nullptr;
    }

    static QTemporaryDir *s_dir;
    static db::Connection *s_book;
};

QTemporaryDir *GeneratedBookTest::s_dir = nullptr;
db::Connection *GeneratedBookTest::s_book = nullptr;

TEST_P(GeneratedBookTest, FillsTheColumnsItsStoreFills)
{
    const ShapeCase &c = GetParam();
    // The constructor adds the accounts that the save function posts to, so it must come first.
    Samples samples(session());
    c.save(samples);
    // Cancelled documents are left out on both sides, so that what they leave empty or lack does
    // not blur the comparison.
    const QString stored =
        QStringLiteral("t.TranType = %1 AND t.Cancel = 0 %2").arg(c.storedType).arg(QLatin1String(c.storedYears));
    const QString generated =
        QStringLiteral("t.TranType = %1 AND t.Cancel = 0 %2").arg(c.tranType).arg(QLatin1String(c.years));
    // Without these two checks, a type with no documents on either side would give empty lists
    // that match, and the test would pass without comparing anything.
    ASSERT_GT(db().scalar("SELECT COUNT(*) FROM Transactions t WHERE " + stored).toInt(), 0);
    ASSERT_GT(s_book->scalar("SELECT COUNT(*) FROM Transactions t WHERE " + generated).toInt(), 0);

    for (const char *name : {"Transactions", "SubTransactions", "AgingDr", "stockflow"}) {
        const QString table = QString::fromLatin1(name);
        Columns want = columnsOf(db(), table, stored);
        Columns got = columnsOf(*s_book, table, generated);
        // Only the header gets the extra columns. They must be ones the store leaves unfilled: a
        // name that is already in the list would then stand there twice and the comparison would
        // fail.
        if (table == QLatin1String("Transactions"))
            want.filled << c.extraFilled;
        // The two books may list their columns in a different order, and only which columns there
        // are matters, so the lists are sorted before they are compared.
        for (QStringList *list : {&want.held, &want.filled, &got.held, &got.filled})
            list->sort();
        EXPECT_TRUE(want.held == got.held) << name << " columns held, " << difference(want.held, got.held);
        EXPECT_TRUE(want.filled == got.filled) << name << " columns filled, " << difference(want.filled, got.filled);
    }
}

TEST_P(GeneratedBookTest, KeepsTheRulesOfItsStore)
{
    const ShapeCase &c = GetParam();
    Samples samples(session());
    c.save(samples);
    for (const Rule &rule : rules()) {
        // Rules are picked by the generated type even for the stored side, so stored sale invoices
        // are also held to the rules for sales tax invoices.
        if (std::find(rule.types.begin(), rule.types.end(), c.tranType) == rule.types.end())
            continue;
        // A failure here means that the rule does not describe what the stores write, so the rule
        // should be looked at before the generator.
        EXPECT_EQ(breaking(db(), rule, c.storedType, c.storedYears), "")
            << "stored documents break \"" << rule.name << "\"";
        // EXPECT rather than ASSERT lets the loop go on, so one run reports all the broken rules
        // of a type, with up to five documents for each.
        EXPECT_EQ(breaking(*s_book, rule, c.tranType, c.years), "")
            << "generated documents break \"" << rule.name << "\"";
    }
}

// The case's name becomes the end of the test's name, so names in shapeCases must be unique and
// made of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EachDocumentType, GeneratedBookTest, ::testing::ValuesIn(shapeCases()),
                         [](const ::testing::TestParamInfo<ShapeCase> &info) { return std::string(info.param.name); });

} // namespace
