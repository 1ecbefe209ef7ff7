// The day book's rows and totals on the small book of BalancesFixture.
#include "BalancesFixture.h"
#include "ledgers/DailyJournalQuery.h"

using namespace kevra;
using namespace kevra::ledgers;
using namespace kevra::test;

// The day book differs here from the balance queries, which leave cancelled documents out: it
// lists their lines with the Cancel mark and adds them up.
TEST_F(BalancesTest, DayBookListsCancelledLinesMarkedAndCountsThem)
{
    db::Recordset rows = dayBookRows(db(), 1, d("2026-08-01"), d("2026-08-01"));
    ASSERT_EQ(rows.recordCount(), 2);
    rows.moveFirst();
    EXPECT_EQ(rows.text("TranRefShort"), "SI 2");
    EXPECT_EQ(rows.text("TranRefLong"), "Sale Invoice No. 2");
    EXPECT_EQ(rows.integer("Cancel"), 1);
    // The day holds just the cancelled invoice of 999.99, so both totals come from its two lines
    // alone.
    const DayBookTotals t = sumDayBook(rows);
    EXPECT_EQ(t.debit.cents(), 99999);
    EXPECT_EQ(t.credit.cents(), 99999);
}

TEST_F(BalancesTest, DayBookIncludesTheOpeningBalancesOnlyFromTheirDay)
{
    db::Recordset from = dayBookRows(db(), 1, d("2026-06-30"), d("2026-07-05"));
    from.moveFirst();
    EXPECT_EQ(from.text("TranRefShort"), "OB 1");
    // Three lines of the opening document and two of the first invoice. Starting one day later, as
    // below, drops the three.
    EXPECT_EQ(from.recordCount(), 3 + 2);
    EXPECT_EQ(dayBookRows(db(), 1, d("2026-07-01"), d("2026-07-05")).recordCount(), 2);
    // A reversed range and another year's range are empty.
    EXPECT_EQ(dayBookRows(db(), 1, d("2026-07-05"), d("2026-07-01")).recordCount(), 0);
    EXPECT_EQ(dayBookRows(db(), 1, d("2027-07-01"), d("2027-07-31")).recordCount(), 0);
}

TEST_F(BalancesTest, DayBookOrdersByDateReferenceTextThenDebitsAndCreditsByAmount)
{
    // Number 9 is posted first and yet listed last, because references sort as text and "1" comes
    // before "9".
    post(41, 9, "2026-10-01", {{kRent, 1000, {}}, {kSupplier, {}, 1000}});
    // The lines are posted out of order to show that they are sorted. The cash line with a zero
    // amount does not come back: four of the five lines are listed.
    post(41, 10, "2026-10-01",
         {{kSupplier, {}, 300}, {kRent, 200, {}}, {kRent, 1100, {}}, {kSupplier, {}, 1000}, {kCash, 0, {}}});
    db::Recordset rows = dayBookRows(db(), 1, d("2026-10-01"), d("2026-10-01"));
    QStringList seen;
    // The side a line does not use reads as empty text, so "1100/" is a debit and "/1000" a
    // credit.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        seen << rows.text("TranRefShort") + ":" + rows.text("Debit") + "/" + rows.text("Credit");
    EXPECT_EQ(seen, (QStringList{"JV 10:1100/", "JV 10:200/", "JV 10:/1000", "JV 10:/300", "JV 9:1000/",
                                 "JV 9:/1000"}));
}

