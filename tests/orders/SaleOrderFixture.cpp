/*
 * Puts the rows and session fields that sale order tests lean on into the database, and turns
 * short line descriptions into a document ready for posting. SetUp and TearDown frame each test;
 * order() builds the input, post() hands it to the store under the session's posting context, and
 * count() and value() read back what was written. order() takes the party's name from the account
 * list, so SetUp must have loaded it first.
 */
#include "SaleOrderFixture.h"

#include "common/ui/Platform.h"
#include "orders/SaleOrderStore.h"
#include "sales/SaleLineModel.h"

namespace kevra::test {

using sales::SaleDocumentInput;

void SaleOrderTest::SetUp()
{
    SessionTest::SetUp();
    ui::PlatformHooks hooks;
    hooks.now = [] { return QDateTime(QDate(2026, 9, 15), QTime(10, 30, 0)); };
    ui::setPlatformHooks(hooks);
    empId = db().insert("Employees", {"EmpName", "Status"}, {"Sara Khan", 0});
    db().insert("AccLevel3",
                {"AccCode", "AccName", "Level1ID", "Level2ID", "Address", "Phone", "CreditTerms", "CreditLimit", "EmpID"},
                {kAcme, kAcmeName, 120, 12001, "5 Canal View", "042-777", "30 days", 0, empId});
    db().insert("AccLevel3", {"AccCode", "AccName", "Level1ID", "Level2ID"}, {kBeta, kBetaName, 120, 12001});
    jobId = db().insert("Jobs", {"JobNo", "JobDesc", "Status"}, {7, "Brochure", 0});
    session().CurrencyName = QStringLiteral("Rupees");
    session().CurrencySymbol = QStringLiteral("Rs.");
    // Load after the two inserts: order() asks this list, not the table, for the party's name.
    session().AccListRst.load(db());
}

void SaleOrderTest::TearDown()
{
    // An empty hook set takes the fixed clock away, so it does not leak into later tests of the
    // same process.
    ui::setPlatformHooks({});
    SessionTest::TearDown();
}

SaleDocumentInput SaleOrderTest::order(const QString &serial, std::initializer_list<OrderLine> lines, qint64 party)
{
    sales::SaleLineModel model;
    model.PadGridRows(sales::SaleInvoiceGridCapacity);
    int row = 0;
    for (const OrderLine &l : lines) {
        model.setData(model.index(row, sales::ColDescription), l.name);
        model.setData(model.index(row, sales::ColQuantity), l.quantity);
        model.setData(model.index(row, sales::ColUnit), l.unit);
        model.setData(model.index(row, sales::ColRate), l.rate);
        if (!l.details.isEmpty())
            model.setDetails(row, l.details);
        // The row moves on for an empty OrderLine too, which is how a gap between lines is made.
        ++row;
    }
    SaleDocumentInput in;
    in.docNo = serial;
    in.date = QDate(2026, 8, 10);
    in.terms = QStringLiteral("30 days");
    in.desc = QStringLiteral("Rush job");
    in.d1 = QStringLiteral("PO-4521");
    in.d1Date = QStringLiteral("end of August");
    in.partyCode = QString::number(party);
    in.partyName = session().AccListRst.nameOf(party);
    in.partyAddress = QStringLiteral("5 Canal View");
    in.partyTel = QStringLiteral("042-777");
    in.lines = model.linesToSave();
    return in;
}

qint64 SaleOrderTest::post(const SaleDocumentInput &in)
{
    return orders::postSaleOrder(session().posting(), in);
}

qint64 SaleOrderTest::count(const QString &sql, const QVariantList &params)
{
    return db().scalar(sql, params).toLongLong();
}

QVariant SaleOrderTest::value(const QString &sql, const QVariantList &params)
{
    return db().scalar(sql, params);
}

} // namespace kevra::test
