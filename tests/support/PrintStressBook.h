// PrintStressBook: a book filled the way a real company fills it at the limits, for tests that look
// at screens and print-outs as a user of such a book sees them: the company row at full length
// (a 100-character name), main types, sub types and accounts with long names (one at the full
// 255 characters), a bank and customers with long names, an employee and a job with every field
// at length. Amounts come from the values here: one amount at the ceiling of a single amount,
// and enough of them for sums past it.
//
// Documents are not written here: tests save them through the stores the screens use, with the
// texts and amounts below, so what they print is what a saved document holds.
#pragma once

#include "common/db/Connection.h"
#include "support/Fixtures.h"

#include <QString>

namespace kevra::test::stress {

// The largest single amount, 999,999,999,999.99, in cents, and as typed.
inline constexpr qint64 kCeiling = 99999999999999;
inline const QString kCeilingText = QStringLiteral("999999999999.99");

// Words repeated (the last one cut) to exactly `length` characters, starting with `lead`.
QString textOfLength(const QString &lead, int length);

QString companyName();   // 100 characters
QString longName(const QString &lead); // 60 characters: a customer, a bank, an account
QString fullName(const QString &lead); // 255 characters, the most a name field holds
QString narration();     // 250 characters, a line's or document's description
QString itemName(int n); // 250 characters, an item line's text

// The accounts the book adds (codes of the shipped chart's types and sub types).
inline constexpr qint64 kBank = 11001001;
inline constexpr qint64 kCustomer = 12001002;   // the customer at the full 255 characters
inline constexpr qint64 kCustomer2 = 12001003;
inline constexpr qint64 kExpense = 60001003;
inline constexpr qint64 kIncome = 40001003;
inline constexpr qint64 kCapital = 32001002;

// Fills the book behind `conn` (the company row, the chart, master data); the session must log
// in again afterwards to read the company row (StressBookTest does).
void Fill(db::Connection &conn);

// The stored name of an account of the book.
QString AccountName(db::Connection &conn, qint64 code);

// The job the book adds, and its employee in charge.
qint64 JobId(db::Connection &conn);

} // namespace kevra::test::stress

namespace kevra::test {

// A logged-in session on a stress book.
class StressBookTest : public SessionTest {
protected:
    void SetUp() override;
};

} // namespace kevra::test
