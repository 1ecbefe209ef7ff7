// Every save and delete of a stored document compares the version its screen read on opening
// with the stored one: a document another workstation changed meanwhile is refused with the
// document's own name and serial, and left as the other desk saved it. Opened again (the version
// read afresh), the same save or delete goes through, so the refusal is the compare's alone.
#include "QuotationFixture.h"

#include "common/session/Codes.h"
#include "orders/QuotationStore.h"
#include "orders/SaleOrderStore.h"
#include "payments/SerialClaim.h"
#include "payments/VoucherKind.h"
#include "payments/VoucherStore.h"
#include "sales/CreditNotePosting.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleInvoiceStore.h"
#include "support/SaleDocuments.h"

#include <functional>

namespace kevra::test {
namespace {

const QDate kDate(2026, 8, 10);
const QString kEditedDesc = QStringLiteral("edited on this desk");
const QString kOtherDesc = QStringLiteral("changed on the other desk");

class VersionChecksTest : public QuotationTest {
protected:
    // The header and the number of rows the document has in each table that holds its rows.
    QString stored(qint64 tranNo)
    {
        const db::Recordset h = db().query(
            QStringLiteral("SELECT Version, \"Desc\", TrAmount, Cancel FROM Transactions WHERE TranNo = ?"), {tranNo});
        if (h.recordCount() == 0)
            return QStringLiteral("gone");
        QStringList parts;
        for (int c = 0; c < 4; ++c)
            parts << h.valueAt(0, c).toString();
        for (const char *table : {"SubTransactions", "stockflow", "AgingDr"})
            parts << QString::number(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = ?")
                                               .arg(QLatin1String(table)),
                                           {tranNo}));
        return parts.join('|');
    }

    payments::VoucherInput voucher()
    {
        payments::VoucherInput in;
        in.docNo = QStringLiteral("4");
        in.date = kDate;
        in.accountCode = AccCashInHand;
        in.accountName = session().AccListRst.nameOf(AccCashInHand);
        in.desc = QStringLiteral("Refund");
        payments::PostingLine line;
        line.accCode = kZeta;
        line.accName = kZetaName;
        line.debit = m("500");
        in.lines.push_back(line);
        return in;
    }
    static sales::SaleDocumentInput invoice() { return oneLineInvoice(4, kDate, kZeta, kZetaName, "1000"); }
    static sales::SaleDocumentInput creditNote()
    {
        return oneLineCreditNote(4, kDate, kZeta, kZetaName, 4, kDate.toString(Qt::ISODate), "100");
    }
    // The stored document `tranNo` as its screen hands it to the save, opened at `version`.
    template <class Input>
    static Input opened(Input in, qint64 tranNo, qint64 version)
    {
        in.newRecord = false;
        in.tranNo = tranNo;
        in.storedDocNo = 4;
        in.storedVersion = version;
        in.desc = kEditedDesc;
        return in;
    }
};

TEST_F(VersionChecksTest, ASaveOrDeleteOfADocumentChangedSinceItWasOpenedIsRefusedAndWritesNothing)
{
    const PostingContext ctx = session().posting();
    const payments::VoucherStore vouchers(ctx, payments::BankPaymentKind());
    struct Case {
        const char *what;
        QString typeName;
        std::function<qint64()> store;
        std::function<void(qint64 tranNo, qint64 openedVersion)> act;
        bool deletes;
    };
    const Case cases[] = {
        {"voucher save", "Bank Payment Voucher", [&] { return vouchers.post(voucher()); },
         [&](qint64 t, qint64 v) { vouchers.post(opened(voucher(), t, v)); }, false},
        {"voucher delete", "Bank Payment Voucher", [&] { return vouchers.post(voucher()); },
         [&](qint64 t, qint64 v) { vouchers.remove(t, v); }, true},
        {"invoice delete", "Sale Invoice", [&] { return sales::postSaleInvoice(ctx, invoice()); },
         [&](qint64 t, qint64 v) { sales::SaleDocumentStore(ctx, TranTypeSaleInvoice).remove(t, v); }, true},
        {"credit note save", "Credit Note", [&] { return sales::postCreditNote(ctx, creditNote()); },
         [&](qint64 t, qint64 v) { sales::postCreditNote(ctx, opened(creditNote(), t, v)); }, false},
        {"credit note delete", "Credit Note", [&] { return sales::postCreditNote(ctx, creditNote()); },
         [&](qint64 t, qint64 v) { sales::SaleDocumentStore(ctx, TranTypeSaleReturn).remove(t, v); }, true},
        {"sale order save", "Sale Order", [&] { return orders::postSaleOrder(ctx, invoice()); },
         [&](qint64 t, qint64 v) { orders::postSaleOrder(ctx, opened(invoice(), t, v)); }, false},
        {"quotation save", "Quotation", [&] { return save(quotation("4", {{"Design", "1", "1000"}})); },
         [&](qint64 t, qint64 v) { save(opened(quotation("4", {{"Design", "1", "1000"}}), t, v)); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The credit note credits invoice 4; the invoice's delete needs none against it.
        db().exec(QStringLiteral("DELETE FROM Transactions"));
        if (c.typeName == QStringLiteral("Credit Note"))
            sales::postSaleInvoice(ctx, invoice());
        const qint64 tranNo = c.store();
        const qint64 openedAt = payments::storedVersion(db(), tranNo);

        db().exec(QStringLiteral("UPDATE Transactions SET \"Desc\" = ? WHERE TranNo = ?"), {kOtherDesc, tranNo});
        const QString theirs = stored(tranNo);
        ASSERT_NE(payments::storedVersion(db(), tranNo), openedAt);
        try {
            c.act(tranNo, openedAt);
            ADD_FAILURE() << "not refused";
        } catch (const payments::SaveRefused &e) {
            EXPECT_EQ(e.message().toStdString(), payments::changedElsewhereText(c.typeName, 4).toStdString());
        }
        EXPECT_EQ(stored(tranNo).toStdString(), theirs.toStdString());

        c.act(tranNo, payments::storedVersion(db(), tranNo));
        if (c.deletes) {
            EXPECT_EQ(stored(tranNo), QStringLiteral("gone"));
        } else {
            EXPECT_EQ(value(QStringLiteral("SELECT \"Desc\" FROM Transactions WHERE TranNo = ?"), {tranNo}).toString(),
                      kEditedDesc);
        }
    }
}

} // namespace
} // namespace kevra::test
