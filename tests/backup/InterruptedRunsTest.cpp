// What crashes, full disks and odd folders leave behind, and how the vault meets it: a change
// still pending in a journal, journals that are not pending, temporary files of interrupted runs,
// the safety copy of a failed attempt, and a lock file that cannot be made.
#include "VaultFixture.h"

#include "common/db/Connection.h"
#include "common/db/DatabaseLock.h"
#include "common/db/LeftoverFiles.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

using namespace kevra;
using kevra::test::VaultTest;

namespace {
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Fills the help table with rows big enough to need many pages.
void addBulk(db::Connection &c, int rows)
{
    for (int i = 0; i < rows; ++i)
        c.exec(QStringLiteral("INSERT INTO helpindex (ID, Heading, Matter) VALUES (?, 'x', ?)"),
               {100000 + i, QString(4000, QChar(u'a' + i % 26))});
}

bool ownerOnly(const QString &path)
{
    const QFile::Permissions p = QFile::permissions(path);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    return p.testFlags(QFile::ReadOwner | QFile::WriteOwner) && !(p & others);
}

// Caps the size of any file this process writes, the way a nearly full disk does.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit cap = m_before;
        cap.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int);
};
} // namespace

TEST_F(VaultTest, PendingChangeStopsRestoreAndCompactBeforeAnySafetyCopyAndTheAdviceClearsIt)
{
    const QString backUp = outPath("b.mdb");
    ASSERT_TRUE(QFile::copy(livePath(), backUp));
    const QStringList committed = dump(livePath());
    // The files as a crash leaves them in the middle of a large save: part of the change written
    // into the book, the old pages in a synced journal.
    const QString journal = livePath() + "-journal";
    const QString crashBook = outPath("crash.MDB");
    {
        db::Connection c;
        c.open(livePath(), test::testPassword());
        c.exec(QStringLiteral("PRAGMA cache_size = 10"));
        c.exec(QStringLiteral("BEGIN"));
        addBulk(c, 100);
        ASSERT_TRUE(QFile::copy(livePath(), crashBook));
        ASSERT_TRUE(QFile::copy(journal, crashBook + "-journal"));
        c.exec(QStringLiteral("ROLLBACK"));
    }
    ASSERT_TRUE(QFile::remove(livePath()));
    ASSERT_TRUE(QFile::copy(crashBook, livePath()));
    ASSERT_TRUE(QFile::copy(crashBook + "-journal", journal));
    ASSERT_NE(bytes(journal).at(0), '\0') << "the journal must be hot";
    const QByteArray crashed = bytes(livePath());

    vault::BackUp &w = window();
    platform.answers << true << true;
    platform.files << backUp;
    w.Op1[1]->click();
    const QString advice = "Your data has an unfinished change pending. Start and close the main application "
                           "once, then try again.";
    EXPECT_EQ(platform.lastTitle(), "Restore Back-Up");
    EXPECT_TRUE(platform.lastText().endsWith(advice)) << platform.lastText().toStdString();
    w.Op1[2]->click();
    EXPECT_EQ(platform.lastTitle(), "Compact and Repair Data");
    EXPECT_TRUE(platform.lastText().endsWith(advice)) << platform.lastText().toStdString();
    EXPECT_EQ(bytes(livePath()), crashed);
    EXPECT_TRUE(QFileInfo::exists(journal));
    EXPECT_EQ(filesIn(uninstallFolder()), (QStringList{"Uninstall.MDB", "Uninstall.MDB-journal"}));

    // Doing as advised: the main application opens the data at its start and closes it.
    {
        db::Connection desk;
        desk.open(livePath(), test::testPassword());
    }
    EXPECT_FALSE(QFileInfo::exists(journal));
    platform.answers << true;
    w.Op1[2]->click();
    EXPECT_EQ(platform.lastTitle(), "Data Compacted");
    EXPECT_EQ(dump(livePath()), committed);
}

TEST_F(VaultTest, JournalThatIsNotHotIsNoPendingChange)
{
    // A journal whose header never got past its zeroed first write, and an emptied one: SQLite
    // ignores both, and nothing the user could do would remove them.
    const QString journal = livePath() + "-journal";
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"zeroed header", QByteArray(512, '\0') + QByteArray(4096, '\x77')},
        {"empty", QByteArray()},
    };
    vault::BackUp &w = window();
    const QStringList before = dump(livePath());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(journal, c.content);
        platform.answers << true;
        w.Op1[2]->click();
        EXPECT_EQ(platform.lastTitle(), "Data Compacted") << platform.lastText().toStdString();
        EXPECT_EQ(dump(livePath()), before);
    }
    EXPECT_EQ(safetyCopies().size(), 2);
}

