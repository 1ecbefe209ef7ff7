#include "common/db/Money.h"

#include <gtest/gtest.h>

using kevra::Money;

TEST(Money, ParsesAndRoundsHalfAwayFromZero)
{
    struct Case {
        const char *text;
        long long cents;
    } cases[] = {
        {"10.005", 1001}, {"-0.005", -1},   {"0.004", 0},       {"1234.56", 123456},
        {"1,234.5", 123450}, {"(12.30)", -1230}, {" 7 ", 700}, {"1.005", 101},
        {".5", 50},       {"-2.675", -268}, {"99999999.999", 10000000000},
    };
    for (const auto &c : cases) {
        auto m = Money::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ(m->cents(), c.cents) << c.text;
    }
}

TEST(Money, RejectsTextThatIsNoAmount)
{
    for (const char *t : {"", "abc", "1.2.3", "12a", "-", ".", "1e5"})
        EXPECT_FALSE(Money::parse(QString::fromLatin1(t)).has_value()) << t;
    EXPECT_EQ(Money::parseOrZero(QStringLiteral("x")).cents(), 0);
}

TEST(Money, SumsAreExact)
{
    Money total;
    const Money dime = *Money::parse(QStringLiteral("0.10"));
    for (int i = 0; i < 100000; ++i)
        total += dime;
    EXPECT_EQ(total, *Money::parse(QStringLiteral("10000.00")));
    EXPECT_EQ(total.toString(), QStringLiteral("10000.00"));
}

TEST(Money, ProductRoundsOnceToTheCent)
{
    EXPECT_EQ(Money::fromProduct(3, *Money::parse(QStringLiteral("0.10"))).cents(), 30);
    EXPECT_EQ(Money::fromProduct(0.5, *Money::parse(QStringLiteral("0.05"))).cents(), 3); // 0.025
    EXPECT_EQ(Money::fromProduct(1.5, *Money::parse(QStringLiteral("-0.01"))).cents(), -2);
    EXPECT_EQ(Money::fromProduct(2.5, *Money::parse(QStringLiteral("1234567.89"))).cents(), 308641973); // .725
}

TEST(Money, ReadsDatabaseValues)
{
    EXPECT_EQ(Money::fromDb(QVariant()).cents(), 0);
    EXPECT_EQ(Money::fromDb(QVariant(qlonglong(1234))).cents(), 1234);
    EXPECT_EQ(Money::fromDb(QVariant(QStringLiteral("12.34"))).cents(), 1234);
    EXPECT_EQ(Money(Money::fromCents(-5)).toString(), QStringLiteral("-0.05"));
}
