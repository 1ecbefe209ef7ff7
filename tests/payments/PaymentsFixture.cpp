/*
 * Gives payment tests a database with known accounts, jobs and an employee, and a clock fixed at
 * 15 September 2026, 10:30. The base set-up has to run first, because the inserts go through the
 * session it opens. input() builds a voucher in memory from line(), and saveVoucher() posts that
 * same voucher through VoucherStore without a screen; count() then reads the tables back.
 */
#include "PaymentsFixture.h"

#include "common/ui/Platform.h"

namespace kevra::test {

payments::PostingLine line(qint64 code, const QString &name, std::optional<Money> debit, std::optional<Money> credit,
                           const QString &desc)
{
    payments::PostingLine l;
    l.accCode = code;
    l.accName = name;
    l.desc = desc;
    l.debit = debit;
    l.credit = credit;
    return l;
}

void PaymentsTest::SetUp()
{
    SessionTest::SetUp();
    ui::PlatformHooks hooks;
    hooks.now = [] { return QDateTime(QDate(2026, 9, 15), QTime(10, 30, 0)); };
    ui::setPlatformHooks(hooks);
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110)");
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 110, 11001)",
              {kBank, kBankName});
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, 'National Bank', 110, 11001)",
              {kBank2});
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 600, 60001)",
              {kExpense, kExpenseName});
    jobId = db().insert("Jobs", {"JobNo", "JobDesc", "Status"}, {7, "Painting", 0});
    db().insert("Jobs", {"JobNo", "JobDesc", "Status"}, {8, "Closed job", 1});
    empId = db().insert("Employees", {"EmpName", "Status"}, {"Sara Khan", 0});
    // Loaded after the account inserts above; loaded earlier, the list would lack these accounts.
    session().AccListRst.load(db());
}

void PaymentsTest::TearDown()
{
    // Empty hooks drop the fixed clock, so it does not carry over into later tests of the same
    // process.
    ui::setPlatformHooks({});
    SessionTest::TearDown();
}

payments::VoucherInput PaymentsTest::input(const QString &serial, std::initializer_list<QString> amounts) const
{
    payments::VoucherInput in;
    in.docNo = serial;
    in.date = QDate(2026, 7, 1);
    in.accountCode = kBank;
    in.accountName = kBankName;
    in.chequeNo = "CH-1";
    in.chequeDate = "2/7/2026";
    in.desc = "July rent";
    for (const QString &a : amounts) {
        // Each amount becomes a debit; the credit stays unset, so the lines alone do not carry the
        // bank's side.
        in.lines.push_back(line(kExpense, kExpenseName, Money::parse(a)));
    }
    return in;
}

qint64 PaymentsTest::saveVoucher(qint64 serial, const QString &amount, bool cancelled, const payments::VoucherKind &kind)
{
    payments::VoucherInput in = input(QString::number(serial), {amount});
    in.cancel = cancelled;
    return payments::VoucherStore(session().posting(), kind).post(in);
}

qint64 PaymentsTest::count(const QString &sql, const QVariantList &params)
{
    return db().scalar(sql, params).toLongLong();
}

} // namespace kevra::test
