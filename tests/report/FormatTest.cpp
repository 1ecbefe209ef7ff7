/*
 * Compares the text that Format returns for amounts, doubles, dates and database values with the
 * exact text expected. Most cases stand in tables of value, format and result, and a loop reports
 * the failing value, so one wrong row does not hide the others. The same rules are tried through
 * several argument types, because a value may arrive as Money, as a double or inside a QVariant.
 * The last test changes the default locale of the whole process and has to put it back.
 */
#include "common/text/Format.h"

#include <QLocale>
#include <gtest/gtest.h>

using kevra::Money;
using kevra::text::Format;

namespace {

// The parse result is dereferenced at once, so `text` must be an amount that Money can read.
Money money(const char *text) { return *Money::parse(QString::fromLatin1(text)); }

struct NumberCase {
    const char *value; // parsed as Money
    const char *format;
    const char *expected;
};

// The part after the semicolon formats negative amounts and replaces the minus sign; without it a
// minus is put in front. Halves round away from zero, so 2.5 gives 3 and -0.5 gives -1. Zeros in
// the format set the least number of digits, not the most: "00" turns 1.5 into 02 but leaves 123
// whole.
const NumberCase kMoneyCases[] = {
    {"7999.6", "#,##0;(#,##0)", "8,000"},
    {"-500", "#,##0;(#,##0)", "(500)"},
    {"-0.4", "#,##0;(#,##0)", "0"}, // rounds to zero: no parentheses
    {"1234.5", "#,##0.00;(#,##0.00)", "1,234.50"},
    {"-1250", "#,##0.00;(#,##0.00)", "(1,250.00)"},
    {"1234567.89", "#,##0.00", "1,234,567.89"},
    {"-1234567.89", "#,##0.00", "-1,234,567.89"},
    {"0", "#,##0.00;(#,##0.00)", "0.00"},
    {"12.5", "0.00", "12.50"},
    {"-12.5", "0.00", "-12.50"},
    {"-12.5", "0.00;(0.00)", "(12.50)"},
    {"999.995", "0.00", "1000.00"},
    {"1234.56", "Fixed", "1234.56"},
    {"-3", "Fixed", "-3.00"},
    {"0.5", "0", "1"},
    {"-0.5", "0", "-1"},
    {"2.5", "0", "3"},
    {"1.5", "00", "02"},
    {"123", "00", "123"},
    {"100", "#,##0", "100"},
    {"1000", "#,##0", "1,000"},
    {"999999.5", "#,##0;(#,##0)", "1,000,000"},
};

} // namespace

TEST(Format, NumberFormatsOnMoneyAreExact)
{
    for (const auto &c : kMoneyCases)
        EXPECT_EQ(Format(money(c.value), QString::fromLatin1(c.format)),
                  QString::fromLatin1(c.expected))
            << c.value << " with " << c.format;
}

TEST(Format, DoublesRoundHalfAwayFromZeroOnTheirDecimalValue)
{
    struct Case {
        double value;
        const char *format;
        const char *expected;
    } cases[] = {
        {7999.6, "#,##0;(#,##0)", "8,000"}, {-500.0, "#,##0;(#,##0)", "(500)"},
        {2.675, "0.00", "2.68"},            {1.005, "0.00", "1.01"},
        {-2.675, "0.00;(0.00)", "(2.68)"},  {0.125, "0.00", "0.13"},
        {1e20, "#,##0", "100,000,000,000,000,000,000"},
        {0.1 + 0.2, "0.00", "0.30"},        {3.0, "0", "3"},
        {1234.5, "#,##0.00;(#,##0.00)", "1,234.50"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.format)), QString::fromLatin1(c.expected))
            << c.value << " with " << c.format;
}

