#include "tools/bench/BookGenerator.h"

#include "common/db/Connection.h"
#include "common/db/Statement.h"
#include "common/db/Transaction.h"
#include "common/session/Codes.h"
#include "database/DeliveredDatabase.h"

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

const QString kIso = QStringLiteral("yyyy-MM-dd");

// Shipped accounts the documents post to.
constexpr qint64 kCashInHand = 10001001;
constexpr qint64 kWalkIn = 12001001;
constexpr qint64 kProfitAndLoss = 32001001;
constexpr qint64 kSales = 40001001;
constexpr qint64 kSaleReturns = 40001002;
constexpr qint64 kDiscountGiven = 60001002;

struct Account {
    qint64 code;
    QString name;
};

// Sub types added under the shipped main types; each holds up to 999 accounts.
struct SubType {
    int level2;
    int mainType;
    const char *name;
};

const char *const kFirst[] = {"Al-Noor", "Crescent", "Summit", "Riverside", "Northern", "Pioneer", "Blue Star",
                              "Evergreen", "Capital", "Harbour", "Golden", "United", "Metro", "Prime",
                              "Eastern", "Zenith", "Royal", "Orient", "Falcon", "Delta"};
const char *const kSecond[] = {"Traders", "Enterprises", "Builders", "Textiles", "Motors", "Foods", "Pharma",
                               "Logistics", "Electric", "Printers", "Stores", "Services", "Industries",
                               "Agencies", "Systems"};
const char *const kExpenseNames[] = {"Office Rent", "Electricity", "Telephone", "Fuel", "Printing & Stationery",
                                     "Repairs", "Travelling", "Salaries", "Entertainment", "Postage",
                                     "Insurance", "Advertisement", "Legal Fees", "Bank Charges", "Conveyance"};
const char *const kItems[] = {"Annual maintenance visit", "Installation service", "Site survey", "Consulting hours",
                              "Cleaning service", "Cable laying per metre", "Panel inspection", "Training session",
                              "Spare part replacement", "Emergency call-out"};
const char *const kPhrases[] = {"Being payment against bill", "Being amount received", "Monthly charges",
                                "Adjustment as per statement", "Being expenses paid", "Settlement of account",
                                "Paid through cheque", "Cash paid for", "Transfer between accounts",
                                "Reversal of entry"};

class Rng {
public:
    explicit Rng(quint32 seed) : m_gen(seed) {}
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_gen); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_gen) < p; }
    template <typename T> const T &pick(const std::vector<T> &v) { return v[size_t(between(0, int(v.size()) - 1))]; }
    template <typename T, size_t N> T pick(T const (&a)[N]) { return a[between(0, int(N) - 1)]; }
    // Amounts spread over several orders of magnitude, as real bills are.
    qint64 cents(qint64 lo, qint64 hi)
    {
        const double x = std::uniform_real_distribution<double>(std::log(double(lo)), std::log(double(hi)))(m_gen);
        return qint64(std::exp(x));
    }

private:
    std::mt19937 m_gen;
};

QVariant amount(qint64 cents)
{
    return cents == 0 ? QVariant() : QVariant(cents);
}

struct OpenInvoice {
    qint64 party;
    qint64 docNo;
    QString date;
    qint64 balance;
};

