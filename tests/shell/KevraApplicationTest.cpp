#include "common/db/DbError.h"
#include "shell/KevraApplication.h"
#include "support/ScriptedMsgBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

using namespace kevra;

namespace {
// A handler that fails with a database error, reached through Qt's delivery of an event as a
// button's handler is. Not a widget: Qt's widget code is built without clean-ups for an exception
// passing through it, so a click would leave behind what that code holds (the sanitizer run
// counts every leak).
class FailingHandler : public QObject {
protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw db::DbError(5, QStringLiteral("database is locked"));
        return QObject::event(e);
    }
};
} // namespace

TEST(KevraApplicationTest, DatabaseErrorFromAHandlerIsReportedInsteadOfEndingTheProgram)
{
    test::ScriptedMsgBox boxes;
    FailingHandler handler;
    QEvent failing(QEvent::User);
    bool handled = true;
    EXPECT_NO_THROW(handled = deliverReportingDbErrors([&] { return QCoreApplication::sendEvent(&handler, &failing); }));
    EXPECT_FALSE(handled);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("database is locked"));
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Kevrabooks"));

    // A delivery that fails nothing passes its own result through, silently.
    EXPECT_TRUE(deliverReportingDbErrors([] { return true; }));
    EXPECT_FALSE(deliverReportingDbErrors([] { return false; }));
    EXPECT_EQ(boxes.count(), 1);
}
