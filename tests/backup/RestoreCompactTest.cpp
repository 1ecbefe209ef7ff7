/*
 * Drives the back-up window through its buttons: Op1[0] backs up, Op1[1] restores and Op1[2]
 * compacts. A test queues the answers and file paths that the scripted platform will hand out,
 * clicks, then reads the recorded boxes and compares the database files on disk, byte for byte or
 * row by row. The queues have to be filled before the click, because an empty one answers Yes to a
 * question and cancels a file dialog. The fixture gives each test its own program folder, so a
 * test may damage the live data or the settings.
 */
#include "VaultFixture.h"

#include "common/db/DatabaseLock.h"
#include "common/db/Connection.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <functional>

using namespace kevra;
using kevra::test::VaultTest;

namespace {
// The name that the fixture's fixed clock, 17 December 2026 at 14:05:09, gives a safety copy: day
// first, two-digit year, and 14 turned into 02 with pm. If that clock changes, this text has to
// change with it.
const char *const kSafetyName = "Kevra Accounting Data Back-Up (Date 17-12-26) (Time 02-05-09 pm).MDB";

// ASSERT_TRUE in a helper ends the helper alone: after a failed open the calling test runs on with
// the failure recorded. The destructor of f closes the file and writes out what is still buffered.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}
} // namespace

TEST_F(VaultTest, RestoreReplacesTheDataLeavesOneSafetyCopyAndEnds)
{
    // This mark goes into the back-up and the next one only into the live file, so the mark read
    // after the restore tells which version is live.
    markLiveData("back-up day");
    const QString backUp = outPath("back-up.mdb");
    platform.files << backUp;
    vault::BackUp &w = window();
    w.Op1[0]->click();
    markLiveData("later work");
    // Taken after the second mark, since the safety copy must hold the data as it stood just
    // before the restore.
    const QStringList before = dump(livePath());

    // Drops what the back-up click recorded, so that the count below covers the restore alone.
    platform.boxes.clear();
    platform.answers << true;
    platform.files << backUp;
    w.Op1[1]->click();

    // The question and the closing message. ASSERT rather than EXPECT, because the next lines
    // index into the list.
    ASSERT_EQ(platform.boxes.size(), 2);
    EXPECT_EQ(platform.boxes[0].title, "Restore Back-Up");
    EXPECT_TRUE(platform.boxes[0].question);
    EXPECT_EQ(platform.lastText(), "Your selected back-up has been restored.");
    EXPECT_EQ(platform.lastTitle(), "Back-Up Restored");
    EXPECT_EQ(dump(livePath()), dump(backUp));
    EXPECT_EQ(markIn(livePath()), "back-up day");
    // An unencrypted SQLite file begins with this text, so its absence shows that the restored
    // file is still encrypted.
    EXPECT_FALSE(bytes(livePath()).startsWith("SQLite format 3"));
    ASSERT_EQ(safetyCopies(), QStringList{kSafetyName});
    const QString safety = QDir(uninstallFolder()).filePath(kSafetyName);
    EXPECT_FALSE(bytes(safety).startsWith("SQLite format 3"));
    EXPECT_EQ(dump(safety), before);
    EXPECT_EQ(filesIn(uninstallFolder()), (QStringList{kSafetyName, "Uninstall.MDB"}));
    EXPECT_FALSE(w.isVisible()) << "a restore ends the program";
}