// The prepared inserts, reused for every row.
class Writer {
public:
    explicit Writer(db::Connection &conn)
        : m_conn(conn),
          m_tran(conn, QStringLiteral(
                           "INSERT INTO Transactions (DocNo, DocNo2, TranDate, \"Desc\", TranType, D1, PartyCode,"
                           " PartyCode2, Text3, Tax1, TrAmount, Received, Balance, FYID, UserAdded, TimeAdded,"
                           " UserEdited, TimeEdited, Cancel, EmpID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                           " 1, ?, 1, ?, ?, 0)")),
          m_post(conn, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit)"
                                      " VALUES (?, ?, ?, ?, ?, ?)")),
          m_aging(conn, QStringLiteral("INSERT INTO AgingDr (TranNo, DocNo, DocNo2, TranDate, TranDate2, PartyCode,"
                                       " TranType, TrAmount, \"Return\", Payment, Discount, TotPayment, FYID)"
                                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
          m_stock(conn, QStringLiteral("INSERT INTO stockflow (Serial, TranNo, ItemName, StockOut, Unit, Rate,"
                                       " ItemValue) VALUES (?, ?, ?, ?, 'Job', ?, ?)"))
    {
    }

    qint64 header(const QVariantList &values)
    {
        run(m_tran, values);
        ++summary.documents;
        return m_conn.lastInsertRowId();
    }
    void posting(qint64 tranNo, const Account &a, const QString &desc, qint64 debit, qint64 credit)
    {
        run(m_post, {tranNo, a.code, a.name, desc, amount(debit), amount(credit)});
        ++summary.postings;
    }
    void aging(const QVariantList &values)
    {
        run(m_aging, values);
        ++summary.agingRows;
    }
    void stock(const QVariantList &values)
    {
        run(m_stock, values);
        ++summary.stockRows;
    }

    BookSummary summary;

private:
    static void run(db::Statement &st, const QVariantList &values)
    {
        st.reset();
        st.bindAll(values);
        while (st.step()) {
        }
    }
    db::Connection &m_conn;
    db::Statement m_tran, m_post, m_aging, m_stock;
};

class Generator {
public:
    Generator(db::Connection &conn, const BookSize &size) : m_conn(conn), m_size(size), m_rng(size.seed), m_w(conn) {}

    void chart();
    void year(int fyid, QDate start, QDate end, qint64 openingTranNo);
    BookSummary summary() const { return m_w.summary; }

private:
    struct Planned {
        QDate date;
        int type;
        int lines;
    };
    void addAccount(std::vector<Account> &list, int level2, int mainType, const QString &name);
    qint64 opening(int fyid, QDate start, qint64 tranNo);
    int plannedPostings(int type, int lines) const;
    void document(int fyid, const Planned &p, int docNo);
    qint64 head(int fyid, const Planned &p, int docNo, const QString &desc, qint64 party, qint64 party2,
                qint64 total, qint64 tax = 0);
    QString moment(QDate d)
    {
        return d.toString(kIso) + QStringLiteral(" %1:%2:00").arg(m_rng.between(9, 17), 2, 10, QLatin1Char('0')).arg(m_rng.between(10, 59));
    }
    const Account &customer(qint64 code) const
    {
        const auto it = m_customerIndex.find(code);
        return it == m_customerIndex.end() ? m_walkIn : m_customers[it->second];
    }
    QString phrase() { return QString::fromLatin1(m_rng.pick(kPhrases)) + QStringLiteral(" %1").arg(m_rng.between(100, 9999)); }
    qint64 saleLines(qint64 tranNo, int lines);
    std::optional<size_t> oldOpenInvoice(qint64 party = 0);

    db::Connection &m_conn;
    BookSize m_size;
    Rng m_rng;
    Writer m_w;
    std::vector<Account> m_customers, m_suppliers, m_banks, m_cash, m_income, m_expenses, m_other;
    Account m_walkIn{kWalkIn, QStringLiteral("Walk-in Customer")};
    std::map<qint64, size_t> m_customerIndex;
    std::deque<OpenInvoice> m_open;
    bool m_cancel = false;
};

void Generator::addAccount(std::vector<Account> &list, int level2, int mainType, const QString &name)
{
    const qint64 code = qint64(level2) * 1000 + 1 + qint64(m_conn.scalar(
        QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE Level2ID = ?"), {level2}).toLongLong());
    m_conn.insert(QStringLiteral("AccLevel3"), {"AccCode", "AccName", "Level1ID", "Level2ID"},
                  {code, name, mainType, level2});
    list.push_back({code, name});
}

void Generator::chart()
{
    const SubType subs[] = {{11001, MainTypeBank, "Banks"},           {13001, 130, "Advances to Staff"},
                            {21001, MainTypeSuppliers, "Trade Creditors"}, {22001, 220, "Accrued Expenses"},
                            {22002, 220, "Sales Tax"},                {40002, MainTypeIncome, "Service Income"},
                            {50001, 500, "Direct Costs"},             {60002, 600, "Administrative Expenses"}};
    for (const SubType &s : subs)
        m_conn.insert(QStringLiteral("AccLevel2"), {"Level2ID", "L2AccName", "TypeID"},
                      {s.level2, QString::fromLatin1(s.name), s.mainType});
    addAccount(m_other, 22002, 220, QStringLiteral("Sales Tax Payable"));
    m_cash.push_back({kCashInHand, QStringLiteral("Cash in Hand")});
    m_income.push_back({kSales, QStringLiteral("Sales")});

    // The shares of a chart of a service business; customers are the largest part.
    const int free = std::max(m_size.accounts - 8, 20);
    const int banks = std::clamp(free / 200, 2, 12), cash = 2, income = std::max(2, free / 100);
    const int expenses = free / 5, suppliers = free / 8, advances = std::max(1, free / 50);
    const int customers = std::max(5, free - banks - cash - income - expenses - suppliers - advances);
    for (int i = 0; i < banks; ++i)
        addAccount(m_banks, 11001, MainTypeBank, QStringLiteral("%1 Bank A/c %2").arg(QLatin1String(m_rng.pick(kFirst))).arg(1000 + i));
    for (int i = 0; i < cash; ++i)
        addAccount(m_cash, 10001, MainTypeCash, QStringLiteral("Petty Cash %1").arg(i + 1));
    for (int i = 0; i < income; ++i)
        addAccount(m_income, 40002, MainTypeIncome, QStringLiteral("Service Income %1").arg(i + 1));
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
        if (i > 0 && i % 998 == 0) {
            ++level2;
            m_conn.insert(QStringLiteral("AccLevel2"), {"Level2ID", "L2AccName", "TypeID"},
                          {level2, QStringLiteral("Customers Group %1").arg(level2 - 12000), MainTypeCustomers});
        }
        addAccount(m_customers, level2, MainTypeCustomers,
                   QStringLiteral("%1 %2 %3").arg(QLatin1String(m_rng.pick(kFirst)), QLatin1String(m_rng.pick(kSecond))).arg(i + 1));
        m_customerIndex[m_customers.back().code] = m_customers.size() - 1;
    }
    // Suppliers share one sub type; the cap of 999 is kept by the shares above for any
    // chart up to about 8,000 accounts.
}

qint64 Generator::opening(int fyid, QDate start, qint64 tranNo)
{
    const QString day = start.addDays(-1).toString(kIso);
    const QString desc = QStringLiteral("Opening Balance");
    qint64 net = 0;
    // Balance-sheet accounts open with balances; the receivables carried from the year before
    // are the customers' debit balances and their invoices.
    for (const Account &a : m_banks) {
        const qint64 c = m_rng.cents(5000000, 500000000);
        m_w.posting(tranNo, a, desc, c, 0);
        net += c;
    }
    const int suppliers = std::min<int>(int(m_suppliers.size()), 100);
    for (int i = 0; i < suppliers; ++i) {
        const qint64 c = m_rng.cents(100000, 20000000);
        m_w.posting(tranNo, m_suppliers[size_t(i)], desc, 0, c);
        net -= c;
    }
    std::vector<OpenInvoice> carried(m_open.begin(), m_open.end());
    m_open.clear();
    std::sort(carried.begin(), carried.end(), [](const OpenInvoice &a, const OpenInvoice &b) { return a.party < b.party; });
    for (size_t i = 0; i < carried.size();) {
        size_t j = i;
        qint64 due = 0;
        for (; j < carried.size() && carried[j].party == carried[i].party; ++j) {
            const OpenInvoice &inv = carried[j];
            m_w.aging({tranNo, inv.docNo, inv.docNo, inv.date, inv.date, inv.party, TranTypeOpeningBalance,
                       inv.balance, 0, 0, 0, 0, fyid});
            m_open.push_back(inv);
            due += inv.balance;
        }
        m_w.posting(tranNo, customer(carried[i].party), desc, due, 0);
        net += due;
        i = j;
    }
    const Account pl{kProfitAndLoss, QStringLiteral("Accumulated Profit & Loss")};
    m_w.posting(tranNo, pl, desc, net < 0 ? -net : 0, net > 0 ? net : 0);
    return m_w.summary.postings;
}

int Generator::plannedPostings(int type, int lines) const
{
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

qint64 Generator::head(int fyid, const Planned &p, int docNo, const QString &desc, qint64 party, qint64 party2,
                       qint64 total, qint64 tax)
{
    const QString date = p.date.toString(kIso);
    const QString at = moment(p.date);
    const bool cheque = p.type == TranTypeBankPayment || p.type == TranTypeBankReceipt;
    return m_w.header({docNo, docNo, date, desc, p.type, cheque ? QStringLiteral("CH-%1").arg(m_rng.between(100000, 999999)) : QString(),
                       party, party2, cheque ? QStringLiteral("Cheque") : QStringLiteral("Cash"), tax, total,
                       p.type == TranTypeBankReceipt || p.type == TranTypeCashReceipt ? total : 0,
                       0, fyid, at, at, m_cancel ? 1 : 0});
}

qint64 Generator::saleLines(qint64 tranNo, int lines)
{
    qint64 total = 0;
    for (int i = 1; i <= lines; ++i) {
        const int qty = m_rng.between(1, 20);
        const qint64 rate = m_rng.cents(5000, 5000000);
        const qint64 value = qty * rate;
        m_w.stock({i, tranNo, QString::fromLatin1(m_rng.pick(kItems)), double(qty), rate, value});
        total += value;
    }
    return total;
}

std::optional<size_t> Generator::oldOpenInvoice(qint64 party)
{
    if (m_open.empty())
        return std::nullopt;
    if (party == 0)
        return size_t(m_rng.between(0, std::min<int>(int(m_open.size()), 300) - 1));
    for (size_t i = 0; i < m_open.size(); ++i)
        if (m_open[i].party == party)
            return i;
    return std::nullopt;
}

void Generator::document(int fyid, const Planned &p, int docNo)
{
    m_cancel = m_rng.chance(0.01);
    if (m_cancel)
        ++m_w.summary.cancelled;
    const QString date = p.date.toString(kIso);
    switch (p.type) {
    case TranTypeSaleInvoice:
    case TranTypeSalesTaxInvoice:
    case TranTypeQuotation:
    case TranTypeSaleOrder: {
        const Account &c = m_rng.chance(0.05) ? m_walkIn : m_rng.pick(m_customers);
        const QString desc = QStringLiteral("Services to %1").arg(c.name);
        const qint64 tranNo = head(fyid, p, docNo, desc, c.code, 0, 0);
        const qint64 net = saleLines(tranNo, p.lines);
        const qint64 tax = p.type == TranTypeSalesTaxInvoice ? net * 17 / 100 : 0;
        m_conn.exec(QStringLiteral("UPDATE Transactions SET TrAmount = ?, Tax1 = ?, Balance = ? WHERE TranNo = ?"),
                    {net + tax, tax, net + tax, tranNo});
        if (p.type == TranTypeQuotation || p.type == TranTypeSaleOrder)
            return;
        m_w.posting(tranNo, c, desc, net + tax, 0);
        m_w.posting(tranNo, m_rng.pick(m_income), desc, 0, net);
        if (tax)
            m_w.posting(tranNo, m_other.front(), desc, 0, tax);
        m_w.aging({tranNo, docNo, docNo, date, date, c.code, p.type, net + tax, 0, 0, 0, 0, fyid});
        if (!m_cancel)
            m_open.push_back({c.code, qint64(docNo), date, net + tax});
        return;
    }
    case TranTypeSaleReturn: {
        const std::optional<size_t> i = oldOpenInvoice();
        OpenInvoice inv = i ? m_open[*i] : OpenInvoice{m_walkIn.code, 0, date, 0};
        const Account &c = customer(inv.party);
        const qint64 tranNo = head(fyid, p, docNo, QStringLiteral("Return against invoice %1").arg(inv.docNo), c.code, 0, 0);
        const qint64 value = std::min(saleLines(tranNo, 1), std::max<qint64>(inv.balance / 3, 100));
        m_conn.exec(QStringLiteral("UPDATE Transactions SET TrAmount = ? WHERE TranNo = ?"), {value, tranNo});
        m_w.posting(tranNo, {kSaleReturns, QStringLiteral("Sale Returns")}, QStringLiteral("Sale return"), value, 0);
        m_w.posting(tranNo, c, QStringLiteral("Sale return"), 0, value);
        if (i) {
            m_w.aging({tranNo, inv.docNo, docNo, inv.date, date, c.code, p.type, 0, value, 0, 0, value, fyid});
            if (!m_cancel)
                m_open[*i].balance -= value;
        }
        return;
    }
    case TranTypeBankReceipt:
    case TranTypeCashReceipt: {
        const std::optional<size_t> i = oldOpenInvoice();
        const Account &bank = p.type == TranTypeBankReceipt ? m_rng.pick(m_banks) : m_rng.pick(m_cash);
        const OpenInvoice inv = i ? m_open[*i] : OpenInvoice{m_rng.pick(m_customers).code, 0, date, 0};
        const Account &c = customer(inv.party);
        const qint64 paid = i ? (m_rng.chance(0.85) ? inv.balance : std::max<qint64>(inv.balance / 2, 1))
                              : m_rng.cents(10000, 5000000);
        const qint64 discount = m_rng.chance(0.1) ? paid / 50 : 0;
        const QString desc = QStringLiteral("Received from %1").arg(c.name);
        const qint64 tranNo = head(fyid, p, docNo, desc, c.code, bank.code, paid);
        m_w.posting(tranNo, bank, desc, paid - discount, 0);
        if (discount)
            m_w.posting(tranNo, {kDiscountGiven, QStringLiteral("Discount Given to Parties")}, desc, discount, 0);
        m_w.posting(tranNo, c, desc, 0, paid);
        if (i) {
            m_w.aging({tranNo, inv.docNo, docNo, inv.date, date, c.code, p.type, 0, 0, paid - discount, discount,
                       paid, fyid});
            if (!m_cancel) {
                m_open[*i].balance -= paid;
                if (m_open[*i].balance <= 0)
                    m_open.erase(m_open.begin() + std::ptrdiff_t(*i));
            }
        }
        return;
    }
    case TranTypeBankPayment:
    case TranTypeCashPayment: {
        const Account &bank = p.type == TranTypeBankPayment ? m_rng.pick(m_banks) : m_rng.pick(m_cash);
        const QString desc = phrase();
        std::vector<std::pair<const Account *, qint64>> lines;
        qint64 total = 0;
        for (int l = 1; l < p.lines; ++l) {
            const Account &a = m_rng.chance(0.3) ? m_rng.pick(m_suppliers) : m_rng.pick(m_expenses);
            lines.emplace_back(&a, m_rng.cents(1000, 3000000));
            total += lines.back().second;
        }
        const qint64 tranNo = head(fyid, p, docNo, desc, 0, bank.code, total);
        for (const auto &[a, c] : lines)
            m_w.posting(tranNo, *a, desc, c, 0);
        m_w.posting(tranNo, bank, desc, 0, total);
        return;
    }
    default: { // the journal: debits on the first lines, one credit that balances them
        const QString desc = phrase();
        const qint64 tranNo = head(fyid, p, docNo, desc, 0, 0, 0);
        qint64 total = 0;
        for (int l = 1; l < p.lines; ++l) {
            const qint64 c = m_rng.cents(1000, 2000000);
            m_w.posting(tranNo, m_rng.chance(0.5) ? m_rng.pick(m_expenses) : m_rng.pick(m_other), desc, c, 0);
            total += c;
        }
        m_w.posting(tranNo, m_rng.chance(0.5) ? m_rng.pick(m_suppliers) : m_rng.pick(m_expenses), desc, 0, total);
        m_conn.exec(QStringLiteral("UPDATE Transactions SET TrAmount = ? WHERE TranNo = ?"), {total, tranNo});
    }
    }
}

void Generator::year(int fyid, QDate start, QDate end, qint64 openingTranNo)
{
    const qint64 before = m_w.summary.postings;
    opening(fyid, start, openingTranNo);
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
        int r = m_rng.between(1, weights), type = mix[0].first;
        for (const auto &m : mix) {
            if ((r -= m.second) <= 0) {
                type = m.first;
                break;
            }
        }
        const bool many = type == TranTypeBankPayment || type == TranTypeCashPayment || type == TranTypeGeneralJournal;
        Planned p{start.addDays(m_rng.between(0, days - 1)), type, many ? m_rng.between(2, 6) : m_rng.between(1, 4)};
        postings += plannedPostings(type, p.lines);
        plan.push_back(p);
    }
    std::stable_sort(plan.begin(), plan.end(), [](const Planned &a, const Planned &b) { return a.date < b.date; });
    std::map<int, int> serial;
    for (const Planned &p : plan)
        document(fyid, p, ++serial[p.type]);
}

} // namespace

BookSummary generateBook(const QString &path, const QString &password, const BookSize &size, QDate today)
{
    const FinancialYearSpan newest = financialYearContaining(today);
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
    for (int fyid = 1; fyid <= size.years; ++fyid) {
        const FinancialYearSpan fy = financialYearContaining(firstStart.addYears(fyid - 1));
        db::Transaction tx(conn);
        qint64 opening = 1; // the delivered year's opening-balance header
        if (fyid > 1) {
            conn.insert(QStringLiteral("FinancialYear"), {"FYID", "FinancialYearStart", "FinancialYearEnd", "Abbreviation"},
                        {fyid, fy.start.toString(kIso), fy.end.toString(kIso), fy.abbreviation});
            const QString at = fy.start.toString(kIso) + QStringLiteral(" 09:00:00");
            opening = conn.insert(QStringLiteral("Transactions"),
                                  {"DocNo", "DocNo2", "TranDate", "Desc", "TranType", "FYID", "UserAdded", "TimeAdded",
                                   "UserEdited", "TimeEdited", "Cancel"},
                                  {1, 1, fy.start.addDays(-1).toString(kIso), QStringLiteral("Opening Balance"),
                                   TranTypeOpeningBalance, fyid, 1, at, 1, at, 0});
        }
        g.year(fyid, fy.start, fy.end, opening);
        tx.commit();
    }
    // The login offers the newest year first.
    conn.exec(QStringLiteral("UPDATE businessinfo SET FYID = ?"), {size.years});
    BookSummary s = g.summary();
    s.years = size.years;
    s.lastFYID = size.years;
    s.documents += size.years; // the opening-balance headers
    return s;
}

} // namespace kevra::bench
