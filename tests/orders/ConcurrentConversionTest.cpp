// Two workstations pressing Convert Invoice on one piece of work at the same moment, each
// through its own connection: both find the work not yet invoiced (the question is not asked),
// then both conversions are released together. Whether both press it on the quotation or one
// on the quotation and the other on the order made from it, one invoice is made and the other
// desk is told which, so it can ask its user before a second.
#include "QuotationFixture.h"

#include "common/session/Codes.h"
#include "orders/OrderConversion.h"
#include "orders/QuoteConversion.h"
#include "support/TwoDesks.h"

namespace kevra::test {
namespace {

constexpr int kRounds = 12;

class ConcurrentConversionTest : public QuotationTest {
protected:
    // Convert Invoice on the stored source, its work not invoiced when the desk looked.
    static DeskRound convertDesk(qint64 tranNo, orders::InvoiceMark mark)
    {
        return [tranNo, mark](const PostingContext &ctx, const std::function<void()> &release) {
            const std::optional<qint64> made = orders::invoiceMadeFrom(ctx, tranNo, mark);
            release();
            if (made)
                return QStringLiteral("asked about %1").arg(*made);
            const orders::ConvertedInvoice done = mark == orders::InvoiceMark::Quotation
                                                      ? orders::convertQuotationToInvoice(ctx, tranNo, made)
                                                      : orders::convertSaleOrderToInvoice(ctx, tranNo, made);
            if (done.refusal)
                return done.refusal->text;
            if (done.madeMeanwhile)
                return QStringLiteral("made meanwhile: %1").arg(*done.madeMeanwhile);
            return QStringLiteral("made %1").arg(done.docNo);
        };
    }
    // One round per source pair: exactly one invoice made, the other desk told its serial.
    void expectOneInvoicePerRound(bool secondOnTheOrder)
    {
        TwoDesks desks(fresh->path());
        for (int round = 0; round < kRounds; ++round) {
            const qint64 quote = save(quotation(QString::number(round + 1), {{"Design", "1", "100"}}));
            const orders::ConvertedDocument order = orders::convertQuotationToOrder(session().posting(), quote);
            ASSERT_FALSE(order.refusal);
            const auto [a, b] =
                desks.race(convertDesk(quote, orders::InvoiceMark::Quotation),
                           secondOnTheOrder ? convertDesk(order.tranNo, orders::InvoiceMark::Order)
                                            : convertDesk(quote, orders::InvoiceMark::Quotation));
            const qint64 invoiceNo = round + 1;
            const QString made = QStringLiteral("made %1").arg(invoiceNo);
            const QString told = QStringLiteral("made meanwhile: %1").arg(invoiceNo);
            EXPECT_TRUE((a == made && b == told) || (a == told && b == made))
                << a.toStdString() << " / " << b.toStdString();
            EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = ?", {int(TranTypeSaleInvoice)}),
                      invoiceNo);
        }
    }
};

TEST_F(ConcurrentConversionTest, TwoDesksConvertingOneQuotationMakeOneInvoice)
{
    expectOneInvoicePerRound(false);
}

TEST_F(ConcurrentConversionTest, ADeskOnTheQuotationAndADeskOnItsOrderMakeOneInvoice)
{
    expectOneInvoicePerRound(true);
}

} // namespace
} // namespace kevra::test
