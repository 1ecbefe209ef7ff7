/*
 * Seeds the rows the credit note tests start from and builds the input they post. SetUp adds the
 * two customers before each test, and a test then stores the invoices or receipts it needs. Each
 * store function inserts the Transactions header first and hands back its id, which also goes into
 * the TranNo of the AgingDr row. note() writes nothing: its result reaches the tables only when a
 * test passes it to postCreditNote.
 */
#include "CreditNoteFixture.h"

#include "common/session/Codes.h"

namespace kevra::test {

using sales::SaleDocumentInput;

void CreditNoteTest::SetUp()
{
    SessionTest::SetUp();
    db().insert("AccLevel3",
                {"AccCode", "AccName", "Level1ID", "Level2ID", "Address", "Phone", "CreditTerms"},
                {kAbc, kAbcName, 120, 12001, "5 Canal Road", "042-111", "30 days"});
    db().insert("AccLevel3", {"AccCode", "AccName", "Level1ID", "Level2ID"}, {kXyz, kXyzName, 120, 12001});
}

SaleDocumentInput CreditNoteTest::note(const QString &serial, const QString &net, const QString &paid)
{
    SaleDocumentInput in;
    in.docNo = serial;
    in.date = QDate(2026, 7, 10);
    // Number and date together name the credited invoice, so both have to match what
    // creditedInvoice() stores.
    in.d1 = QStringLiteral("12");
    in.d1Date = QStringLiteral("2026-07-05");
    in.terms = QStringLiteral("30 days");
    in.desc = QStringLiteral("Returned services");
    in.incomeCode = QString::number(AccSaleReturns);
    in.incomeName = QStringLiteral("Sale Returns");
    in.partyCode = QString::number(kAbc);
    in.partyName = kAbcName;
    in.partyAddress = QStringLiteral("5 Canal Road");
    in.partyTel = QStringLiteral("042-111");
    in.netTotal = m(net);
    in.received = m(paid);
    // Derived once: 1000.00 with 400.00 paid leaves 600.00. A test that changes netTotal or
    // received afterwards has to set balance again.
    in.balance = in.netTotal - in.received;
    // A note of zero gets no item line at all; otherwise quantity 1 makes rate and amount both
    // equal the net total.
    if (!in.netTotal.isZero())
        in.lines.push_back({1, QStringLiteral("Repair"), 1, QString(), in.netTotal, in.netTotal, QString()});
    return in;
}

qint64 CreditNoteTest::storeInvoice(qint64 docNo, const QString &date, qint64 party, const QString &net,
                                    const QString &received, bool cancelled, int fyid)
{
    const Money total = m(net), paid = m(received);
    const qint64 tranNo =
        db().insert("Transactions",
                    {"DocNo", "DocNo2", "TranDate", "TranType", "PartyCode", "PartyCode2", "TrAmount",
                     "Received", "Balance", "FYID", "Cancel"},
                    {docNo, docNo, date, int(TranTypeSaleInvoice), AccSales, party, total.toDb(), paid.toDb(),
                     (total - paid).toDb(), fyid, cancelled ? 1 : 0});
    // A cancelled invoice keeps its header only, so nothing is owed on it. Here PartyCode is the
    // customer, whereas the header has the sales account there and the customer in PartyCode2.
    if (!cancelled)
        db().insert("AgingDr",
                    {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType",
                     "TrAmount", "Payment", "TotPayment", "FYID"},
                    {tranNo, docNo, docNo, date, date, party, int(TranTypeSaleInvoice), total.toDb(),
                     paid.toDb(), paid.toDb(), fyid});
    return tranNo;
}

qint64 CreditNoteTest::storeOpeningInvoice(qint64 docNo, const QString &date, qint64 party,
                                           const QString &amount)
{
    // The header has no number, party or amount of its own; those stand in the AgingDr row.
    const qint64 tranNo = db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID"},
                                      {0, "2026-07-01", int(TranTypeOpeningBalance), 1});
    db().insert(
        "AgingDr",
        {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "TrAmount", "FYID"},
        {tranNo, docNo, docNo, date, date, party, int(TranTypeOpeningBalance), m(amount).toDb(), 1});
    return tranNo;
}

qint64 CreditNoteTest::storeReceipt(qint64 docNo, qint64 invoiceNo, const QString &invoiceDate, qint64 party,
                                    const Allocation &a, bool cancelled, int type)
{
    // The invoice is lowered by all four parts, while the header's TrAmount holds the payment
    // alone: 900.00 paid with 100.00 tax gives TrAmount 90000 and TotPayment 100000.
    const Money total = m(a.payment) + m(a.whTax) + m(a.advAdj) + m(a.discount);
    const qint64 tranNo =
        db().insert("Transactions",
                    {"DocNo", "DocNo2", "TranDate", "TranType", "PartyCode2", "TrAmount", "FYID", "Cancel"},
                    {docNo, docNo, "2026-08-01", type, party, m(a.payment).toDb(), 1, cancelled ? 1 : 0});
    // DocNo and TranDate are the invoice's, which ties the row to it; the receipt's own number and
    // date go into DocNo2 and TranDate2. The row is written for a cancelled receipt too.
    db().insert("AgingDr",
                {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "Payment",
                 "WHTax", "Discount", "AdvAdj", "TotPayment", "FYID"},
                {tranNo, invoiceNo, docNo, invoiceDate, "2026-08-01", party, type, m(a.payment).toDb(),
                 m(a.whTax).toDb(), m(a.discount).toDb(), m(a.advAdj).toDb(), total.toDb(), 1});
    return tranNo;
}

qint64 CreditNoteTest::count(const QString &sql, const QVariantList &params)
{
    // Also reads a single number column, such as a Cancel flag; a NULL value comes out as 0.
    return db().scalar(sql, params).toLongLong();
}

} // namespace kevra::test
