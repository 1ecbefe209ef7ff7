/*
 * Builds a bookkeeping database filled with random but seeded business: generateBook creates the
 * delivered database, then Generator adds a chart of accounts and, year by year, openings and
 * dated documents. Each document is put together as an input structure, turned into header values,
 * postings and aging rows largely by the program's own sales, payments, receipts and orders
 * functions, and inserted through Writer. The document builders share a list of open invoices:
 * openings and sales add to it, receipts and credit notes take from it. The chart must be made
 * before the first year, and the years must run in ascending order, because each later year
 * imports the position of the one before it.
 */
#include "tools/bench/BookGenerator.h"

#include "common/db/Connection.h"
#include "common/db/Money.h"
#include "common/db/Statement.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "common/session/PostingContext.h"
#include "database/DeliveredDatabase.h"
#include "orders/QuotationStore.h"
#include "orders/SaleOrderStore.h"
#include "payments/VoucherKind.h"
#include "payments/VoucherStore.h"
#include "receipts/Allocation.h"
#include "receipts/ReceiptKind.h"
#include "receipts/ReceiptStore.h"
#include "sales/CreditNotePosting.h"
#include "sales/SaleInvoiceStore.h"
#include "sales/SaleTotals.h"
#include "years/CarryForward.h"
#include "years/OpeningBalanceStore.h"
#include "years/OpeningHeader.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace kevra::bench {

