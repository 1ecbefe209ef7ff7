// Posts one document of every type through the store its screen saves it with, on a fresh book,
// and reads back what was stored: the header carries the type, year and serial, the postings
// balance and name accounts of the chart, the header's totals are the amounts posted to the
// accounts they belong to, the item lines add up to the header, and the receivable rows carry
// the header's amounts, type and year and leave the invoices they settle at the right balance.
// Documents that post nothing (orders, quotations) must leave no postings and no receivable rows.
#include "DocumentStores.h"

#include "support/Fixtures.h"

#include "common/session/Codes.h"
#include "sales/InvoiceBalance.h"
#include "sales/SaleLineModel.h"
#include "sales/SaleTotals.h"

#include <functional>
#include <sstream>
#include <string>
#include <tuple>

using namespace kevra;
using namespace kevra::test;

namespace {

// The first five digits of each code are the Level2ID that Book files the account under: 11001001
// goes into group 11001, 12001002 into 12001.
constexpr qint64 kBank = 11001001;
const QString kBankName = QStringLiteral("City Bank");
const QString kCashName = QStringLiteral("Cash in Hand");
constexpr qint64 kCustomer = 12001002;
const QString kCustomerName = QStringLiteral("Delta Traders");
constexpr qint64 kCapital = 32001002;
const QString kCapitalName = QStringLiteral("Owner's Capital");
constexpr qint64 kRentReceived = 40001003;
const QString kRentReceivedName = QStringLiteral("Rent Received");
constexpr qint64 kRent = 60001001;
const QString kRentName = QStringLiteral("Rent");

// The invoice the receipts and the credit note settle: 21,000.00, 5,000.00 received with it.
constexpr qint64 kInvoiceNo = 501;
// Number and date together identify the invoice: the allocations carry both and the balance lookup
// asks for both, so the same constant has to be used everywhere.
const QDate kInvoiceDate(2026, 8, 3);

// The two net sides serve accounts that one document may both debit and credit, as a sale invoice
// with cash received does to its customer. The order matters, because describe() uses the value as
// an index into its list of names.
enum class Side { Debit, Credit, DebitLessCredit, CreditLessDebit };

// An amount (cents) read back from the book for the saved document.
struct Figure {
    // The kind decides which of the fields below are read, and the others keep their defaults. A
    // Figure left as constructed is the fixed amount zero.
    enum Kind { Fixed, Header, Posted, Receivable, Lines, InvoiceBalance } kind = Fixed;
    QString expr;        // Header: over the header's columns; Receivable: summed over its AgingDr rows
    qint64 account = 0;  // Posted: one account's postings, 0 for all of them
    Side side = Side::Debit;
    qint64 cents = 0;    // Fixed
    qint64 docNo = 0;    // InvoiceBalance: the customer's invoice by the balance rule
    QDate date;
};

// An expected amount written out by hand. Tying a stored figure to one of these anchors the case,
// since two stored figures could agree with each other and both be wrong.
Figure cents(qint64 c)
{
    Figure f;
    f.cents = c;
    return f;
}

// The expression goes into the SELECT as it stands, so it can combine columns, as in "TrAmount +
// Discount". In SQL a NULL in one of them makes the whole sum NULL.
Figure header(const char *expr)
{
    Figure f;
    f.kind = Figure::Header;
    f.expr = QString::fromLatin1(expr);
    return f;
}

// Account 0 takes in the postings of the whole document, which is how the journal voucher and the
// opening balances compare their totals.
Figure posted(qint64 account, Side side)
{
    Figure f;
    f.kind = Figure::Posted;
    f.account = account;
    f.side = side;
    return f;
}

// Borrows header() for the expression and then switches the kind, so the same kind of column
// expression is summed over the AgingDr rows instead of read from the header.
Figure receivable(const char *expr)
{
    Figure f = header(expr);
    f.kind = Figure::Receivable;
    return f;
}

Figure lines()
{
    Figure f;
    f.kind = Figure::Lines;
    return f;
}

// Unlike the other stored figures this one does not depend on the saved document's TranNo: it is
// what the customer still owes on that invoice after everything the case has saved.
Figure invoiceBalance(qint64 docNo, QDate date)
{
    Figure f;
    f.kind = Figure::InvoiceBalance;
    f.docNo = docNo;
    f.date = date;
    return f;
}

// Words for a failed tie, so that the message names both figures and not just two numbers. For
// example, posted(kBank, Side::Credit) reads "credits posted to 11001001".
std::string describe(const Figure &f)
{
    static const char *const sides[] = {"debits", "credits", "debits less credits", "credits less debits"};
    std::ostringstream os;
    switch (f.kind) {
    case Figure::Fixed: os << f.cents << " cents"; break;
    case Figure::Header: os << "header " << f.expr.toStdString(); break;
    case Figure::Posted:
        os << sides[int(f.side)] << " posted to " << (f.account ? std::to_string(f.account) : std::string("all accounts"));
        break;
    case Figure::Receivable: os << "sum of receivable rows' " << f.expr.toStdString(); break;
    case Figure::Lines: os << "sum of the item lines"; break;
    case Figure::InvoiceBalance: os << "balance of invoice " << f.docNo; break;
    }
    return os.str();
}

// Two figures that must be equal.
struct Tie {
    // Evaluated for the same TranNo, both in cents.
    Figure left, right;
};

// Declared ahead because DocumentCase::save takes a Book, while Book itself needs types that
// follow.
class Book;

// One row of the test table. A new document type needs only another row in documentCases(), as the
// test body has no branch for any type.
struct DocumentCase {
    const char *name;
    int tranType;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
    // has to come from the Book or from the constants above.
    qint64 (*save)(Book &); // builds the document as its screen hands it over, saves it, gives its TranNo
    qint64 docNo;           // the serial its header carries
    // Only rows under the returned TranNo are counted. An invoice or an advance that the case
    // saves beforehand has its own TranNo and stays out of these numbers.
    int postings, lines, receivables; // how many rows of each it stores
    std::vector<Tie> ties;
};

// googletest finds this by argument-dependent lookup when it prints the parameter, and so shows
// the case's name instead of the bytes of the struct.
void PrintTo(const DocumentCase &c, std::ostream *os)
{
    *os << c.name;
}

// An item line as typed into a sale document's grid.
struct Item {
    // All text, so that the quantities and rates pass through the line model's own reading of what
    // a user types.
    QString name, quantity, unit, rate;
};

// A fresh book with a bank, a customer, a capital account, an income and an expense account,
// and builders of documents the way the screens hand them to their stores.
class Book {
public:
    // Makes the accounts the documents post to, which the test later looks up in the chart. Cash,
    // sales and the other accounts used by their Acc constants are not added here. The Book keeps
    // a reference to the session's connection, so the session must outlive it.
    explicit Book(Session &session) : stores(session.posting()), m_conn(session.Kevraconn)
    {
        m_conn.exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110)");
        const std::vector<std::tuple<qint64, QString, int, int>> accounts = {
            {kBank, kBankName, 110, 11001},
            {kCustomer, kCustomerName, 120, 12001},
            {kCapital, kCapitalName, 320, 32001},
            {kRentReceived, kRentReceivedName, 400, 40001},
            {kRent, kRentName, 600, 60001}};
        // The connection is used directly, so these accounts are in the tables before the first
        // document is saved.
        for (const auto &[code, name, type, group] : accounts)
            m_conn.insert("AccLevel3", {"AccCode", "AccName", "Level1ID", "Level2ID"}, {code, name, type, group});
    }