TEST(Format, DateFormats)
{
    const QDate date(2009, 7, 1);
    const QDateTime afternoon(QDate(2026, 12, 5), QTime(15, 4, 9));
    const QDateTime midnight(QDate(2026, 12, 5), QTime(0, 30, 0));
    struct Case {
        QVariant value;
        const char *format;
        const char *expected;
    } cases[] = {
        {date, "dd-mm-yyyy", "01-07-2009"},       {date, "dd-MM-yyyy", "01-07-2009"},
        {date, "dd-MM-yy", "01-07-09"},           {date, "d-M-yyyy", "1-7-2009"},
        {date, "dd/MM/yyyy", "01/07/2009"},       {date, "mmm d, yyyy", "Jul 1, 2009"},
        {date, "MMMM dd, yyyy", "July 01, 2009"}, {afternoon, "hh-mm-ss am/pm", "03-04-09 pm"},
        {midnight, "hh-mm-ss am/pm", "12-30-00 am"}, {afternoon, "dd-mm-yy", "05-12-26"},
        {QStringLiteral("2026-07-31"), "d-M-yyyy", "31-7-2026"},
        {QStringLiteral("2026-07-31 08:15:00"), "dd-MM-yyyy", "31-07-2026"},
        {QStringLiteral("not a date"), "dd-MM-yyyy", "not a date"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.format)), QString::fromLatin1(c.expected))
            << c.value.toString().toStdString() << " with " << c.format;
}

TEST(Format, DatabaseValues)
{
    // Null reads as empty text; integers are exact; numeric text is formatted as written.
    EXPECT_EQ(Format(QVariant(), "#,##0.00"), QString());
    // A null that has a type must read as empty too, not as the 0 its type would default to.
    EXPECT_EQ(Format(QVariant(QMetaType::fromType<qlonglong>()), "0"), QString());
    // This is 2^53 + 1, which a double cannot hold; on the way through one it would end in 992.
    EXPECT_EQ(Format(QVariant(qlonglong(9007199254740993)), "#,##0"),
              QStringLiteral("9,007,199,254,740,993"));
    EXPECT_EQ(Format(QVariant(QStringLiteral("1234.565")), "#,##0.00"),
              QStringLiteral("1,234.57"));
    EXPECT_EQ(Format(QVariant(QStringLiteral("Cheque")), "#,##0.00"), QStringLiteral("Cheque"));
    EXPECT_EQ(Format(QVariant::fromValue(money("-1250")), "#,##0.00;(#,##0.00)"),
              QStringLiteral("(1,250.00)"));
    EXPECT_EQ(Format(QVariant(42), "0"), QStringLiteral("42"));
}

TEST(Format, StoredDatesAndMomentsAsText)
{
    // A stored text is formatted as the day or moment it names; anything else is shown as is.
    const std::vector<std::pair<QString, QString>> cases = {
        {"2026-07-01", "01-07-26 00:00"},
        {" 2026-12-31 ", "31-12-26 00:00"},
        {"2024-02-29", "29-02-24 00:00"},
        {"2026-07-01 15:04:09", "01-07-26 15:04"},
        {"2026-02-30", "2026-02-30"},
        {"2026-7-01", "2026-7-01"},
        {"2026/07/01", "2026/07/01"},
        {"2026-07-0x", "2026-07-0x"},
        {"Cheque", "Cheque"},
    };
    for (const auto &[stored, shown] : cases)
        EXPECT_EQ(Format(QVariant(stored), "dd-MM-yy hh:mm"), shown) << stored.toStdString();
}

TEST(Format, IgnoresTheMachinesLocale)
{
    const QLocale saved;
    // German swaps the two separators, so output that followed the locale would show 1.234,50.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Format(7999.6, "#,##0;(#,##0)"), QStringLiteral("8,000"));
    EXPECT_EQ(Format(money("1234.5"), "#,##0.00;(#,##0.00)"), QStringLiteral("1,234.50"));
    EXPECT_EQ(Format(1234.5, "#,##0.00;(#,##0.00)"), QStringLiteral("1,234.50"));
    EXPECT_EQ(Format(QDate(2009, 7, 1), "mmm d, yyyy"), QStringLiteral("Jul 1, 2009"));
    // March is the telling month, as its German name is März.
    EXPECT_EQ(Format(QDate(2009, 3, 1), "MMMM dd, yyyy"), QStringLiteral("March 01, 2009"));
    // The default locale belongs to the process, so later tests would inherit the German one.
    // EXPECT does not leave the function, so this line is reached after a failed comparison too.
    QLocale::setDefault(saved);
}