TEST_F(VaultTest, RestoreRefusesFilesThatAreNotThisInstallationsData)
{
    // A database of another installation (other password), one without the system's tables, and
    // a back-up damaged on its way back from a disc.
    const QString otherKey = outPath("other-key.mdb");
    ASSERT_TRUE(QFile::copy(livePath(), otherKey));
    {
        // The block destroys the connection before the file is offered for restore.
        db::Connection c;
        c.open(otherKey, test::testPassword());
        c.exec(QStringLiteral("PRAGMA rekey = 'another installation'"));
    }
    const QString foreign = outPath("foreign.mdb");
    {
        // The password fits here, so the refusal has to come from the missing tables.
        db::Connection c;
        c.create(foreign, test::testPassword());
        c.exec(QStringLiteral("CREATE TABLE notes (x TEXT)"));
    }
    const QString damaged = outPath("damaged.mdb");
    ASSERT_TRUE(QFile::copy(livePath(), damaged));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // With more than 12288 bytes the damage below starts beyond offset 9288, past the first
        // two pages of 4096, so the start of the file stays readable.
        ASSERT_GT(f.size(), 3 * 4096);
        // Overwrites 64 bytes in place; the length stays the same, so the size of the file cannot
        // give the damage away.
        f.seek(f.size() - 3000);
        f.write(QByteArray(64, '\x5a'));
    }
    writeFile(outPath("letter.mdb"), "Dear customer, please find attached...\n");
    writeFile(outPath("empty.mdb"), {});

    struct Case {
        const char *name;
        QString file;
        const char *reason;
    };
    // The last two rows name the same file. The second path leaves the folder and comes back into
    // it, so comparing the path texts alone would not recognise the live database.
    const Case cases[] = {
        {"text file", outPath("letter.mdb"), "letter.mdb is not a Kevrabooks database."},
        {"empty file", outPath("empty.mdb"), "not a Kevrabooks database"},
        {"other password", otherKey, "password is wrong"},
        {"other database", foreign, "not a Kevrabooks database"},
        {"damaged back-up", damaged, "damaged"},
        {"the live file itself", livePath(), "your current data itself"},
        {"the live file by another spelling", QDir(uninstallFolder()).filePath("../Uninstall/Uninstall.MDB"),
         "your current data itself"},
    };
    markLiveData("today's work");
    // Taken after the mark, which itself changes the file. Raw bytes are stricter than a dump:
    // even a rewrite that keeps the rows equal would show.
    const QByteArray liveBefore = bytes(livePath());
    vault::BackUp &w = window();
    // One window serves all the cases, so a refusal must also leave it able to handle the next
    // click.
    for (const Case &c : cases) {
        platform.boxes.clear();
        platform.answers << true;
        platform.files << c.file;
        w.Op1[1]->click();
        EXPECT_EQ(platform.lastTitle(), "Restore Back-Up") << c.name;
        EXPECT_TRUE(platform.lastText().startsWith("Your back-up could not be restored. Your current "
                                                   "data has not been changed."))
            << c.name;
        EXPECT_TRUE(platform.lastText().contains(QLatin1String(c.reason)))
            << c.name << ": " << platform.lastText().toStdString();
        EXPECT_EQ(bytes(livePath()), liveBefore) << c.name;
        // The live file stands alone again: a refusal leaves neither a safety copy nor a working
        // file behind.
        EXPECT_EQ(filesIn(uninstallFolder()), QStringList{"Uninstall.MDB"}) << c.name;
        EXPECT_TRUE(w.isVisible()) << c.name;
    }
    EXPECT_EQ(markIn(livePath()), "today's work");
}

TEST_F(VaultTest, CompactKeepsEveryRowShrinksTheFileAndLeavesSafetyCopies)
{
    {
        // Deleted rows leave free pages behind, which compaction gives back.
        db::Connection c;
        c.open(livePath(), test::testPassword());
        // 200 rows of 4000 characters add about 800,000 bytes, enough for the free space to
        // outweigh the rows that stay; the check for less than half the size rests on that. Their
        // IDs run from 100000 to 100199, which the DELETE below takes out again.
        for (int i = 0; i < 200; ++i)
            c.exec(QStringLiteral("INSERT INTO helpindex (ID, Heading, Matter) VALUES (?, 'x', ?)"),
                   {100000 + i, QString(4000, QChar(u'a' + i % 26))});
        c.exec(QStringLiteral("DELETE FROM helpindex WHERE ID >= 100000"));
    }
    // Dumped after the DELETE, so it lists just the rows that compaction has to keep.
    const QStringList before = dump(livePath());
    const qint64 sizeBefore = QFileInfo(livePath()).size();

    vault::BackUp &w = window();
    // One Yes for each of the two compacts in this test.
    platform.answers << true << true;
    w.Op1[2]->click();

    ASSERT_EQ(platform.boxes.size(), 2);
    EXPECT_EQ(platform.boxes[0].title, "Compact and Repair Data");
    EXPECT_TRUE(platform.boxes[0].question);
    EXPECT_EQ(platform.lastText(), "Your data has been compacted and repaired.");
    EXPECT_EQ(platform.lastTitle(), "Data Compacted");
    EXPECT_EQ(dump(livePath()), before);
    EXPECT_LT(QFileInfo(livePath()).size(), sizeBefore / 2);
    EXPECT_FALSE(bytes(livePath()).startsWith("SQLite format 3"));
    ASSERT_EQ(safetyCopies(), QStringList{kSafetyName});
    EXPECT_EQ(dump(QDir(uninstallFolder()).filePath(kSafetyName)), before);
    EXPECT_TRUE(w.isVisible());

    // A second compact in the same second keeps the first safety copy and adds its own.
    const QByteArray firstSafety = bytes(QDir(uninstallFolder()).filePath(kSafetyName));
    // The clock stands still, so this compact finds the name it would choose already taken.
    w.Op1[2]->click();
    EXPECT_EQ(platform.lastTitle(), "Data Compacted");
    // Sorted by name, the copy numbered (2) comes first, because the space before its number sorts
    // ahead of the dot in .MDB.
    EXPECT_EQ(safetyCopies(),
              (QStringList{"Kevra Accounting Data Back-Up (Date 17-12-26) (Time 02-05-09 pm) (2).MDB",
                           kSafetyName}));
    EXPECT_EQ(bytes(QDir(uninstallFolder()).filePath(kSafetyName)), firstSafety);
    EXPECT_EQ(dump(livePath()), before);
    // The live file and two safety copies; filesIn leaves the lock file out of the count.
    EXPECT_EQ(filesIn(uninstallFolder()).size(), 3);
}