    // Amounts are whole currency units as typed: "1250.50" becomes 125050 cents. Leaving out the
    // credit gives a debit line; a credit line passes {} as its debit.
    static payments::PostingLine line(qint64 code, const QString &name, const QString &debit, const QString &credit = {})
    {
        payments::PostingLine l;
        l.accCode = code;
        l.accName = name;
        l.debit = Money::parse(debit);
        l.credit = Money::parse(credit);
        return l;
    }

    // The serial is "1" on each voucher, which suits a fresh book and is what the voucher cases
    // expect back in DocNo. The cheque fields are filled for cash and journal vouchers too.
    static payments::VoucherInput voucher(QDate date, qint64 account, const QString &accountName,
                                          std::vector<payments::PostingLine> lines)
    {
        payments::VoucherInput in;
        in.docNo = QStringLiteral("1");
        in.date = date;
        in.accountCode = account;
        in.accountName = accountName;
        in.chequeNo = QStringLiteral("CH-1041");
        // The cheque date is free text, here without leading zeros: 5 July 2026 becomes
        // "5/7/2026".
        in.chequeDate = date.toString(QStringLiteral("d/M/yyyy"));
        in.desc = QStringLiteral("Month end");
        in.lines = std::move(lines);
        return in;
    }

    // Lines through the real line model and totals through the real totals rule, as the sale
    // document screens compute them.
    static sales::SaleDocumentInput saleDocument(const QString &serial, QDate date, std::vector<Item> items,
                                                 const QString &discount = QStringLiteral("0"),
                                                 const QString &received = QStringLiteral("0"))
    {
        sales::SaleLineModel model;
        // The rows must exist before they are written to: setData needs a valid index, and an
        // empty model has none to give. The rows left blank also put linesToSave() to work, since
        // the cases count only the filled ones.
        model.PadGridRows(sales::SaleInvoiceGridCapacity);
        for (int row = 0; row < int(items.size()); ++row) {
            const Item &i = items[size_t(row)];
            model.setData(model.index(row, sales::ColDescription), i.name);
            model.setData(model.index(row, sales::ColQuantity), i.quantity);
            model.setData(model.index(row, sales::ColUnit), i.unit);
            model.setData(model.index(row, sales::ColRate), i.rate);
        }
        sales::SaleDocumentInput in;
        in.docNo = serial;
        in.date = date;
        in.terms = QStringLiteral("15 days");
        in.desc = QStringLiteral("Design and print work");
        // Sales is the default income account; the credit note replaces it after the call.
        in.incomeCode = QString::number(AccSales);
        in.incomeName = QStringLiteral("Sales");
        in.partyCode = QString::number(kCustomer);
        in.partyName = kCustomerName;
        in.partyAddress = QStringLiteral("12 Mall Road");
        in.partyTel = QStringLiteral("042-555");
        // The totals come from the model's gross, so they cannot drift from the lines. For invoice
        // 501 the gross is 15,000.00 + 6,250.00 = 21,250.00, the total after 250.00 discount is
        // 21,000.00, and 16,000.00 stays owed after 5,000.00 received.
        in.setTotals(sales::computeSaleTotals(model.grossTotal(), discount, received, false));
        in.lines = model.linesToSave();
        return in;
    }

