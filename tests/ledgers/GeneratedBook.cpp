/*
 * Fills a database with two financial years of random but balanced documents, for tests that need
 * a large and varied book. GenerateBook extends the chart of accounts, then lets one Writer post
 * the first year, carry its closing balances into the second and post that year too, all inside
 * one transaction. Every random choice comes from the Writer's single seeded generator, so adding,
 * removing or reordering a draw changes everything drawn after it. A few accounts are kept out of
 * the random documents, so their balances are known and can be settled exactly on recorded days.
 */
#include "GeneratedBook.h"

#include "common/db/Connection.h"
#include "common/db/Transaction.h"

#include <QVariant>

#include <optional>
#include <random>

namespace kevra::test {

namespace {

// Dates are stored as text in this form. Year, month, day order makes text comparison agree with
// date order, which the TranDate <= ? test in balance() relies on.
const QString kIso = QStringLiteral("yyyy-MM-dd");

// Accounts the random documents use; the dedicated ones below are kept out of them so that
// their clearing holds.
constexpr qint64 kCash = 10001001;
// The first bank is also the one clear() settles against.
const std::vector<qint64> kBanks{11001001, 11001002};
const std::vector<qint64> kCustomers{12001001, 12001002, 12001003, 12001004, 12001005, 12002001};
const std::vector<qint64> kSuppliers{21001001, 21001002};
const std::vector<qint64> kExpenses{50001001, 60001001, 60001003};
constexpr qint64 kTaxPayable = 22001001, kTaxRecoverable = 14001001, kCapital = 32001002,
                 kProfitLoss = 32001001, kSales = 40001001, kReturns = 40001002, kDiscount = 60001002;
// Cleared within the first year: a customer paid in full, a supplier with an opening balance
// paid in full. Carried into the second year and cleared there: an export buyer.
constexpr qint64 kPaidCustomer = 12001007, kPaidSupplier = 21001003, kCarriedBuyer = 12002002, kUnused = 60001009;

// One posting on one account, with either the debit or the credit set. The side left empty is
// stored as NULL, not as zero.
struct Line {
    qint64 code;
    std::optional<qint64> debit, credit;
};

// Posts documents through one connection, one generator and one running document number. The
// distributions are left to the standard library, so a seed repeats the same book only with the
// same library.
class Writer {
public:
    Writer(db::Connection &c, unsigned seed) : conn(c), rng(seed) {}

    // Both limits can be drawn. The default low of 100 keeps the tax, return and discount shares
    // taken from it above zero.
    qint64 amount(qint64 low = 100, qint64 high = 500000)
    {
        return std::uniform_int_distribution<qint64>(low, high)(rng);
    }
    // The list must not be empty: size() - 1 would wrap round to a huge index.
    template <typename T> T pick(const std::vector<T> &from)
    {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    }
    QDate dayIn(const GeneratedBook::Year &y)
    {
        // Both the first and the last day can be drawn: a year of 365 days has daysTo 364, giving
        // offsets 0 to 364.
        return y.start.addDays(std::uniform_int_distribution<qint64>(0, y.start.daysTo(y.end))(rng));
    }
    // Draws 1 to 100, so chance(8) holds for the values 1 to 8.
    bool chance(int percent) { return std::uniform_int_distribution<int>(1, 100)(rng) <= percent; }

