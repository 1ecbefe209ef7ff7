/*
 * Builds the database rows and in-memory receipts that the receipt tests start from. SetUp fills
 * the base session's database with people, a job and accounts, then loads the account list from
 * it, and TearDown undoes the clock override before the base class closes down. Tests add invoices
 * as table rows, while receipts are built as plain input structs that touch no table until a test
 * posts them. The ids SetUp stores in the fixture's members are valid only after it has run.
 */
#include "ReceiptsFixture.h"

#include "common/ui/Platform.h"
#include "receipts/AllocationGrid.h"
#include "receipts/AllocationModel.h"
#include "receipts/ReceiptFrame.h"
#include "sales/InvoiceBalance.h"
#include "support/CellEditor.h"

#include <QLineEdit>
#include <QTest>

namespace kevra::test {

receipts::AllocationRow allocation(qint64 docNo, const QString &date, qint64 customer, const QString &credited,
                                   const QString &whTax, const QString &advAdj, const QString &discount)
{
    receipts::AllocationRow r;
    r.docNo = docNo;
    r.invoiceDate = date;
    r.partyCode = customer;
    r.totPayment = Money::parse(credited);
    r.whTax = Money::parse(whTax);
    r.advAdj = Money::parse(advAdj);
    r.discount = Money::parse(discount);
    // Runs last because the row's payment is worked out from the amounts set above.
    receipts::recalcPayment(r);
    return r;
}

void ReceiptsTest::SetUp()
{
    SessionTest::SetUp();
    ui::PlatformHooks hooks;
    // A fixed clock keeps date-dependent results repeatable; the receipts built below, dated 1
    // August 2026, lie 45 days before it.
    hooks.now = [] { return QDateTime(QDate(2026, 9, 15), QTime(10, 30, 0)); };
    ui::setPlatformHooks(hooks);
    session().CurrencyName = QStringLiteral("Rupees");
    empId = db().insert("Employees", {"EmpName", "Status"}, {"Sara Khan", 0});
    managerId = db().insert("Employees", {"EmpName", "Status"}, {"Bilal Ahmed", 0});
    jobId = db().insert("Jobs", {"JobNo", "JobDesc", "Status"}, {7, "Painting", 0});
    db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110)");
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 110, 11001)",
              {kBank, kBankName});
    // Delta's row carries managerId, so the manager has to be inserted first; Omega's row leaves
    // EmpID out.
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, EmpID) VALUES (?, ?, 120, 12001, ?)",
              {kDelta, kDeltaName, managerId});
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 120, 12001)",
              {kOmega, kOmegaName});
    db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 400, 40001)",
              {kRent, kRentName});
    // Loaded after the inserts so that the list includes the accounts added above.
    session().AccListRst.load(db());
}

void ReceiptsTest::TearDown()
{
    // The hooks are set through a free function and would outlive the fixture, so empty ones
    // replace the fixed clock.
    ui::setPlatformHooks({});
    SessionTest::TearDown();
}

qint64 ReceiptsTest::storeInvoice(qint64 docNo, const QString &date, qint64 customer, qint64 cents, bool cancelled)
{
    const qint64 tranNo =
        db().insert("Transactions", {"DocNo", "DocNo2", "TranDate", "TranType", "PartyCode", "TrAmount", "FYID", "Cancel"},
                    {docNo, docNo, date, 32, customer, cents, 1, cancelled ? 1 : 0});
    // The receivable row reuses the new TranNo and the same cents, which ties it to its
    // transaction; the cancelled flag is stored on the transaction alone.
    db().insert("AgingDr",
                {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "TrAmount", "FYID"},
                {tranNo, docNo, docNo, date, date, customer, 32, cents, 1});
    return tranNo;
}

receipts::ReceiptInput ReceiptsTest::customerReceipt(std::vector<receipts::AllocationRow> rows, const QString &advance)
{
    receipts::ReceiptInput in;
    in.voucher.docNo = "1";
    in.voucher.date = QDate(2026, 8, 1);
    in.voucher.accountCode = kBank;
    in.voucher.accountName = kBankName;
    in.voucher.chequeNo = "CHQ-77";
    in.voucher.chequeDate = "31-7-2026";
    in.voucher.desc = "August collection";
    in.mode = receipts::ReceiptMode::Customer;
    in.chequeBank = "National Bank";
    in.partyCodeText = QString::number(kDelta);
    in.partyName = kDeltaName;
    in.allocations = std::move(rows);
    in.allocations.resize(receipts::AllocationGridCapacity); // the grid's blank rows come along
    in.advance = Money::parseOrZero(advance);
    return in;
}

receipts::ReceiptInput ReceiptsTest::pettyReceipt(std::initializer_list<QString> amounts)
{
    // Reuses the customer receipt's voucher header and blank grid rows, then clears the party.
    // Passing {"250"} gives one line crediting 250 to kRent.
    receipts::ReceiptInput in = customerReceipt({});
    in.mode = receipts::ReceiptMode::Petty;
    in.partyCodeText.clear();
    in.partyName.clear();
    for (const QString &a : amounts) {
        payments::PostingLine l;
        l.accCode = kRent;
        l.accName = kRentName;
        l.credit = Money::parse(a);
        in.voucher.lines.push_back(l);
    }
    return in;
}

qint64 ReceiptsTest::count(const QString &sql, const QVariantList &params)
{
    return db().scalar(sql, params).toLongLong();
}

qint64 ReceiptsTest::pendingBalance(qint64 docNo)
{
    // Only Delta is queried, so another customer's invoice yields 0, just like a settled one.
    for (const sales::InvoiceBalanceRow &r : sales::pendingInvoices(db(), 1, kDelta)) {
        if (r.docNo == docNo)
            return r.balance().cents();
    }
    return 0;
}

void ReceiptsTest::typeCell(receipts::ReceiptFrame &s, int row, int column, const QString &text)
{
    auto *editor = test::openCellEditor(s.AgingGrid, s.Allocations->index(row, column));
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_NE(editor, nullptr) << "no editor on column " << column;
    // Selecting the old text makes the typed keys replace it instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

} // namespace kevra::test