    // Invoice 501: 2 x 7,500.00 and 500 x 12.50, 250.00 discount, 5,000.00 received.
    qint64 saveInvoice()
    {
        // The receipt and credit note cases call this first, since what they save settles this
        // invoice and their expected balances all start from its 16,000.00.
        return stores.saleInvoice(saleDocument(QString::number(kInvoiceNo), kInvoiceDate,
                                               {{"Logo design", "2", "", "7500"}, {"Brochure print", "500", "pcs", "12.50"}},
                                               "250", "5000"));
    }

    // One grid row settling part of invoice 501. The credited amount is the whole reduction of the
    // debt; tax, adjusted advance and discount are the parts of it that bring in no new money.
    static receipts::AllocationRow allocation(const QString &credited, const QString &whTax, const QString &advAdj,
                                              const QString &discount)
    {
        receipts::AllocationRow r;
        r.docNo = kInvoiceNo;
        r.invoiceDate = kInvoiceDate.toString(Qt::ISODate);
        r.partyCode = kCustomer;
        r.totPayment = Money::parse(credited);
        r.whTax = Money::parse(whTax);
        r.advAdj = Money::parse(advAdj);
        r.discount = Money::parse(discount);
        // Has to follow the four amounts, because the money paid is worked out from them: 10,000
        // credited less 500 tax and 100 discount leaves 9,400.
        receipts::recalcPayment(r);
        return r;
    }

