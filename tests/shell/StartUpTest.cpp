// Kevradesk's start, run the way main runs it as far as the login dialog's Load, on a program
// folder with one fault at a time. Each fault has its own message, and none of them changes the
// book.
#include "ShellFixtures.h"

#include "common/db/Connection.h"
#include "common/db/DatabaseLock.h"
#include "common/db/InstallSettings.h"
#include "shell/LoginForm.h"
#include "shell/StartUpCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <functional>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

using namespace kevra;
using namespace kevra::test;

namespace {

// Permissions do not bind the super-user, so a read-only file is only read-only to a test run
// as root once the folder belongs to another user and the test acts as that user.
class ActAsOrdinaryUser {
public:
    // Hands over the folder itself, which the iterator does not return, and then everything below
    // it. This comes before the switch of user, because an ordinary user may not give files away.
    explicit ActAsOrdinaryUser(const QString &folder)
    {
        if (::geteuid() != 0)
            return;
        chownToNobody(folder);
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            chownToNobody(it.next());
        // Only the effective user changes; the real one stays root, which lets the destructor
        // switch back. If the switch fails, m_switched stays false and there is nothing to undo.
        m_switched = ::seteuid(kNobody) == 0;
    }
    ~ActAsOrdinaryUser()
    {
        if (m_switched && ::seteuid(0) != 0)
            std::abort(); // the rest of the run would go on without its rights
    }

private:
    static constexpr uid_t kNobody = 65534;
    static void chownToNobody(const QString &path)
    {
        if (::chown(QFile::encodeName(path).constData(), kNobody, kNobody) != 0)
            ADD_FAILURE() << "cannot hand over " << path.toStdString();
    }
    bool m_switched = false;
};

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_program.isValid()); }

    // The program folder afresh: the settings file with the test password and a fresh book.
    void makeProgramFolder()
    {
        // Clears whatever the last fault left, such as a folder standing where the book or its
        // lock file belongs. It can do so only if the data folder is writable again, which the end
        // of each round sees to.
        QDir(m_program.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_program.path()));
        setPassword(testPassword());
        // QFile::copy makes no folders, so this one is made before the book is copied.
        ASSERT_TRUE(QDir(m_program.path()).mkpath(QStringLiteral("Uninstall")));
        FreshDatabase fresh;
        ASSERT_TRUE(QFile::copy(fresh.path(), book()));
    }

    // Made anew on each call, so no object from before a fault is carried past it.
    InstallSettings settings() const { return InstallSettings(m_program.path()); }
    QString book() const { return settings().databasePath(); }
    QString folder() const { return settings().uninstallFolder(); }
    QString native(const QString &path) const { return QDir::toNativeSeparators(path); }

    void setPassword(const QString &password)
    {
        // The value reaches the disk at the latest when ini is destroyed on return, so the start
        // that follows finds it in the file.
        QSettings ini(settings().settingsPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Database/Password"), password);
    }
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // Gives an empty array when the path is missing, is a folder or cannot be opened. For those
    // faults the comparison before and after the start is between two empty arrays.
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What main does up to the login dialog: the message shown, or "" when the login opened.
    QString startUp()
    {
        // Declared before the login form, so it outlives the form and is destroyed when the start
        // is over.
        DatabaseLock inUse(book(), DatabaseLock::Mode::Shared);
        const QString refusal = checkBeforeLogin(settings(), inUse);
        if (!refusal.isEmpty())
            return refusal;
        LoginForm login({book(), settings().databasePassword(), {}, {}});
        // A fault found by checkBeforeLogin comes back as text, while one found here is shown in a
        // message box. The box must be the only one and critical, and its text is returned so that
        // both kinds compare alike.
        if (login.Form_Load())
            return {};
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.shown().last().icon, ui::MsgIcon::Critical);
        return boxes.lastText();
    }

    QTemporaryDir m_program;
    ScriptedMsgBox boxes;
};

} // namespace

