/*
 * Builds the fixed clock and the chart of accounts that the years tests run on, and writes
 * documents straight into the tables. These inserts do not go through the voucher stores, so a
 * test can set up the exact state it needs; addSecondYear, in contrast, uses the program's own
 * save, which also creates the header. addPostings takes account names from the session's account
 * list, so SetUp must load that list after adding the accounts.
 */
#include "YearsFixture.h"

#include "common/ui/Platform.h"
#include "years/FinancialYearStore.h"
#include "years/OpeningHeader.h"

namespace kevra::test {

void YearsTest::SetUp()
{
    SessionTest::SetUp();
    ui::PlatformHooks hooks;
    hooks.now = [] { return QDateTime(QDate(2026, 9, 15), QTime(10, 30, 0)); };
    ui::setPlatformHooks(hooks);
    // Groups 12001 and 32001 are used below but not added here, so they must already be in the
    // database.
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110), "
              "(13001, 'Advances', 130), (60002, 'Office Expenses', 600)");
    const auto account = [this](qint64 code, const QString &name, int level1, int level2) {
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, ?, ?)",
                  {code, name, level1, level2});
    };
    account(kBank, "City Bank", 110, 11001);
    account(kCustomer, "Zafar Traders", 120, 12001);
    account(kAdvance, "Advance to Staff", 130, 13001);
    account(kCapital, "Owner's Capital", 320, 32001);
    account(kExpense, "Rent", 600, 60002);
    session().AccListRst.load(db());
}

void YearsTest::TearDown()
{
    // The hooks are global, so without this the fixed clock would carry over into later tests.
    ui::setPlatformHooks({});
    SessionTest::TearDown();
}

qint64 YearsTest::document(int fyid, int type, qint64 docNo, const QString &date, const std::vector<Posting> &postings,
                           const std::vector<AgingRow> &aging, bool cancelled)
{
    const qint64 tranNo = db().insert("Transactions", {"DocNo", "DocNo2", "TranDate", "TranType", "FYID", "Cancel"},
                                      {docNo, docNo, date, type, fyid, cancelled ? 1 : 0});
    addPostings(tranNo, postings);
    addAging(tranNo, type, fyid, aging);
    return tranNo;
}

void YearsTest::addPostings(qint64 tranNo, const std::vector<Posting> &postings)
{
    for (const Posting &p : postings) {
        // A side without a value is stored as NULL, not as 0.
        db().insert("SubTransactions", {"TranNo", "AccCode", "AccName", "Debit", "Credit"},
                    {tranNo, p.accCode, session().AccListRst.nameOf(p.accCode),
                     p.debit ? QVariant(qlonglong(*p.debit)) : QVariant(),
                     p.credit ? QVariant(qlonglong(*p.credit)) : QVariant()});
    }
}

void YearsTest::addAging(qint64 tranNo, int type, int fyid, const std::vector<AgingRow> &aging)
{
    for (const AgingRow &a : aging) {
        db().insert("AgingDr",
                    {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "TrAmount",
                     "TotPayment", "FYID"},
                    {tranNo, a.docNo, a.docNo, a.date, a.date, a.party, type, a.trAmount, a.totPayment, fyid});
    }
}

qint64 YearsTest::addSecondYear()
{
    years::saveYear(session().posting(), {2, QDate(2027, 7, 1), QDate(2028, 6, 30), true});
    return header(2);
}

qint64 YearsTest::header(int fyid)
{
    // Gives 0 when the year has no opening header.
    return years::findOpeningHeader(db(), fyid).value_or(0);
}

qint64 YearsTest::count(const QString &sql, const QVariantList &params)
{
    return db().scalar(sql, params).toLongLong();
}

qint64 YearsTest::sumOf(qint64 tranNo, const QString &column)
{
    // A column name cannot be bound as a parameter, so it is put into the text. IFNULL makes the
    // sum over no rows 0.
    return count(QStringLiteral("SELECT IFNULL(SUM(%1), 0) FROM SubTransactions WHERE TranNo = ?").arg(column), {tranNo});
}

} // namespace kevra::test