    // The voucher part goes in without lines, because in customer mode the amounts come from the
    // allocations and the advance. The advance is money received beyond what the row settles.
    static receipts::ReceiptInput customerReceipt(QDate date, qint64 account, const QString &accountName,
                                                  receipts::AllocationRow row, const QString &advance)
    {
        receipts::ReceiptInput in;
        in.voucher = voucher(date, account, accountName, {});
        in.mode = receipts::ReceiptMode::Customer;
        in.chequeBank = QStringLiteral("National Bank");
        in.partyCodeText = QString::number(kCustomer);
        in.partyName = kCustomerName;
        // The filled row has to be set before the resize, which keeps it first and appends default
        // rows up to the grid's capacity.
        in.allocations = {row};
        in.allocations.resize(receipts::AllocationGridCapacity); // the grid's blank rows come along
        in.advance = Money::parseOrZero(advance);
        return in;
    }

    // Public so that the table's lambdas can post through it directly.
    DocumentStores stores;

private:
    db::Connection &m_conn;
};

// Built once, on the first call, and returned by reference. The documents themselves are not made
// here: each lambda runs later, inside its own test, on that test's book.
const std::vector<DocumentCase> &documentCases()
{
    using S = Side;
    // Each row reads: name, type, save function, expected serial, then the counts of postings,
    // item lines and receivable rows, then the ties. Hand-written amounts are in cents, while the
    // typed ones are in whole units.
    static const std::vector<DocumentCase> cases = {
        {"BankPayment", TranTypeBankPayment,
         [](Book &b) {
             // Two lines on the same account stay two postings, which with the bank's credit makes
             // three. The rent tie adds them up: 25,000.00 + 1,250.50 = 26,250.50.
             return b.stores.voucher(payments::BankPaymentKind(),
                                     Book::voucher(QDate(2026, 7, 5), kBank, kBankName,
                                                   {Book::line(kRent, kRentName, "25000"),
                                                    Book::line(kRent, kRentName, "1250.50")}));
         },
         1, 3, 0, 0,
         {{header("TrAmount"), cents(2625050)},
          {header("TrAmount"), posted(kBank, S::Credit)},
          {header("Received"), posted(kBank, S::Credit)},
          {header("TrAmount"), posted(kRent, S::Debit)}}},

        {"CashPayment", TranTypeCashPayment,
         [](Book &b) {
             // The lines go to two different accounts, so the total is tied to the cash side,
             // where 1,500.00 + 800.00 = 2,300.00 is credited.
             return b.stores.voucher(payments::CashPaymentKind(),
                                     Book::voucher(QDate(2026, 7, 6), AccCashInHand, kCashName,
                                                   {Book::line(kRent, kRentName, "1500"),
                                                    Book::line(kCapital, kCapitalName, "800")}));
         },
         1, 3, 0, 0,
         {{header("TrAmount"), cents(230000)}, {header("TrAmount"), posted(AccCashInHand, S::Credit)}}},

        {"JournalVoucher", TranTypeGeneralJournal,
         [](Book &b) {
             // A journal has no account of its own, hence the 0 and the empty name. Its total is
             // therefore tied to the debits of all accounts: 4,000.00 against credits of 3,000.00
             // and 1,000.00.
             return b.stores.voucher(payments::GeneralJournalKind(),
                                     Book::voucher(QDate(2026, 7, 31), 0, {},
                                                   {Book::line(kRent, kRentName, "4000"),
                                                    Book::line(kCapital, kCapitalName, {}, "3000"),
                                                    Book::line(kBank, kBankName, {}, "1000")}));
         },
         1, 3, 0, 0,
         {{header("TrAmount"), cents(400000)},
          {header("TrAmount"), posted(0, S::Debit)},
          {posted(kBank, S::CreditLessDebit), cents(100000)}}},

        {"SaleInvoice", TranTypeSaleInvoice, [](Book &b) { return b.saveInvoice(); }, kInvoiceNo, 4, 2, 1,
         {{header("TrAmount"), cents(2100000)},
          {header("Balance"), cents(1600000)},
          {lines(), header("TrAmount + Discount")},
          {header("TrAmount"), posted(AccSales, S::Credit)},
          {header("Received"), posted(AccCashInHand, S::Debit)},
          {header("Balance"), posted(kCustomer, S::DebitLessCredit)},
          {receivable("TrAmount"), header("TrAmount")},
          {receivable("TotPayment"), header("Received")},
          {invoiceBalance(kInvoiceNo, kInvoiceDate), header("Balance")}}},

        {"CreditNote", TranTypeSaleReturn,
         [](Book &b) {
             // Saved first so that the note has an invoice to go against. The note is 100 x 12.50
             // = 1,250.00, of which 250.00 is paid back in cash, so only 1,000.00 comes off the
             // customer's debt.
             b.saveInvoice();
             sales::SaleDocumentInput note = Book::saleDocument(
                 "1", QDate(2026, 8, 20), {{"Brochure print", "100", "pcs", "12.50"}}, "0", "250");
             note.d1 = QString::number(kInvoiceNo);
             note.d1Date = kInvoiceDate.toString(Qt::ISODate);
             // Replaces the Sales account that saleDocument() filled in; the ties expect the debit
             // on the returns account.
             note.incomeCode = QString::number(AccSaleReturns);
             note.incomeName = QStringLiteral("Sale Returns");
             return b.stores.creditNote(note);
         },
         1, 4, 1, 1,
         {{header("TrAmount"), cents(125000)},
          {lines(), header("TrAmount + Discount")},
          {header("TrAmount"), posted(AccSaleReturns, S::Debit)},
          {header("Received"), posted(AccCashInHand, S::Credit)},
          {header("Balance"), posted(kCustomer, S::CreditLessDebit)},
          {receivable("\"Return\""), header("TrAmount")},
          {receivable("TotPayment"), header("Balance")},
          // 21,000.00 less 5,000.00 received and the note's 1,000.00 not paid back in cash.
          {invoiceBalance(kInvoiceNo, kInvoiceDate), cents(1500000)}}},

        {"BankCustomerReceipt", TranTypeBankReceipt,
         [](Book &b) {
             // Of the 12,000.00 total, 10,000.00 settles the invoice and 2,000.00 is an advance,
             // which the header keeps in Balance. The bank gets 9,400.00 + 2,000.00 = 11,400.00;
             // tax of 500.00 and discount of 100.00 make up the rest. The invoice falls by the
             // full 10,000.00, from 16,000.00 to 6,000.00.
             b.saveInvoice();
             return b.stores.receipt(receipts::BankReceiptKind(),
                                     Book::customerReceipt(QDate(2026, 8, 25), kBank, kBankName,
                                                           Book::allocation("10000", "500", "0", "100"), "2000"));
         },
         1, 4, 0, 1,
         {{header("TrAmount"), cents(1200000)},
          {header("Received"), cents(1140000)},
          {header("Received"), posted(kBank, S::Debit)},
          {header("TrAmount"), posted(kCustomer, S::CreditLessDebit)},
          {header("Carriage"), posted(AccAdvanceIncomeTax, S::Debit)},
          {header("Discount"), posted(AccDiscountGiven, S::Debit)},
          {receivable("TotPayment"), header("TrAmount - Balance")},
          {receivable("Payment"), header("Received - Balance")},
          {receivable("WHTax"), header("Carriage")},
          {receivable("Discount"), header("Discount")},
          {invoiceBalance(kInvoiceNo, kInvoiceDate), cents(600000)}}},

        {"CashCustomerReceipt", TranTypeCashReceipt,
         [](Book &b) {
             // The invoice falls by 3,000.00 to 13,000.00, though only 2,000.00 comes in as cash:
             // the other 1,000.00 is the earlier advance, kept in the header's AdditionalTax. The
             // customer's net credit in this receipt is therefore 2,000.00.
             b.saveInvoice();
             // The advance it adjusts, paid into the bank before.
             b.stores.receipt(receipts::BankReceiptKind(),
                              Book::customerReceipt(QDate(2026, 8, 20), kBank, kBankName, {}, "1000"));
             // Only this second receipt's TranNo is returned, so the advance's own postings do not
             // enter the counts or the header ties.
             return b.stores.receipt(receipts::CashReceiptKind(),
                                     Book::customerReceipt(QDate(2026, 8, 26), AccCashInHand, kCashName,
                                                           Book::allocation("3000", "0", "1000", "0"), "0"));
         },
         1, 3, 0, 1,
         {{header("TrAmount"), cents(300000)},
          {header("Received"), posted(AccCashInHand, S::Debit)},
          {header("Received"), cents(200000)},
          {header("TrAmount - AdditionalTax"), posted(kCustomer, S::CreditLessDebit)},
          {receivable("AdvAdj"), header("AdditionalTax")},
          {receivable("TotPayment"), header("TrAmount")},
          {receivable("Payment"), header("Received")},
          {invoiceBalance(kInvoiceNo, kInvoiceDate), cents(1300000)}}},

        {"PettyReceipt", TranTypeBankReceipt,
         [](Book &b) {
             // Petty mode takes its amounts from the voucher's lines, so the allocations are left
             // empty. The lines are credits, the reverse of a payment: 3,500.00 + 1,500.00 =
             // 5,000.00 is debited to the bank.
             receipts::ReceiptInput in;
             in.voucher = Book::voucher(QDate(2026, 9, 1), kBank, kBankName,
                                        {Book::line(kRentReceived, kRentReceivedName, {}, "3500"),
                                         Book::line(kRentReceived, kRentReceivedName, {}, "1500")});
             in.mode = receipts::ReceiptMode::Petty;
             return b.stores.receipt(receipts::BankReceiptKind(), in);
         },
         1, 3, 0, 0,
         {{header("TrAmount"), cents(500000)},
          {header("TrAmount"), posted(kBank, S::Debit)},
          {header("TrAmount"), posted(kRentReceived, S::Credit)}}},

        {"SaleOrder", TranTypeSaleOrder,
         [](Book &b) {
             // 18,000.00 + 1,000 x 9.75 = 27,750.00. With no discount given, the lines add up to
             // TrAmount alone, unlike the invoice's tie.
             sales::SaleDocumentInput order = Book::saleDocument(
                 "1", QDate(2026, 9, 2),
                 {{"Annual report design", "1", "job", "18000"}, {"Printing", "1000", "pcs", "9.75"}});
             order.d1 = QStringLiteral("PO-77");
             return b.stores.saleOrder(order);
         },
         1, 0, 2, 0, {{header("TrAmount"), cents(2775000)}, {lines(), header("TrAmount")}}},

        {"Quotation", TranTypeQuotation,
         [](Book &b) {
             orders::QuotationInput q;
             // Assigns just the base part of the quotation, so fields that QuotationInput adds
             // must be set separately, as the contact is below. The amount is 45,000.00 + 12 x
             // 1,500.50 = 63,006.00.
             static_cast<sales::SaleDocumentInput &>(q) = Book::saleDocument(
                 "1", QDate(2026, 9, 3), {{"Website", "1", "", "45000"}, {"Hosting", "12", "month", "1500.50"}});
             q.contact = QStringLiteral("Mr. Imran");
             return b.stores.quotation(q);
         },
         1, 0, 2, 0, {{header("TrAmount"), cents(6300600)}, {lines(), header("TrAmount")}}},

        {"OpeningBalances", TranTypeOpeningBalance,
         [](Book &b) {
             // The customer's line is typed without an amount: its opening invoices give it.
             return b.stores.openingBalances(
                 {Book::line(AccCashInHand, kCashName, "50000"), Book::line(kBank, kBankName, "120000"),
                  Book::line(kCustomer, kCustomerName, {}), Book::line(kCapital, kCapitalName, {}, "200000")},
                 kCustomer, kCustomerName,
                 {{301, QDate(2026, 5, 10), Money::parse("18000")}, {302, QDate(2026, 6, 20), Money::parse("12000")}});
         },
         1, 4, 0, 2,
         {{posted(0, S::Debit), cents(20000000)},
          {posted(kCustomer, S::Debit), receivable("TrAmount")},
          {invoiceBalance(301, QDate(2026, 5, 10)), cents(1800000)},
          {invoiceBalance(302, QDate(2026, 6, 20)), cents(1200000)}}},
    };
    // The reference stays valid for the whole run, as the static vector is never changed or
    // destroyed before the program ends.
    return cases;
}

