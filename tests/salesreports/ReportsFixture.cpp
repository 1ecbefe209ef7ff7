/*
 * Writes employees, customers, documents and receivable rows straight into the tables that the
 * report queries read. addDoc and addAging insert one row each, and the other document helpers
 * fill the structs and go through them. Where a document needs a receivable row, the document is
 * inserted first, because its new TranNo links the two.
 */
#include "ReportsFixture.h"

namespace kevra::test {

qint64 ReportsTest::addEmployee(const QString &name, const QString &department)
{
    // A missing department is stored as NULL, not as an empty string.
    return db().insert(QStringLiteral("Employees"), {QStringLiteral("EmpName"), QStringLiteral("Department")},
                       {name, department.isEmpty() ? QVariant() : QVariant(department)});
}

void ReportsTest::addCustomer(qint64 code, const QString &name, qint64 empId, qint64 level2, qint64 sector,
                              qint64 region1, qint64 region2)
{
    db().exec(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, EmpID, SectorID,"
                             " Region1ID, Region2ID) VALUES (?, ?, 120, ?, ?, ?, ?, ?)"),
              {code, name, level2, empId, sector, region1, region2});
    // The session keeps a loaded account list, so it is read again here; otherwise it would not
    // hold the new customer.
    session().AccListRst.load(db());
}

qint64 ReportsTest::addDoc(const Doc &d)
{
    // Names and values pair up by position, so a new column needs its value at the same place in
    // the second list.
    return db().insert(QStringLiteral("Transactions"),
                       {"TranType", "DocNo", "TranDate", "PartyCode", "PartyCode2", "Text1", "Text2", "TrAmount",
                        "Discount", "Received", "Carriage", "AdditionalTax", "EmpID", "D1", "Nature", "Cancel", "FYID"},
                       {d.type, d.docNo, d.date, d.partyCode, d.partyCode2, d.text1, d.text2, d.trAmount, d.discount,
                        d.received, d.carriage, d.additionalTax, d.empId, d.d1, d.nature, d.cancel ? 1 : 0, d.fyid});
}

void ReportsTest::addAging(const AgingRow &r)
{
    // A zero docNo2 and an empty date2 fall back to the invoice's number and date, which makes an
    // invoice's own row name itself as the writer.
    db().insert(QStringLiteral("AgingDr"),
                {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "TrAmount",
                 "Return", "Payment", "WHTax", "AdvAdj", "Discount", "TotPayment", "FYID"},
                {r.tranNo, r.docNo, r.docNo2 ? r.docNo2 : r.docNo, r.date, r.date2.isEmpty() ? r.date : r.date2,
                 r.party, r.type, r.trAmount, r.ret, r.payment, r.whTax, r.advAdj, r.discount, r.totPayment, r.fyid});
}

qint64 ReportsTest::addSale(int type, qint64 docNo, const QString &date, qint64 party, const QString &name, qint64 net,
                            qint64 discount, qint64 empId, bool cancel, int fyid)
{
    Doc d;
    d.type = type;
    d.docNo = docNo;
    d.date = date;
    d.partyCode2 = party;
    d.text1 = name;
    d.text2 = QStringLiteral("Mall Road");
    // The net amount is stored beside the discount, so 100000 with a discount of 5000 stands for a
    // gross of 105000.
    d.trAmount = net;
    d.discount = discount;
    d.empId = empId;
    d.cancel = cancel;
    d.fyid = fyid;
    return addDoc(d);
}

qint64 ReportsTest::addSettling(const Doc &d, AgingRow r)
{
    // The year is not taken over from d: r.fyid keeps its own value, so a settlement in another
    // year has to set both.
    r.tranNo = addDoc(d);
    r.type = d.type;
    r.docNo2 = d.docNo;
    r.date2 = d.date;
    // Receipts carry the customer in partyCode and credit notes in partyCode2; the first that is
    // not zero is used.
    r.party = d.partyCode ? d.partyCode : d.partyCode2;
    addAging(r);
    return r.tranNo;
}

qint64 ReportsTest::addInvoice(qint64 docNo, const QString &date, qint64 party, qint64 amount, qint64 received,
                               bool cancel, qint64 empId, int fyid)
{
    Doc d;
    d.type = 32;
    d.docNo = docNo;
    d.date = date;
    d.partyCode2 = party;
    d.trAmount = amount;
    d.received = received;
    d.cancel = cancel;
    d.empId = empId;
    d.fyid = fyid;
    const qint64 tranNo = addDoc(d);
    // A cancelled invoice leaves its document but no receivable row.
    if (!cancel) {
        AgingRow r;
        r.tranNo = tranNo;
        r.docNo = docNo;
        r.date = date;
        r.party = party;
        r.trAmount = amount;
        r.payment = received;
        // Nothing but cash is taken at the sale, so both payment columns are equal: 100000 with
        // 40000 received leaves 60000 open.
        r.totPayment = received;
        r.fyid = fyid;
        addAging(r);
    }
    return tranNo;
}

} // namespace kevra::test
