// The stress book as a database file, to look at the program itself on it: with KEVRA_STRESS_BOOK
// naming a file, the book is written there under the test databases' key (the program reads it
// with that key as the Password of its Kevra.ini); without it there is nothing to write.
#include "support/Fixtures.h"
#include "support/StressBook.h"

#include <QFile>

using namespace kevra;
using namespace kevra::test;

TEST(StressBookFile, IsWrittenWhereAsked)
{
    const QString path = qEnvironmentVariable("KEVRA_STRESS_BOOK");
    if (path.isEmpty())
        GTEST_SKIP() << "KEVRA_STRESS_BOOK names no file to write the stress book to";
    const FreshDatabase fresh;
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(fresh.path(), path)) << path.toStdString();
    db::Connection conn;
    conn.open(path, testPassword());
    stress::fillStressBook(conn);
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = ?"), {stress::FirstCustomer})
                  .toInt(),
              1);
}