TEST_F(StartUpTest, EachFaultOfTheInstallationGetsItsOwnMessageAndLeavesTheBookAlone)
{
    const QString cannotOpen = QStringLiteral("Kevrabooks cannot open its database file %1.\n\n").arg(native(book()));
    const QString notABook = cannotOpen + native(book()) + QStringLiteral(" is not a Kevrabooks database.");
    // These two live outside the fault functions because their locks must last through the start
    // that follows; the loop lets them go after each case.
    std::unique_ptr<db::Connection> writer;
    std::unique_ptr<DatabaseLock> vault;

    // The fault runs on a freshly made program folder. An empty message means the login must open.
    struct Case {
        const char *name;
        std::function<void()> fault;
        QString message;
        bool asOrdinaryUser = false;
    };
    const Case cases[] = {
        {"sound installation", [] {}, QString()},
        {"no settings file", [&] { QFile::remove(settings().settingsPath()); },
         QStringLiteral("Kevrabooks cannot find its settings file %1. Please reinstall the program.")
             .arg(native(settings().settingsPath()))},
        {"empty password", [&] { setPassword(QString()); },
         QStringLiteral("The installation's settings file (Kevra.ini) holds no database password.")},
        {"wrong password", [&] { setPassword(QStringLiteral("not the key")); },
         cannotOpen + QStringLiteral("The database password in the settings file Kevra.ini does not open it. "
                                     "Please check the password there.")},
        {"missing book", [&] { QFile::remove(book()); }, cannotOpen + QStringLiteral("The file does not exist.")},
        {"folder as book", [&] { QFile::remove(book()); QDir().mkpath(book()); },
         cannotOpen + QStringLiteral("It is a folder, not a file.")},
        {"0-byte book", [&] { writeFile(book(), {}); }, notABook},
        {"text file as book", [&] { writeFile(book(), "Minutes of the meeting of 3 March\n"); }, notABook},
        {"plain database of another program",
         [&] {
             // The book is removed first, as sqlite3_open would otherwise open the existing file.
             // The new file is unencrypted and has a businessinfo table, so a familiar table name
             // must not be enough to pass it as a book.
             QFile::remove(book());
             sqlite3 *other = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(book()).constData(), &other), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE businessinfo (name TEXT)", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(other);
         },
         notABook},
        {"truncated book", [&] { QByteArray head = bytes(book()); head.truncate(head.size() / 3); writeFile(book(), head); },
         cannotOpen + QStringLiteral("The file is damaged, so its data cannot be read. Nothing has been changed "
                                     "in it. Kevravault can restore your data from a back-up.")},
        {"read-only book", [&] { QFile::setPermissions(book(), QFile::ReadOwner | QFile::ReadGroup); },
         cannotOpen + QStringLiteral("The file is read-only, so nothing could be saved in it. Please make sure "
                                     "it may be changed, then start Kevrabooks again."),
         true},
        {"read-only folder",
         [&] { QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner); },
         QStringLiteral("The folder %1, which holds your data, cannot be written (Permission denied). Please "
                        "make sure that files in it may be made and changed, then try again.")
             .arg(native(folder())),
         true},
        {"lock file that cannot be made", [&] { QDir().mkpath(DatabaseLock::lockPathFor(book())); },
         QStringLiteral("The folder %1, which holds your data, cannot be written (Is a directory). Please "
                        "make sure that files in it may be made and changed, then try again.")
             .arg(native(folder()))},
        {"Kevravault restoring",
         [&] {
             // The lock is taken through a separate object and stays held while startUp tries its
             // own shared one.
             vault = std::make_unique<DatabaseLock>(book());
             ASSERT_EQ(vault->tryLock(), DatabaseLock::Outcome::Locked);
         },
         QStringLiteral("Kevravault is restoring or compacting your data. Start Kevrabooks again when it has "
                        "finished.")},
        {"book locked by a writer",
         [&] {
             writer = std::make_unique<db::Connection>();
             writer->open(book(), testPassword());
             // Takes the write lock without changing anything, so the rollback later leaves the
             // file's bytes as they were.
             writer->exec(QStringLiteral("BEGIN EXCLUSIVE"));
         },
         cannotOpen + QStringLiteral("Another program holds it locked while it writes to it. Start Kevrabooks "
                                     "again when that program has finished.")},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        makeProgramFolder();
        // startUp expects exactly one box, so those of the case before must not be counted.
        boxes.clear();
        c.fault();
        // Read after the fault and before the start, so a difference later can come only from the
        // start and not from the damage done on purpose.
        const QByteArray before = bytes(book());
        QString shown;
        {
            // The inner block ends the borrowed identity before the checks and the clean-up, which
            // need the run's own rights again.
            std::unique_ptr<ActAsOrdinaryUser> ordinary;
            if (c.asOrdinaryUser)
                ordinary = std::make_unique<ActAsOrdinaryUser>(m_program.path());
            shown = startUp();
        }
        EXPECT_EQ(shown, c.message);
        // The transaction ends and both locks are released before the book is read again and the
        // next round deletes the folder.
        if (writer)
            writer->exec(QStringLiteral("ROLLBACK"));
        writer.reset();
        vault.reset();
        EXPECT_EQ(bytes(book()), before);
        // A journal left behind would count as a change too, since the next program to open the
        // book could roll it back into the file.
        EXPECT_FALSE(QFileInfo::exists(book() + QStringLiteral("-journal")));
        // Undoes the read-only folder case, since files in a folder without write permission
        // cannot be deleted by an ordinary user. For the other cases it does no harm.
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}