TEST_F(VaultTest, RestoreAndCompactRefuseWhileTheMainApplicationRuns)
{
    // Copied before the mark is set, so the back-up carries the delivered description, which is
    // empty. The last check of this test looks for exactly that.
    const QString backUp = outPath("b.mdb");
    ASSERT_TRUE(QFile::copy(livePath(), backUp));
    markLiveData("in use");
    const QByteArray liveBefore = bytes(livePath());

    // Two running Kevradesk windows share the lock; either one keeps the vault out.
    DatabaseLock desk(livePath(), DatabaseLock::Mode::Shared);
    DatabaseLock secondDesk(livePath(), DatabaseLock::Mode::Shared);
    ASSERT_EQ(desk.tryLock(), DatabaseLock::Outcome::Locked);
    ASSERT_EQ(secondDesk.tryLock(), DatabaseLock::Outcome::Locked);
    // Giving up one shared lock must not free the other; from here on desk alone causes the
    // refusals.
    secondDesk.unlock();
    vault::BackUp &w = window();
    platform.answers << true << true;
    platform.files << backUp;
    w.Op1[1]->click();
    EXPECT_EQ(platform.lastTitle(), "Restore Back-Up");
    EXPECT_TRUE(platform.lastText().contains("main application is still using your data"));
    w.Op1[2]->click();
    EXPECT_EQ(platform.lastTitle(), "Compact and Repair Data");
    EXPECT_TRUE(platform.lastText().contains("main application is still using your data"));
    // Checked once for both refusals: neither may have written to the live file or kept a safety
    // copy.
    EXPECT_EQ(bytes(livePath()), liveBefore);
    EXPECT_TRUE(safetyCopies().isEmpty());

    // Once it has closed, the same restore goes through.
    desk.unlock();
    platform.answers << true;
    platform.files << backUp;
    w.Op1[1]->click();
    EXPECT_EQ(platform.lastTitle(), "Back-Up Restored");
    EXPECT_EQ(markIn(livePath()), "");
}

TEST_F(VaultTest, LockFileLeftByAProgramThatEndedIsTakenOver)
{
    // The lock file stays behind after a crash of the main application, but its lock does not.
    const QString lockPath = DatabaseLock::lockPathFor(livePath());
    // The file exists but nobody holds a lock on it, so neither its presence nor its content may
    // count as being in use.
    writeFile(lockPath, "left over\n");
    // With no mode given, the lock keeps out a shared one, as the last check shows. Both objects
    // live in one process, so the lock has to work between objects and not just between programs.
    DatabaseLock lock(livePath());
    EXPECT_EQ(lock.tryLock(), DatabaseLock::Outcome::Locked);
    DatabaseLock desk(livePath(), DatabaseLock::Mode::Shared);
    // and Kevradesk waits for the restore or compact to end
    EXPECT_EQ(desk.tryLock(), DatabaseLock::Outcome::Held);
}

