/*
 * Prepares the database, clock and session that the quotation tests share, and turns short line
 * descriptions into complete quotation input. Setup runs from base session to clock, rows and
 * finally the account list, because each step uses what the earlier ones made. A test then usually
 * builds input with quotation(), stores it with save(), and checks the tables through count() and
 * value().
 */
#include "QuotationFixture.h"

#include "common/session/Codes.h"
#include "common/ui/Platform.h"
#include "sales/SaleLineModel.h"

namespace kevra::test {

using orders::QuotationInput;

void QuotationTest::SetUp()
{
    SessionTest::SetUp();
    ui::PlatformHooks hooks;
    hooks.now = [] { return QDateTime(QDate(2026, 9, 15), QTime(10, 30, 0)); };
    ui::setPlatformHooks(hooks);
    // The key is kept because the customer row below refers to this employee.
    empId = db().insert("Employees", {"EmpName", "Status"}, {"Sara Khan", 0});
    db().insert("AccLevel3",
                {"AccCode", "AccName", "Level1ID", "Level2ID", "Address", "Phone", "Contact", "CreditTerms", "EmpID"},
                {kZeta, kZetaName, 120, 12001, "7 Canal View", "042-777", "Mr. Ali", "30 days", empId});
    db().insert("AccLevel3", {"AccCode", "AccName", "Level1ID", "Level2ID"}, {kNova, kNovaName, 120, 12001});
    // Must follow the inserts: the account list is read from the database here, and quotation()
    // looks up customer names in it.
    prepareSession();
}

void QuotationTest::prepareSession()
{
    session().CurrencyName = QStringLiteral("Rupees");
    session().CurrencySymbol = QStringLiteral("Rs.");
    session().AccListRst.load(db());
}

void QuotationTest::TearDown()
{
    // The hooks are set outside the fixture object, so the fixed clock would otherwise carry over
    // into later tests.
    ui::setPlatformHooks({});
    SessionTest::TearDown();
}

std::vector<sales::SaleLine> QuotationTest::lines(std::initializer_list<QuoteLine> lines)
{
    sales::SaleLineModel model;
    // Rows must exist before model.index() can address them.
    model.PadGridRows(sales::SaleInvoiceGridCapacity);
    int row = 0;
    for (const QuoteLine &l : lines) {
        model.setData(model.index(row, sales::ColDescription), l.name);
        model.setData(model.index(row, sales::ColQuantity), l.quantity);
        model.setData(model.index(row, sales::ColUnit), l.unit);
        model.setData(model.index(row, sales::ColRate), l.rate);
        if (!l.details.isEmpty())
            model.setDetails(row, l.details);
        ++row;
    }
    return model.linesToSave();
}

// Only code and name follow the party argument; address, phone and contact are Zeta's for any
// customer.
QuotationInput QuotationTest::quotation(const QString &serial, std::initializer_list<QuoteLine> items, qint64 party)
{
    QuotationInput in;
    in.docNo = serial;
    in.date = QDate(2026, 8, 10);
    in.terms = QStringLiteral("30 days");
    in.desc = QStringLiteral("Brochure work");
    in.d1 = QStringLiteral("QUOTATION");
    in.d1Date = QStringLiteral("end of September");
    in.partyCode = QString::number(party);
    in.partyName = session().AccListRst.nameOf(party);
    in.partyAddress = QStringLiteral("7 Canal View");
    in.partyTel = QStringLiteral("042-777");
    in.contact = QStringLiteral("Mr. Ali");
    in.conditions = QStringLiteral("Prices valid for 30 days.");
    in.lines = lines(items);
    return in;
}

qint64 QuotationTest::save(const QuotationInput &in)
{
    // Goes straight to the store without calling validateQuotation() first; tests of the checks
    // call that themselves.
    return orders::saveQuotation(session().posting(), in);
}

qint64 QuotationTest::count(const QString &sql, const QVariantList &params)
{
    // A NULL or non-numeric result becomes 0.
    return db().scalar(sql, params).toLongLong();
}

QVariant QuotationTest::value(const QString &sql, const QVariantList &params)
{
    return db().scalar(sql, params);
}

} // namespace kevra::test
