#include "ShellFixtures.h"

#include "common/session/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

namespace kevra::test {

int StandInScreen::created = 0;
int StandInScreen::editingCalls = 0;
bool StandInScreen::loadSawLOpen = false;

StandInScreen::StandInScreen(Session &session, QWidget *parent)
    : QWidget(parent)
{
    ++created;
    loadSawLOpen = session.LOpen;
}

PlatformRecorder::PlatformRecorder(QDate today)
{
    ui::PlatformHooks hooks;
    hooks.now = [today] { return QDateTime(today, QTime(10, 0)); };
    // startSucceeds is read at each call, so a test may change it midway; a refused start is still
    // recorded.
    hooks.startProgram = [this](const QString &program) {
        started << program;
        return startSucceeds;
    };
    hooks.openUrl = [](const QString &) { return true; };
    m_previous = ui::setPlatformHooks(hooks);
}

PlatformRecorder::~PlatformRecorder()
{
    ui::setPlatformHooks(m_previous);
}

void ParentTest::SetUp()
{
    StandInScreen::reset();
    platform = std::make_unique<PlatformRecorder>();
    fresh = std::make_unique<FreshDatabase>();
    logInAs(1);
}

void ParentTest::TearDown()
{
    if (parent)
        parent->session.ExitOpt = true;
    // The window goes first, while its database file and the replaced hooks still stand; widgets
    // left to deleteLater follow.
    parent.reset();
    processDeferredDeletes();
}

void ParentTest::logInAs(int userId)
{
    if (parent)
        parent->session.ExitOpt = true;
    parent.reset();
    // User 1 is taken to exist already. Another user is added at the first login only, and this
    // connection closes before the window opens its own.
    if (userId != 1) {
        db::Connection conn;
        conn.open(fresh->path(), testPassword());
        if (conn.scalar(QStringLiteral("SELECT count(*) FROM users WHERE UserID = ?"), {userId}).toInt() == 0)
            addUser(conn, userId);
    }
    parent = std::make_unique<Parent>();
    parent->screenWidthPixels = [] { return 1024; };
    ASSERT_TRUE(parent->logIn(fresh->path(), testPassword(), userId, 1));
}

void ParentTest::setRight(int rightId, int userId, bool denied)
{
    // A column name cannot be a bound value, so it is written into the text. A 1 denies the right.
    parent->session.Kevraconn.exec(
        QStringLiteral("UPDATE userrights SET %1 = ? WHERE RightID = ?").arg(Session::operatorColumn(userId)),
        {denied ? 1 : 0, rightId});
}

void ParentTest::registerStandIn(const QString &screen)
{
    parent->screens.add<StandInScreen>(screen);
    parent->refreshMenuAvailability();
}

bool ParentTest::closeMainWindow()
{
    const bool closed = parent->close();
    processDeferredDeletes();
    return closed;
}

void addUser(db::Connection &conn, int userId, const QString &password)
{
    conn.insert(QStringLiteral("users"), {"UserID", "UserName", "Password", "Notes"},
                {userId, QStringLiteral("Operator %1").arg(userId), password, QString()});
}

// Numbers run per document type, starting at 1. Nothing checks that the postings balance. An
// amount of 500 gives Debit 500 and a null Credit, -500 the reverse, and 0 leaves both null.
qint64 postDocument(db::Connection &conn, int tranType, QDate date, qint64 trAmount, std::vector<Posting> postings,
                    int fyid, bool cancelled)
{
    const qint64 docNo = conn.scalar(QStringLiteral("SELECT IFNULL(MAX(DocNo), 0) + 1 FROM Transactions WHERE TranType = ?"),
                                     {tranType})
                             .toLongLong();
    const qint64 tranNo = conn.insert(QStringLiteral("Transactions"),
                                      {"DocNo", "DocNo2", "TranDate", "TranType", "TrAmount", "FYID", "Cancel"},
                                      {docNo, docNo, date.toString(Qt::ISODate), tranType, trAmount, fyid, cancelled ? 1 : 0});
    for (const Posting &p : postings) {
        conn.insert(QStringLiteral("SubTransactions"), {"TranNo", "AccCode", "Debit", "Credit"},
                    {tranNo, p.accCode, p.cents > 0 ? QVariant(p.cents) : QVariant(),
                     p.cents < 0 ? QVariant(-p.cents) : QVariant()});
    }
    return tranNo;
}

void processDeferredDeletes()
{
    // processEvents alone does not deliver deferred deletes outside a running event loop, so they
    // are sent by name first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace kevra::test