TEST_F(VaultTest, FailuresSayWhatIsWrongWithTheFileInsteadOfTheEnginesWords)
{
    // A back-up cut short (at a page and inside one), a plain unencrypted copy and a text file
    // offered for restore; a folder where the book should be; no settings file at all.
    const QByteArray live = bytes(livePath());
    // More than eight pages, so that half the file still holds at least four whole ones and the
    // cuts remove real content.
    ASSERT_GT(live.size(), 8 * 4096);
    const QString cutAtPage = outPath("cut at a page.mdb");
    // The integer division keeps whole pages: 40960 bytes are 10 pages, half of that is 5, and 5 *
    // 4096 = 20480 bytes are written.
    writeFile(cutAtPage, live.left(live.size() / 4096 / 2 * 4096));
    const QString cutInPage = outPath("cut inside a page.mdb");
    // Ends inside a page: for 40960 bytes it keeps 21480, which is 5 pages and 1000 bytes.
    writeFile(cutInPage, live.left(live.size() / 2 + 1000));
    const QString plain = outPath("plain copy.mdb");
    writeFile(plain, {}); // the book's connection attaches only files that exist
    {
        db::Connection c;
        c.open(livePath(), test::testPassword());
        c.exec(QStringLiteral("ATTACH DATABASE ? AS plain KEY ''"), {plain});
        // Copies the schema and all rows of the book into the attached file.
        c.exec(QStringLiteral("SELECT sqlcipher_export('plain')"));
        c.exec(QStringLiteral("DETACH DATABASE plain"));
    }
    // Checks the test's own input: if the export were encrypted, the case below would not be about
    // a plain file.
    ASSERT_TRUE(bytes(plain).startsWith("SQLite format 3"));
    const QString letter = outPath("letter.mdb");
    writeFile(letter, "Dear customer, please find attached...\n");

    // Builds the click to be run later. The path is copied into the inner function, because the
    // reference passed in may be gone by then. window() is called inside it, so each case gets a
    // new window made after prepare has run.
    const auto restore = [this](const QString &file) {
        return [this, file] {
            platform.answers << true;
            platform.files << file;
            window().Op1[1]->click();
        };
    };
    const auto backUp = [this] {
        platform.files << outPath("back-up.mdb");
        window().Op1[0]->click();
    };
    const QString damaged = QStringLiteral("The file is damaged and cannot be used.");
    // says has to end the message and notSaid must not occur in it; prepare changes the
    // installation just before run clicks.
    struct Case {
        const char *name;
        std::function<void()> prepare;
        std::function<void()> run;
        QString says;
        const char *notSaid;
    };
    // The order matters. The last two cases break the program folder, first the book and then the
    // settings file, and nothing repairs it, so a case that needs a working installation belongs
    // before them.
    const Case cases[] = {
        {"back-up cut at a page", [] {}, restore(cutAtPage), damaged, "malformed"},
        {"back-up cut inside a page", [] {}, restore(cutInPage), damaged, "malformed"},
        {"unencrypted copy", [] {}, restore(plain), QDir::toNativeSeparators(plain) + " is not a Kevrabooks database.",
         "password"},
        {"text file", [] {}, restore(letter), QDir::toNativeSeparators(letter) + " is not a Kevrabooks database.",
         "password"},
        {"book is a folder",
         [this] {
             // The file has to go first, since no folder can be made under a name that a file
             // holds.
             QFile::remove(livePath());
             QDir().mkpath(livePath());
         },
         backUp, QDir::toNativeSeparators(livePath()) + " is a folder, not a Kevrabooks database.", "unable to open"},
        {"no settings file", [this] { QFile::remove(QDir(m_program.path()).filePath("Kevra.ini")); }, backUp,
         "Kevrabooks cannot find its settings file " +
             QDir::toNativeSeparators(QDir(m_program.path()).filePath("Kevra.ini")) +
             ". Please reinstall the program.",
         "holds no database password"},
    };
    for (const Case &c : cases) {
        c.prepare();
        platform.boxes.clear();
        c.run();
        // The reason follows a blank line and must be the last thing said, so text from the engine
        // added after it would fail here.
        EXPECT_TRUE(platform.lastText().endsWith("\n\n" + c.says)) << c.name << ": " << platform.lastText().toStdString();
        EXPECT_FALSE(platform.lastText().contains(QLatin1String(c.notSaid))) << c.name;
        EXPECT_FALSE(platform.lastText().contains(test::testPassword())) << c.name;
    }
    // The two cut files, the plain copy and the letter. A fifth would be a back-up.mdb or a
    // working file left by a back-up that failed.
    EXPECT_EQ(filesIn(m_out.path()).size(), 4) << filesIn(m_out.path()).join(", ").toStdString();
}
