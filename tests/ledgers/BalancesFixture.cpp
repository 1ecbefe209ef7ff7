/*
 * Builds the small book behind the balance tests and records what the screens hand over: laid-out
 * previews, opened ledgers and opened vouchers. SetUp starts the session, swaps in its clock and
 * preview hooks, adds groups and accounts, and then posts the documents. Accounts must exist
 * before anything is posted, because post() copies each account's name from AccLevel3 onto the
 * line.
 */
#include "BalancesFixture.h"

#include "common/session/Codes.h"

namespace kevra::test {

void BalancesTest::SetUp()
{
    SessionTest::SetUp();
    ui::PlatformHooks hooks;
    // Reads the member at each call, so a test that moves today changes the clock at once.
    hooks.now = [this] { return QDateTime(today, QTime(10, 0)); };
    m_previousHooks = ui::setPlatformHooks(hooks);
    m_previousPreview = report::SetPreviewHook([this](const report::Layout &l) { layouts.push_back(l); });
    installHandOvers();
    db::Connection &c = db();
    c.exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110), "
           "(12002, 'Export Buyers', 120), (21001, 'Local Suppliers', 210)");
    // The new ids are kept because Alpha's account row below refers to them.
    salesEmp = c.insert("Employees", {"EmpName", "Department"}, {"Sara", "Sales"});
    northRegion = c.insert("Regions1", {"Region1Name"}, {"North"});
    northSub = c.insert("Regions2", {"Region2Name", "Region1ID"}, {"Hills", northRegion});
    retailSector = c.insert("bizsectors", {"SectorName"}, {"Retail"});
    c.exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
           "(11001001, 'City Bank', 110, 11001), (12001003, 'Beta Stores', 120, 12001), "
           "(21001001, 'Supplier X', 210, 21001), (60001001, 'Rent', 600, 60001)");
    // Of the accounts added here only Alpha has an employee, a sector and regions, so a selection
    // by one of these can be told from the full list.
    c.exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, EmpID, SectorID, Region1ID, Region2ID) "
           "VALUES (12001002, 'Alpha Traders', 120, 12001, ?, ?, ?, ?)",
           {salesEmp, retailSector, northRegion, northSub});
    c.exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12002001, 'Gamma Imports', 120, 12002)");
    // The book already has the opening-balance header for year 1. Its number must be read before
    // the first post(), which puts the opening lines on it.
    obTranNo = c.scalar("SELECT TranNo FROM Transactions WHERE TranType = 11 AND FYID = 1").toLongLong();

    // Opening balances (2026-06-30): cash 1000.00 Dr, bank 5000.00 Dr, capital 6000.00 Cr.
    post(11, 1, "2026-06-30", {{kCash, 100000, {}}, {kBank, 500000, {}}, {kCapital, {}, 600000}});
    // Alpha buys 1500.25 and pays 1000.00 into the bank: Alpha 500.25 Dr.
    post(32, 1, "2026-07-05", {{kAlpha, 150025, {}}, {kSales, {}, 150025}});
    post(38, 1, "2026-07-10", {{kBank, 100000, {}}, {kAlpha, {}, 100000}});
    // Rent paid in cash: 300.10.
    post(29, 1, "2026-07-15", {{kRent, 30010, {}}, {kCash, {}, 30010}});
    // A cancelled invoice to Beta never counts.
    post(32, 2, "2026-08-01", {{kBeta, 99999, {}}, {kSales, {}, 99999}}, true);
    // Rent owed to the supplier: 50.00.
    post(41, 1, "2026-08-03", {{kRent, 5000, {}}, {kSupplier, {}, 5000}});
    // Beta buys 400.00 and pays it in cash: Beta closes at 0.
    post(32, 3, "2026-09-01", {{kBeta, 40000, {}}, {kSales, {}, 40000}});
    // Cash closes at 1000.00 - 300.10 + 400.00 = 1099.90, and sales at 1500.25 + 400.00 + 120.00 =
    // 2020.25.
    post(39, 1, "2026-09-02", {{kCash, 40000, {}}, {kBeta, {}, 40000}});
    // Gamma owes 120.00 (credit note style entry), booked by journal.
    post(41, 2, "2026-09-10", {{kGamma, 12000, {}}, {kSales, {}, 12000}});
    // Another year's document never counts.
    post(32, 1, "2027-07-05", {{kCash, 77700, {}}, {kSales, {}, 77700}}, false, 2);
    // Year to 2027-06-30: cash 1099.90 Dr, bank 6000.00 Dr, Alpha 500.25 Dr, Gamma 120.00 Dr,
    // rent 350.10 Dr; capital 6000.00 Cr, sales 2020.25 Cr, supplier 50.00 Cr.
}

void BalancesTest::installHandOvers()
{
    // The right is checked before the code is recorded, so a refused operator leaves ledgersOpened
    // unchanged. Vouchers are recorded without a check.
    session().openLedgerByCodeHandler = [this](const QString &code) {
        if (session().CheckUserRight(RightAccountLedgers))
            ledgersOpened << code;
    };
    session().openVoucherByTranTypeHandler = [this](int type, qint64 tranNo) { vouchersOpened.append({type, tranNo}); };
}

void BalancesTest::loginOperator(int userId)
{
    loginAs(userId);
    // Installed again after the login, so that the operator's session has the recording handlers
    // too.
    installHandOvers();
}

void BalancesTest::TearDown()
{
    // Both hooks capture this fixture, so they must be replaced before it is destroyed.
    report::SetPreviewHook(m_previousPreview);
    ui::setPlatformHooks(m_previousHooks);
    SessionTest::TearDown();
}

qint64 BalancesTest::post(int type, int docNo, const QString &date, const std::vector<Posting> &lines, bool cancel,
                          int fyid)
{
    db::Connection &c = db();
    qint64 tranNo = obTranNo;
    // Only type 11 in year 1 uses the existing header, and docNo, date and cancel are then
    // ignored. Any other document gets a header of its own.
    if (type != 11 || fyid != 1)
        tranNo = c.insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", "Cancel"},
                          {docNo, date, type, fyid, cancel ? 1 : 0});
    for (const Posting &p : lines) {
        const QString name = c.scalar("SELECT AccName FROM AccLevel3 WHERE AccCode = ?", {p.code}).toString();
        // A side that was not given is stored as NULL, not as 0. Amounts go in as cents, so
        // 1500.25 is 150025.
        c.insert("SubTransactions", {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"},
                 {tranNo, p.code, name, p.desc, p.debit ? QVariant(*p.debit) : QVariant(),
                  p.credit ? QVariant(*p.credit) : QVariant()});
    }
    return tranNo;
}

} // namespace kevra::test
