/*
 * Makes one template database on first use and copies it for each test, so a test can change its
 * data without touching another's. The fixtures open the copy with the same key that made the
 * template. Within one test, loginAs can run again on the same copy, so earlier changes to the
 * data are still there.
 */
#include "support/Fixtures.h"

#include "common/ui/MsgBox.h"
#include "database/DeliveredDatabase.h"

#include <QDate>
#include <QFile>

namespace kevra::test {

QString testPassword()
{
    return QStringLiteral("kevra-test-key");
}

namespace {
// A fixed day keeps the shipped year (2026-27) the same on every run.
const QDate kTemplateDay(2026, 12, 17);

const QString &templatePath()
{
    // Both statics last until the program ends, so the template outlives each copy made from it;
    // dir comes first because the lambda needs its folder.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("template.MDB"));
        makeDeliveredDatabase(p, testPassword(), kTemplateDay);
        return p;
    }();
    return path;
}
} // namespace

FreshDatabase::FreshDatabase()
{
    m_path = m_dir.filePath(QStringLiteral("Uninstall.MDB"));
    if (!QFile::copy(templatePath(), m_path))
        throw std::runtime_error("cannot copy the template database");
}

void DatabaseTest::SetUp()
{
    fresh = std::make_unique<FreshDatabase>();
    conn.open(fresh->path(), testPassword());
}

void SessionTest::SetUp()
{
    fresh = std::make_unique<FreshDatabase>();
    loginAs(1);
}

void SessionTest::TearDown()
{
    sessionPtr.reset();
}

void SessionTest::loginAs(int userId)
{
    // Ends the old session before the new one is built; the assignment alone would have both alive
    // for a moment.
    sessionPtr.reset();
    sessionPtr = std::make_unique<Session>();
    Session &s = *sessionPtr;
    // The handler may hold a reference to its own session because the object stays in place on the
    // heap.
    s.noticeHandler = [&s](const QString &text, const QString &title) { ui::MsgInfo(text, title, s.messageParent); };
    s.Kevraconn.open(fresh->path(), testPassword());
    // A second login as user 3 finds the row and adds no duplicate.
    if (userId != 1 && s.Kevraconn.scalar(QStringLiteral("SELECT count(*) FROM users WHERE UserID = ?"), {userId})
                               .toInt() == 0) {
        s.Kevraconn.insert(QStringLiteral("users"), {"UserID", "UserName", "Password", "Notes"},
                           {userId, QStringLiteral("Operator %1").arg(userId), QString(), QString()});
    }
    s.fillLoginRecord(userId, 1);
}

void SessionTest::setRight(int rightId, int userId, bool denied)
{
    const QString column = Session::operatorColumn(userId);
    // A failed assertion leaves only this method; the calling test runs on.
    ASSERT_FALSE(column.isEmpty());
    db().exec(QStringLiteral("UPDATE userrights SET %1 = ? WHERE RightID = ?").arg(column), {denied ? 1 : 0, rightId});
}

} // namespace kevra::test