    // Numbers run on from 1 across all types and both years. Nothing checks that the lines
    // balance; the caller must see to it. An empty list writes the header alone, which the second
    // year's opening uses before its lines are known.
    qint64 document(int type, int fyid, const QDate &date, const std::vector<Line> &lines, bool cancel = false)
    {
        const qint64 tranNo = conn.insert(QStringLiteral("Transactions"),
                                          {"DocNo", "TranDate", "TranType", "FYID", "Cancel"},
                                          {++docNo, date.toString(kIso), type, fyid, cancel ? 1 : 0});
        addLines(tranNo, lines);
        return tranNo;
    }
    void addLines(qint64 tranNo, const std::vector<Line> &lines)
    {
        for (const Line &l : lines)
            conn.insert(QStringLiteral("SubTransactions"), {"TranNo", "AccCode", "Debit", "Credit"},
                        {tranNo, l.code, l.debit ? QVariant(*l.debit) : QVariant(),
                         l.credit ? QVariant(*l.credit) : QVariant()});
    }
    // Debits minus credits of an account's uncancelled postings of a year up to a day.
    qint64 balance(qint64 code, int fyid, const QDate &upTo)
    {
        // The inner IFNULLs are for the empty side of each line; the outer one turns the NULL that
        // SUM gives for an account with no postings into 0. A positive result is a debit balance.
        return conn
            .scalar(QStringLiteral("SELECT IFNULL(SUM(IFNULL(s.Debit, 0) - IFNULL(s.Credit, 0)), 0)"
                                   " FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo"
                                   " WHERE s.AccCode = ? AND t.FYID = ? AND t.Cancel = 0 AND t.TranDate <= ?"),
                    {code, fyid, upTo.toString(kIso)})
            .toLongLong();
    }
    // Settles an account's balance on a day against a bank, by a receipt or a payment.
    void clear(qint64 code, int fyid, const QDate &day)
    {
        // Counts postings up to and including the day, so anything dated later stays open. A
        // balance of 75025 is cleared by a type 38 document debiting the bank and crediting the
        // account; one of -123456 by a type 28 document the other way round. A zero balance writes
        // nothing.
        const qint64 b = balance(code, fyid, day);
        const qint64 bank = kBanks.front();
        if (b > 0)
            document(38, fyid, day, {{bank, b, {}}, {code, {}, b}});
        else if (b < 0)
            document(28, fyid, day, {{code, -b, {}}, {bank, {}, -b}});
    }

    // One document of a random kind; about one in twelve is cancelled.
    void randomDocument(int fyid, const QDate &date)
    {
        const bool cancel = chance(8);
        // Drawn for every kind, even the journal, which does not use it. Moving it into the cases
        // would shift the generator and change the book of every seed.
        const qint64 a = amount();
        switch (std::uniform_int_distribution<int>(0, 7)(rng)) {
        case 0: {
            const qint64 to = chance(50) ? pick(kSuppliers) : pick(kExpenses);
            document(28, fyid, date, {{to, a, {}}, {pick(kBanks), {}, a}}, cancel);
            break;
        }
        case 1: document(29, fyid, date, {{pick(kExpenses), a, {}}, {kCash, {}, a}}, cancel); break;
        case 2: {
            // Integer division drops the remainder, but the document still balances because the
            // same tax is used on both sides: 105 gives a tax of 10 and a customer debit of 115.
            const qint64 tax = a / 10;
            document(31, fyid, date, {{pick(kCustomers), a + tax, {}}, {kSales, {}, a}, {kTaxPayable, {}, tax}},
                     cancel);
            break;
        }
        case 3: {
            const qint64 customer = pick(kCustomers);
            std::vector<Line> lines{{customer, a, {}}, {kSales, {}, a}};
            if (chance(30)) {
                // An amount of 100 gives 100 / 20 + 1 = 6. The customer then has two lines in one
                // document, a debit of 100 and a credit of 6, so a reader of the book must not
                // expect one line per account.
                const qint64 discount = a / 20 + 1;
                lines.push_back({kDiscount, discount, {}});
                lines.push_back({customer, {}, discount});
            }
            document(32, fyid, date, lines, cancel);
            break;
        }
        case 4: document(35, fyid, date, {{kReturns, a / 4, {}}, {pick(kCustomers), {}, a / 4}}, cancel); break;
        case 5: document(38, fyid, date, {{pick(kBanks), a, {}}, {pick(kCustomers), {}, a}}, cancel); break;
        case 6: document(39, fyid, date, {{kCash, a, {}}, {pick(kCustomers), {}, a}}, cancel); break;
        default: {
            // A journal of two to four lines, the last one balancing the others.
            std::vector<qint64> pool = kExpenses;
            // One supplier and one customer are drawn for the whole journal, not one per line. The
            // lines pick from the pool independently, so an account may come up more than once.
            pool.insert(pool.end(), {kTaxRecoverable, kTaxPayable, kCapital, pick(kSuppliers), pick(kCustomers)});
            std::vector<Line> lines;
            qint64 net = 0;
            const int count = std::uniform_int_distribution<int>(1, 3)(rng);
            for (int i = 0; i < count; ++i) {
                const qint64 x = amount(1, 200000);
                if (chance(60)) {
                    lines.push_back({pick(pool), x, {}});
                    net += x;
                } else {
                    lines.push_back({pick(pool), {}, x});
                    net -= x;
                }
            }
            // Cash takes the difference on the opposite side: debits of 500 and credits of 200
            // leave 300, credited to cash. When net is zero the lines already balance and no cash
            // line is added.
            if (net > 0)
                lines.push_back({kCash, {}, net});
            else if (net < 0)
                lines.push_back({kCash, -net, {}});
            document(41, fyid, date, lines, cancel);
            break;
        }
        }
    }