// Documents entered out of date order, cancelled ones among them and several types on a day,
// come in the day book's order: by date, then the reference as text ("JV 10" before "JV 9"),
// then each document's debits and credits by amount.
TEST_F(BalancesTest, DayBookOrdersManyDocumentsOverSeveralDaysAsTheTextsSort)
{
    const int types[] = {41, 32, 29, 39};
    for (int i = 0; i < 60; ++i) {
        // Steps through the five days out of order: i = 0, 1, 2, 3, 4 gives the 1st, 3rd, 5th, 2nd
        // and 4th.
        const QString date = QStringLiteral("2026-11-%1").arg(1 + (i * 7) % 5, 2, 10, QLatin1Char('0'));
        // The two debits differ by 200 and the smaller is posted first, so each document relies on
        // the sorting by amount.
        const qint64 a = 100 + i, b = 300 + i;
        // 61 is prime, so the 60 numbers are all different and no reference repeats. Every sixth
        // document is cancelled.
        post(types[i % 4], 100 + (i * 37) % 61, date,
             {{kRent, a, {}}, {kSupplier, {}, a + b}, {kCash, b, {}}}, i % 6 == 0);
    }
    db::Recordset rows = dayBookRows(db(), 1, d("2026-11-01"), d("2026-11-05"));
    // 60 documents of three lines each, the cancelled ones included.
    ASSERT_EQ(rows.recordCount(), 180);
    struct Seen {
        QString date, ref;
        qint64 debit, credit;
        // States the expected order independently of the query. References compare byte by byte,
        // so "JV 10" comes before "JV 9".
        bool operator<(const Seen &o) const
        {
            // Debit lines first, largest first; then the credit lines, largest first.
            if (date != o.date || ref != o.ref)
                return date != o.date ? date < o.date : ref.toUtf8() < o.ref.toUtf8();
            if ((debit > 0) != (o.debit > 0))
                return debit > 0;
            // Two credit lines both have a debit of 0, so the comparison falls through to their
            // credits.
            return debit != o.debit ? debit > o.debit : credit > o.credit;
        }
    };
    std::vector<Seen> seen;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        seen.push_back({rows.text("TranDate"), rows.text("TranRefShort"), rows.integer("Debit"), rows.integer("Credit")});
    std::vector<Seen> sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    // Neither row may come before the other, so lines alike in all four values may stand in either
    // order. Any other difference means the query delivered a row out of place.
    for (size_t i = 0; i < seen.size(); ++i)
        ASSERT_TRUE(!(seen[i] < sorted[i]) && !(sorted[i] < seen[i]))
            << i << ": " << seen[i].date.toStdString() << " " << seen[i].ref.toStdString() << " against "
            << sorted[i].date.toStdString() << " " << sorted[i].ref.toStdString();
}

TEST_F(BalancesTest, DayBookShowsTheAccountNameStoredWithThePosting)
{
    // Renamed after the posting was made, so the two names differ and the row shows which one is
    // used.
    db().exec("UPDATE AccLevel3 SET AccName = 'Renamed' WHERE AccCode = ?", {kRent});
    db::Recordset rows = dayBookRows(db(), 1, d("2026-07-15"), d("2026-07-15"));
    rows.moveFirst();
    EXPECT_EQ(rows.text("AccName"), "Rent");
}

TEST_F(BalancesTest, DayBookLeavesOutADocumentOfAnUnknownTypeButNotTheDocumentsAroundIt)
{
    post(41, 9, "2026-10-01", {{kRent, 1000, {}}, {kSupplier, {}, 1000}});
    // Only a book kept without its key checks can hold one.
    db().exec("PRAGMA foreign_keys = OFF");
    post(99, 1, "2026-10-01", {{kRent, 500, {}}, {kSupplier, {}, 500}});
    db().exec("PRAGMA foreign_keys = ON");
    // Posted after the unknown document, so that there is a valid one on each side of it.
    post(41, 10, "2026-10-01", {{kRent, 700, {}}, {kSupplier, {}, 700}});
    db::Recordset rows = dayBookRows(db(), 1, d("2026-10-01"), d("2026-10-01"));
    QStringList seen;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        seen << rows.text("TranRefShort") + ":" + rows.text("Debit") + "/" + rows.text("Credit");
    EXPECT_EQ(seen, (QStringList{"JV 10:700/", "JV 10:/700", "JV 9:1000/", "JV 9:/1000"}));
    // 1000 and 700; the 500 of the unknown type is missing from the total as well as from the
    // list.
    EXPECT_EQ(sumDayBook(rows).debit.cents(), 1700);
}