// SessionTest supplies the session and database, WithParamInterface the document case; each case
// runs as a test of its own with a fresh fixture object.
class EveryDocumentPostsTest : public SessionTest, public ::testing::WithParamInterface<DocumentCase> {
protected:
    // Binds the TranNo and nothing else, so the SQL passed in must have exactly one placeholder.
    qint64 scalar(const QString &sql, qint64 tranNo) { return db().scalar(sql, {tranNo}).toLongLong(); }

    // Turns a figure into cents by reading the book, never the input that was saved, so a tie
    // compares what the store really wrote.
    qint64 valueOf(const Figure &f, qint64 tranNo)
    {
        switch (f.kind) {
        case Figure::Fixed: return f.cents;
        case Figure::Header:
            return scalar(QStringLiteral("SELECT %1 FROM Transactions WHERE TranNo = ?").arg(f.expr), tranNo);
        case Figure::Posted: {
            // The account is bound twice: once to test for 0, which lets every row through, and
            // once to match the code. COALESCE gives 0 where no row has an amount on that side, as
            // for an order.
            const db::Recordset rs = db().query(
                QStringLiteral("SELECT COALESCE(SUM(Debit), 0), COALESCE(SUM(Credit), 0) FROM SubTransactions "
                               "WHERE TranNo = ? AND (? = 0 OR AccCode = ?)"),
                {tranNo, f.account, f.account});
            const qint64 debit = rs.valueAt(0, 0).toLongLong(), credit = rs.valueAt(0, 1).toLongLong();
            switch (f.side) {
            case Side::Debit: return debit;
            case Side::Credit: return credit;
            case Side::DebitLessCredit: return debit - credit;
            case Side::CreditLessDebit: return credit - debit;
            }
            // Reached only if side holds a value outside the enum.
            return 0;
        }
        case Figure::Receivable:
            // A document without receivable rows sums to NULL, which COALESCE turns into 0.
            return scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM AgingDr WHERE TranNo = ?").arg(f.expr), tranNo);
        case Figure::Lines:
            return scalar(QStringLiteral("SELECT COALESCE(SUM(ItemValue), 0) FROM stockflow WHERE TranNo = ?"), tranNo);
        case Figure::InvoiceBalance: {
            // Needs its namespace, since the plain name would find the helper above that builds a
            // Figure. The lookup uses the logged-in year and the one test customer.
            const auto row = sales::invoiceBalance(db(), session().FYID, kCustomer, f.docNo, f.date);
            if (!row) {
                ADD_FAILURE() << "invoice " << f.docNo << " is not in the book";
                // The failure is already recorded at this point; -1 merely lets the comparison go
                // on, and no tie expects a negative balance.
                return -1;
            }
            return row->balance().cents();
        }
        }
        return 0;
    }
};

