/*
 * Sets up a book with one employee, two customers and a job under a fixed clock, and builds
 * invoice inputs from it. Lines go through the real grid model, whose gross total feeds the totals
 * rule, and the result is the input that post() saves. Customer names come from the session's
 * account list, so that list has to be loaded before an invoice is built.
 */
#include "InvoiceFixture.h"

#include "common/session/Codes.h"
#include "common/ui/Platform.h"
#include "sales/SaleInvoiceStore.h"
#include "sales/SaleLineModel.h"
#include "sales/SaleTotals.h"

namespace kevra::test {

using sales::SaleDocumentInput;

void InvoiceTest::SetUp()
{
    // Comes first because the inserts below use the database and session it prepares.
    SessionTest::SetUp();
    ui::PlatformHooks hooks;
    hooks.now = [] { return QDateTime(QDate(2026, 9, 15), QTime(10, 30, 0)); };
    ui::setPlatformHooks(hooks);
    // Inserted before the customers, as Delta's row stores the employee's id.
    empId = db().insert("Employees", {"EmpName", "Status"}, {"Sara Khan", 0});
    db().insert("AccLevel3",
                {"AccCode", "AccName", "Level1ID", "Level2ID", "Address", "Phone", "CreditTerms", "CreditLimit", "EmpID"},
                {kDelta, kDeltaName, 120, 12001, "12 Mall Road", "042-555", "15 days", 0, empId});
    db().insert("AccLevel3", {"AccCode", "AccName", "Level1ID", "Level2ID"}, {kOmega, kOmegaName, 120, 12001});
    jobId = db().insert("Jobs", {"JobNo", "JobDesc", "Status"}, {7, "Brochure", 0});
    session().CurrencyName = QStringLiteral("Rupees");
    session().CurrencySymbol = QStringLiteral("Rs.");
    // Loaded after both customers are inserted, so that nameOf() in invoice() can find them.
    session().AccListRst.load(db());
}

void InvoiceTest::TearDown()
{
    // The hooks are shared by the whole process; without this the fixed clock would carry over
    // into later tests.
    ui::setPlatformHooks({});
    SessionTest::TearDown();
}

SaleDocumentInput InvoiceTest::invoice(const QString &serial, std::initializer_list<ItemLine> lines,
                                       const QString &discount, const QString &received, qint64 party)
{
    sales::SaleLineModel model;
    // Gives the grid its rows first, since setData() needs a row to write to.
    model.PadGridRows(sales::SaleInvoiceGridCapacity);
    int row = 0;
    for (const ItemLine &l : lines) {
        model.setData(model.index(row, sales::ColDescription), l.name);
        model.setData(model.index(row, sales::ColQuantity), l.quantity);
        model.setData(model.index(row, sales::ColUnit), l.unit);
        model.setData(model.index(row, sales::ColRate), l.rate);
        // Moves on for a blank line too, which leaves a gap in the grid as a user would.
        ++row;
    }
    const bool walkIn = party == AccWalkInCustomer;
    const sales::SaleTotals t = sales::computeSaleTotals(model.grossTotal(), discount, received, walkIn);
    SaleDocumentInput in;
    in.docNo = serial;
    in.date = QDate(2026, 8, 10);
    in.terms = QStringLiteral("15 days");
    in.desc = QStringLiteral("August work");
    in.d1 = QStringLiteral("PO-44");
    in.d1Date = QStringLiteral("05/08/2026");
    in.d2 = QStringLiteral("DC-9");
    in.d2Date = QStringLiteral("09/08/2026");
    in.incomeCode = QString::number(AccSales);
    in.incomeName = QStringLiteral("Sales");
    in.partyCode = QString::number(party);
    in.partyName = session().AccListRst.nameOf(party);
    in.partyAddress = QStringLiteral("12 Mall Road");
    in.partyTel = QStringLiteral("042-555");
    in.setTotals(t);
    in.lines = model.linesToSave();
    return in;
}

qint64 InvoiceTest::post(const SaleDocumentInput &in)
{
    return sales::postSaleInvoice(session().posting(), in);
}

qint64 InvoiceTest::count(const QString &sql, const QVariantList &params)
{
    return db().scalar(sql, params).toLongLong();
}

} // namespace kevra::test