    db::Connection &conn;
    std::mt19937 rng;
    int docNo = 0;
};

void addChart(db::Connection &c)
{
    // Adds the groups first and then the accounts that belong to them. Accounts used above but not
    // inserted here, such as kCash and kSales, must already be in the database.
    c.exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110),"
           " (12002, 'Export Buyers', 120), (21001, 'Local Suppliers', 210), (22001, 'Accrued', 220),"
           " (50001, 'Direct Costs', 500)");
    c.exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES"
           " (11001001, 'City Bank', 110, 11001), (11001002, 'Town Bank', 110, 11001),"
           " (12001002, 'Alpha Traders', 120, 12001), (12001003, 'Beta Stores', 120, 12001),"
           " (12001004, 'Gamma Mart', 120, 12001), (12001005, 'Delta Shop', 120, 12001),"
           " (12001007, 'Paid Up Customer', 120, 12001), (12002001, 'Export One', 120, 12002),"
           " (12002002, 'Export Two', 120, 12002), (21001001, 'Supplier A', 210, 21001),"
           " (21001002, 'Supplier B', 210, 21001), (21001003, 'Supplier Paid Off', 210, 21001),"
           " (22001001, 'Sales Tax Payable', 220, 22001), (32001002, 'Owner Capital', 320, 32001),"
           " (50001001, 'Materials', 500, 50001), (60001001, 'Rent', 600, 60001),"
           " (60001003, 'Salaries', 600, 60001), (60001009, 'Unused Expense', 600, 60001)");
}

// The second year's opening lines: every balance-sheet account's net balance of the first year
// on its side, and the first year's result on Accumulated Profit & Loss.
std::vector<Line> carriedForward(db::Connection &c, int fromYear)
{
    // The inner joins drop a posting whose account or group is not in the chart, so an account
    // missing there would leave the carried balances uneven.
    db::Recordset rows = c.query(
        QStringLiteral("SELECT s.AccCode, n.FSID, SUM(IFNULL(s.Debit, 0) - IFNULL(s.Credit, 0)) AS Net"
                       " FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo"
                       " JOIN AccLevel3 a ON a.AccCode = s.AccCode JOIN AccLevel1 l ON l.TypeID = a.Level1ID"
                       " JOIN FSNature n ON n.NatureID = l.NatureID"
                       " WHERE t.FYID = ? AND t.Cancel = 0 GROUP BY s.AccCode, n.FSID ORDER BY s.AccCode"),
        {fromYear});
    std::vector<Line> lines;
    qint64 result = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const qint64 net = rows.value(QStringLiteral("Net")).toLongLong();
        // An FSID above 2 marks an account that does not carry over; its net goes into the year's
        // result instead of getting a line of its own.
        if (rows.value(QStringLiteral("FSID")).toInt() > 2) {
            result += net;
            continue;
        }
        if (net > 0)
            lines.push_back({rows.value(QStringLiteral("AccCode")).toLongLong(), net, {}});
        else if (net < 0)
            lines.push_back({rows.value(QStringLiteral("AccCode")).toLongLong(), {}, -net});
    }
    // The result is debits minus credits, so a profit is negative: expenses of 700 against sales
    // of 1000 give -300, credited to kProfitLoss as 300. Since the first year's documents balance,
    // the lines returned balance too.
    if (result > 0)
        lines.push_back({kProfitLoss, result, {}});
    else if (result < 0)
        lines.push_back({kProfitLoss, {}, -result});
    return lines;
}

} // namespace