TEST_P(EveryDocumentPostsTest, PostingsBalanceAndHeaderLinesAndReceivablesAgree)
{
    const DocumentCase &c = GetParam();
    // The accounts have to be in place before the save, so the Book is built first.
    Book book(session());
    const qint64 tranNo = c.save(book);

    const db::Recordset h = db().query("SELECT TranType, FYID, DocNo FROM Transactions WHERE TranNo = ?", {tranNo});
    // Stops the test here if the header is missing, because the reads below need row 0.
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.valueAt(0, 0).toInt(), c.tranType);
    EXPECT_EQ(h.valueAt(0, 1).toInt(), session().FYID);
    EXPECT_EQ(h.valueAt(0, 2).toLongLong(), c.docNo);

    // Exact counts show up blank grid rows that were stored along with the filled ones, and zero
    // shows that an order or quotation left no postings.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?", tranNo), c.postings);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM stockflow WHERE TranNo = ?", tranNo), c.lines);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", tranNo), c.receivables);

    // Every posting takes one side with an amount above zero, and the sides balance.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ? AND NOT "
                     "((Debit > 0 AND Credit IS NULL) OR (Credit > 0 AND Debit IS NULL))",
                     tranNo),
              0);
    // Both sums are 0 for a document that posts nothing, so this holds for orders and quotations
    // as well.
    EXPECT_EQ(valueOf(posted(0, Side::Debit), tranNo), valueOf(posted(0, Side::Credit), tranNo))
        << "debits and credits of the document";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ? "
                     "AND AccCode NOT IN (SELECT AccCode FROM AccLevel3)",
                     tranNo),
              0)
        << "every posting names an account of the chart";
    // The receivable rows carry the document's type and year, or the balance rule and the
    // reports would read them under another.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AgingDr a JOIN Transactions t ON t.TranNo = a.TranNo "
                     "WHERE a.TranNo = ? AND (a.TranType <> t.TranType OR a.FYID <> t.FYID)",
                     tranNo),
              0);

    // Each item line's amount is its quantity times its rate.
    const db::Recordset items =
        db().query("SELECT Serial, StockOut, Rate, ItemValue FROM stockflow WHERE TranNo = ? ORDER BY Serial", {tranNo});
    // Runs zero times for documents without item lines. Ordering by Serial is what lets the row
    // index stand for the expected line number.
    for (int r = 0; r < items.recordCount(); ++r) {
        EXPECT_EQ(items.valueAt(r, 0).toInt(), r + 1) << "line numbers run 1..n";
        // Repeats the multiplication with Money's own rounding: 500 x 12.50 gives 625000 cents.
        // The quantity is read from StockOut for the credit note too.
        EXPECT_EQ(Money::fromProduct(items.valueAt(r, 1).toDouble(), Money::fromDb(items.valueAt(r, 2))).cents(),
                  items.valueAt(r, 3).toLongLong())
            << "line " << r + 1;
    }

    // EXPECT and not ASSERT, so one broken tie does not hide the others of the same document.
    for (const Tie &t : c.ties)
        EXPECT_EQ(valueOf(t.left, tranNo), valueOf(t.right, tranNo)) << describe(t.left) << " = " << describe(t.right);
}

// The name becomes the last part of the test's name, so it must be unique within the table and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(OneOfEachType, EveryDocumentPostsTest, ::testing::ValuesIn(documentCases()),
                         [](const ::testing::TestParamInfo<DocumentCase> &info) { return std::string(info.param.name); });

} // namespace
