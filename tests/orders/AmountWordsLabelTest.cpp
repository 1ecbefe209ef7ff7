// The amount-in-words label of a sale document never shows "#Error#": lines typed up to a net of
// 10^15 or more, which has no words and can never be saved, show the ceiling's refusal instead.
#include "QuotationFixture.h"
#include "support/SaleScreenTyping.h"

#include "orders/Quotations.h"

#include <QLabel>
#include <QLineEdit>

using namespace kevra;
using namespace kevra::test;

namespace {

TEST_F(QuotationTest, TheWordsOfANetPastTheTrillionsAreTheCeilingsRefusal)
{
    auto s = showScreen<orders::Quotations>(session());
    typeSaleCustomer(*s, kZeta);
    // Fifty million at fifty million: a quantity and a rate the cells take, a net of 2.5 x 10^15.
    typeSaleLine(*s, 0, QStringLiteral("Line"), QStringLiteral("50000000"), QStringLiteral("50000000"));
    const std::optional<Money> shown = Money::parse(s->TExc->text().remove(u','));
    ASSERT_TRUE(shown) << s->TExc->text().toStdString();
    const Money net = *shown;
    ASSERT_GE(net, Money::fromCents(100'000'000'000'000'000)) << s->TExc->text().toStdString();
    EXPECT_EQ(s->AmtWords->text(), QStringLiteral("An amount or total cannot be more than 999,999,999,999.99."));
}

} // namespace
