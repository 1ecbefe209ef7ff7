// Kevravault's checks of what it has just written: a copy damaged on its way to the disk is
// refused by the back-up, the restore and the compact, and the live data stays as it was.
#include "VaultFixture.h"

#include "backup/DatabaseCopy.h"

#include <QFile>
#include <QFileInfo>

using namespace kevra;
using kevra::test::VaultTest;

namespace {

// Damages the nth file Kevravault finishes writing (1 = the first) as a failing disk would: its
// first page, so it no longer opens, or a page in its middle, so it opens and only a full check
// of its pages finds the fault.
class DamagedWrite {
public:
    enum class Where { FirstPage, MiddlePage };
    DamagedWrite(int nth, Where where)
    {
        m_previous = vault::setWrittenFileHook([this, nth, where](const QString &path) {
            if (++m_written == nth)
                damage(path, where);
        });
    }
    ~DamagedWrite() { vault::setWrittenFileHook(m_previous); }
    DamagedWrite(const DamagedWrite &) = delete;
    DamagedWrite &operator=(const DamagedWrite &) = delete;
    int written() const { return m_written; }

private:
    static void damage(const QString &path, Where where)
    {
        constexpr qint64 kPage = 4096;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 pages = f.size() / kPage;
        ASSERT_GE(pages, 4);
        ASSERT_TRUE(f.seek(where == Where::FirstPage ? 0 : pages / 2 * kPage));
        ASSERT_EQ(f.write(QByteArray(kPage, 'Z')), kPage);
    }

    vault::WrittenFileHook m_previous;
    int m_written = 0;
};

TEST_F(VaultTest, CopyDamagedOnItsWayToTheDiskIsRefusedAndTheLiveDataStaysAsItWas)
{
    const QString backUp = outPath("back-up.mdb");
    ASSERT_TRUE(QFile::copy(livePath(), backUp));
    markLiveData("today's work");
    const QByteArray liveBefore = bytes(livePath());
    const QByteArray backUpBefore = bytes(backUp);

    struct Case {
        const char *name;
        int button; // Op1: back up, restore, compact
        int nth;    // the file written that is damaged
        DamagedWrite::Where where;
        const char *title;
        const char *failure;
    };
    const char *const notSaved = "Your back-up could not be saved.";
    const char *const notRestored = "Your back-up could not be restored. Your current data has not been changed.";
    const char *const notCompacted = "Your data could not be compacted and repaired.";
    const Case cases[] = {
        {"back-up copy", 0, 1, DamagedWrite::Where::FirstPage, "Back-Up Data", notSaved},
        {"restore's safety copy", 1, 1, DamagedWrite::Where::FirstPage, "Restore Back-Up", notRestored},
        {"restore's copy of the back-up", 1, 2, DamagedWrite::Where::MiddlePage, "Restore Back-Up", notRestored},
        {"compact's safety copy", 2, 1, DamagedWrite::Where::FirstPage, "Compact and Repair Data", notCompacted},
        {"compacted copy", 2, 3, DamagedWrite::Where::MiddlePage, "Compact and Repair Data", notCompacted},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform.boxes.clear();
        const QString target = outPath("copy.mdb");
        if (c.button == 0)
            platform.files << target;
        else
            platform.answers << true;
        if (c.button == 1)
            platform.files << backUp;
        {
            DamagedWrite damaged(c.nth, c.where);
            window().Op1[c.button]->click();
            EXPECT_GE(damaged.written(), c.nth);
        }
        EXPECT_EQ(platform.lastTitle(), c.title);
        EXPECT_TRUE(platform.lastText().startsWith(c.failure)) << platform.lastText().toStdString();
        EXPECT_EQ(bytes(livePath()), liveBefore);
        EXPECT_EQ(markIn(livePath()), "today's work");
        EXPECT_EQ(filesIn(uninstallFolder()), QStringList{"Uninstall.MDB"});
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_EQ(bytes(backUp), backUpBefore);
    }
}

} // namespace