namespace {

// Dates are stored as text in this form and parsed back with it, for carried and allocated
// invoices, so writing and reading must use the same pattern.
const QString kIso = QStringLiteral("yyyy-MM-dd");

// An account kept in memory, so that documents can be built without reading the chart back from
// the database.
struct Account {
    qint64 code = 0;
    QString name;
    // What a sale document's screen fills in when the account is chosen.
    QString address, phone, terms;
};

// Sub types added under the shipped main types; each holds up to 999 accounts.
struct SubType {
    // Account codes are built from this number: it is multiplied by 1000 and a running number is
    // added.
    int level2;
    int mainType;
    const char *name;
};

// An item of a service business's bills: its unit and the spread of its rate (cents).
struct Item {
    // An empty unit is allowed and is written to the line as it is.
    const char *name;
    const char *unit;
    // Both bounds must be above zero, because Rng::cents takes their logarithm.
    qint64 rateLow, rateHigh;
    // With 1 here the quantity is always exactly 1; anything larger also allows halves.
    int maxQuantity;
};

// Twenty first words and fifteen second ones give only 300 different pairs, so chart() puts a
// running number behind each customer and supplier name to keep the names apart.
const char *const kFirst[] = {"Al-Noor", "Crescent", "Summit", "Riverside", "Northern", "Pioneer", "Blue Star",
                              "Evergreen", "Capital", "Harbour", "Golden", "United", "Metro", "Prime",
                              "Eastern", "Zenith", "Royal", "Orient", "Falcon", "Delta"};
const char *const kSecond[] = {"Traders", "Enterprises", "Builders", "Textiles", "Motors", "Foods", "Pharma",
                               "Logistics", "Electric", "Printers", "Stores", "Services", "Industries",
                               "Agencies", "Systems"};
const char *const kStreets[] = {"Mall Road", "Canal Bank Road", "Ferozepur Road", "Main Boulevard", "Jail Road",
                                "Shahrah-e-Faisal", "Club Road", "Airport Road", "GT Road", "Circular Road"};
const char *const kCities[] = {"Lahore", "Karachi", "Islamabad", "Faisalabad", "Multan", "Sialkot"};
// "30 days" stands here twice on purpose of weight: a pick falls on it two times in six, on each
// of the others once in six.
const char *const kTerms[] = {"Cash", "7 days", "15 days", "30 days", "30 days", "45 days"};
const char *const kExpenseNames[] = {"Office Rent", "Electricity", "Telephone", "Fuel", "Printing & Stationery",
                                     "Repairs", "Travelling", "Salaries", "Entertainment", "Postage",
                                     "Insurance", "Advertisement", "Legal Fees", "Bank Charges", "Conveyance"};
const Item kItems[] = {{"Annual maintenance visit", "visit", 500000, 2500000, 4},
                       {"Installation service", "job", 1000000, 5000000, 2},
                       {"Site survey", "", 300000, 1500000, 1},
                       {"Consulting hours", "hrs", 150000, 800000, 40},
                       {"Cleaning service", "job", 200000, 1200000, 6},
                       {"Cable laying", "m", 5000, 60000, 500},
                       {"Panel inspection", "pcs", 100000, 600000, 20},
                       {"Training session", "days", 800000, 3000000, 5},
                       {"Spare part replacement", "pcs", 50000, 4000000, 12},
                       {"Emergency call-out", "", 400000, 1500000, 1}};
const char *const kPhrases[] = {"Being payment against bill", "Being amount received", "Monthly charges",
                                "Adjustment as per statement", "Being expenses paid", "Settlement of account",
                                "Paid through cheque", "Cash paid for", "Transfer between accounts",
                                "Reversal of entry"};
const char *const kChequeBanks[] = {"National Bank", "Habib Bank", "United Bank", "MCB Bank", "Allied Bank",
                                    "Meezan Bank", "Bank Alfalah"};
const char *const kContacts[] = {"Mr. Imran", "Mr. Tariq", "Ms. Sana", "Mr. Bilal", "Ms. Ayesha", "Mr. Kamran"};
const QString kConditions = QStringLiteral("Prices are valid for thirty days. Payment within fifteen days of the invoice.");

// All random choices of a Generator come from one of these, in sequence. Adding, removing or
// moving a single draw therefore changes everything generated after it, even with the same seed.
class Rng {
public:
    explicit Rng(quint32 seed) : m_gen(seed) {}
    // Both ends are included, and lo must not be above hi; the standard distribution leaves that
    // case undefined.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_gen); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_gen) < p; }
    // The list must not be empty, since the upper bound would then be -1.
    template <typename T> const T &pick(const std::vector<T> &v) { return v[size_t(between(0, int(v.size()) - 1))]; }
    template <typename T, size_t N> const T &pick(T const (&a)[N]) { return a[between(0, int(N) - 1)]; }
    // Amounts spread over several orders of magnitude, as real bills are.
    qint64 cents(qint64 lo, qint64 hi)
    {
        // The draw is even over the logarithm, so each tenfold step gets an equal share: between
        // 1,000 and 100,000 cents about half of the amounts lie below 10,000. lo must be positive
        // and not above hi.
        const double x = std::uniform_real_distribution<double>(std::log(double(lo)), std::log(double(hi)))(m_gen);
        return qint64(std::exp(x));
    }
    Money money(qint64 lo, qint64 hi) { return Money::fromCents(cents(lo, hi)); }

private:
    std::mt19937 m_gen;
};

// Most amounts people type are whole units of the currency.
Money whole(Money m)
{
    // Integer division drops the cents: 12,345 becomes 12,300, and anything under 100 cents
    // becomes zero, which callers have to expect.
    return Money::fromCents(m.cents() / 100 * 100);
}

// An invoice that can still be settled. docNo is the number the customer sees, not the TranNo of
// its header row, and balance is what remains after the settlements so far.
struct OpenInvoice {
    qint64 party;
    qint64 docNo;
    QDate date;
    Money balance;
};

// For columns A and Desc of table T this gives INSERT INTO T ("A", "Desc") VALUES (?, ?). The
// quotes are needed because Desc is an SQL keyword. The table name goes in unquoted.
QString insertSql(const QString &table, const QStringList &columns)
{
    QStringList quoted, marks;
    for (const QString &c : columns) {
        quoted << QLatin1Char('"') + c + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, quoted.join(", "), marks.join(", "));
}

// A missing amount becomes an empty QVariant rather than a zero, so the unused side of a posting
// stays distinct from an amount of 0.
QVariant amountOrNull(const std::optional<Money> &m)
{
    return m ? m->toDb() : QVariant();
}

// Values are bound by position, so the order of these three lists must match the value lists in
// Writer's posting, aging and lines methods. A column added here needs its value at the same place
// there.
const QStringList kPostingColumns = {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"};
const QStringList kAgingColumns = {"TranNo",   "DocNo",   "DocNo2", "TranDate", "TranDate2",  "PartyCode",
                                   "TranType", "TrAmount", "Return", "Payment", "WHTaxRt",    "WHTax",
                                   "AdvAdj",   "Discount", "TotPayment", "FYID"};
const QStringList kLineColumns = {"Serial", "TranNo", "ItemName", "StockOut", "Unit", "Rate", "ItemValue",
                                  "ProductSerials", "JobID"};

// The rows of a document as its store writes them, through inserts prepared once.
class Writer {
public:
    // The tables must exist by now, because the statements are prepared here, and the connection
    // must outlive the Writer. The header columns come from payments::headerInsertColumns(), so
    // every list given to header() has to follow that order.
    explicit Writer(db::Connection &conn)
        : m_conn(conn),
          m_head(conn, insertSql(QStringLiteral("Transactions"), payments::headerInsertColumns())),
          m_post(conn, insertSql(QStringLiteral("SubTransactions"), kPostingColumns)),
          m_aging(conn, insertSql(QStringLiteral("AgingDr"), kAgingColumns)),
          m_stock(conn, insertSql(QStringLiteral("stockflow"), kLineColumns))
    {
    }

    // Inserts the header and returns its row id, the tranNo that the document's lines, postings
    // and aging rows are filed under. It has to come first, and nothing may be inserted between
    // the statement and reading the id.
    qint64 header(const QVariantList &values)
    {
        run(m_head, values);
        ++summary.documents;
        return m_conn.lastInsertRowId();
    }
    // An ordinary posting fills one of debit and credit and leaves the other empty; nothing is
    // checked here, so the balance of a document is up to the caller.
    void posting(qint64 tranNo, qint64 code, const QString &name, const QString &desc,
                 const std::optional<Money> &debit, const std::optional<Money> &credit)
    {
        run(m_post, {tranNo, code, name, desc, amountOrNull(debit), amountOrNull(credit)});
        ++summary.postings;
    }
    // A template because the sale and receipt functions return lists of their own; any type with
    // these five members will do.
    template <typename P> void postings(qint64 tranNo, const std::vector<P> &list)
    {
        for (const P &p : list)
            posting(tranNo, p.accCode, p.accName, p.desc, p.debit, p.credit);
    }
    // On an invoice's own opening row docNo and docNo2 are the same number. On a receipt's row
    // docNo names the invoice being settled and docNo2 the receipt.
    void aging(qint64 tranNo, const sales::AgingRow &r)
    {
        run(m_aging, {tranNo, r.docNo, r.docNo2, r.tranDate.toString(kIso), r.tranDate2.toString(kIso), r.partyCode,
                      r.tranType, r.trAmount.toDb(), r.returnAmount.toDb(), r.payment.toDb(), r.whTaxRt,
                      r.whTax.toDb(), r.advAdj.toDb(), r.discount.toDb(), r.totPayment.toDb(), r.fyid});
        ++summary.agingRows;
    }
    void lines(qint64 tranNo, const std::vector<sales::SaleLine> &lines)
    {
        for (const sales::SaleLine &l : lines) {
            // The quantity goes into StockOut, and the closing 0 into JobID.
            run(m_stock, {l.serial, tranNo, l.itemName, l.quantity, l.unit, l.rate.toDb(), l.itemValue.toDb(),
                          l.productSerials, 0});
            ++summary.stockRows;
        }
    }

    // Counts grow as rows are written. Generator also adds to them directly for opening documents,
    // for rows that the carry-forward writes itself, and for cancelled documents.
    BookSummary summary;

private:
    // The reset comes before the binding because SQLite refuses new values on a statement that is
    // still in the middle of a run. Stepping to the end completes the insert before the statement
    // is used again.
    static void run(db::Statement &st, const QVariantList &values)
    {
        st.reset();
        st.bindAll(values);
        while (st.step()) {
        }
    }
    db::Connection &m_conn;
    db::Statement m_head, m_post, m_aging, m_stock;
};

// What a year's documents are built with: its posting context and the stores whose header
// rules they follow.
struct YearStores {
    explicit YearStores(const PostingContext &c)
        : ctx(c), bankPayments(c, payments::BankPaymentKind()), cashPayments(c, payments::CashPaymentKind()),
          journals(c, payments::GeneralJournalKind()), bankReceipts(c, receipts::BankReceiptKind()),
          cashReceipts(c, receipts::CashReceiptKind())
    {
    }
    PostingContext ctx;
    // These are asked only for header values; the rows themselves go through Writer's prepared
    // inserts.
    payments::VoucherStore bankPayments, cashPayments, journals;
    receipts::ReceiptStore bankReceipts, cashReceipts;
};

// Keeps the accounts sorted by use, so a document can draw a fitting one from the right list,
// along with the state that passes from one document to the next. The lists are filled once by
// chart() and not changed afterwards.
class Generator {
public:
    // Writer prepares its statements here, so the book has to be created and the connection open
    // before a Generator is made.
    Generator(db::Connection &conn, const BookSize &size) : m_conn(conn), m_size(size), m_rng(size.seed), m_w(conn) {}

    void chart();
    void year(int fyid, QDate start, QDate end);
    BookSummary summary() const { return m_w.summary; }

private:
    // A document decided on but not yet written. For payments and journals lines is the number of
    // postings, the balancing credit included; for invoices and orders it is the number of item
    // lines. Credit notes and receipts ignore it.
    struct Planned {
        QDate date;
        int type;
        int lines;
    };
    void addAccount(std::vector<Account> &list, int level2, int mainType, const QString &name);
    void typedOpening(QDate start);
    void carriedOpening(int fyid, QDate start);
    static int plannedPostings(int type, int lines);
    void document(const Planned &p, std::map<int, int> &serials);
    void invoice(const Planned &p, int docNo, bool salesTax);
    bool creditNote(const Planned &p, int docNo);
    void receipt(const Planned &p, int docNo, bool bank);
    void payment(const Planned &p, int docNo, int type);
    void order(const Planned &p, int docNo, bool quotation);

    // When the document was typed: a time of the working day of its date. Held as UTC, so
    // writing it out reads no time zone.
    QDateTime moment(QDate d) { return QDateTime(d, QTime(m_rng.between(9, 17), m_rng.between(10, 59)), Qt::UTC); }
    // A code that is not in the index yields the walk-in customer, which is kept outside
    // m_customers and so is never found there.
    const Account &customer(qint64 code) const
    {
        const auto it = m_customerIndex.find(code);
        return it == m_customerIndex.end() ? m_walkIn : m_customers[it->second];
    }
    QString phrase() { return QString::fromLatin1(m_rng.pick(kPhrases)) + QStringLiteral(" %1").arg(m_rng.between(100, 9999)); }
    sales::SaleDocumentInput saleDocument(const Planned &p, int docNo, const Account &party, const Account &income);
    Money saleLines(sales::SaleDocumentInput &in, int count);
    payments::VoucherInput voucher(const Planned &p, int docNo, const Account *account, bool cheque);
    size_t oldOpenInvoice();
    void settle(size_t i, Money amount);

    db::Connection &m_conn;
    BookSize m_size;
    Rng m_rng;
    Writer m_w;
    // Replaced at the start of each year. It is empty before the first one, so no document can be
    // built until year() has set it.
    std::optional<YearStores> m_year;
    std::vector<Account> m_customers, m_suppliers, m_banks, m_cash, m_income, m_expenses, m_other;
    Account m_walkIn{AccWalkInCustomer, QStringLiteral("Walk-in Customer"), {}, {}, {}};
    Account m_returns{AccSaleReturns, QStringLiteral("Sale Returns"), {}, {}, {}};
    // Maps an account code to a position in m_customers. Positions stay right while the vector
    // grows, where pointers would not.
    std::map<qint64, size_t> m_customerIndex;
    // New invoices are added at the back and the documents of a year are written in date order, so
    // the older ones gather at the front, where oldOpenInvoice() looks.
    std::deque<OpenInvoice> m_open;
    // Drawn anew by document() before each builder runs. The builders copy it into their input,
    // and settle() and invoice() read it to leave the open invoices alone.
    bool m_cancel = false;
};

void Generator::addAccount(std::vector<Account> &list, int level2, int mainType, const QString &name)
{
    // The next code is the count of accounts already in the sub type plus one: with five accounts
    // under 12001 it is 12001006. This relies on codes numbered from 1 without gaps, and on fewer
    // than 1000 per sub type, as the thousandth would run into the next one's range.
    const qint64 code = qint64(level2) * 1000 + 1 + qint64(m_conn.scalar(
        QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE Level2ID = ?"), {level2}).toLongLong());
    Account a{code, name, {}, {}, {}};
    // Only customers need these details, since sale documents copy them; for other accounts the
    // three columns are written from empty strings.
    if (mainType == MainTypeCustomers) {
        a.address = QStringLiteral("%1 %2, %3").arg(m_rng.between(1, 250)).arg(QLatin1String(m_rng.pick(kStreets)),
                                                                              QLatin1String(m_rng.pick(kCities)));
        a.phone = QStringLiteral("0%1-%2").arg(m_rng.between(21, 99)).arg(m_rng.between(1000000, 9999999));
        a.terms = QString::fromLatin1(m_rng.pick(kTerms));
    }
    // The row is written before the account is moved into the list, as the move empties its
    // strings.
    m_conn.insert(QStringLiteral("AccLevel3"), {"AccCode", "AccName", "Level1ID", "Level2ID", "Address", "Phone", "CreditTerms"},
                  {code, name, mainType, level2, a.address, a.phone, a.terms});
    list.push_back(std::move(a));
}

void Generator::chart()
{
    // These rows go in before the accounts that refer to them. Sub types 10001 and 12001 are used
    // further down without being added here.
    const SubType subs[] = {{11001, MainTypeBank, "Banks"},           {13001, 130, "Advances to Staff"},
                            {21001, MainTypeSuppliers, "Trade Creditors"}, {22001, 220, "Accrued Expenses"},
                            {22002, 220, "Sales Tax"},                {40002, MainTypeIncome, "Service Income"},
                            {50001, 500, "Direct Costs"},             {60002, 600, "Administrative Expenses"}};
    for (const SubType &s : subs)
        m_conn.insert(QStringLiteral("AccLevel2"), {"Level2ID", "L2AccName", "TypeID"},
                      {s.level2, QString::fromLatin1(s.name), s.mainType});
    // Must stay the first entry of m_other, because invoice() posts sales tax to m_other.front().
    addAccount(m_other, 22002, 220, QStringLiteral("Sales Tax Payable"));
    // Cash in Hand, and Sales below it, are only remembered here, not inserted. Sales has to come
    // first in m_income, as order() takes the front of that list.
    m_cash.push_back({AccCashInHand, QStringLiteral("Cash in Hand"), {}, {}, {}});
    m_income.push_back({AccSales, QStringLiteral("Sales"), {}, {}, {}});

    // The shares of a chart of a service business; customers are the largest part.
    const int free = std::max(m_size.accounts - 8, 20);
    // For 1,008 accounts free is 1,000, which gives 5 banks, 2 cash, 10 income, 200 expense, 125
    // supplier and 20 advance accounts, and leaves 638 customers. At the minimum of 20 there are
    // still 7 customers, so no list that documents draw from is empty.
    const int banks = std::clamp(free / 200, 2, 12), cash = 2, income = std::max(2, free / 100);
    const int expenses = free / 5, suppliers = free / 8, advances = std::max(1, free / 50);
    const int customers = std::max(5, free - banks - cash - income - expenses - suppliers - advances);
    for (int i = 0; i < banks; ++i)
        addAccount(m_banks, 11001, MainTypeBank, QStringLiteral("%1 Bank A/c %2").arg(QLatin1String(m_rng.pick(kFirst))).arg(1000 + i));
    for (int i = 0; i < cash; ++i)
        addAccount(m_cash, 10001, MainTypeCash, QStringLiteral("Petty Cash %1").arg(i + 1));
    for (int i = 0; i < income; ++i)
        addAccount(m_income, 40002, MainTypeIncome, QStringLiteral("Service Income %1").arg(i + 1));
    // Every third expense, starting with the first, goes to Direct Costs and the others to
    // Administrative Expenses. Both conditions must stay alike, or an account would carry a main
    // type that its sub type does not belong to.
    for (int i = 0; i < expenses; ++i)
        addAccount(m_expenses, i % 3 == 0 ? 50001 : 60002, i % 3 == 0 ? 500 : 600,
                   QStringLiteral("%1 %2").arg(QLatin1String(m_rng.pick(kExpenseNames))).arg(i + 1));
    for (int i = 0; i < suppliers; ++i)
        addAccount(m_suppliers, 21001, MainTypeSuppliers,
                   QStringLiteral("%1 %2 %3").arg(QLatin1String(m_rng.pick(kFirst)), QLatin1String(m_rng.pick(kSecond))).arg(i + 1));
    for (int i = 0; i < advances; ++i)
        addAccount(m_other, 13001, 130, QStringLiteral("Advance Staff %1").arg(i + 1));
    // Customers fill sub types of 999 accounts each after the shipped one.
    int level2 = 12001;
    for (int i = 0; i < customers; ++i) {
        // A new sub type starts after every 998 customers, and its row is inserted before the
        // first account in it. With 2,000 customers, 12001 and 12002 take 998 each and 12003 the
        // last 4.
        if (i > 0 && i % 998 == 0) {
            ++level2;
            m_conn.insert(QStringLiteral("AccLevel2"), {"Level2ID", "L2AccName", "TypeID"},
                          {level2, QStringLiteral("Customers Group %1").arg(level2 - 12000), MainTypeCustomers});
        }
        addAccount(m_customers, level2, MainTypeCustomers,
                   QStringLiteral("%1 %2 %3").arg(QLatin1String(m_rng.pick(kFirst)), QLatin1String(m_rng.pick(kSecond))).arg(i + 1));
        // Has to follow addAccount at once, since it reads the code of the account just added at
        // the back.
        m_customerIndex[m_customers.back().code] = m_customers.size() - 1;
    }
    // Suppliers share one sub type; the cap of 999 is kept by the shares above for any
    // chart up to about 8,000 accounts.
}

// The first year's opening balances as typed on their screen: a line per account and, for a
// quarter of the customers, the invoices they still owed, which make their lines.
void Generator::typedOpening(QDate start)
{
    // The header of year 1 must already be in the book; only its lines and invoices are added
    // here.
    const qint64 header = *years::findOpeningHeader(m_conn, 1);
    ++m_w.summary.documents;
    const QString desc = QString::fromLatin1(years::BalanceBroughtForward);
    Money net;
    // A positive amount is written as a debit, a negative one as a credit without its sign. net
    // keeps the running sum, which the closing line needs to balance the document.
    const auto line = [&](const Account &a, Money signedAmount) {
        m_w.posting(header, a.code, a.name, desc, signedAmount > Money() ? std::optional(signedAmount) : std::nullopt,
                    signedAmount.isNegative() ? std::optional(-signedAmount) : std::nullopt);
        net += signedAmount;
    };
    for (const Account &a : m_cash)
        line(a, whole(m_rng.money(500000, 20000000)));
    for (const Account &a : m_banks)
        line(a, whole(m_rng.money(5000000, 500000000)));
    // At most the first 100 suppliers open with a balance. It is negative, so it becomes a credit:
    // money the business owes.
    const int suppliers = std::min<int>(int(m_suppliers.size()), 100);
    for (int i = 0; i < suppliers; ++i)
        line(m_suppliers[size_t(i)], -whole(m_rng.money(100000, 20000000)));
    // Old invoices are numbered from 9001, while the documents of a year count from 1 for each
    // type.
    qint64 number = 9000;
    for (const Account &c : m_customers) {
        if (!m_rng.chance(0.25))
            continue;
        Money due;
        // One to three invoices, dated 5 to 150 days before the year starts. Their sum is the
        // customer's single posting, so the ledger and the aging rows agree.
        for (int n = m_rng.between(1, 3); n > 0; --n) {
            const QDate date = start.addDays(-m_rng.between(5, 150));
            const Money amount = whole(m_rng.money(100000, 20000000));
            sales::AgingRow row;
            row.docNo = row.docNo2 = ++number;
            row.tranDate = row.tranDate2 = date;
            row.partyCode = c.code;
            row.tranType = TranTypeOpeningBalance;
            row.trAmount = amount;
            row.fyid = 1;
            m_w.aging(header, row);
            // Also remembered as open, so that receipts and credit notes of the first year can
            // settle it.
            m_open.push_back({c.code, number, date, amount});
            due += amount;
        }
        line(c, due);
    }
    // Debits of 5,000 and credits of 3,000 leave net at 2,000, so this line is a credit of 2,000
    // and the document sums to zero. It must be the last line.
    line({AccAccumulatedProfitLoss, QString::fromLatin1(years::AccumulatedProfitLossName), {}, {}, {}}, -net);
}

// A later year is made on the years' screen and the year before's position imported into it.
void Generator::carriedOpening(int fyid, QDate start)
{
    const FinancialYearSpan fy = financialYearContaining(start);
    // The order matters: first the year's row, then the opening header in that year, then the
    // import, which is handed the header's number.
    m_conn.insert(QStringLiteral("FinancialYear"), {"FYID", "FinancialYearStart", "FinancialYearEnd", "Abbreviation"},
                  {fyid, fy.start.toString(kIso), fy.end.toString(kIso), fy.abbreviation});
    const qint64 header = years::insertOpeningHeader(m_conn, fyid, start, 1, QDateTime(start, QTime(9, 0), Qt::UTC));
    // Reads the year fyid - 1, which must be completely written by now; a document added to it
    // later would be absent from this opening.
    const years::CarryForwardResult carried = years::carryForward(m_conn, fyid - 1, fyid, header);
    ++m_w.summary.documents;
    m_w.summary.postings += qint64(carried.lines.size());
    m_w.summary.agingRows += qint64(carried.invoices.size());
    // The list is rebuilt from what the import found still owed, so the new year starts from the
    // book's own balances rather than from those tracked in memory.
    m_open.clear();
    for (const years::CarriedInvoice &i : carried.invoices)
        m_open.push_back({i.partyCode, i.docNo, QDate::fromString(i.date, kIso), i.balance});
}

// The fewest postings a planned document gets.
int Generator::plannedPostings(int type, int lines)
{
    // A sales tax invoice has three: customer, income and tax. Quotations and orders have none,
    // and a voucher has one per planned line. year() adds these up to decide when enough is
    // planned, so too high a figure here would leave the year short of its target.
    switch (type) {
    case TranTypeSalesTaxInvoice:
        return 3;
    case TranTypeQuotation:
    case TranTypeSaleOrder:
        return 0;
    case TranTypeBankPayment:
    case TranTypeCashPayment:
    case TranTypeGeneralJournal:
        return lines;
    default:
        return 2;
    }
}

sales::SaleDocumentInput Generator::saleDocument(const Planned &p, int docNo, const Account &party,
                                                 const Account &income)
{
    // Codes and numbers are passed as text, the form this input structure takes. Lines and totals
    // are still missing and are added by the caller before postings are derived.
    sales::SaleDocumentInput in;
    in.docNo = QString::number(docNo);
    in.date = p.date;
    in.terms = party.terms;
    in.incomeCode = QString::number(income.code);
    in.incomeName = income.name;
    in.partyCode = QString::number(party.code);
    in.partyName = party.name;
    in.partyAddress = party.address;
    in.partyTel = party.phone;
    in.cancel = m_cancel;
    return in;
}

// Item lines as the grid gives them (numbered 1..n, each quantity times rate); their sum.
Money Generator::saleLines(sales::SaleDocumentInput &in, int count)
{
    Money gross;
    for (int i = 1; i <= count; ++i) {
        const Item &item = m_rng.pick(kItems);
        sales::SaleLine l;
        l.serial = i;
        l.itemName = QString::fromLatin1(item.name);
        l.unit = QString::fromLatin1(item.unit);
        // For a maximum of 4, one line in five draws 1 to 8 and halves it, giving 0.5 to 4.0; the
        // others draw a whole number from 1 to 4.
        l.quantity = item.maxQuantity > 1 && m_rng.chance(0.2) ? m_rng.between(1, 2 * item.maxQuantity) / 2.0
                                                                 : double(m_rng.between(1, item.maxQuantity));
        l.rate = m_rng.money(item.rateLow, item.rateHigh);
        if (m_rng.chance(0.7))
            l.rate = whole(l.rate);
        l.itemValue = Money::fromProduct(l.quantity, l.rate);
        // Adds the value as stored on the line, so the total equals the sum of the written
        // ItemValue figures.
        gross += l.itemValue;
        in.lines.push_back(std::move(l));
    }
    return gross;
}

payments::VoucherInput Generator::voucher(const Planned &p, int docNo, const Account *account, bool cheque)
{
    payments::VoucherInput in;
    in.docNo = QString::number(docNo);
    in.date = p.date;
    // A journal has no account of its own and passes null, which leaves both fields at their
    // defaults.
    if (account) {
        in.accountCode = account->code;
        in.accountName = account->name;
    }
    if (cheque) {
        in.chequeNo = QString::number(m_rng.between(10000000, 99999999));
        // Up to five days before the voucher, in day-first text instead of the form used for
        // stored document dates.
        in.chequeDate = p.date.addDays(-m_rng.between(0, 5)).toString(QStringLiteral("d/M/yyyy"));
    }
    in.cancel = m_cancel;
    return in;
}

// One of the oldest open invoices; there is one.
size_t Generator::oldOpenInvoice()
{
    // Draws from the first 300 entries at most: with 1,000 open invoices an index from 0 to 299,
    // with 40 one from 0 to 39. Callers must rule out an empty list first.
    return size_t(m_rng.between(0, std::min<int>(int(m_open.size()), 300) - 1));
}

// What a document takes off an open invoice; a cancelled one settles nothing.
void Generator::settle(size_t i, Money amount)
{
    if (m_cancel)
        return;
    // An invoice settled in full leaves the list, which shifts the positions behind it and ends
    // the validity of references into the list. Callers therefore settle last and do not use the
    // index again.
    m_open[i].balance -= amount;
    if (m_open[i].balance <= Money())
        m_open.erase(m_open.begin() + std::ptrdiff_t(i));
}

void Generator::invoice(const Planned &p, int docNo, bool salesTax)
{
    // One invoice in twenty goes to the walk-in customer, who always pays at once and so never
    // enters the open list.
    const Account &c = m_rng.chance(0.05) ? m_walkIn : m_rng.pick(m_customers);
    const bool walkIn = c.code == AccWalkInCustomer;
    sales::SaleDocumentInput in = saleDocument(p, docNo, c, m_rng.pick(m_income));
    in.desc = QStringLiteral("Services to %1").arg(c.name);
    if (m_rng.chance(0.3)) {
        in.d1 = QStringLiteral("PO-%1").arg(m_rng.between(100, 9999));
        in.d1Date = p.date.addDays(-m_rng.between(1, 20)).toString(QStringLiteral("dd-MM-yyyy"));
    }
    if (m_rng.chance(0.2)) {
        in.d2 = QStringLiteral("DC-%1").arg(m_rng.between(100, 9999));
        in.d2Date = p.date.toString(QStringLiteral("dd-MM-yyyy"));
    }
    const Money gross = saleLines(in, p.lines);
    // About one invoice in seven gets a discount of a twentieth, cut to whole units: a gross of
    // 12,345.00 gives 617.00.
    const Money discount = m_rng.chance(0.15) ? whole(Money::fromCents(gross.cents() / 20)) : Money();
    sales::SaleTotals t = sales::computeSaleTotals(gross, discount.toString(), QStringLiteral("0"), walkIn);
    // A sales tax invoice adds the tax to its net total; the received amount is of that total.
    const Money tax = salesTax ? sales::roundToWholeEven(Money::fromCents(t.net.cents() * 17 / 100)) : Money();
    // On a net of 10,000.00 the tax is 1,700.00, so the net becomes 11,700.00. The tax is
    // multiplied before it is divided, to keep the integer arithmetic from losing cents early.
    t.net += tax;
    if (walkIn || m_rng.chance(0.05))
        t.received = t.net;
    else if (m_rng.chance(0.1))
        t.received = whole(Money::fromCents(t.net.cents() / 2));
    // Worked out again because net and received were changed after computeSaleTotals. The totals
    // must be in the input before the header, postings and aging row are derived from it.
    t.balance = t.net - t.received;
    in.setTotals(t);

    QVariantList head = sales::saleInvoiceHeaderValues(m_year->ctx, in, moment(p.date));
    std::vector<sales::SalePosting> postings = sales::saleInvoicePostings(in);
    std::optional<sales::AgingRow> row = sales::saleInvoiceAgingRow(in, m_year->ctx.fyid);
    // The document is first built as a plain sale invoice and then altered: another type, the tax
    // in its column and the credit split in two.
    if (salesTax) {
        static const QStringList &columns = payments::headerInsertColumns();
        head[columns.indexOf(QStringLiteral("TranType"))] = int(TranTypeSalesTaxInvoice);
        head[columns.indexOf(QStringLiteral("Tax1"))] = tax.toDb();
        // The income takes the net, the tax its own account.
        sales::SalePosting &income = postings.back();
        // Relies on the income account being the last posting returned. In the example above it
        // gets 10,000.00 and the tax account 1,700.00, together the 11,700.00 of the invoice.
        income.credit = t.net - tax;
        // The description is copied into the new posting before the vector grows; after this call
        // the income reference may no longer be valid.
        postings.push_back({m_other.front().code, m_other.front().name, income.desc, std::nullopt, tax});
        if (row)
            row->tranType = TranTypeSalesTaxInvoice;
    }
    const qint64 tranNo = m_w.header(head);
    m_w.lines(tranNo, in.lines);
    m_w.postings(tranNo, postings);
    if (row)
        m_w.aging(tranNo, *row);
    // Only an invoice that is still owed and not cancelled can be settled later.
    if (!m_cancel && t.balance > Money())
        m_open.push_back({c.code, qint64(docNo), p.date, t.balance});
}

// A credit note for part of an open invoice, now and then paid back in cash; none when no
// invoice is open.
bool Generator::creditNote(const Planned &p, int docNo)
{
    // Returning before anything is drawn or written lets document() make an invoice from the same
    // plan instead.
    if (m_open.empty())
        return false;
    const size_t i = oldOpenInvoice();
    // A copy, since settle() may erase the entry while its figures are still wanted.
    const OpenInvoice inv = m_open[i];
    const Account &c = customer(inv.party);
    sales::SaleDocumentInput in = saleDocument(p, docNo, c, m_returns);
    in.desc = QStringLiteral("Return against invoice %1").arg(inv.docNo);
    in.d1 = QString::number(inv.docNo);
    in.d1Date = inv.date.toString(kIso);
    const Item &item = m_rng.pick(kItems);
    sales::SaleLine l;
    l.serial = 1;
    l.itemName = QString::fromLatin1(item.name);
    l.unit = QString::fromLatin1(item.unit);
    l.quantity = 1;
    // The upper bound is a third of the balance but at least 5001, because the draw starts at 5000
    // and its bounds must not cross. A balance of 900.00 gives 30,000 cents, one of 60.00 gives
    // 5001.
    const qint64 third = std::max<qint64>(inv.balance.cents() / 3, 5001);
    // Cut to whole units and then held between 1.00 and what is still owed: with 30.00 left, a
    // draw near 50.00 becomes 30.00, so the note does not exceed the invoice's balance.
    l.rate = std::clamp(whole(m_rng.money(5000, third)), Money::fromCents(100), inv.balance);
    l.itemValue = l.rate;
    in.lines.push_back(l);
    const Money refund = m_rng.chance(0.1) ? whole(Money::fromCents(l.rate.cents() / 2)) : Money();
    in.setTotals(sales::computeSaleTotals(l.itemValue, QStringLiteral("0"), refund.toString(), false));

    const qint64 tranNo = m_w.header(sales::creditNoteHeaderValues(m_year->ctx, in, moment(p.date)));
    m_w.lines(tranNo, in.lines);
    m_w.postings(tranNo, sales::creditNotePostings(in));
    if (const std::optional<sales::AgingRow> row = sales::creditNoteAgingRow(in, m_year->ctx.fyid))
        m_w.aging(tranNo, *row);
    // Takes off the balance that the totals left after any cash refund, not the full value of the
    // line.
    settle(i, in.balance);
    return true;
}

// A customer receipt settling an old open invoice (in full mostly), now and then less tax
// withheld or a discount; or an advance.
void Generator::receipt(const Planned &p, int docNo, bool bank)
{
    const receipts::ReceiptKind &kind = bank ? receipts::BankReceiptKind() : receipts::CashReceiptKind();
    const Account &account = bank ? m_rng.pick(m_banks) : m_rng.pick(m_cash);
    // Now and then a customer pays ahead of its bills.
    const bool advance = m_open.empty() || m_rng.chance(0.04);
    // The 0 is only a filler for an advance; every later use of i is guarded by the same flag.
    const size_t i = advance ? 0 : oldOpenInvoice();
    const Account &c = advance ? m_rng.pick(m_customers) : customer(m_open[i].party);
    receipts::ReceiptInput in;
    in.voucher = voucher(p, docNo, &account, bank);
    in.voucher.desc = QStringLiteral("Received from %1").arg(c.name);
    in.mode = receipts::ReceiptMode::Customer;
    if (bank)
        in.chequeBank = QString::fromLatin1(m_rng.pick(kChequeBanks));
    in.partyCodeText = QString::number(c.code);
    in.partyName = c.name;
    if (!advance) {
        const OpenInvoice &inv = m_open[i];
        receipts::AllocationRow r;
        r.docNo = inv.docNo;
        r.invoiceDate = inv.date.toString(kIso);
        r.partyCode = inv.party;
        // Mostly the whole balance, otherwise half of it in whole units: 501.00 gives 250.00. For
        // tiny balances the half would be cut to zero, so at least 1.00 is credited, or the
        // balance itself if that is smaller: 1.50 gives 1.00.
        const Money credited = m_rng.chance(0.85) ? inv.balance
                                                  : std::max(whole(Money::fromCents(inv.balance.cents() / 2)),
                                                             std::min(inv.balance, Money::fromCents(100)));
        r.totPayment = credited;
        if (bank && m_rng.chance(0.15)) {
            r.rate = m_rng.chance(0.5) ? 4.5 : 6.0;
            r.whTax = receipts::withholdingTax(*r.rate, credited);
        }
        // Two percent of the credited amount in whole units: 1,234.00 gives 24.00. Below 50.00
        // this comes to zero and no discount is considered.
        if (const Money discount = whole(Money::fromCents(credited.cents() / 50)); discount > Money() && m_rng.chance(0.1))
            r.discount = discount;
        // Has to follow the tax and the discount, since the payment written to the aging row below
        // is worked out here from the filled row.
        receipts::recalcPayment(r);
        in.allocations = {r};
    } else {
        in.advance = whole(m_rng.money(10000, 5000000));
    }
    const receipts::ReceiptStore &store = bank ? m_year->bankReceipts : m_year->cashReceipts;
    const qint64 tranNo = m_w.header(store.customerHeaderValues(in, moment(p.date)));
    // One aging row per allocation, tying the receipt to its invoice. An advance has no
    // allocations and so writes none.
    for (const receipts::AllocationRow &r : in.allocations) {
        sales::AgingRow row;
        row.docNo = *r.docNo;
        row.docNo2 = docNo;
        row.tranDate = QDate::fromString(r.invoiceDate, kIso);
        row.tranDate2 = p.date;
        row.partyCode = c.code;
        row.tranType = kind.voucher.tranType;
        row.payment = r.payment.value_or(Money());
        row.whTaxRt = r.rate.value_or(0.0);
        row.whTax = r.whTax.value_or(Money());
        row.advAdj = r.advAdj.value_or(Money());
        row.discount = r.discount.value_or(Money());
        row.totPayment = r.totPayment.value_or(Money());
        row.fyid = m_year->ctx.fyid;
        m_w.aging(tranNo, row);
    }
    m_w.postings(tranNo, receipts::customerPostings(kind, in));
    // The invoice falls by the full credited amount, including withheld tax and discount, not just
    // by the money received.
    if (!advance)
        settle(i, *in.allocations.front().totPayment);
}

// Bank and cash payments to suppliers and expenses, and journals: debits on the first lines,
// one credit that balances them.
void Generator::payment(const Planned &p, int docNo, int type)
{
    const bool journal = type == TranTypeGeneralJournal, bank = type == TranTypeBankPayment;
    // Pointers into the account lists are good here because those lists no longer change once the
    // chart is made.
    const Account *account = journal ? nullptr : bank ? &m_rng.pick(m_banks) : &m_rng.pick(m_cash);
    payments::VoucherInput in = voucher(p, docNo, account, bank);
    in.desc = phrase();
    Money total;
    // Starts at 1 to leave room for the credit: a plan of 4 lines gives three debits and one
    // credit, the number plannedPostings() counted on.
    for (int l = 1; l < p.lines; ++l) {
        const Account &a = journal ? (m_rng.chance(0.5) ? m_rng.pick(m_expenses) : m_rng.pick(m_other))
                                   : (m_rng.chance(0.3) ? m_rng.pick(m_suppliers) : m_rng.pick(m_expenses));
        payments::PostingLine line;
        line.accCode = a.code;
        line.accName = a.name;
        if (m_rng.chance(0.2))
            line.desc = phrase();
        line.debit = journal ? m_rng.money(1000, 2000000) : m_rng.money(1000, 3000000);
        total += *line.debit;
        in.lines.push_back(std::move(line));
    }
    // A journal carries its credit as one more line of the voucher. Bank and cash payments credit
    // their own account instead, in a posting written after the lines.
    if (journal) {
        const Account &a = m_rng.chance(0.5) ? m_rng.pick(m_suppliers) : m_rng.pick(m_expenses);
        payments::PostingLine line;
        line.accCode = a.code;
        line.accName = a.name;
        line.credit = total;
        in.lines.push_back(std::move(line));
    }
    const payments::VoucherStore &store = journal ? m_year->journals : bank ? m_year->bankPayments : m_year->cashPayments;
    const qint64 tranNo = m_w.header(store.headerValues(in, moment(p.date)));
    // A line without a description of its own takes the voucher's.
    for (const payments::PostingLine &l : in.lines)
        m_w.posting(tranNo, l.accCode, l.accName, l.desc.isEmpty() ? in.desc : l.desc, l.debit, l.credit);
    if (account)
        m_w.posting(tranNo, account->code, account->name, in.desc, std::nullopt, total);
}

// Quotations and sale orders: lines only, no postings.
void Generator::order(const Planned &p, int docNo, bool quotation)
{
    const Account &c = m_rng.chance(0.05) ? m_walkIn : m_rng.pick(m_customers);
    orders::QuotationInput in;
    // Fills only the sale document part of the larger input; contact and conditions keep their
    // defaults unless set below for a quotation.
    static_cast<sales::SaleDocumentInput &>(in) = saleDocument(p, docNo, c, m_income.front());
    in.desc = QStringLiteral("Services to %1").arg(c.name);
    saleLines(in, p.lines);
    if (quotation) {
        // Needs at least one item line, which holds because year() plans one to four for these
        // types. The validity that follows is a multiple of 15 days, from 15 to 90.
        in.d1 = QStringLiteral("Quotation for %1").arg(in.lines.front().itemName);
        in.d1Date = QStringLiteral("%1 days").arg(m_rng.between(1, 6) * 15);
        if (m_rng.chance(0.5))
            in.contact = QString::fromLatin1(m_rng.pick(kContacts));
        in.conditions = kConditions;
    } else if (m_rng.chance(0.6)) {
        in.d1 = QStringLiteral("PO-%1").arg(m_rng.between(100, 9999));
        in.d1Date = QStringLiteral("within %1 days").arg(m_rng.between(3, 30));
    }
    const QDateTime at = moment(p.date);
    const qint64 tranNo = m_w.header(quotation ? orders::quotationHeaderValues(m_year->ctx, in, at)
                                               : orders::saleOrderHeaderValues(m_year->ctx, in, at));
    m_w.lines(tranNo, in.lines);
}

void Generator::document(const Planned &p, std::map<int, int> &serials)
{
    // Decided before the builder runs, because all of them read the flag. About one document in a
    // hundred is cancelled; it still takes a serial number and writes its rows.
    m_cancel = m_rng.chance(0.01);
    if (m_cancel)
        ++m_w.summary.cancelled;
    switch (p.type) {
    case TranTypeSaleInvoice:
    case TranTypeSalesTaxInvoice:
        invoice(p, ++serials[p.type], p.type == TranTypeSalesTaxInvoice);
        return;
    // The next number is offered to the credit note but only used up when one is written, so the
    // numbering keeps no gap when an invoice takes its place.
    case TranTypeSaleReturn:
        // With no invoice open the day brings an invoice instead.
        if (!creditNote(p, serials[p.type] + 1))
            invoice(p, ++serials[TranTypeSaleInvoice], false);
        else
            ++serials[p.type];
        return;
    case TranTypeBankReceipt:
    case TranTypeCashReceipt:
        receipt(p, ++serials[p.type], p.type == TranTypeBankReceipt);
        return;
    case TranTypeQuotation:
    case TranTypeSaleOrder:
        order(p, ++serials[p.type], p.type == TranTypeQuotation);
        return;
    // The three voucher types end here, each counting its own numbers.
    default:
        payment(p, ++serials[p.type], p.type);
    }
}

void Generator::year(int fyid, QDate start, QDate end)
{
    m_year.emplace(PostingContext{m_conn, fyid, start, end, 1});
    // Taken before the opening is written, so the opening's postings count towards the year's
    // target as well.
    const qint64 before = m_w.summary.postings;
    if (fyid == 1)
        typedOpening(start);
    else
        carriedOpening(fyid, start);
    // Types with their weights: a service business invoices and collects most, and collects
    // about as many documents as it invoices, so receivables do not pile up from year to year.
    const std::pair<int, int> mix[] = {{TranTypeSaleInvoice, 26},  {TranTypeSalesTaxInvoice, 8}, {TranTypeSaleReturn, 3},
                                       {TranTypeBankReceipt, 21},  {TranTypeCashReceipt, 13},    {TranTypeBankPayment, 12},
                                       {TranTypeCashPayment, 11},  {TranTypeGeneralJournal, 8},  {TranTypeQuotation, 2},
                                       {TranTypeSaleOrder, 2}};
    int weights = 0;
    for (const auto &m : mix)
        weights += m.second;
    const int days = int(start.daysTo(end)) + 1;
    std::vector<Planned> plan;
    qint64 postings = m_w.summary.postings - before;
    while (postings < m_size.postingsPerYear) {
        // The weights add up to 106. A draw of 30 minus the 26 of sale invoices leaves 4, and
        // minus the next 8 falls to zero or below, so a sales tax invoice is chosen.
        int r = m_rng.between(1, weights), type = mix[0].first;
        for (const auto &m : mix) {
            if ((r -= m.second) <= 0) {
                type = m.first;
                break;
            }
        }
        // Vouchers need two lines or more, one debit and the credit that balances it.
        const bool many = type == TranTypeBankPayment || type == TranTypeCashPayment || type == TranTypeGeneralJournal;
        Planned p{start.addDays(m_rng.between(0, days - 1)), type, many ? m_rng.between(2, 6) : m_rng.between(1, 4)};
        postings += plannedPostings(type, p.lines);
        plan.push_back(p);
    }
    // Sorting by date before writing makes numbers rise with the dates and lets receipts settle
    // only invoices already written. The stable sort keeps documents of one day in the order they
    // were drawn, so the result does not hang on the library's sorting.
    std::stable_sort(plan.begin(), plan.end(), [](const Planned &a, const Planned &b) { return a.date < b.date; });
    // Fresh for each year, so every document type starts again at 1.
    std::map<int, int> serials;
    for (const Planned &p : plan)
        document(p, serials);
}

} // namespace

BookSummary generateBook(const QString &path, const QString &password, const BookSize &size, QDate today)
{
    const FinancialYearSpan newest = financialYearContaining(today);
    // With three years the first one starts two years before the newest, so the last year
    // generated is the one containing today. At least one year is expected.
    const QDate firstStart = newest.start.addYears(-(size.years - 1));
    makeDeliveredDatabase(path, password, firstStart);
    db::Connection conn;
    conn.open(path, password);
    Generator g(conn, size);
    {
        db::Transaction tx(conn);
        g.chart();
        tx.commit();
    }
    // Each year is one transaction, which spares a commit per row, and it is committed before the
    // next begins, so the years already finished stay in the book if a later one fails.
    for (int fyid = 1; fyid <= size.years; ++fyid) {
        const FinancialYearSpan fy = financialYearContaining(firstStart.addYears(fyid - 1));
        db::Transaction tx(conn);
        g.year(fyid, fy.start, fy.end);
        tx.commit();
    }
    // The login offers the newest year first.
    conn.exec(QStringLiteral("UPDATE businessinfo SET FYID = ?"), {size.years});
    // The row counts come from Writer; the number of years and the last year's id are known only
    // here.
    BookSummary s = g.summary();
    s.years = size.years;
    s.lastFYID = size.years;
    return s;
}

} // namespace kevra::bench
