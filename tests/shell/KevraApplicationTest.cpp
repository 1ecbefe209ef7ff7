#include "common/db/DbError.h"
#include "shell/KevraApplication.h"
#include "support/ScriptedMsgBox.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace kevra;

TEST(KevraApplicationTest, DatabaseErrorFromAHandlerIsReportedInsteadOfEndingTheProgram)
{
    test::ScriptedMsgBox boxes;
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked,
                     [] { throw db::DbError(5, QStringLiteral("database is locked")); });
    bool handled = true;
    EXPECT_NO_THROW(handled = deliverReportingDbErrors([&] {
                        button.click();
                        return true;
                    }));
    EXPECT_FALSE(handled);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("database is locked"));
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Kevrabooks"));

    // A delivery that fails nothing passes its own result through, silently.
    EXPECT_TRUE(deliverReportingDbErrors([] { return true; }));
    EXPECT_FALSE(deliverReportingDbErrors([] { return false; }));
    EXPECT_EQ(boxes.count(), 1);
}