// Expects a database that already holds financial year 1 and its type 11 opening header. The
// returned book tells a test the two years, the account never posted to, the settled accounts with
// their days, and the number of documents.
GeneratedBook GenerateBook(db::Connection &conn, unsigned seed)
{
    GeneratedBook book;
    book.unused = kUnused;
    db::Transaction tx(conn);
    addChart(conn);
    Writer w(conn, seed);

    const db::Recordset fy = conn.query(
        QStringLiteral("SELECT FYID, FinancialYearStart, FinancialYearEnd FROM FinancialYear WHERE FYID = 1"));
    book.first = {1, QDate::fromString(fy.valueAt(0, QStringLiteral("FinancialYearStart")).toString(), kIso),
                  QDate::fromString(fy.valueAt(0, QStringLiteral("FinancialYearEnd")).toString(), kIso)};
    // Starts the day after the first year ends and closes on the same date a year later, so the
    // years neither overlap nor leave a gap.
    book.second = {2, book.first.end.addDays(1), book.first.end.addYears(1)};
    const GeneratedBook::Year &y1 = book.first, &y2 = book.second;

    // First year: opening balances on the shipped header, balanced by the owner's capital.
    const qint64 header1 =
        conn.scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 11 AND FYID = 1")).toLongLong();
    std::vector<Line> opening{{kCash, 250000, {}}, {kBanks[0], 4000000, {}}, {kBanks[1], 150000, {}},
                              {kCustomers[1], 320050, {}}, {kCustomers[4], 99, {}},
                              {kSuppliers[0], {}, 410000}, {kPaidSupplier, {}, 123456}};
    qint64 net = 0;
    for (const Line &l : opening)
        net += l.debit.value_or(0) - l.credit.value_or(0);
    // The debits of 4720149 less the credits of 533456 leave 4186693 for the capital. It goes on
    // the credit side without a test of its sign, so changed opening figures must keep the debits
    // larger.
    opening.push_back({kCapital, {}, net});
    w.addLines(header1, opening);

    for (int i = 0; i < 300; ++i)
        w.randomDocument(1, w.dayIn(y1));
    // The dedicated accounts: invoiced, then settled in full on a day of the year.
    w.document(32, 1, y1.start.addDays(20), {{kPaidCustomer, 75025, {}}, {kSales, {}, 75025}});
    const QDate customerPaid = y1.start.addDays(95);
    // The random documents do not touch this account, so the invoice of 75025 from day 20 is the
    // whole balance on day 95 and the receipt brings it to zero.
    w.clear(kPaidCustomer, 1, customerPaid);
    const QDate supplierPaid = y1.start.addDays(140);
    w.clear(kPaidSupplier, 1, supplierPaid);
    // Left unpaid in the first year, so that 555500 is carried forward and settled in the second.
    w.document(32, 1, y1.start.addDays(150), {{kCarriedBuyer, 555500, {}}, {kSales, {}, 555500}});
    // A cancelled settlement never counts.
    w.document(38, 1, y1.start.addDays(160), {{kBanks[0], 555500, {}}, {kCarriedBuyer, {}, 555500}}, true);
    book.cleared = {{kPaidCustomer, 1, customerPaid}, {kPaidSupplier, 1, supplierPaid}};

    // Second year, carried forward from the first.
    conn.insert(QStringLiteral("FinancialYear"), {"FYID", "FinancialYearStart", "FinancialYearEnd", "Abbreviation"},
                {2, y2.start.toString(kIso), y2.end.toString(kIso), QStringLiteral("next")});
    // Dated the day before the year starts but given FYID 2. Balances select by FYID, so the
    // opening counts in the second year from its first day.
    const qint64 header2 = w.document(11, 2, y2.start.addDays(-1), {});
    // Has to follow the last first-year posting, because the balances are summed at this moment
    // and a later document would not be carried.
    w.addLines(header2, carriedForward(conn, 1));
    for (int i = 0; i < 100; ++i)
        w.randomDocument(2, w.dayIn(y2));
    const QDate buyerPaid = y2.start.addDays(60);
    // Finds the carried 555500 among the second year's own postings, through the opening lines
    // just written, and clears it.
    w.clear(kCarriedBuyer, 2, buyerPaid);
    book.cleared.push_back({kCarriedBuyer, 2, buyerPaid});

    // The last number given out is the count of documents written here. It includes the second
    // year's opening header but not the first year's, which was already in the database.
    book.documents = w.docNo;
    tx.commit();
    return book;
}

} // namespace kevra::test