TEST_F(VaultTest, TemporaryFilesOfInterruptedRunsAreRemovedAtTheNextStart)
{
    // What runs killed half-way left: the restore's and the compact's copies in the data folder,
    // a safety copy being written, and a back-up's copy beside its destination, noted in the data
    // folder. A run still going holds its files; the user's own files are no business of ours.
    const QString data = uninstallFolder();
    const QStringList leftInData{".Uninstall.MDB.aB3xY9.tmp", ".Uninstall.MDB.aB3xY9.tmp-journal",
                                 ".Uninstall.MDB.Qw12Er.tmp",
                                 ".Kevra Accounting Data Back-Up (Date 17-12-26) (Time 02-05-09 pm).MDB.Zz9Yy8.tmp"};
    for (const QString &name : leftInData)
        writeFile(QDir(data).filePath(name), "half a copy");
    const QString leftBesideBackUp = outPath(".Friday.mdb.Mn4Op5.tmp");
    writeFile(leftBesideBackUp, "half a back-up");
    writeFile(leftBesideBackUp + "-journal", "its journal");
    writeFile(QDir(data).filePath(".Kevravault.Kj7Hg6.note"), leftBesideBackUp.toUtf8());
    const QStringList usersOwn{outPath(".profile.tmp"), outPath(".notes.ab12cd.tmp"), outPath("Friday.mdb")};
    for (const QString &path : usersOwn)
        writeFile(path, "the user's");

    const HeldTemporaryFile running(outPath("Saturday.mdb"), data);
    ASSERT_TRUE(running.isValid());
    const HeldTemporaryFile runningHere(livePath(), data);
    ASSERT_TRUE(runningHere.isValid());
    const QStringList dataWhileRunning = filesIn(data);

    removeLeftoverFiles(data);

    QStringList expected{"Uninstall.MDB", QFileInfo(runningHere.path()).fileName()};
    for (const QString &name : dataWhileRunning) {
        if (name.endsWith(".note") && name != ".Kevravault.Kj7Hg6.note")
            expected << name; // the running back-up's note
    }
    expected.sort();
    QStringList left = filesIn(data);
    left.sort();
    EXPECT_EQ(left, expected);
    EXPECT_FALSE(QFileInfo::exists(leftBesideBackUp));
    EXPECT_FALSE(QFileInfo::exists(leftBesideBackUp + "-journal"));
    EXPECT_TRUE(QFileInfo::exists(running.path()));
    for (const QString &path : usersOwn)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(VaultTest, RunsLeaveNoTemporaryFilesOrNotesAndCopiesAreForTheOwnerOnly)
{
    markLiveData("mine");
    vault::BackUp &w = window();
    platform.files << outPath("copy.mdb");
    w.Op1[0]->click();
    EXPECT_EQ(platform.lastTitle(), "Back-Up Saved");
    platform.answers << true;
    w.Op1[2]->click();
    EXPECT_EQ(platform.lastTitle(), "Data Compacted");

    ASSERT_EQ(safetyCopies().size(), 1);
    EXPECT_EQ(filesIn(uninstallFolder()), (QStringList{safetyCopies().first(), "Uninstall.MDB"}));
    EXPECT_EQ(filesIn(outPath(".")), QStringList{"copy.mdb"});
    EXPECT_TRUE(ownerOnly(QDir(uninstallFolder()).filePath(safetyCopies().first())));
    EXPECT_TRUE(ownerOnly(livePath())) << "as delivered, and kept by the compact";
}

TEST_F(VaultTest, FailedRestoreOnANearlyFullDiskRemovesTheSafetyCopyOfItsAttempt)
{
    // The back-up is larger than the data now: its safety copy fits, the copy of the back-up does
    // not.
    const QString backUp = outPath("big.mdb");
    ASSERT_TRUE(QFile::copy(livePath(), backUp));
    {
        db::Connection c;
        c.open(backUp, test::testPassword());
        addBulk(c, 200);
    }
    markLiveData("today's work");
    const QByteArray liveBefore = bytes(livePath());
    ASSERT_GT(QFileInfo(backUp).size(), 2 * liveBefore.size());

    vault::BackUp &w = window();
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        platform.answers << true;
        platform.files << backUp;
        {
            FileSizeCap nearlyFull(rlim_t(liveBefore.size() + 64 * 1024));
            w.Op1[1]->click();
        }
        EXPECT_EQ(platform.lastTitle(), "Restore Back-Up");
        EXPECT_TRUE(platform.lastText().startsWith("Your back-up could not be restored. Your current data has "
                                                   "not been changed."));
        EXPECT_EQ(bytes(livePath()), liveBefore);
        EXPECT_EQ(filesIn(uninstallFolder()), QStringList{"Uninstall.MDB"});
    }
}

TEST_F(VaultTest, LockFileThatCannotBeMadeIsReportedAsSuchNotAsTheMainApplicationRunning)
{
    ASSERT_TRUE(QDir().mkpath(DatabaseLock::lockPathFor(livePath())));
    vault::BackUp &w = window();
    platform.answers << true;
    w.Op1[2]->click();
    EXPECT_EQ(platform.lastTitle(), "Compact and Repair Data");
    EXPECT_TRUE(platform.lastText().endsWith(
        QStringLiteral("The folder %1, which holds your data, cannot be written (Is a directory). Please make sure "
                       "that files in it may be made and changed, then try again.")
            .arg(QDir::toNativeSeparators(uninstallFolder()))))
        << platform.lastText().toStdString();
    EXPECT_TRUE(safetyCopies().isEmpty());
}
